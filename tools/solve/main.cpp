// Reads and writes through the system calls: the C++ streams' set-up (their locale and eight standard
// streams) would cost each run more than answering a set of greedy queries does.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "tools/solve/solver.h"

namespace {

void WriteAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

int main(int argc, char** /*argv*/) {
  if (argc > 1) {
    WriteAll(STDERR_FILENO,
             "plumbay-solve takes no options. It answers queries on standard input, one a line:\n"
             "  best 0,0 : d6 d4\n"
             "  greedy : a1 a2 a3\n"
             "  bot 3 a3 a4 a5 : . . / . .\n");
    return EXIT_FAILURE;
  }
  plumbay::Solver solver;
  bool allAnswered = true;
  std::string answers;
  std::string errors;
  const auto answerAndSend = [&](std::string_view lines) {
    // Answers are shorter than their queries, mostly, so they seldom outgrow this and are never copied.
    answers.reserve(lines.size());
    allAnswered &= solver.AnswerLines(lines, answers, errors);
    WriteAll(STDERR_FILENO, errors);
    WriteAll(STDOUT_FILENO, answers);
    errors.clear();
    answers.clear();
  };
  // The queries are read straight into storage that is only touched as it is read into, and answered from
  // there: each page a process touches first costs it more than reading the page's text does.
  size_t capacity = size_t{1} << 16;
  auto queries = std::make_unique_for_overwrite<char[]>(capacity);
  size_t held = 0;  // Read and not yet answered: part of a line.
  for (;;) {
    if (held == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
      std::memcpy(larger.get(), queries.get(), held);
      queries = std::move(larger);
      capacity *= 2;
    }
    const ssize_t count = read(STDIN_FILENO, queries.get() + held, capacity - held);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      WriteAll(STDERR_FILENO, "plumbay-solve: cannot read standard input\n");
      return EXIT_FAILURE;
    }
    if (count == 0) break;
    held += static_cast<size_t>(count);
    // The whole lines are answered before waiting for more, so that a caller may ask one at a time.
    const std::string_view text(queries.get(), held);
    if (const size_t end = text.rfind('\n'); end != std::string_view::npos) {
      answerAndSend(text.substr(0, end + 1));
      held -= end + 1;
      std::memmove(queries.get(), queries.get() + end + 1, held);
    }
  }
  answerAndSend(std::string_view(queries.get(), held));
  return allAnswered ? EXIT_SUCCESS : EXIT_FAILURE;
}
