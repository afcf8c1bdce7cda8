/*
 * Tests indexing and packing on real files in a temporary folder, with small shell scripts in the
 * part of the packer. A script's output reaches a test as the error message, so the scripts that
 * are run exit with a code other than 0.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "modules/core/json/json_provider.h"
#include "modules/zor/packing/data_utils.h"
#include "modules/zor/packing/zor_data_packer.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

class DataPacker : public testing::Test {
 protected:
  void Put(const fs::path& file, std::string_view text = "x") {
    ASSERT_FALSE(WriteFile(_folder / file, AsBytes(text)));
  }

  // The script is started directly by its path, so it needs both the `#!` line and the right to
  // execute.
  void PutPacker(const std::string& script) {
    Put("bin/zorpacker.sh", "#!/bin/sh\n" + script);
    fs::permissions(_folder / "bin/zorpacker.sh", fs::perms::owner_all);
  }

  std::string PackError(const fs::path& packer, const fs::path& data, const fs::path& output) {
    std::string message;
    EXPECT_FALSE(_packer.PackData(packer, data, output, message));
    return message;
  }

  TempFolder _folder;
  ZORDataPacker _packer{std::make_shared<LibraryJsonProvider>()};
};

TEST_F(DataPacker, IndexesAFolderDepthFirst) {
  // The old index is not counted, and ".hidden" is counted but not listed. The folder "a.txt"
  // loses its ending for "b.txt" but keeps it for "c.json", whose extension is another.
  for (const char* file : {"zor_content.json", "z.json.json", ".hidden", "plain", "a.txt/b.txt",
                           "a.txt/in/c.json", "sub/zor_content.json"}) {
    Put(fs::path("pack") / file);
  }
  std::string message = "stale";
  ASSERT_TRUE(_packer.CreateZorDataContentFileData(_folder / "pack/", message));
  EXPECT_EQ(message, "");
  EXPECT_EQ(
      ReadTextFile(_folder / "pack/zor_content.json"),
      R"({"package_name":"pack","compress":true,"categories":[{"category":"","count":3},)"
      R"({"category":"a.txt","count":1},{"category":"a.txt/in","count":1},{"category":"sub","count":1}],)"
      R"("resources":[{"name":"zor_content","path":"/zor_content.json"},{"name":"plain","path":"/plain"},)"
      R"({"name":"z","path":"/z.json.json"},{"name":"a/b","path":"/a.txt/b.txt"},)"
      R"({"name":"a.txt/in/c","path":"/a.txt/in/c.json"},)"
      R"({"name":"sub/zor_content","path":"/sub/zor_content.json"}]})");

  // The index written above is now in the folder and must still stay out. "plain" comes first
  // because it sorts before "z.json.json".
  ASSERT_TRUE(ZORDataPacker(std::make_shared<LibraryJsonProvider>(), true)
                  .CreateZorDataContentFileData(_folder / "pack", message));
  EXPECT_THAT(*ReadTextFile(_folder / "pack/zor_content.json"),
              testing::HasSubstr(R"("resources":[{"name":"plain")"));
}

TEST_F(DataPacker, SaysWhatIsMissing) {
  // Each call below gets one check further than the one before. The folder "zorpacker" must not
  // make its "readme" pass for the program.
  Put("pack/a");
  Put("zorpacker/readme");
  PutPacker("");
  EXPECT_EQ(PackError(_folder / "bin", "", "out"), "Wrong ZorData Directory");
  EXPECT_EQ(PackError(_folder / "nowhere", _folder / "pack", "out"), "Wrong ZorPacker Directory");
  EXPECT_EQ(PackError(_folder / "zorpacker", _folder / "pack", "out"), "Can't Find ZorPacker");
  EXPECT_EQ(PackError(_folder / "bin", _folder / "pack", ""), "Output directory was not selected");
}

TEST_F(DataPacker, PassesSixArgumentsUntouched) {
  const std::string data = _folder / "my -o $(data)";
  fs::create_directory(data);
  // printf repeats its format for each argument, so a bar marks where each ends; one split at a
  // space would show an extra bar.
  PutPacker(R"(printf '%s|' "$@"; exit 2)");
  EXPECT_EQ(PackError(_folder / "bin", data, "out; 'put"),
            "-i|" + data + "|-o|out; 'put|-c|" + data + "/zor_content.json|");
}

TEST_F(DataPacker, TakesMoreOutputThanAPipeHolds) {
  Put("pack/a");
  // A pipe on Linux holds 65536 bytes by default, so waiting before reading would block here. The
  // zero bytes also show that output is kept by count, not cut at the first 0.
  PutPacker("head -c 300000 /dev/zero; exit 1");
  EXPECT_EQ(PackError(_folder / "bin", _folder / "pack", "out").size(), 300000u);
}

TEST(DataUtils, TakesPathsApart) {
  using testing::Pair;
  EXPECT_THAT(DataUtils::SeparatePath("a/b/c.txt"), Pair("a/b", "c.txt"));
  EXPECT_THAT(DataUtils::SeparatePath("ab"), Pair("", "ab"));
  EXPECT_EQ(DataUtils::FileName("a"), "");
  EXPECT_EQ(DataUtils::ToAssetsPath("/p/Assets/x/Assets/y"), "Assets/x/Assets/y");
}

}  // namespace
}  // namespace plumbay
