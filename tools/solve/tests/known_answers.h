// The sets of positions with known answers in boards/, read the same way by the test that guards the answers
// and by the benchmark that times them, so that a faster search is only ever timed on right answers.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "tools/solve/solver.h"

namespace plumbay {

struct KnownAnswersRun {
  struct Wrong {
    std::string Query;
    std::string Expected;
    std::string Answered;
  };

  int Queries = 0;
  std::vector<Wrong> Wrongs;
};

// Answers boards/NAME.in with `solver` and compares line by line with boards/NAME.out. Run from this folder.
inline KnownAnswersRun AnswerKnownSet(Solver& solver, const std::string& name) {
  std::ifstream queries("boards/" + name + ".in");
  std::ifstream answers("boards/" + name + ".out");
  KnownAnswersRun run;
  for (std::string query, expected; std::getline(queries, query) && std::getline(answers, expected);
       ++run.Queries) {
    std::string answered = solver.Answer(query);
    if (answered != expected) run.Wrongs.push_back({query, expected, std::move(answered)});
  }
  return run;
}

}  // namespace plumbay
