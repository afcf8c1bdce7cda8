// One row of a tournament board: place with its badge for the first places, name, score, and the player's
// own row marked. Rows are recycled, so everything a row shows is set again from the entry it is handed;
// the one thing that sticks is a score set by hand, which only the floating copy of the rank change gets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/localization/fonts/font_file.h"
#include "modules/tournaments/contract.h"
#include "modules/tournaments/model/leaderboard_data.h"
#include "modules/tournaments/ui/list/list_item.h"

namespace plumbay {

class FontsControllerBase;
class ILocalizationController;
class TournamentsSettings;

// Placeholder for an avatar; the host's avatar template derives from it and shows the picture.
class PlayerAvatarView : public UiComponent {
 public:
  static void Describe(TypeBuilder<PlayerAvatarView>& type) { type.Base<UiComponent>(); }
  virtual void SetAvatar(const Ref<Sprite>& /*sprite*/) {}
  virtual void Init(int /*stage*/) {}
};

// Avatars on board rows; optional for the host.
class IPlayerAvatarController {
 public:
  virtual ~IPlayerAvatarController() = default;
  virtual Ref<PlayerAvatarView> AvatarViewTemplate() const = 0;
  virtual void LoadUserAvatar(const std::string& userName, bool isPlayer,
                              std::function<void(Ref<Sprite>)> onLoaded) = 0;
  virtual int GetUserStage(const std::string& userName, bool isPlayer) const = 0;
  virtual void UnloadUnusedAvatars() = 0;
};

// The badge and number colour of one of the first places.
struct RankInfo {
  static void Describe(TypeBuilder<RankInfo>& type);
  TrophyType type = TrophyType::None;
  Ref<Sprite> sprite;
  Color color = Color::White();
};

// The graphics of a row that take the theme's colours.
struct LeaderboardPlayerEntryThemed {
  static void Describe(TypeBuilder<LeaderboardPlayerEntryThemed>& type);
  Ref<Graphic> _rank;
  Ref<Graphic> _username;
  Ref<Graphic> _score;
  Ref<Graphic> _highlighter;
  Ref<Graphic> _divider;
};

class LeaderboardPlayerEntryView;

// The rows' colours, read once from the theme; the widget's rows have keys of their own.
class LeaderboardPlayerEntryTheme {
 public:
  explicit LeaderboardPlayerEntryTheme(bool isWidget);
  void ApplyThemed(LeaderboardPlayerEntryView* row) const;

  Color _entryTitleColor;
  Color _entryTitleHighlightedColor;
  Color _entrySelectorColor;
  Color _entryDividerColor;
};

// The texts' fonts of the rows: two styles from the fonts controller, two engine fonts for names.
class PlayerEntryFontsProvider : public Tracked {
 public:
  static constexpr ProjectFontStyle DefaultFontStyle = ProjectFontStyle::SubheadlineDefault;
  static constexpr ProjectFontStyle BoldFontStyle = ProjectFontStyle::SubheadlineBold;

  explicit PlayerEntryFontsProvider(const TournamentsSettings& settings);
  const ITextFont* GetFont(bool isBold) const { return isBold ? _boldFont : _defaultFont; }
  const Ref<Font>& GetEngineFont(bool isBold) const { return isBold ? _boldEngineFont : _defaultEngineFont; }
  void UpdateFonts();

 private:
  Ref<FontsControllerBase> _fontsController;
  Ref<Font> _defaultEngineFont;
  Ref<Font> _boldEngineFont;
  const ITextFont* _defaultFont = nullptr;
  const ITextFont* _boldFont = nullptr;
};

// Shared by all rows of one board.
struct PlayerEntryConfig {
  static constexpr int HighlightedEntriesCount = 3;
  static constexpr std::string_view Postfix = "...";

  std::vector<RankInfo> RanksInfo;
  std::shared_ptr<ILocalizationController> Localization;
  std::shared_ptr<PlayerEntryFontsProvider> Fonts;
  std::shared_ptr<LeaderboardPlayerEntryTheme> Theme;
  std::shared_ptr<ITournamentsAppStateSender> AppStateSender;
  std::shared_ptr<IPlayerAvatarController> AvatarController;  // May be null: no avatars.

  std::string FormatScore(int64_t score) const;
  std::string FormatName(const PlainText* field, const LeaderboardUserData& user) const;
  // Cut by code point so that the text with the postfix stays below the width.
  static std::string GetTrunkedText(const std::string& text, std::string_view postfix, float maxWidth,
                                    const PlainText* field);
  static int GetTextWidth(const PlainText* field, std::string_view text);
  Alignment GetNameTextAnchor() const;
};

class LeaderboardPlayerEntryView : public ListItem {
 public:
  static void Describe(TypeBuilder<LeaderboardPlayerEntryView>& type);

  void SetConfig(std::shared_ptr<const PlayerEntryConfig> config) { _config = std::move(config); }
  void ConfigureEntryView(int index, const LeaderboardUserData& userInfo, bool hasDivider);
  void SetRank(int index, bool isPlayer);
  void SetScore(int64_t score);
  void AdjustScoreAndUsername();
  void UpdateView();

  const LeaderboardPlayerEntryThemed& Themed() const { return _themed; }
  bool IsRanked() const { return _isRanked; }
  bool IsHighlighted() const { return _isHighlighted; }
  const Ref<Image>& RankImage() const { return rankImage; }
  const Ref<Text>& Rank() const { return rank; }
  const Ref<Text>& Score() const { return score; }
  const Ref<PlainText>& Username() const { return username; }
  const Ref<SceneObject>& Highlighter() const { return highligher; }
  const Ref<SceneObject>& Divider() const { return divider; }
  const Ref<PlayerAvatarView>& Avatar() const { return _avatarView; }

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void ApplyFont(bool isPlayer);
  void ApplyEntryDecorator();

  Ref<Image> rankImage;
  Ref<UiComponent> specialIconTemplate;
  float specialIconPaddingToRight = 0;
  float specialIconPaddingToLeft = 0;
  float avatarPaddingToRight = 0;
  Ref<Text> rank;
  Ref<Text> score;
  Ref<PlainText> username;
  Ref<SceneObject> highligher;
  Ref<SceneObject> divider;
  LeaderboardPlayerEntryThemed _themed;

  std::shared_ptr<const PlayerEntryConfig> _config;
  Vector2 _defaultMinOffset{0};
  Vector2 _defaultMaxOffset{0};
  Ref<UiComponent> _specialIcon;
  Ref<PlayerAvatarView> _avatarView;
  bool _isStarted = false;
  bool _isRanked = false;
  bool _isHighlighted = false;
  int _index = 0;
  bool _isManualScore = false;
  int64_t _score = 0;
  bool _hasDivider = true;
  std::optional<LeaderboardUserData> _userInfo;
};

}  // namespace plumbay
