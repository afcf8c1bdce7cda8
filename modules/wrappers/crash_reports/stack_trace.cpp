/*
 * Cuts the text into lines, picks one of two patterns by trying them on the first line, and turns
 * the lines that fit it into frames. If the first line fits neither, the result is empty, whatever
 * the other lines hold.
 */
#include "modules/wrappers/crash_reports/stack_trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <regex>

namespace plumbay {
namespace {

constexpr std::string_view FilenameUnknownString = "<filename unknown>";
constexpr const char* FrameRegexWithoutFileInfo = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
constexpr const char* FileInfoRegex = R"( .*[/|\\](.+):(\d+))";

// The standard matcher recurses once per character, so a longer line could exhaust the stack.
constexpr std::size_t MaxLineLength = 512;

enum Group { ClassGroup = 1, MethodGroup, FileGroup, LineGroup };

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  // The test includes the end of the text, so empty text still gives one empty line, and the
  // caller can rely on front().
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, std::min(end - start, MaxLineLength)));
    start = end + 1;
  }
  return lines;
}

bool MatchesOnce(const std::regex& pattern, const std::string& line) {
  return std::distance(std::sregex_iterator(line.begin(), line.end(), pattern), std::sregex_iterator()) == 1;
}

NativeStackFrame FrameOf(const std::smatch& match) {
  NativeStackFrame frame{
      .ClassName = match[ClassGroup], .MethodName = match[MethodGroup], .FileName = match[FileGroup]};
  // The shorter pattern has no file or line group. Asking a match for a group it lacks gives an
  // empty one, which leads here.
  if (frame.FileName.empty() || frame.FileName == FilenameUnknownString) frame.FileName = frame.ClassName;
  const std::string line = match[LineGroup];
  // Leaves the frame's own default in place when the digits are missing or too large for the
  // field.
  std::from_chars(line.data(), line.data() + line.size(), frame.Line);
  return frame;
}

}  // namespace

std::vector<NativeStackFrame> ParseStackTraceString(std::string_view stackTrace) {
  const std::vector<std::string> lines = Lines(stackTrace);
  std::regex pattern(fmt::format("{}{}", FrameRegexWithoutFileInfo, FileInfoRegex));
  if (!MatchesOnce(pattern, lines.front())) pattern = FrameRegexWithoutFileInfo;
  if (!MatchesOnce(pattern, lines.front())) return {};

  std::vector<NativeStackFrame> frames;
  for (const std::string& line : lines) {
    if (std::smatch match; std::regex_search(line, match, pattern)) frames.push_back(FrameOf(match));
  }
  return frames;
}

}  // namespace plumbay
