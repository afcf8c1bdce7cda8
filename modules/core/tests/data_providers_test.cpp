/*
 * Puts the data stores through the same demands: values come back as given, failed writes keep the
 * old value, and damaged or foreign data is never altered by reading it. The stores differ in
 * where they write (preferences or files) and in whether they compress or encrypt, and so in how
 * they fail: some log and return the default, others throw. The fixture supplies one folder, one
 * JSON provider and one sample value. Log lines are checked through TakeLog, so a failure that
 * should be silent can be told from one that should speak.
 */
#include "engine/platform/preferences.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/compression/gzip_utils.h"
#include "modules/core/data/binary_file_data_provider.h"
#include "modules/core/data/encrypted_file_data_provider.h"
#include "modules/core/data/file_binary_data_provider.h"
#include "modules/core/data/preferences_data_provider.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The names given in Describe become the keys of the JSON text, which one test compares letter by
// letter.
struct Progress {
  static void Describe(TypeBuilder<Progress>& type) {
    type.Field("level", &Progress::level).Field("names", &Progress::names);
  }
  bool operator==(const Progress&) const = default;

  int level = 0;
  std::vector<std::string> names;
};

// A value whose codec throws on writing, to make a store fail after it has accepted the call.
struct Unwritable {};

}  // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after.
template <>
struct Codec<Unwritable> {
  static void Read(const JsonReader&, Unwritable&) {}
  static void Write(const Unwritable&, const JsonWriter&) { throw JsonError("no way"); }
};

namespace {

class Stores : public EngineTest {
 protected:
  // Made here because the compressed and the encrypted file stores do not create a missing folder.
  Stores() { fs::create_directory(folder); }

  static std::shared_ptr<ICryptoProvider> Aes(const char* password) {
    return std::make_shared<AesCryptoProvider>(password);
  }
  // The file must hold at least three bytes, since the subtraction is unsigned and would wrap to a
  // huge size.
  void Truncate(const std::string& name) { fs::resize_file(folder / name, fs::file_size(folder / name) - 3); }

  const fs::path folder = Folder() / "store";
  const std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  // The Cyrillic name takes the round trip beyond ASCII.
  const Progress progress{7, {"plum", "слива"}};
};

TEST_F(Stores, EveryStoreGivesBackWhatItWasGivenUntilItIsDeleted) {
  // Two of these share the preferences and three share the folder, so each round clears up with
  // DeleteAll before the next store has its turn.
  const std::shared_ptr<IDataProvider> stores[] = {
      std::make_shared<PreferencesDataProvider>(json),
      std::make_shared<EncryptedPrefsDataProvider>(json, Aes("secret")),
      std::make_shared<BinaryFileDataProvider>(folder),
      std::make_shared<CompressedBinaryFileDataProvider>(folder),
      std::make_shared<EncryptedFileDataProvider>(json, Aes("secret"), folder, "dat")};
  for (const auto& store : stores) {
    SCOPED_TRACE(&store - stores);
    // Writes over the same key with one type after another, so a value must also replace an
    // earlier one of a different type.
    const auto roundTrip = [&]<class T>(const T& value) {
      store->SetValue("key", value);
      EXPECT_EQ(store->GetValue<T>("key"), value);
    };
    roundTrip(progress);
    roundTrip(true);
    // Too large for a signed 64-bit integer, and a double would round it.
    roundTrip(UINT64_MAX);
    roundTrip(0.1f);
    roundTrip(std::string("a \"text\""));
    // Holds a zero byte and a line feed, which a store that treated bytes as text could cut or
    // change.
    roundTrip(Bytes{0, 255, 10});
    // The added ticks are lost if a date is kept in whole seconds only.
    roundTrip(DateTime(2024, 2, 29, 1, 2, 3).AddTicks(4500));

    store->SetValue("other", 1);
    store->Delete("key");
    EXPECT_EQ(store->GetValue("key", 7), 7);
    EXPECT_TRUE(store->HasKey("other"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("other"));
  }
}

TEST_F(Stores, PreferencesHoldPlainTextOrJson) {
  PreferencesDataProvider store(json);
  // Writes through the store but reads the preferences directly, so the expectations are about the
  // stored text itself.
  const auto textOf = [&](const auto& value) {
    store.SetValue("key", value);
    return Preferences::GetString("key");
  };
  EXPECT_EQ(textOf(true), "True");
  EXPECT_EQ(textOf(-5), "-5");
  // The text carries no type: written from an int, "-5" is read as a 64-bit integer.
  EXPECT_EQ(store.GetValue<int64_t>("key"), -5);
  EXPECT_EQ(textOf(Progress{3, {"a"}}), R"({"level":3,"names":["a"]})");
  // The key still holds the JSON of a Progress. Text that is no number throws; it does not count
  // as a missing value.
  EXPECT_THROW(store.GetValue<int>("key"), FormatError);

  EXPECT_EQ(textOf(""), "");
  EXPECT_TRUE(store.HasKey("key"));
  EXPECT_EQ(store.GetValue("key", "default"), "default");
}

TEST_F(Stores, DatesKeepTheirKindInJson) {
  // Negative and not a whole number of hours, so both the sign and the minutes have to survive in
  // "-03:30".
  Clock::SetUtcOffset(-TimeSpan(3, 30, 0));
  const std::pair<DateTimeKind, std::string> cases[] = {
      {DateTimeKind::Unspecified, ""}, {DateTimeKind::Utc, "Z"}, {DateTimeKind::Local, "-03:30"}};
  for (const auto& [kind, zone] : cases) {
    const DateTime time(2024, 2, 29, 1, 2, 30, kind);
    const std::string text = json->ToJson(time);
    EXPECT_EQ(text, "\"2024-02-29T01:02:30" + zone + "\"");
    EXPECT_EQ(json->FromJson<DateTime>(text), time);
    EXPECT_EQ(json->FromJson<DateTime>(text).Kind(), kind);
  }
}

TEST_F(Stores, AValueThatCannotBeWrittenLeavesTheEarlierFile) {
  BinaryFileDataProvider plain(folder);
  CompressedBinaryFileDataProvider compressed(folder);
  for (IDataProvider* store : std::initializer_list<IDataProvider*>{&plain, &compressed}) {
    store->SetValue("key", progress);
    // Fails while serialising. The store logs one line and does not throw, and the value written
    // just before is still there.
    store->SetValue("key", Unwritable());
    EXPECT_THAT(TakeLog(), ElementsAre("Failed to serialize. Reason: no way"));
    EXPECT_EQ(store->GetValue<Progress>("key"), progress);
    EXPECT_THROW(store->GetValue<int>("key"), InvalidCastError);
  }
  EXPECT_FALSE(CompressedBinaryFileDataProvider::SerializeToBytes(Unwritable()));
}

// Cut short by three bytes, the plain file gives a log line and the default, while the other two
// throw errors of their own kind. A caller that changes store therefore has to handle failure
// differently.
TEST_F(Stores, DamagedFilesFailInTheirOwnWaysAndStayUntouched) {
  BinaryFileDataProvider plain(folder);
  CompressedBinaryFileDataProvider compressed(folder);
  EncryptedFileDataProvider encrypted(json, Aes("secret"), folder);
  plain.SetValue("plain", progress);
  compressed.SetValue("compressed", progress);
  encrypted.SetValue("encrypted", progress);
  for (const char* name : {"plain", "compressed", "encrypted"}) Truncate(name);
  const auto contents = [&] {
    return std::tuple(ReadFile(folder / "plain"), ReadFile(folder / "compressed"),
                      ReadFile(folder / "encrypted"));
  };
  const auto before = contents();

  // Level 99 cannot be mistaken for the stored level 7, so the result is known to be the default.
  EXPECT_EQ(plain.GetValue("plain", Progress{99}), Progress{99});
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Failed to deserialize. Reason: ")));
  EXPECT_THROW(compressed.GetValue<Progress>("compressed"), GZipError);
  EXPECT_THROW(encrypted.GetValue<Progress>("encrypted"), CryptoError);
  // Compares the raw bytes from before and after the reads: a failed read must neither repair nor
  // delete the file.
  EXPECT_EQ(contents(), before);
}

TEST_F(Stores, AWrongPassPhraseReadsNothingAndHarmsNothing) {
  EncryptedFileDataProvider file(json, Aes("secret"), folder);
  EncryptedPrefsDataProvider prefs(json, Aes("secret"));
  file.SetValue("key", progress);
  prefs.SetValue("key", progress);
  // The encrypted store does not use the key's name as it stands. That is why a wrong pass phrase
  // below finds no key at all, where the file store finds the file and fails to decrypt it.
  EXPECT_FALSE(Preferences::HasKey("key"));

  EXPECT_THROW(EncryptedFileDataProvider(json, Aes("guess"), folder).GetValue<Progress>("key"), CryptoError);
  EXPECT_FALSE(EncryptedPrefsDataProvider(json, Aes("guess")).HasKey("key"));
  EXPECT_EQ(file.GetValue<Progress>("key"), progress);
  EXPECT_EQ(prefs.GetValue<Progress>("key"), progress);
}

TEST_F(Stores, OnlyThePlainStoreMakesItsFolder) {
  const fs::path missing = folder / "missing";
  EXPECT_THROW(CompressedBinaryFileDataProvider(missing).SetValue("key", 1), fs::filesystem_error);
  // Does not throw where the compressed store does: the failure is only logged.
  EncryptedFileDataProvider(json, Aes("secret"), missing).SetValue("key", 1);
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Could not write")));
  EXPECT_FALSE(fs::exists(missing));
  // Each failure names its own reason.
  ASSERT_FALSE(WriteFile(folder / "a file", AsBytes("")));
  for (const auto& [place, reason] :
       {std::pair{missing, "No such file or directory"}, std::pair{folder / "a file", "Not a directory"}}) {
    // Caught by hand because the error's own code is compared, which EXPECT_THROW does not look
    // at.
    try {
      CompressedBinaryFileDataProvider(place).SetValue("key", 1);
      ADD_FAILURE() << place << " took the value";
    } catch (const fs::filesystem_error& error) {
      EXPECT_EQ(error.code().message(), reason) << place;
    }
  }

  // Has to come last: this store creates the folder, and the steps above need it missing.
  EXPECT_EQ(BinaryFileDataProvider(missing).GetValueByFullPath(missing / "key", 7), 7);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_TRUE(fs::exists(missing));
}

TEST_F(Stores, AStoreAmongTheShippedFilesIsOnlyRead) {
  // A shipped tree of this test's own: other tests read the game's while this one runs.
  const fs::path shipped = Folder() / "shipped";
  ASSERT_FALSE(WriteFile(shipped / "store/key", AsBytes("5")));
  // The last argument names the tree that counts as shipped. The mock leaves the text as it is, so
  // the "5" written by hand reads as the number 5.
  EncryptedFileDataProvider store(json, std::make_shared<MockCryptoProvider>(), shipped / "store", {},
                                  shipped);
  store.SetValue("key", 6);
  store.SetValue("other", 7);
  store.Delete("key");
  store.DeleteAll();
  EXPECT_EQ(store.GetValue("key", 0), 5);
  EXPECT_FALSE(store.HasKey("other"));
}

TEST_F(Stores, TheSerializerLeavesTextsAndBytesAsTheyAreAndFailsSilently) {
  const BinarySerializer serializer;
  EXPECT_EQ(serializer.Serialize(std::string("abc")), ToBytes("abc"));
  EXPECT_EQ(serializer.Deserialize<Bytes>(serializer.Serialize(Bytes{1, 2})), (Bytes{1, 2}));
  EXPECT_EQ(serializer.Deserialize<Progress>(serializer.Serialize(progress)), progress);
  // Serialising fails without a throw, and what comes out of it reads as the default. With no log
  // line either, a caller can notice only by the default.
  EXPECT_EQ(serializer.Deserialize(serializer.Serialize(Unwritable()), 7), 7);
  EXPECT_EQ(serializer.Deserialize(ToBytes("junk"), 7), 7);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Stores, BlobKeysMayNameSubfoldersButNotLeaveTheFolder) {
  FileBinaryDataProvider blobs(FileDataType::OpsContent, "cache");
  EXPECT_TRUE(blobs.SaveData("a/b", Bytes{1}));
  EXPECT_EQ(blobs.GetSaveKey("a/b"), ApplicationUtils::OpsResources() / "cache/a/b");
  EXPECT_EQ(blobs.GetData("a/b"), Bytes{1});
  // Removing an entry that is already gone counts as success.
  EXPECT_TRUE(blobs.RemoveData("a/b") && blobs.RemoveData("a/b"));
  EXPECT_FALSE(blobs.GetData("a/b"));

  // Lies beside the "cache" folder, so "../victim" from inside would reach it.
  const fs::path outside = ApplicationUtils::OpsResources() / "victim";
  ASSERT_FALSE(WriteFile(outside, Bytes{9}));
  // An absolute path, a step up, and a step up hidden behind a subfolder: "a/../../victim" comes
  // to "../victim". The data calls refuse by returning nothing or false, whereas GetSaveKey
  // throws.
  for (const std::string& key : {outside.string(), std::string("../victim"), std::string("a/../../victim")}) {
    EXPECT_FALSE(blobs.GetData(key) || blobs.SaveData(key, Bytes{1}) || blobs.RemoveData(key)) << key;
    EXPECT_THROW(blobs.GetSaveKey(key), std::invalid_argument);
  }
  EXPECT_EQ(ReadFile(outside), Bytes{9});
}

}  // namespace
}  // namespace plumbay
