/*
 * Exercises the help desk wrapper and the store that keeps one value per key in files. The help
 * desk tests script the native side and move a fake clock, so each case is a series of time
 * passed, request made and count answered. The store tests work on real files: they save, damage
 * or replace what lies in the key's folder, read again, and compare the failures reported as
 * native events.
 */
#include <fstream>

#include "engine/platform/application.h"
#include "modules/core/context/context_errors.h"
#include "modules/wrappers/storage/wrapper_save_helper.h"
#include "tests/native_support/native_services_test.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

using namespace testing;

class HelpDeskTest : public NativeServicesTest {
 protected:
  // Whether a request after that long reaches the native side.
  bool PollsAfter(double seconds) {
    Clock::Advance(seconds);
    // Forgets the calls recorded so far, so that an earlier request cannot make this one look as
    // if it got through.
    Native().Forget();
    Services().HelpDesk->RequestUnreadMessagesCount();
    return !Native().CallsOf("CheckTickets").empty();
  }
  // The count travels as plain text, which lets a test also send something that is no number.
  void Answer(const std::string& count) { Native().Send("VTicketsCountUpdated", count); }
};

TEST_F(HelpDeskTest, SendsItsFieldsInTheOrderTheyWereFirstSet) {
  // Services that are created but have not yet started refuse to open the help desk; the frames
  // run next let the start finish.
  EXPECT_THROW(CreateServices().HelpDesk->ShowHelpCenter(0), VNotInitializedException);
  RunFor(0.2);
  Services().HelpDesk->SetCustomParameter(MirelHelpDesk::VuidKey, "u\"\n");
  Native().Send("VABTestUpdated", R"({"x":"a","y":"b"})");
  Services().HelpDesk->ShowHelpCenter(0);
  // Both groups arrive joined by a comma, and the quote and line break have been dropped from the
  // value set for VuidKey.
  EXPECT_THAT(Native().CallsOf("ShowHelpCenter"),
              ElementsAre(NativeArguments{R"({"360009076018":"a,b","360012974318":"u"})"}));
}

TEST_F(HelpDeskTest, PollsSparingly) {
  const auto desk = StartServices().HelpDesk;
  EXPECT_FALSE(PollsAfter(0)) << "never opened";
  desk->ShowUserTickets(0);
  EXPECT_TRUE(PollsAfter(0));
  Answer("0");
  // The advances add up: 60 seconds after the answer is still too early, and one more second is
  // enough.
  EXPECT_FALSE(PollsAfter(60));
  EXPECT_TRUE(PollsAfter(1));
  EXPECT_FALSE(PollsAfter(100)) << "still unanswered";
  Answer("3");
  // Text that is no number leaves the last good count, 3, in place.
  Answer("garbled");
  EXPECT_EQ(desk->MessagesCount(), 3);
  EXPECT_FALSE(PollsAfter(100)) << "replies not looked at";

  // Opening the help center counts as looking at the replies, so the next request passes without
  // any time having gone by.
  desk->ShowHelpCenter(0);
  EXPECT_TRUE(PollsAfter(0));
  Answer("0");
  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
  // PollsAfter forgot the older calls before its own request, so the two are that request and the
  // one made on regaining focus.
  EXPECT_THAT(Native().CallsOf("CheckTickets"), SizeIs(2)) << "coming back ignores the interval";
}

TEST_F(HelpDeskTest, RemembersTheLastOpeningForTheConfiguredDays) {
  StartServices().HelpDesk->ShowHelpCenter(0);
  Restart();
  StartServices();
  // The opening survives the restart, but eleven days are too many under the default setting. The
  // same age passes once the setting is 30, so the limit is read anew rather than fixed at the
  // opening.
  EXPECT_FALSE(PollsAfter(TimeSpan::FromDays(11).TotalSeconds()));
  UpdateConfig(R"({"zendesk_days_after_ticket": 30})");
  EXPECT_TRUE(PollsAfter(0));
}

using SaveHelperTest = NativeServicesTest;

TEST_F(SaveHelperTest, AnInterruptedWriteLeavesTheValueBefore) {
  const auto folder = WrapperSaveHelper::GetDirectory("key");
  // A key that was never written reads as empty bytes, unlike a key whose stored value is empty,
  // which reads as nullopt below.
  EXPECT_EQ(WrapperSaveHelper::TryToRead("key"), Bytes());
  for (const char* value : {"one", "two", "three"}) {
    WrapperSaveHelper::Save("key", AsBytes(value));
    EXPECT_EQ(WrapperSaveHelper::TryToRead("key"), ToBytes(value));
  }
  // The third save went to 0.bytes while "two" stayed in another file. Emptying 0.bytes and
  // putting its time back leaves a newest file that differs from a finished write in its length
  // alone.
  const auto written = std::filesystem::last_write_time(folder / "0.bytes");
  std::filesystem::resize_file(folder / "0.bytes", 0);
  std::filesystem::last_write_time(folder / "0.bytes", written);
  EXPECT_EQ(WrapperSaveHelper::TryToRead("key"), ToBytes("two"));
  // "two" is three bytes long, too short for the eight bytes of a stored date.
  EXPECT_EQ(WrapperSaveHelper::TryToReadDateTime("key"), std::nullopt);

  WrapperSaveHelper::Save("key", ByteSpan());
  EXPECT_EQ(WrapperSaveHelper::TryToRead("key"), std::nullopt);
  WrapperSaveHelper::Delete("never written");
  const std::string empty =
      R"({"module":"wrapper","source":"WrapperSaveHelper","reason":"no_data","object":"0.bytes","version":"2.0.0"})";
  EXPECT_THAT(Native().EventParameters("game_handled_exception"),
              ElementsAre(empty, empty, HasSubstr("\"Delete. ")));
}

TEST_F(SaveHelperTest, NeverWritesOrDeletesThroughALink) {
  namespace fs = std::filesystem;
  const TempFolder elsewhere;
  std::ofstream(elsewhere / "letter") << "the user's";
  const fs::path folder = WrapperSaveHelper::GetDirectory("key");
  fs::create_directories(folder);
  fs::create_symlink(elsewhere / "letter", folder / "0.bytes");
  // This link's target does not exist, so a write that followed the link would create it.
  fs::create_symlink(elsewhere / "new", folder / "1.bytes");
  for (const char* value : {"one", "two"}) WrapperSaveHelper::Save("key", AsBytes(value));
  EXPECT_EQ(ReadTextFile(elsewhere / "letter"), "the user's");
  EXPECT_FALSE(fs::exists(elsewhere / "new"));
  EXPECT_THAT(Native().EventParameters("game_handled_exception"),
              ElementsAre(HasSubstr("\"write_exception\""), HasSubstr("\"write_exception\"")));

  fs::remove_all(folder);
  fs::create_directory_symlink(elsewhere.Path(), folder);
  WrapperSaveHelper::Save("key", AsBytes("three"));
  WrapperSaveHelper::Delete("key");
  EXPECT_EQ(ReadTextFile(elsewhere / "letter"), "the user's");
  // One entry means that the save added nothing behind the linked folder and the delete removed
  // nothing there.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator()), 1);
}

// A file in the key's folder's place is set aside and the value kept; the data folder itself is the player's.
TEST_F(SaveHelperTest, AFolderThatCannotBeMadeIsReportedWithItsReason) {
  const std::filesystem::path folder = WrapperSaveHelper::GetDirectory("key");
  std::filesystem::create_directories(folder.parent_path());
  ASSERT_FALSE(WriteFile(folder, AsBytes("a file where the folder goes")));
  WrapperSaveHelper::Save("key", AsBytes("value"));
  EXPECT_EQ(WrapperSaveHelper::TryToRead("key"), ToBytes("value"));
  EXPECT_EQ(ReadTextFile(folder.string() + ".aside1"), "a file where the folder goes");
  EXPECT_THAT(Native().EventParameters("game_handled_exception"), IsEmpty());

  // Now the obstacle is one level higher, where nothing is set aside: the save fails and the
  // system's own reason goes into the report.
  std::filesystem::remove_all(Application::DataFolder());
  std::ofstream(Application::DataFolder()) << "a file where the data folder goes";
  WrapperSaveHelper::Save("key", AsBytes("value"));
  EXPECT_THAT(Native().EventParameters("game_handled_exception"),
              ElementsAre(AllOf(HasSubstr("\"reason\":\"write_exception\""), HasSubstr("Not a directory"))));
}

TEST_F(SaveHelperTest, StoresADateAsUniversalTicksAndItsKind) {
  Clock::SetUtcOffset(TimeSpan::FromHours(2));
  const struct {
    const char* Key;
    DateTime Date;
    // Eight bytes, lowest first. The top two bits of the last one hold the kind: 0x40 for
    // universal, 0 for unspecified, 0x80 for local, so 0x88 is local with 0x08 belonging to the
    // ticks.
    Bytes Stored;
  } cases[] = {
      {"utc", DateTime(0x0102, DateTimeKind::Utc), {2, 1, 0, 0, 0, 0, 0, 0x40}},
      {"unspecified", DateTime(0x0102), {2, 1, 0, 0, 0, 0, 0, 0}},
      // The ticks of 10:00 universal time.
      {"local",
       DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Local),
       {0, 0x90, 0xa8, 0x76, 0xc5, 0x69, 0xdc, 0x88}},
  };
  for (const auto& c : cases) {
    WrapperSaveHelper::Save(c.Key, c.Date);
    EXPECT_EQ(WrapperSaveHelper::TryToRead(c.Key), c.Stored) << c.Key;
    EXPECT_EQ(WrapperSaveHelper::TryToReadDateTime(c.Key)->Kind(), c.Date.Kind()) << c.Key;
  }

  // The stored ticks stand for 10:00 universal time, so a device that has moved to an offset of
  // five hours reads 15:00.
  Clock::SetUtcOffset(TimeSpan::FromHours(5));
  EXPECT_EQ(WrapperSaveHelper::TryToReadDateTime("local"), DateTime(2024, 5, 1, 15));
}

}  // namespace
}  // namespace plumbay
