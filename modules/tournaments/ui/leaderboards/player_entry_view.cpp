/*
 * Turns a player's record into one leaderboard row: place, name, score, badge, avatar and colours.
 * The rows get their shared settings from a PlayerEntryConfig, which also formats scores and cuts
 * names to the field's width. ConfigureEntryView stores the data and UpdateView draws it, but only
 * once the row has started and has both a user and a config. Inside UpdateView the order matters,
 * since fonts affect widths, widths affect the name, and the theme reads flags set with the rank.
 * Rows are used again for other users, so a redraw also has to undo what the last user left.
 */
#include "modules/tournaments/ui/leaderboards/player_entry_view.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/ui/rect_transform.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/culture/culture_number_formatter.h"
#include "modules/localization/fonts/fonts_controller_base.h"
#include "modules/localization/localization_controller.h"
#include "modules/themes/theme_manager.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/tournaments_controller.h"

namespace plumbay {
namespace {

// Widgets have colours of their own under a suffixed key: tn_player becomes tn_player_widget. A
// key the theme does not have gives white.
Color ThemeColor(std::string key, bool isWidget) {
  if (isWidget) key += "_widget";
  return ThemeManager::GetColorStatic(key).value_or(Color::White());
}

// A null font leaves the field with the look it already has.
void ApplyTextFont(TextGraphic& field, const ITextFont* font) {
  if (!font) return;
  field.SetFont(font->Asset());
  field.SetCharacterSpacing(font->CharSpace());
  field.SetLineSpacing(font->LineSpace());
  field.SetFontSize(static_cast<float>(font->FontSize()));
}

}  // namespace

void RankInfo::Describe(TypeBuilder<RankInfo>& type) {
  type.OptionalField("type", &RankInfo::type)
      .OptionalField("sprite", &RankInfo::sprite)
      .OptionalField("color", &RankInfo::color);
}

void LeaderboardPlayerEntryThemed::Describe(TypeBuilder<LeaderboardPlayerEntryThemed>& type) {
  type.OptionalField("rank", &LeaderboardPlayerEntryThemed::_rank)
      .OptionalField("username", &LeaderboardPlayerEntryThemed::_username)
      .OptionalField("score", &LeaderboardPlayerEntryThemed::_score)
      .OptionalField("highlighter", &LeaderboardPlayerEntryThemed::_highlighter)
      .OptionalField("divider", &LeaderboardPlayerEntryThemed::_divider);
}

// Colours are looked up once, here. An existing object does not follow a theme change, so a new
// one has to be made and applied.
LeaderboardPlayerEntryTheme::LeaderboardPlayerEntryTheme(bool isWidget)
    : _entryTitleColor(ThemeColor("tn_player", isWidget)),
      _entryTitleHighlightedColor(ThemeColor("tn_player_highlighted", isWidget)),
      _entrySelectorColor(ThemeColor("tn_player_selector", isWidget)),
      _entryDividerColor(ThemeColor("tn_player_divider", isWidget)) {}

// Reads the highlighted and ranked flags, so it must run after SetRank has set them for the
// present user.
void LeaderboardPlayerEntryTheme::ApplyThemed(LeaderboardPlayerEntryView* row) const {
  if (!row) return;
  const LeaderboardPlayerEntryThemed& themed = row->Themed();
  const Color title = row->IsHighlighted() ? _entryTitleHighlightedColor : _entryTitleColor;
  if (themed._username) themed._username->SetColor(title);
  if (themed._score) themed._score->SetColor(title);
  if (themed._highlighter) themed._highlighter->SetColor(_entrySelectorColor);
  if (themed._divider) themed._divider->SetColor(_entryDividerColor);
  // A ranked row keeps the colour SetRank took from its record. For other rows this also replaces
  // the colour left from an earlier, ranked use of the row.
  if (themed._rank && !row->IsRanked()) themed._rank->SetColor(title);
}

// Fetches the fonts at once and again whenever the controller reports an update. Without a fonts
// controller only the two engine fonts from the settings are available.
PlayerEntryFontsProvider::PlayerEntryFontsProvider(const TournamentsSettings& settings)
    : _fontsController(FontsControllerBase::Instance()),
      _defaultEngineFont(settings.DefaultFont),
      _boldEngineFont(settings.MediumFont) {
  UpdateFonts();
  if (_fontsController) _fontsController->FontsUpdated.Add(this, &PlayerEntryFontsProvider::UpdateFonts);
}

void PlayerEntryFontsProvider::UpdateFonts() {
  if (!_fontsController) return;
  _defaultFont = _fontsController->GetFont(DefaultFontStyle);
  _boldFont = _fontsController->GetFont(BoldFontStyle);
}

// Without a number formatter the score is written as bare digits, such as 1234567.
std::string PlayerEntryConfig::FormatScore(int64_t score) const {
  if (Localization && Localization->NumberFormatter())
    return Localization->NumberFormatter()->FormatNumber(score, "N0");
  return std::to_string(score);
}

// The player's own row shows the localized pointer text when there is no signed-in name, and that
// text is not cut. Other names are cut to the field's width. Without localization the key itself
// is shown.
std::string PlayerEntryConfig::FormatName(const PlainText* field, const LeaderboardUserData& user) const {
  const float maxWidth = field ? field->Rectangle().Width() : 0;
  std::string name;
  const std::optional<AuthUserInfo> auth = AppStateSender ? AppStateSender->GetAuthUserInfo() : std::nullopt;
  if (user.IsPlayer() && (!auth || auth->name.empty())) {
    name = Localization ? Localization->GetValueByKey("tournaments_leaderboards_you_pointer")
                        : "tournaments_leaderboards_you_pointer";
  } else {
    name = GetTrunkedText(user.Name(), Postfix, maxWidth, field);
  }
  // Comes after the cut, so the widths are measured on the name as given, and the postfix goes
  // through the fix together with it.
  if (Localization && Localization->IsArabic())
    name = ArabicSupport::Fix(name, false, Localization->UseHindu());
  return name;
}

// Counts the postfix first, then adds characters while the sum stays below the limit. With a limit
// of 50, a postfix of 15 and characters of 10, the sums run 25, 35, 45, 55, so three characters
// stay. Text that fits exactly is returned whole. Working on UTF-32 keeps a multi-byte character
// from being split.
std::string PlayerEntryConfig::GetTrunkedText(const std::string& text, std::string_view postfix,
                                              float maxWidth, const PlainText* field) {
  // A null field measures as 0 and FormatName passes a limit of 0 with it, so the text returns
  // here before the loop would use the field.
  if (static_cast<float>(GetTextWidth(field, text)) <= maxWidth) return text;
  int width = GetTextWidth(field, postfix);
  std::string kept;
  for (const char32_t character : ToUtf32(text)) {
    width += field->AdvanceOf(character);
    if (static_cast<float>(width) >= maxWidth) break;
    AppendUtf8(kept, character);
  }
  return kept + std::string(postfix);
}

int PlayerEntryConfig::GetTextWidth(const PlainText* field, std::string_view text) {
  if (!field || text.empty()) return 0;
  int width = 0;
  for (const char32_t character : ToUtf32(text)) width += field->AdvanceOf(character);
  return width;
}

Alignment PlayerEntryConfig::GetNameTextAnchor() const {
  return Localization && Localization->IsArabic() ? Alignment::Right : Alignment::Left;
}

void LeaderboardPlayerEntryView::Describe(TypeBuilder<LeaderboardPlayerEntryView>& type) {
  type.Base<ListItem>()
      .OptionalField("rankImage", &LeaderboardPlayerEntryView::rankImage)
      .OptionalField("specialIconTemplate", &LeaderboardPlayerEntryView::specialIconTemplate)
      .OptionalField("specialIconPaddingToRight", &LeaderboardPlayerEntryView::specialIconPaddingToRight)
      .OptionalField("specialIconPaddingToLeft", &LeaderboardPlayerEntryView::specialIconPaddingToLeft)
      .OptionalField("avatarPaddingToRight", &LeaderboardPlayerEntryView::avatarPaddingToRight)
      .Field("rank", &LeaderboardPlayerEntryView::rank)
      .Field("score", &LeaderboardPlayerEntryView::score)
      .Field("username", &LeaderboardPlayerEntryView::username)
      .OptionalField("highligher", &LeaderboardPlayerEntryView::highligher)
      .OptionalField("divider", &LeaderboardPlayerEntryView::divider)
      .OptionalField("themed", &LeaderboardPlayerEntryView::_themed);
}

// Remembers the name's offsets as laid out in the template. Later adjustments start from these and
// not from the current ones; otherwise the margins would grow with each redraw.
void LeaderboardPlayerEntryView::OnCreated() {
  _defaultMinOffset = username->Rectangle().OffsetMin();
  _defaultMaxOffset = username->Rectangle().OffsetMax();
  const TournamentsController* controller = TournamentsController::Instance();
  if (controller && controller->Settings().UseSpecialIconOnPlayers && specialIconTemplate)
    _specialIcon = Instantiate(specialIconTemplate, Ref(&Owner()));
}

// Start and ConfigureEntryView may come in either order: the first finds something missing in
// UpdateView, and the second draws the row.
void LeaderboardPlayerEntryView::OnStart() {
  _isStarted = true;
  UpdateView();
}

void LeaderboardPlayerEntryView::ConfigureEntryView(int index, const LeaderboardUserData& userInfo,
                                                    bool hasDivider) {
  _index = index;
  _userInfo = userInfo;
  _hasDivider = hasDivider;
  UpdateView();
}

// SetRank goes first because it sets the fonts. The score text and the avatar must be in place
// before AdjustScoreAndUsername measures them, and the name comes after that, as it is cut to the
// width just set.
void LeaderboardPlayerEntryView::UpdateView() {
  if (!_userInfo || !_isStarted || !_config) return;
  SetRank(_index, _userInfo->IsPlayer());
  score->SetText(_config->FormatScore(_userInfo->Score()));
  ApplyEntryDecorator();
  AdjustScoreAndUsername();
  username->SetText(_config->FormatName(username.Get(), *_userInfo));
  if (highligher) highligher->SetActive(_userInfo->IsPlayer());
  if (divider) divider->SetActive(_hasDivider);
  if (_config->Theme) _config->Theme->ApplyThemed(this);
  // The user's own score was written above, so a score set by hand has to be put back.
  if (_isManualScore) SetScore(_score);
}

// The index counts from 0 and the shown place from 1. With three rank records, index 2 is ranked
// and shows 3, while index 3 shows 4 without a badge. Both flags are set before ApplyFont, which
// chooses the fonts by them.
void LeaderboardPlayerEntryView::SetRank(int index, bool isPlayer) {
  const int ranks = _config ? static_cast<int>(_config->RanksInfo.size()) : 0;
  _isRanked = index >= 0 && index < ranks;
  _isHighlighted = index < PlayerEntryConfig::HighlightedEntriesCount || isPlayer;
  if (rankImage) {
    // Switched off explicitly, because a row used again may still show the badge of its earlier
    // place.
    rankImage->SetEnabled(_isRanked);
    if (_isRanked) rankImage->SetSprite(_config->RanksInfo[static_cast<size_t>(index)].sprite);
  }
  if (_isRanked) rank->SetColor(_config->RanksInfo[static_cast<size_t>(index)].color);
  rank->SetText(std::to_string(index + 1));
  ApplyFont(isPlayer);
}

void LeaderboardPlayerEntryView::ApplyFont(bool isPlayer) {
  if (!_config || !_config->Fonts) return;
  const PlayerEntryFontsProvider& fonts = *_config->Fonts;
  ApplyTextFont(*rank, fonts.GetFont(isPlayer || _isRanked));
  ApplyTextFont(*score, fonts.GetFont(_isHighlighted));
  if (const Ref<Font>& font = fonts.GetEngineFont(_isHighlighted)) username->SetFont(font);
  // Copied from the score, so it must follow the score's own font change for the two to match.
  username->SetFontSize(score->FontSize());
  username->SetAnchor(_config->GetNameTextAnchor());
}

// The value stays with the row, and later redraws write it over the user's score. Before a config
// is set it is only stored and appears with the first redraw.
void LeaderboardPlayerEntryView::SetScore(int64_t value) {
  _isManualScore = true;
  _score = value;
  if (_config) score->SetText(_config->FormatScore(value));
}

// Creates the avatar once and keeps it while the row changes users; without an avatar controller
// it is destroyed, and the name gets its space back. It sits at the left edge, centred in height,
// where the name would start by default.
void LeaderboardPlayerEntryView::ApplyEntryDecorator() {
  const std::shared_ptr<IPlayerAvatarController> avatars = _config ? _config->AvatarController : nullptr;
  if (avatars && !_avatarView) {
    if (const Ref<PlayerAvatarView> avatarTemplate = avatars->AvatarViewTemplate()) {
      _avatarView = Instantiate(avatarTemplate, Ref(&Owner()));
      RectTransform& rect = _avatarView->Rectangle();
      rect.SetAnchors({Vector2(0, 0.5f), Vector2(0, 0.5f)});
      rect.SetPivot({0, 0.5f});
      rect.SetAnchoredPosition({_defaultMinOffset.x, 0});
    }
  }
  if (!avatars || !_avatarView) {
    if (_avatarView) _avatarView->Owner().Destroy();
    _avatarView = nullptr;
    return;
  }
  const std::string name = _userInfo->Name();
  const bool isPlayer = _userInfo->IsPlayer();
  _avatarView->Init(avatars->GetUserStage(name, isPlayer));
  // The name is captured by value, as _userInfo may belong to someone else by the time the picture
  // arrives.
  avatars->LoadUserAvatar(name, isPlayer, [row = Ref(this), name](const Ref<Sprite>& sprite) {
    // Rows are recycled while pictures load: only the row still showing that user takes it.
    if (!row || !row->_avatarView || !row->_userInfo || row->_userInfo->Name() != name) return;
    row->_avatarView->SetAvatar(sprite);
  });
}

// Gives the name the space left between the avatar and the score. Needs the score's text and font
// already set, since it measures the preferred width.
void LeaderboardPlayerEntryView::AdjustScoreAndUsername() {
  const float scoreWidth = score->PreferredWidth();
  float iconSpace = 0;
  if (_specialIcon) {
    RectTransform& icon = _specialIcon->Rectangle();
    // From the score field's right edge, whatever its pivot; a centred one turns round in a mirrored window.
    const RectTransform& field = score->Rectangle();
    // A field 100 wide at -60 with pivot 0.5 has its right edge at -60 + 50 = -10, the same as one
    // at -10 with pivot 1. With a score 80 wide and a right padding of 5 the icon then goes to
    // -95.
    const float scoreRight = field.AnchoredPosition().x + (1 - field.Pivot().x) * field.Width();
    icon.SetAnchoredX(-(scoreWidth + specialIconPaddingToRight - scoreRight));
    iconSpace = icon.Width() + specialIconPaddingToLeft + specialIconPaddingToRight;
  }
  // Without an avatar the name starts at its default offset. An avatar 40 wide with padding 8
  // moves a default of 12 to 60.
  const float avatarSpace = _avatarView ? _avatarView->Rectangle().Width() + avatarPaddingToRight : 0;
  // The distances are added as positive numbers and then take the side of the default offset: a
  // score of 80, an icon space of 39 and a default of -20 give -139.
  const float sign = _defaultMaxOffset.x < 0 ? -1.0f : 1.0f;
  username->Rectangle().SetOffsets(
      {avatarSpace + _defaultMinOffset.x, _defaultMinOffset.y},
      {(scoreWidth + iconSpace + std::abs(_defaultMaxOffset.x)) * sign, _defaultMaxOffset.y});
}

}  // namespace plumbay
