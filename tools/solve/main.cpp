#include <cstdlib>
#include <iostream>

#include "tools/solve/solver.h"

int main(int argc, char** /*argv*/) {
  if (argc > 1) {
    std::cerr << "plumbay-solve takes no options. It answers queries on standard input, one a line:\n"
                 "  best 0,0 : d6 d4\n"
                 "  greedy : a1 a2 a3\n"
                 "  bot 3 a3 a4 a5 : . . / . .\n";
    return EXIT_FAILURE;
  }
  std::ios::sync_with_stdio(false);  // Reading a character at a time through C's streams is slow.
  return plumbay::Solver().AnswerAll(std::cin, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
}
