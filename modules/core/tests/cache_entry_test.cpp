/*
 * Runs ClearCacheEntry on entries in a temporary folder. A plain file or a missing path passes
 * unchanged, while a folder in the entry's place is moved aside or, when the move fails, left
 * there. Reports arrive through the callback from Note and gather in heard, which is then compared
 * with what remains on disk.
 */
#include "modules/core/data/cache_entry.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class CacheEntryTest : public EngineTest {
 protected:
  OddCacheEntryReport Note() {
    return [this](const fs::path& path, const std::string& what) {
      // Four characters keep "pack" and "odd" whole and cut the 250-letter name to "nnnn".
      heard.push_back(path.filename().string().substr(0, 4) + ": " + what);
    };
  }

  TempFolder folder;
  std::vector<std::string> heard;
};

TEST_F(CacheEntryTest, AFileOrNoneIsLeftAndAnOddEntryIsSetAsideEachTimeItIsMet) {
  ASSERT_FALSE(WriteFile(folder / "pack", AsBytes("pack")));
  EXPECT_TRUE(ClearCacheEntry(folder / "pack", "[test]", Note()));
  EXPECT_TRUE(ClearCacheEntry(folder / "missing", "[test]", Note()));
  EXPECT_EQ(ReadTextFile(folder / "pack"), "pack");
  // The first round moves the folder away, so the second has to make it again.
  for (int time = 0; time < 2; ++time) {
    fs::create_directories(folder / "odd/inside");
    EXPECT_TRUE(ClearCacheEntry(folder / "odd", "[test]", Note()));
    EXPECT_FALSE(fs::exists(folder / "odd"));
  }
  EXPECT_THAT(heard, ElementsAre("odd: a folder is set aside as odd.aside1",
                                 "odd: a folder is set aside as odd.aside2"));
}

// The name of the entry set aside would be longer than a name may be, so it stays.
TEST_F(CacheEntryTest, AnOddEntryThatCannotBeMovedIsToldOfOnce) {
  // 250 letters fit the usual limit of 255 bytes, but ".aside1" adds seven and makes 257.
  const fs::path longest = folder / std::string(250, 'n');
  fs::create_directories(longest);
  EXPECT_FALSE(ClearCacheEntry(longest, "[test]", Note()));
  EXPECT_FALSE(ClearCacheEntry(longest, "[test]", Note()));
  EXPECT_TRUE(fs::is_directory(longest));
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_THAT(heard[0], testing::StartsWith("nnnn: a folder is there and stays: "));
}

}  // namespace
}  // namespace plumbay
