/*
 * Checks the file helpers on a real folder: whole-file writes, mappings and streams, and above all
 * that links and pipes planted in a kept folder are never followed. PlantedFiles sets the scene
 * for most tests: "data" is the kept folder, and "elsewhere" beside it holds the user's letter,
 * whose text and number of neighbours show whether a call reached outside. Helpers that return an
 * error code give false on success, so EXPECT_FALSE on a write means that it worked, while on a
 * read it means that nothing came back.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/base/log.h"
#include "engine/base/mapped_file.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedReplacementKeepsTheOldContent) {
  const TempFolder folder;
  // The folder "deep" does not exist yet, and the replacement has to make it.
  ASSERT_FALSE(ReplaceFile(folder / "deep/save", AsBytes("old")));
  // The new content is drafted under ".save.new" before it takes the file's name. A folder that is
  // not empty cannot be cleared from there, so the call fails while the old file is still whole.
  fs::create_directories(folder / "deep/.save.new/in the way");
  EXPECT_EQ(ReplaceFile(folder / "deep/save", AsBytes("new")), std::errc::file_exists);
  EXPECT_EQ(ReadTextFile(folder / "deep/save"), "old");
  EXPECT_FALSE(ReadFile(folder / "deep"));
}

TEST(Files, AMappingShowsTheWholeFileAndOutlivesItsNameAndAMove) {
  const TempFolder folder;
  ASSERT_FALSE(WriteFile(folder / "kept", AsBytes("bytes in place")));
  ASSERT_FALSE(WriteFile(folder / "empty", {}));
  std::optional<MappedFile> mapped = MappedFile::Open(folder / "kept");
  ASSERT_TRUE(mapped);
  // The system keeps a file's content for as long as it is mapped, even once its last name is
  // gone.
  fs::remove(folder / "kept");
  const MappedFile moved = std::move(*mapped);
  EXPECT_EQ(AsText(moved.View()), "bytes in place");
  // The object moved from must let go of the bytes, or both would unmap them.
  EXPECT_TRUE(mapped->View().empty());
  ASSERT_TRUE(MappedFile::Open(folder / "empty"));
  // mmap refuses a length of zero, so an empty file is a case of its own: it opens with an empty
  // view, unlike a missing file or a folder.
  EXPECT_TRUE(MappedFile::Open(folder / "empty")->View().empty());
  EXPECT_FALSE(MappedFile::Open(folder / "missing"));
  EXPECT_FALSE(MappedFile::Open(folder.Path()));
}

TEST(Files, KnowsWhichNamesLeaveAFolder) {
  // "a/../b" comes back to the folder, and "..a" is a plain name that happens to start with dots.
  for (const char* inside : {"a", "a/b", "a/../b", "..a"}) EXPECT_TRUE(StaysInsideFolder(inside)) << inside;
  // The folder itself does not count as inside: "", "." and "a/.." name it rather than something
  // in it.
  for (const char* outside : {"", ".", "..", "/a", "a/..", "a/../../b"}) {
    EXPECT_FALSE(StaysInsideFolder(outside)) << outside;
  }
}

// A kept folder "data" with things planted in it that point at the user's other files in "elsewhere".
class PlantedFiles : public testing::Test {
 public:
  PlantedFiles() {
    fs::create_directories(_folder / "elsewhere");
    fs::create_directories(_folder / "data/sub");
    std::ofstream(_folder / "elsewhere/letter") << "the user's";
    SetKeptFolders({_folder / "data"});
  }
  // The kept folders are shared between tests and point into the temporary folder, so they are
  // cleared here, before _folder is destroyed.
  ~PlantedFiles() override { SetKeptFolders({}); }

  fs::path Data(const fs::path& name) const { return _folder / "data" / name; }
  // A letter that was deleted reads as "gone", so the comparison fails with a plain message.
  std::string Letter() const { return ReadTextFile(_folder / "elsewhere/letter").value_or("gone"); }
  // Catches what the letter's text cannot show, such as a new file made through a link.
  std::size_t ElsewhereCount() const {
    return std::distance(fs::directory_iterator(_folder / "elsewhere"), fs::directory_iterator());
  }

  // Public because the plants reach it through a reference to PlantedFiles, which protected access
  // from a test's derived class would not allow.
  const TempFolder _folder;
};

// Tries each writer on each plant. Writing and appending must refuse what they find, while a
// replacement puts a regular file in its place, and in no case may anything change in "elsewhere".
TEST_F(PlantedFiles, NoWriteGoesThroughALinkOrIntoAPipe) {
  using Writer = std::function<std::error_code(const fs::path&, ByteSpan)>;
  const std::pair<const char*, Writer> writers[] = {
      {"write", [](const fs::path& p, ByteSpan b) { return WriteFile(p, b); }},
      {"append", [](const fs::path& p, ByteSpan b) { return AppendToFile(p, b); }},
      {"replace", [](const fs::path& p, ByteSpan b) { return ReplaceFile(p, b); }},
  };
  struct Plant {
    const char* what;
    std::function<void(const PlantedFiles&)> plant;
  };
  const Plant plants[] = {
      {"a link to a file",
       [](auto& t) { fs::create_symlink(t._folder / "elsewhere/letter", t.Data("sub/f")); }},
      {"a dangling link", [](auto& t) { fs::create_symlink(t._folder / "elsewhere/new", t.Data("sub/f")); }},
      {"a pipe", [](auto& t) { ASSERT_EQ(mkfifo(t.Data("sub/f").c_str(), 0644), 0); }},
  };
  for (const auto& [name, write] : writers) {
    for (const Plant& plant : plants) {
      SCOPED_TRACE(std::string(name) + " over " + plant.what);
      // Starts each pair afresh, as the last plant, or the file that replaced it, still holds the
      // name.
      fs::remove_all(Data("sub"));
      fs::create_directories(Data("sub"));
      plant.plant(*this);
      // Opening a pipe to write normally waits for a reader, so a writer that did so would hang
      // here rather than fail.
      const std::error_code error = write(Data("sub/f"), AsBytes("game"));
      // A replacement takes the name, as it never follows what held it.
      if (name == std::string("replace")) {
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(ReadTextFile(Data("sub/f")), "game");
      } else {
        EXPECT_TRUE(error);
      }
      EXPECT_EQ(Letter(), "the user's");
      // The letter alone. A write that followed the dangling link would have made "elsewhere/new"
      // beside it.
      EXPECT_EQ(ElsewhereCount(), 1u);
    }
  }
}

// Whatever a folder of the data folder is used for, a link in its place, or anything else that is no folder,
// is set aside the first time it is met and never followed: nothing outside is read, written, listed, renamed
// or deleted through it, and a folder that is to be made is made in its place.
TEST_F(PlantedFiles, WhatHoldsAFoldersNameAndIsNoFolderIsSetAsideOnceAndNeverFollowed) {
  // Has the name that the uses below ask for under "sub", so that a call that followed the link
  // would find a real file to read, overwrite or delete.
  std::ofstream(_folder / "elsewhere/f") << "the user's too";
  using Use = std::function<void(const PlantedFiles&)>;
  // Each use carries the result it must give once "sub" is out of the way. Writing and making
  // succeed in a new folder, reading and listing find nothing, removing what is not there counts
  // as success, and renaming or setting aside fails for lack of a source. The same results must
  // hold when the use is repeated.
  const std::pair<const char*, Use> uses[] = {
      {"write", [](auto& t) { EXPECT_FALSE(WriteFile(t.Data("sub/deeper/f"), AsBytes("game"))); }},
      {"replace", [](auto& t) { EXPECT_FALSE(ReplaceFile(t.Data("sub/f"), AsBytes("game"))); }},
      {"read", [](auto& t) { EXPECT_FALSE(ReadFile(t.Data("sub/f"))); }},
      {"make", [](auto& t) { EXPECT_FALSE(MakeFolders(t.Data("sub/deeper"))); }},
      {"list", [](auto& t) { EXPECT_TRUE(FolderEntries(t.Data("sub")).empty()); }},
      {"remove", [](auto& t) { EXPECT_FALSE(RemoveEntry(t.Data("sub/f"))); }},
      {"rename", [](auto& t) { EXPECT_TRUE(RenameEntry(t.Data("sub/f"), t.Data("f"))); }},
      {"set aside", [](auto& t) { EXPECT_TRUE(SetAside(t.Data("sub/f"), "aside").Error); }},
      {"look at",
       [](auto& t) {
         EXPECT_EQ(EntryType(t.Data("sub/f")), fs::file_type::not_found);
         EXPECT_FALSE(ModifiedTime(t.Data("sub/f")));
         EXPECT_TRUE(SetModifiedTime(t.Data("sub/f"), fs::file_time_type()));
       }},
      {"open", [](auto& t) { EXPECT_TRUE(Folder(t.Data("sub")).Open("deeper").Error()); }},
  };
  // The second link leads to a folder that does not exist, which shows whether a use would make
  // one at the far end. The kinds are worded as the listener is told them.
  const std::pair<const char*, Use> plants[] = {
      {"a link", [](auto& t) { fs::create_directory_symlink(t._folder / "elsewhere", t.Data("sub")); }},
      {"a link", [](auto& t) { fs::create_directory_symlink(t._folder / "nowhere", t.Data("sub")); }},
      {"a file", [](auto& t) { std::ofstream(t.Data("sub")) << "odd"; }},
      {"a pipe", [](auto& t) { ASSERT_EQ(mkfifo(t.Data("sub").c_str(), 0644), 0); }},
  };
  int warnings = 0;
  const Log::Listener listener([&](const LogEntry& entry) { warnings += entry.level == LogLevel::Warning; });
  std::vector<std::string> told;
  // What earlier tests set aside is told to a listener and forgotten.
  SetOddFolderListener([](const fs::path&, const std::string&) {});
  // With no listener set, a notice waits for the next one, which the first use in each round
  // relies on.
  SetOddFolderListener({});
  for (const auto& [use, act] : uses) {
    for (const auto& [kind, plant] : plants) {
      SCOPED_TRACE(std::string(use) + " through " + kind);
      // Without this, a leftover "sub.aside1" would push the next entry to another number, and the
      // expected message would not match.
      for (const char* name : {"sub", "sub.aside1", "f"}) fs::remove_all(Data(name));
      plant(*this);
      warnings = 0;
      act(*this);
      // Told to a listener that comes later too.
      SetOddFolderListener([&](const fs::path& folder, const std::string& what) {
        told.push_back(folder.filename().string() + ": " + what);
      });
      // By now the name holds a folder or nothing, so the repeated use may add neither a warning
      // nor a notice.
      act(*this);
      SetOddFolderListener({});
      EXPECT_EQ(warnings, 1) << "told once";
      // Exactly one notice, although it arose while nobody listened and the use was made twice.
      EXPECT_EQ(told, std::vector<std::string>{std::string("sub: ") + kind + " is set aside as sub.aside1"});
      told.clear();
      // symlink_status looks at the link itself. A check that followed it would call the dangling
      // link missing although it was kept.
      EXPECT_NE(fs::symlink_status(Data("sub.aside1")).type(), fs::file_type::not_found);
      EXPECT_EQ(Letter(), "the user's");
      EXPECT_EQ(ReadTextFile(_folder / "elsewhere/f"), "the user's too");
      // The letter and "f", with nothing added or taken away.
      EXPECT_EQ(ElsewhereCount(), 2u);
      EXPECT_FALSE(fs::exists(_folder / "nowhere"));
      const fs::file_type now = fs::symlink_status(Data("sub")).type();
      // Uses that make folders leave a real one here, and the others may leave the name free.
      EXPECT_TRUE(now == fs::file_type::directory || now == fs::file_type::not_found);
    }
  }
}

TEST_F(PlantedFiles, AFolderIsListedRenamedAndRemovedWithoutFollowingTheLinksThatItHolds) {
  // Makes "sub/inner" on the way, so the tree is ready for the links.
  ASSERT_FALSE(WriteFile(Data("sub/inner/f"), AsBytes("game")));
  fs::create_directory_symlink(_folder / "elsewhere", Data("sub/inner/linked"));
  fs::create_symlink(_folder / "elsewhere/letter", Data("sub/letter"));
  std::vector<std::pair<std::string, fs::file_type>> listed;
  for (const Folder::Entry& entry : FolderEntries(Data("sub"))) listed.emplace_back(entry.Name, entry.Type);
  // A folder gives its entries in no fixed order.
  std::ranges::sort(listed);
  // Only the direct entries are listed, and a link is reported as a link rather than as the file
  // it leads to.
  EXPECT_EQ(listed,
            (decltype(listed){{"inner", fs::file_type::directory}, {"letter", fs::file_type::symlink}}));

  EXPECT_FALSE(RenameEntry(Data("sub/inner"), Data("moved")));
  EXPECT_EQ(ReadTextFile(Data("moved/f")), "game");
  // Deletes a whole tree with a link to "elsewhere" in it: the link has to go and what it leads to
  // has to stay.
  EXPECT_FALSE(RemoveEntry(Data("moved")));
  EXPECT_FALSE(RemoveEntry(Data("sub")));
  // A second removal finds nothing and still counts as success, so callers need not check first.
  EXPECT_FALSE(RemoveEntry(Data("sub")));
  // Asking exists about the path alone would follow a link, and so overlook a dangling one left
  // behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data("moved"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data("sub"))));
  EXPECT_EQ(Letter(), "the user's");
  EXPECT_EQ(ElsewhereCount(), 1u);
}

// The player may keep the data folder itself elsewhere, behind a link.
TEST_F(PlantedFiles, TheKeptFolderItselfMayBeALink) {
  // Only the kept folder's own name may be a link. Links below it are refused as before.
  fs::create_directory_symlink(_folder / "elsewhere", _folder / "linked data");
  SetKeptFolders({_folder / "linked data"});
  EXPECT_FALSE(WriteFile(_folder / "linked data/sub/f", AsBytes("game")));
  EXPECT_EQ(ReadTextFile(_folder / "elsewhere/sub/f"), "game");
  // The letter that was there before and the new "sub".
  EXPECT_EQ(FolderEntries(_folder / "linked data").size(), 2u);
}

// What lies at a replacement's draft name is cleared away unread: a pipe there must not hold the write up,
// nor a link lead it elsewhere.
TEST_F(PlantedFiles, WhatHoldsAFilesNameAndIsNoFileIsNamedAndSetAsideWithoutFollowingIt) {
  ASSERT_FALSE(WriteFile(Data("kept"), AsBytes("kept")));
  // A regular file and a missing one are both fine, so neither is reported.
  EXPECT_EQ(OddEntryAt(Data("kept")), std::nullopt);
  EXPECT_EQ(OddEntryAt(Data("missing")), std::nullopt);
  fs::create_symlink(_folder / "elsewhere/letter", Data("letter"));
  EXPECT_EQ(OddEntryAt(Data("letter")), "a link");  // Though it leads to a regular file.
  for (const EntryInPlaceOfAFile& entry : EntriesInPlaceOfAFile()) {
    // Frees the name for the next kind of entry.
    fs::remove_all(Data("odd"));
    entry.Put(Data("odd"));
    EXPECT_EQ(OddEntryAt(Data("odd")), entry.Kind);
  }
  // The first free number, and the link itself moves.
  ASSERT_FALSE(WriteFile(Data("letter.aside1"), AsBytes("earlier")));
  // "letter.aside1" is taken, so the link goes to number 2 and the earlier file keeps its content.
  const SetAsideResult aside = SetAside(Data("letter"), "aside");
  EXPECT_FALSE(aside.Error);
  EXPECT_EQ(aside.Aside, Data("letter.aside2"));
  EXPECT_TRUE(fs::is_symlink(Data("letter.aside2")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data("letter"))));
  EXPECT_EQ(Letter(), "the user's");
  EXPECT_EQ(ReadTextFile(Data("letter.aside1")), "earlier");
  // Unlike removing, setting aside something that is missing is an error.
  EXPECT_TRUE(SetAside(Data("missing"), "aside").Error);
}

TEST_F(PlantedFiles, NoReadGoesThroughALinkAndADataFileReadSetsAsideWhatHoldsItsName) {
  fs::create_symlink(_folder / "elsewhere/letter", Data("f"));
  // Covers a link on the way to a file, as "f" covers one at the file's own name.
  fs::create_directory_symlink(_folder / "elsewhere", Data("linked"));
  EXPECT_FALSE(ReadFile(Data("f")));
  EXPECT_FALSE(ReadFile(Data("linked/letter")));
  EXPECT_EQ(ReadTextFile(_folder / "elsewhere/letter"), "the user's") << "outside the kept folders";

  for (const EntryInPlaceOfAFile& entry : EntriesInPlaceOfAFile()) {
    SCOPED_TRACE(entry.Kind);
    // Clears the last round's "f.aside1" too, so that the number expected below is right for each
    // kind.
    fs::remove_all(Data("sub"));
    fs::create_directories(Data("sub"));
    entry.Put(Data("sub/f"));
    // Does more than refuse the entry: it also moves it out of the way and tells what it was, so
    // that the name is free for a new file.
    const DataFileRead read = ReadDataFile(Data("sub/f"), "[test]");
    EXPECT_FALSE(read.Content);
    EXPECT_EQ(read.Odd, entry.Kind + " is set aside as f.aside1");
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data("sub/f"))));
    // The entry is gone from the name by now, and a file that is merely missing is not odd.
    EXPECT_EQ(ReadDataFile(Data("sub/f"), "[test]").Odd, "") << "met once";
  }
  ASSERT_FALSE(WriteFile(Data("sub/f"), AsBytes("kept")));
  const DataFileRead kept = ReadDataFile(Data("sub/f"), "[test]");
  // Content is empty only when nothing could be read, and for a regular file Odd stays blank.
  EXPECT_EQ(kept.Content, ToBytes("kept"));
  EXPECT_EQ(kept.Odd, "");
  EXPECT_EQ(Letter(), "the user's");
  EXPECT_EQ(ElsewhereCount(), 1u);
}

TEST_F(PlantedFiles, AFileThatCannotBeReadIsAnOddEntry) {
  ASSERT_FALSE(WriteFile(Data("sub/f"), AsBytes("kept")));
  // Taking all permissions away stops ordinary users but not root, so the checks below need a user
  // to whom the file is closed.
  fs::permissions(Data("sub/f"), fs::perms::none);
  const AsPlayer player(_folder.Path());
  EXPECT_EQ(OddEntryAt(Data("sub/f")), "a file that cannot be read");
  EXPECT_FALSE(IsRegularFile(Data("sub/f")));
  const DataFileRead read = ReadDataFile(Data("sub/f"), "[test]");
  EXPECT_FALSE(read.Content);
  // A rename needs rights on the folder and not on the file, so even a file that cannot be read
  // can be moved aside.
  EXPECT_EQ(read.Odd, "a file that cannot be read is set aside as f.aside1");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data("sub/f"))));
}

TEST_F(PlantedFiles, AReplacementClearsWhatLiesAtItsDraftName) {
  const std::pair<const char*, std::function<void(const PlantedFiles&)>> plants[] = {
      {"a pipe", [](auto& t) { ASSERT_EQ(mkfifo(t.Data(".f.new").c_str(), 0644), 0); }},
      {"a link to a file",
       [](auto& t) { fs::create_symlink(t._folder / "elsewhere/letter", t.Data(".f.new")); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    // Frees both names, so that the plant can be made and the content read below is this round's.
    for (const char* name : {"f", ".f.new"}) fs::remove(Data(name));
    plant(*this);
    // Opening the pipe at the draft's name would wait for a reader, and writing through the link
    // would overwrite the letter, so either must be removed before the draft is written.
    const std::error_code error = ReplaceFile(Data("f"), AsBytes("game"));
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(ReadTextFile(Data("f")), "game");
    // The draft takes the file's name at the end, which leaves nothing at its own.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data(".f.new"))));
    EXPECT_EQ(Letter(), "the user's");
  }
}

TEST_F(PlantedFiles, AStreamRefusesAsTheWholeFileWritersDoAndEachRefusalIsLoggedOnce) {
  fs::create_symlink(_folder / "elsewhere/letter", Data("f"));
  int warnings = 0;
  const Log::Listener listener([&](const LogEntry& entry) { warnings += entry.level == LogLevel::Warning; });
  // Each attempt must be refused, but only the first may add a warning, so a caller that keeps
  // trying does not fill the log.
  for (int attempt = 0; attempt < 3; ++attempt) {
    WritableFile file(Data("f"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write(AsBytes("game")));
    // The reason for the failed open is kept and handed out here. It is ELOOP, the code for a link
    // that open was told not to follow.
    EXPECT_EQ(file.Flush(), std::errc::too_many_symbolic_link_levels);
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(Letter(), "the user's");

  WritableFile outside(_folder / "elsewhere/letter", WritableFile::Mode::Append);
  // Write gives true for success, while Flush gives an error code, which is false for success.
  EXPECT_TRUE(outside.Write(AsBytes(", and more")));
  EXPECT_FALSE(outside.Flush());
  EXPECT_EQ(Letter(), "the user's, and more") << "outside the kept folders the user's paths are written";
}

}  // namespace
}  // namespace plumbay
