/*
 * Guards the solver's answers and its handling of bad lines. The known sets are answered in full
 * and compared with their files, while the other tests feed short texts to AnswerLines and look at
 * both of its outputs.
 */
#include "tools/solve/solver.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <iostream>

#include "tools/solve/tests/known_answers.h"

namespace plumbay {
namespace {

class KnownAnswersTest : public testing::TestWithParam<std::string> {};

TEST_P(KnownAnswersTest, AreReproduced) {
  Solver solver;
  const KnownAnswersRun run = AnswerKnownSet(solver, GetParam());
  for (const KnownAnswersRun::Wrong& wrong : run.Wrongs)
    ADD_FAILURE() << wrong.Query << "\n answered " << wrong.Answered << "\n expected " << wrong.Expected;
  // A set that cannot be read gives no queries and so no wrong answers, and would otherwise pass.
  EXPECT_GT(run.Queries, 0);
  // How much the searches did: a faster search does as much in less time, a different one does not.
  const std::uint64_t expanded = solver.ExpandedCount();
  RecordProperty("boards_expanded", std::to_string(expanded));
  std::cout << GetParam() << ": " << run.Queries << " queries, " << expanded << " boards expanded\n";
}

// Each set's name ends its test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sets, KnownAnswersTest,
                         testing::Values("merges", "greedy", "crowded", "bot", "random"),
                         [](const auto& set) { return set.param; });

TEST(SolverTest, AMalformedLineIsNamedAndTheRestAreAnswered) {
  for (const std::string line : {"", "best 0,0 a1", "worst : a1", "best : a1", "best 0 : a1", "best 0,1 : a1",
                                 "greedy :", "greedy : a1 / . .", "greedy : z1", "greedy : a", "greedy : a0",
                                 "greedy : a256", "greedy : #.", "bot 4 a1 - - : .", "bot 1 a1 : ."}) {
    std::string answers;
    std::string errors;
    // A new Solver for each case starts counting at 1, which puts the malformed line at 2.
    EXPECT_FALSE(Solver().AnswerLines("greedy : a1\n" + line + "\nbest 0,0 : d6 d4\n", answers, errors))
        << line;
    // The lone a1 has no merge, hence "-". In the last query the 4 d's at 0,1 join the 6 at 0,0,
    // and the 10 are then cleared.
    EXPECT_EQ(answers, "-\nerror\n0,1>0,0:d4 0,0>0,0:d10\n") << line;
    EXPECT_THAT(errors, testing::StartsWith("line 2: ")) << line;
  }
}

TEST(SolverTest, LinesAreNumberedOnAcrossPiecesAndTheLastNeedsNoNewline) {
  Solver solver;
  std::string answers;
  std::string errors;
  EXPECT_TRUE(solver.AnswerLines("greedy : a1\ngreedy : a1 a1\n", answers, errors));
  EXPECT_FALSE(solver.AnswerLines("\ngreedy : a1", answers, errors));
  EXPECT_EQ(answers, "-\n0,0>0,1:a1\nerror\n-\n");
  EXPECT_THAT(errors, testing::StartsWith("line 3: "));
}

}  // namespace
}  // namespace plumbay
