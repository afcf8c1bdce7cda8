#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

TEST(Files, AFailedReplacementKeepsTheOldContent) {
  const TempFolder folder;
  ASSERT_FALSE(ReplaceFile(folder / "deep/save", AsBytes("old")));
  std::filesystem::create_symlink("/dev/full", folder / "deep/.save.new");
  EXPECT_EQ(ReplaceFile(folder / "deep/save", AsBytes("new")), std::errc::no_space_on_device);
  EXPECT_EQ(ReadTextFile(folder / "deep/save"), "old");
  EXPECT_FALSE(ReadFile(folder / "deep"));
}

TEST(Files, KnowsWhichNamesLeaveAFolder) {
  for (const char* inside : {"a", "a/b", "a/../b", "..a"}) EXPECT_TRUE(StaysInsideFolder(inside)) << inside;
  for (const char* outside : {"", ".", "..", "/a", "a/..", "a/../../b"}) {
    EXPECT_FALSE(StaysInsideFolder(outside)) << outside;
  }
}

}  // namespace
}  // namespace plumbay
