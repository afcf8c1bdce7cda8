// Reads and writes through the system calls: the C++ streams' set-up (their locale and eight standard
// streams) would cost each run more than answering a set of greedy queries does.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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
  std::string queries;
  std::string answers;
  std::string errors;
  const auto answerAndSend = [&](size_t end) {
    allAnswered &= solver.AnswerLines(std::string_view(queries).substr(0, end), answers, errors);
    queries.erase(0, end);
    WriteAll(STDERR_FILENO, errors);
    WriteAll(STDOUT_FILENO, answers);
    errors.clear();
    answers.clear();
  };
  char piece[1 << 16];
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, piece, sizeof piece);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      WriteAll(STDERR_FILENO, "plumbay-solve: cannot read standard input\n");
      return EXIT_FAILURE;
    }
    if (count == 0) break;
    queries.append(piece, static_cast<size_t>(count));
    // The whole lines are answered before waiting for more, so that a caller may ask one at a time.
    if (const size_t end = queries.rfind('\n'); end != std::string::npos) answerAndSend(end + 1);
  }
  answerAndSend(queries.size());
  return allAnswered ? EXIT_SUCCESS : EXIT_FAILURE;
}
