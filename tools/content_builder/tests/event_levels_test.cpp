/*
 * Writes level sources and a sequence into a temporary folder and reads them through EventLevels,
 * which must pack a matching set and refuse one where the two disagree. The package is opened
 * again with ZORPackageParser, so the names under which its resources are found are tested too.
 */
#include "tools/content_builder/event_levels.h"

#include <gmock/gmock.h>

#include "modules/zor/zor_package_parser.h"
#include "tests/support/temp_folder.h"
#include "tools/content_builder/source_text.h"

namespace plumbay {
namespace {

using testing::HasSubstr;

constexpr std::string_view Board = "[level one]\nalone: 50\nversus: 40\ncolors: kabcdefghi\nc3 .\n#  R\n";

class EventLevelsTest : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view text) const {
    // ASSERT_FALSE returns from the enclosing function, which must therefore return void; a true
    // result here is a write error.
    ASSERT_FALSE(WriteFile(_folder / name, AsBytes(text)));
  }
  std::string Refusal() const {
    try {
      EventLevels::Read(_folder.Path());
    } catch (const ContentError& refusal) {
      return refusal.what();
    }
    // Nothing was refused; the empty text then fails the caller's HasSubstr.
    return {};
  }

  TempFolder _folder;
};

TEST_F(EventLevelsTest, PacksTheSequenceEachLevelAndAPictureOfItsBoard) {
  Write("levels.txt", Board);
  Write("sequence.json", R"({"Levels": [{"S": 0, "Id": "one"}], "Rewards": []})");
  const EventLevels levels = EventLevels::Read(_folder.Path());
  EXPECT_EQ(levels.Levels.at("one").TargetSingle, 50);
  // The stack's top is drawn in its tile's colour; the hole is left out of the 2 by 2 board.
  const std::string& preview = levels.Previews.at("one");
  EXPECT_THAT(preview, HasSubstr("#2FB574"));
  // Seven '<' in all: less three, they leave one each for the cells c3, the dot and R, and one for
  // the stack.
  EXPECT_EQ(std::count(preview.begin(), preview.end(), '<') - 3, 4) << "three cells, one of them stacked";

  ZORPackageParser package;
  ASSERT_TRUE(package.Initialize(levels.BuildPackage([](const std::string& svg) { return "png:" + svg; })));
  EXPECT_TRUE(package.ResourceBytes("LiveOpsSequence"));
  EXPECT_TRUE(package.ResourceBytes("one"));
  const std::optional<Bytes> picture = package.ResourceBytes("preview/one");
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::string(AsText(*picture)), "png:" + preview);
}

TEST_F(EventLevelsTest, RefusesLevelsThatTheSequenceAndTheSourcesDoNotShare) {
  Write("levels.txt", Board);
  Write("sequence.json", R"({"Levels": [{"S": 0, "Id": "two"}], "Rewards": []})");
  EXPECT_THAT(Refusal(), HasSubstr("no source has the level two"));
  Write("sequence.json", R"({"Levels": [{"S": 0, "Id": "one"}, {"S": 0, "Id": "two"}], "Rewards": []})");
  // Offset 7 is just past '[level ', so 'one' becomes 'two'; level three is not listed in the
  // sequence.
  Write("more.txt", std::string(Board).replace(7, 3, "two") + "[level three]\n");
  EXPECT_THAT(Refusal(), HasSubstr("more.txt"));
}

}  // namespace
}  // namespace plumbay
