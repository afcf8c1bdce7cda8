// Kept programs, judged by what a later device makes of them.
#include "engine/render/device/program_cache.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/render/tests/sample_board.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

// The text starts right after the parenthesis because GLSL ES wants the version directive on the
// very first line.
constexpr const char* VertexSource = R"(#version 300 es
in vec4 position;
void main() { gl_Position = position; }
)";

// The doubled braces come out of the formatting as single ones. Another value for red makes
// another source, and so another kept program.
std::string FragmentSource(std::string_view red) {
  return fmt::format(R"(#version 300 es
precision mediump float;
out vec4 color;
void main() {{ color = vec4({}, 0.0, 0.0, 1.0); }}
)",
                     red);
}

class ProgramCacheTest : public RenderTest {
 protected:
  ProgramCacheTest() { GetWindow().Device(); }

  // As a run of the game would, with a cache of its own; returns once the binary is kept.
  GLuint Link(std::string_view red = "1.0") {
    ProgramCache cache(Programs());
    const GLuint program = cache.Link("test", VertexSource, FragmentSource(red));
    Workers::WaitUntilIdle();
    glDeleteProgram(program);
    // The program is already deleted, so the name only tells success from 0.
    return program;
  }

  fs::path Programs() { return Folder() / "programs"; }

  std::vector<fs::path> Kept() {
    std::vector<fs::path> files;
    // Iterating over a folder that does not exist would throw, and there may be none before the
    // first program is kept.
    if (fs::exists(Programs()))
      for (const auto& entry : fs::directory_iterator(Programs())) files.push_back(entry.path());
    return files;
  }
};

TEST_F(ProgramCacheTest, AKeptBinaryServesLaterRunsAndOneTheDriverRefusesIsMadeAgain) {
  ASSERT_NE(Link(), 0U);
  ASSERT_EQ(Kept().size(), 1U);
  const fs::path file = Kept().front();
  const Bytes binary = ReadFile(file).value();

  // Linked from its binary, the program is not kept again.
  const auto servesFromTheFile = [&] {
    // Writing the file again would set its time to now, so an unchanged time an hour back shows
    // that the file was only read.
    const fs::file_time_type earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(file, earlier);
    EXPECT_NE(Link(), 0U);
    EXPECT_EQ(fs::last_write_time(file), earlier);
  };
  servesFromTheFile();

  // The file starts with the key and the binary's format; the driver may make other bytes of the same
  // program each time it compiles it.
  const Bytes header(binary.begin(), binary.begin() + 12);
  Bytes damaged = binary;
  // Damage starts beyond the 12 bytes of the header, so key and format still match and it is left
  // to the driver to refuse the binary.
  for (size_t at = 16; at < damaged.size(); at += 5) damaged[at] ^= 0x5A;
  Bytes otherKey = binary;
  otherKey[0] ^= 1;
  // The four stand for a spoilt binary, a file of another key, a header with nothing after it and
  // an empty file. Each must still give a program and be replaced by a file that serves the next
  // run.
  for (const Bytes& bad : {damaged, otherKey, header, Bytes()}) {
    ASSERT_FALSE(WriteFile(file, bad));
    EXPECT_NE(Link(), 0U);
    const Bytes again = ReadFile(file).value_or(Bytes());
    // Also guards the range below, which would run past the end of a shorter file.
    ASSERT_GT(again.size(), header.size());
    EXPECT_EQ(Bytes(again.begin(), again.begin() + header.size()), header);
    servesFromTheFile();
  }

  Link("0.5");
  EXPECT_EQ(Kept().size(), 2U);
}

TEST_F(ProgramCacheTest, NothingIsKeptThroughALinkedFolderOfTheCache) {
  SetKeptFolders({Folder() / "cache"});
  fs::create_directories(Folder() / "cache");
  fs::create_directories(Folder() / "elsewhere");
  // The program must link all the same; only the keeping is given up.
  fs::create_directory_symlink(Folder() / "elsewhere", Folder() / "cache/plumbay");
  ProgramCache cache(Folder() / "cache/plumbay/programs");
  const GLuint program = cache.Link("test", VertexSource, FragmentSource("1.0"));
  Workers::WaitUntilIdle();
  EXPECT_NE(program, 0U);
  glDeleteProgram(program);
  EXPECT_TRUE(fs::is_empty(Folder() / "elsewhere"));
}

TEST_F(ProgramCacheTest, PicturesFromKeptProgramsEqualThoseFromCompiledOnes) {
  const Vector2Int size{180, 390};
  UseDevice(ScreenMetrics::Phone(), size, Programs());
  const SampleBoard board(4, 6);
  const Bitmap compiled = Capture();
  Workers::WaitUntilIdle();
  ASSERT_FALSE(Kept().empty());
  const fs::file_time_type earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Equal pictures alone would not show that the second device used the files; their unchanged
  // times do.
  for (const fs::path& file : Kept()) fs::last_write_time(file, earlier);

  UseDevice(ScreenMetrics::Phone(), size, Programs());
  EXPECT_EQ(Capture().Rgba, compiled.Rgba);
  for (const fs::path& file : Kept()) EXPECT_EQ(fs::last_write_time(file), earlier) << file;
}

}  // namespace
}  // namespace plumbay
