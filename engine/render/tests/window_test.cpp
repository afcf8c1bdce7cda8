#include "engine/render/tests/sample_board.h"
#include "tests/render_support/render_test.h"
namespace plumbay {
TEST_F(RenderTest, Board) {
  SampleBoard board(5, 8);
  Screenshot("board");
  GetWindow().Resize({1080, 2340});
  Screenshot("board-large");
}
}  // namespace plumbay
