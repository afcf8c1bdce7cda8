/*
 * Runs the real zorpacker program, once through ZORDataPacker and then directly with handwritten
 * indexes. The first test packs a folder, reads it back through each parser and unpacks it to
 * compare with the source. The second checks that a refused index gives its complaint on the
 * program's output and leaves no new file.
 */
#include <gmock/gmock.h>

#include "modules/core/json/json_provider.h"
#include "modules/zor/packing/run_program.h"
#include "modules/zor/packing/zor_data_packer.h"
#include "modules/zor/readers/single_resource_zor_package_parser.h"
#include "modules/zor/zor_package_parser.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

// Two levels up from the shipped folder and into bin: /a/b/c gives /a/bin.
fs::path ProgramFolder() { return ShippedFolder().parent_path().parent_path() / "bin"; }

std::map<fs::path, std::string> FilesIn(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Keys are relative to the folder, so that two trees in different places compare equal. Empty
    // folders leave no trace in the map.
    if (!entry.is_directory()) files[entry.path().lexically_relative(folder)] = *ReadTextFile(entry.path());
  }
  return files;
}

// Opens the package afresh for each lookup, so no parser can lean on what an earlier one has
// loaded.
template <class Parser>
std::optional<std::string> ReadWith(const fs::path& package, std::string_view name) {
  Parser parser;
  EXPECT_TRUE(parser.Initialize(package));
  return parser.TryGetResourceString(name);
}

TEST(ZorPacker, APackedFolderReadsTheSameEverywhereAndUnpacksToItself) {
  const TempFolder folder;
  const fs::path data = folder / "my pack";
  // The length 3 is needed because the text starts with a zero byte, and without it the string
  // would be empty. The other two resources try a long text and a name outside ASCII.
  const std::map<std::string, std::string> resources{{"settings", std::string("\0\1\xFF", 3)},
                                                     {"Levels/1", std::string(50000, 'x')},
                                                     {"Levels/\u0416", "wide"}};
  for (const auto& [name, content] : resources)
    ASSERT_FALSE(WriteFile(data / (name + ".bytes"), AsBytes(content)));
  // Not among the resources above, so only the comparison after unpacking covers this empty file.
  ASSERT_FALSE(WriteFile(data / "empty.txt", {}));

  std::string message;
  // The spaces in both folder names must survive the trip to the program, and the source folder's
  // name becomes the package's.
  ASSERT_TRUE(ZORDataPacker(std::make_shared<LibraryJsonProvider>())
                  .PackData(ProgramFolder(), data, folder / "out put", message))
      << message;

  const fs::path package = folder / "out put/my pack.zor";
  // The 50000 equal letters fit in this only when compressed.
  EXPECT_LT(fs::file_size(package), 1000u);
  for (const auto& [name, content] : resources) {
    EXPECT_EQ(ReadWith<ZORPackageParser>(package, name), content);
    EXPECT_EQ(ReadWith<SimpleZorPackageParser>(package, name), content);
    EXPECT_EQ(ReadWith<QuickZorPackageParser>(package, name), content);
    EXPECT_EQ(ReadWith<CategorizedSimpleZorPackageParser>(package, name), content);
    EXPECT_EQ(ReadWith<CategorizedQuickZorPackageParser>(package, name), content);
    // This parser is given its resource's name on opening, so the read takes none.
    SingleResourceZorPackageParser single;
    EXPECT_TRUE(single.Initialize(package, name));
    EXPECT_EQ(single.TryGetResourceString(), content);
  }

  ZORPackageParser parser;
  ASSERT_TRUE(parser.Initialize(package));
  // "Levels/1" and the name in Cyrillic share the part before the slash; "settings" has no such
  // part.
  EXPECT_EQ(parser.CategoryCount(HashValue::Hash("Levels")), 2);
  ASSERT_TRUE(parser.UnpackByContentFile(folder / "unpacked"));
  // Paths count as well as contents, so the .bytes endings that the lookups above leave out must
  // come back.
  EXPECT_EQ(FilesIn(folder / "unpacked"), FilesIn(data));
}

TEST(ZorPacker, RefusesABadIndexAndWritesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"package_name":"../p"})", "not a file name"},
      {R"({"package_name":"p","resources":[{"name":"a","path":"/../index.json"}]})", "leads out"},
      {R"({"package_name":"p","resources":[{"name":"a","path":"/gone"}]})", "Cannot read"},
      {R"({"package_name":"p","resources":[{"name":"a","path":"/a"},{"name":"a","path":"/a"}]})",
       "same hash"},
  };
  for (const auto& [index, complaint] : cases) {
    const TempFolder folder;
    // With this file present, the last case can fail only over its repeated name. In the second
    // case "/../index.json" also leads to a real file, so it is the path that must be refused, not
    // a failed read.
    ASSERT_FALSE(WriteFile(folder / "in/a", AsBytes("a")));
    ASSERT_FALSE(WriteFile(folder / "index.json", AsBytes(index)));
    const ProgramResult result =
        RunProgram(ProgramFolder() / "zorpacker",
                   {"-i", folder / "in", "-o", folder / "out", "-c", folder / "index.json"});
    EXPECT_FALSE(result.Succeeded);
    EXPECT_THAT(result.Output, testing::HasSubstr(complaint));
    // The two are in/a and index.json, written above; a package, even a partial one, would make
    // three.
    EXPECT_EQ(FilesIn(folder.Path()).size(), 2u);
  }
}

}  // namespace
}  // namespace plumbay
