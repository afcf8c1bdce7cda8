/*
 * Links shader programs, from a binary kept on disk where one fits and from the sources otherwise.
 * Link hashes the driver's name and both sources into a key, which names the file and is also
 * written at its head. LinkBinary checks that head before it gives the driver the rest, and
 * whatever it turns down falls through to Compile, whose result is stored again under the same
 * name. OpenGL is called on the caller's thread, which needs a current context; only the file is
 * written by a worker.
 */
#include "engine/render/device/program_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"

namespace plumbay {
namespace {

// A kept file starts with the key it was kept under and the driver's name for its format.
constexpr size_t KeyBytes = sizeof(uint64_t), FormatBytes = sizeof(GLenum),
                 HeaderBytes = KeyBytes + FormatBytes;

// 64-bit FNV-1a. It gives the same value in every run, which std::hash does not promise and the
// file names depend on. The cast keeps bytes above 127 from being sign-extended.
uint64_t HashOf(std::string_view text) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

// Holds at least its four line ends, even where the driver returns null, so an empty `_driver` in
// Link means that it has not been asked yet.
std::string DriverName() {
  std::string name;
  for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
    if (const GLubyte* text = glGetString(part)) name += reinterpret_cast<const char*>(text);
    name += '\n';
  }
  return name;
}

// Asked before glProgramBinary, which raises an OpenGL error for a format the driver does not
// list.
bool OffersFormat(GLenum format) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
  std::vector<GLint> formats(std::max(count, 0));
  if (!formats.empty()) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
  return std::ranges::find(formats, static_cast<GLint>(format)) != formats.end();
}

// The program, or 0 if the file was kept under another key, or the driver refuses it.
GLuint LinkBinary(ByteSpan file, uint64_t key) {
  uint64_t keptKey = 0;
  GLenum format = 0;
  // Keeps the copies below from reading past the end of a cut-off file, and turns down a header
  // with no binary after it.
  if (file.size() <= HeaderBytes) return 0;
  std::memcpy(&keptKey, file.data(), KeyBytes);
  std::memcpy(&format, file.data() + KeyBytes, FormatBytes);
  if (keptKey != key || !OffersFormat(format)) return 0;
  const GLuint program = glCreateProgram();
  glProgramBinary(program, format, file.data() + HeaderBytes,
                  static_cast<GLsizei>(file.size() - HeaderBytes));
  GLint isLinked = GL_FALSE;
  // A refused binary shows only here, as a failed link.
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;
  glDeleteProgram(program);
  return 0;
}

// Empty if the driver keeps no binaries.
Bytes BinaryOf(GLuint program, uint64_t key) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return {};
  Bytes file(HeaderBytes + length);
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, file.data() + HeaderBytes);
  if (written <= 0) return {};
  // The driver may write less than the length it announced; the file must end where the binary
  // does, since LinkBinary takes all after the header as binary.
  file.resize(HeaderBytes + written);
  std::memcpy(file.data(), &key, KeyBytes);
  std::memcpy(file.data() + KeyBytes, &format, FormatBytes);
  return file;
}

// Returns the driver's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> remarks{};
  glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached and goes with the program.
  glDeleteShader(shader);
  return remarks.data();
}

GLuint Compile(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  // Compile errors are not looked at one by one: a shader that failed makes the link fail, and the
  // remarks on both then go into the exception.
  const std::string remarks =
      Attach(program, GL_VERTEX_SHADER, vertexSource) + Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  // Must come before the link to have an effect on it.
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The driver refuses the {} shader. {}", name, remarks));
  }
  return program;
}

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

GLuint ProgramCache::Link(std::string_view name, const std::string& vertexSource,
                          const std::string& fragmentSource) {
  if (_folder.empty()) return Compile(name, vertexSource, fragmentSource);
  if (_driver.empty()) _driver = DriverName();
  // The zero bytes mark where each text ends: without them, sources "ab" and "c" would give the
  // same key as "a" and "bc".
  const uint64_t key = HashOf(_driver + '\0' + vertexSource + '\0' + fragmentSource);
  // Padded to sixteen digits: key 255 becomes 00000000000000ff.bin.
  std::filesystem::path file = _folder / fmt::format("{:016x}.bin", key);
  if (const std::optional<Bytes> kept = ReadFile(file)) {
    if (const GLuint program = LinkBinary(*kept, key)) return program;
  }

  const GLuint program = Compile(name, vertexSource, fragmentSource);
  // Fetched here because the worker has no context. The job owns the path and the bytes, so it
  // does not depend on this cache living on.
  if (Bytes binary = BinaryOf(program, key); !binary.empty()) {
    Workers::Run([file = std::move(file), binary = std::move(binary)] {
      if (const std::error_code error = ReplaceFile(file, binary))
        Log::Warning(
            fmt::format("A compiled shader cannot be kept in {}: {}", file.string(), error.message()));
    });
  }
  return program;
}

}  // namespace plumbay
