#include "modules/local_data_storage/reports/analytic_events.h"
#include "modules/local_data_storage/reports/local_storage_log.h"
#include "modules/local_data_storage/tests/storage_fixture.h"

namespace plumbay::local_storage {
namespace {

using testing::ElementsAre;

class StorageReports : public StorageTest {
 protected:
  std::string SentMessage(const std::string& message) {
    _reports.SendDeleteFailure(message, "");
    return Replace(TakeReports().at(0), "delete_failure; ; ", "");
  }

  AnalyticEvents _reports{"/home/ann/files", _disk};
};

TEST_F(StorageReports, HideTheDataFolder) {
  _reports.SendDeleteFailure("\"/home/ann/files/a\"\n/home/ann/files/b", "/home/ann/cache/c");
  EXPECT_THAT(TakeReports(),
              ElementsAre("delete_failure; ../cache/c; _persistentDataPath/a_persistentDataPath/b"));
}

TEST_F(StorageReports, AreCutUntilTheConfigurationSaysOtherwise) {
  const std::string wide = ToUtf8(std::u16string(200, u'\u0416'));
  EXPECT_EQ(SentMessage(wide), wide.substr(0, 2 * 128));

  StartServices(R"({"lds_limit_logs": 0})");
  EXPECT_EQ(SentMessage(wide), wide);
  UpdateConfig(R"({"lds_limit_logs": 1})");
  EXPECT_EQ(SentMessage(wide), wide) << "the switch is read once";
}

TEST_F(StorageReports, TellOfBadNamesTwentyTimesInARun) {
  for (int i = 0; i < 21; ++i) AnalyticEvents("/", _disk).SendIncorrectBackupNamingError({"/a", "/b"});
  EXPECT_EQ(TakeReports(), std::vector<std::string>(20, "incorrect_backup_naming_failure; a | b; "));
}

TEST_F(StorageReports, ListAFolder) {
  PutFiles({"03", "00"});
  Put(SaveFolder() / "notes.txt", "");
  EXPECT_THAT(LocalStorageLog::LogFilesInfo(SaveFolder().parent_path(), _reports),
              testing::MatchesRegex("Captured Files: \n\nfile: GameSave\n - backups from early to late:\n"
                                    " -- GameSave_back03 - last write time: [^\n]+\n"
                                    " -- GameSave_back00 - last write time: [^\n]+\n"
                                    "\nOther Files: \n\n - notes.txt\n"));
}

}  // namespace
}  // namespace plumbay::local_storage
