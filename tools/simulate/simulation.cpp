/*
 * Plays a level from its first hand to a winner, as often as asked, and adds up the outcomes.
 * Simulate makes one set of rules and a new Game for each round of play; the Game deals hands,
 * lets the automatic player and, in multiplayer, the bot drop their stacks, and asks the analyzer
 * after each drop whether it is over. Points go through one Scoreboard, which credits the side
 * whose turn is set, so the turn must be set before a hand is played.
 */
#include "tools/simulate/simulation.h"

#include "engine/base/random.h"
#include "game/rules/hands/tile_stack_generator_controllers.h"
#include "game/rules/model/player_hand.h"
#include "game/rules/settings/bot_difficulty_settings.h"

namespace plumbay {
namespace {

using Constants::Plumbay::MaxMovesPerTurn;

// One level in one mode, as the dealing sees it.
struct LevelRules : IGeneratorSettings {
  LevelRules(GameSettings settings, LevelConfig level, PlayerModeType mode)
      : Settings(std::move(settings)), Level(std::move(level)), Mode(mode) {}

  // Smart stacks are for playing alone; with a bot on the board the dealing goes without them.
  bool IsSmartStacksEnabled() const override { return Mode == PlayerModeType::SinglePlayer; }
  SegmentSettings GetSegmentSettingsByScores(int scores, PlayerType playerType) const override {
    return Settings.GetSegment(scores, playerType, Mode);
  }
  SmartStackSegmentSettings GetSmartStackSegmentSettingsByLevelId(
      const std::string& /*levelId*/) const override {
    return SmartStackSegmentSettings::ForTarget(Level.GetTarget(Mode));
  }
  LevelColors GetCurrentColors() const override { return Level.GetColors(); }

  GameSettings Settings;
  LevelConfig Level;
  PlayerModeType Mode;
};

class Scoreboard : public IScoresManager {
 public:
  explicit Scoreboard(const LevelRules& rules)
      : _pointsPerTile(rules.Settings.PointsPerTile), _target(rules.Level.GetTarget(rules.Mode)) {}

  int Scores() const override { return _player; }
  int ScoresBot() const override { return _bot; }
  int TargetScore() const override { return _target; }
  void ApplyScoresFromSave(int amount) override { ScoreTiles(amount); }
  // The amount is in tiles, not points: 10 tiles at 2 points each would add 20 to the side that
  // IsBotTurn names.
  void ScoreTiles(int amount) override { (IsBotTurn ? _bot : _player) += amount * _pointsPerTile; }

  bool IsBotTurn = false;

 private:
  int _pointsPerTile;
  int _target;
  int _player = 0;
  int _bot = 0;
};

class Game {
 public:
  // The board is a copy of the level's, so each game starts from the same cells although the rules
  // are shared between games.
  Game(const std::shared_ptr<const LevelRules>& rules, AutomaticPlayer::Skill skill)
      : _hasBot(rules->Mode == PlayerModeType::Multiplayer),
        _board(std::make_shared<FieldState>(rules->Level.FieldState)),
        _scores(std::make_shared<Scoreboard>(*rules)),
        _dealer(TileStackGeneratorProvider::GetTileStackGenerator(*rules, _analyzer)),
        _player(skill) {
    // The analyzer needs the board before Play, which begins by asking it for a winner.
    _analyzer->Init(_board);
    _dealer->Initialize(rules, _scores, rules->Level.LevelId);
  }

  WinnerType Play() {
    // Both hands are drawn before the player's first drop of the round. If the player's hand ends
    // the game, PlayBotHand drops nothing, since its loop asks for a winner first.
    while (Winner() == WinnerType::None) {
      _hand.DrawNewHand(_dealer->DrawHand(PlayerType::Player));
      if (_hasBot) _botHand.DrawNewHand(_dealer->DrawHand(PlayerType::Opponent));
      PlayHand();
      if (_hasBot) PlayBotHand();
    }
    return Winner();
  }

  int Drops() const { return _drops; }

 private:
  WinnerType Winner() const { return _analyzer->CheckIsGameFinished(*_scores); }

  void PlayHand() {
    _scores->IsBotTurn = false;
    // The game can end with stacks still in hand, so the winner is asked before every drop. The
    // two conditions also keep value() from meeting an empty hand or a full board, for which
    // ChooseDrop has no answer.
    for (; !_hand.IsEmpty() && Winner() == WinnerType::None; ++_drops) {
      Drop(_hand, _player.ChooseDrop(_hand.HandStacks, *_board).value());
    }
  }

  void PlayBotHand() {
    _scores->IsBotTurn = true;
    // Chosen anew for each hand from the player's lead: 120 against 90 gives 30, and a negative
    // number means that the bot leads.
    _bot.BotLevel =
        _difficulty.GetDifficultyLevel(_scores->Scores() - _scores->ScoresBot()).GetBotLevelByWeights();
    // Counts drops and does not test the hand, so the hand must hold at least MaxMovesPerTurn
    // stacks. The search is told how many drops remain, and plans afresh after each one.
    for (int left = MaxMovesPerTurn; left > 0 && Winner() == WinnerType::None; --left) {
      const std::optional<BotMove> planned = _bot.GetBestMove(_botHand.HandStacks, *_board, left);
      Drop(_botHand, planned ? *planned : _bot.GetRandomMove(_botHand.HandStacks, *_board).value());
    }
  }

  // Carries out a drop along with the merges already planned for it. The stack goes onto the board
  // before it leaves the hand, because StackIndex counts in the hand as it was when the drop was
  // chosen.
  void Drop(PlayerHand& hand, const BotMove& drop) {
    _board->PutStackIntoCell(hand.HandStacks[drop.StackIndex], drop.Coordinates);
    hand.RemoveTileStack(drop.StackIndex);
    for (const Move& move : drop.MatchesPath.Moves) {
      if (move.IsDestruction()) _scores->ScoreTiles(move.Amount);
      _board->ApplyMove(move);
    }
  }

  bool _hasBot;
  std::shared_ptr<FieldState> _board;
  std::shared_ptr<Scoreboard> _scores;
  // Declared before _dealer, because members are made in this order and the dealer is made with
  // it.
  std::shared_ptr<FieldAnalyzer> _analyzer = std::make_shared<FieldAnalyzer>();
  std::unique_ptr<ITileStackGeneratorController> _dealer;
  AutomaticPlayer _player;
  PathFinderBot _bot;
  BotDifficultySettings _difficulty;
  PlayerHand _hand;
  PlayerHand _botHand;
  int _drops = 0;
};

}  // namespace

SimulationResult Simulate(const GameSettings& settings, const LevelConfig& level, PlayerModeType mode,
                          AutomaticPlayer::Skill skill, int games, std::uint64_t seed) {
  // Seeded once for the whole run and not for each game: the games differ from one another, yet
  // the run can be repeated.
  SharedRandom::Seed(seed);
  const auto rules = std::make_shared<const LevelRules>(settings, level, mode);
  SimulationResult result;
  for (; result.Games < games; ++result.Games) {
    Game game(rules, skill);
    const WinnerType winner = game.Play();
    // A game that the bot wins adds to Games alone. Of 200 games with 120 wins and 30 full boards,
    // the other 50 went to the bot.
    if (winner == WinnerType::Draw) ++result.FullBoards;
    if (winner == WinnerType::Player) {
      ++result.Wins;
      result.Drops += game.Drops();
    }
  }
  return result;
}

}  // namespace plumbay
