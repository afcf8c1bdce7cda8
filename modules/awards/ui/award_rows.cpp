/*
 * Fills pooled award cells and lays them out in list rows. A row places each cell and then fills
 * it, which stores the award, sets the texts and asks the manager for a thumbnail. The reply comes
 * in through SetSprite, which swaps the picture and calls AfterSetSprite to colour and reveal the
 * parts that were hidden. The award a cell holds ties a late reply to it, and the sprite flag says
 * whether it has a picture to give back. Deactivate undoes a fill but keeps the cell, so that a
 * later SetNewData can use it again.
 */
#include "modules/awards/ui/award_rows.h"

#include "modules/awards/awards_manager.h"
#include "modules/awards/ui/palette.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/ui_elements/gradients/ui_gradient.h"

namespace plumbay {

using awards::AbstractAwardModel;
using awards::AwardsManager;
using awards::Palette;

namespace {
constexpr Color White{1, 1, 1, 1};
}

void AwardsCellAbstract::Describe(TypeBuilder<AwardsCellAbstract>& type) {
  type.Base<UiComponent>()
      .Field("skeletons", &AwardsCellAbstract::_skeletons)
      .Field("icon", &AwardsCellAbstract::_icon);
}

// Looked up only when the cell holds no manager, so refills of a pooled cell keep the one that its
// sprites came from.
void AwardsCellAbstract::TakeManager() {
  if (!_manager) _manager = AwardsManager::Instance();
}

void AwardsCellAbstract::RequestClickSound() const {
  if (_manager && _manager->Sounds()) _manager->Sounds()->SoundRequest(awards::AwardsSoundPlacements::click);
}

void AwardsCellAbstract::Deactivate() { _skeletons->SetState(StubCellState::None); }

// The flag makes a second call harmless: Deactivate followed by OnDestroyed gives the sprite back
// once. The award must still be set here, because without it the flag is cleared and nothing goes
// back.
void AwardsCellAbstract::ReleaseGraphic() {
  if (_award && _isSpriteSet) {
    if (_icon) {
      // The icon holds the cell's only reference to the sprite, so the sprite is read from it and
      // released before the icon is cleared.
      if (_manager) _manager->ReleaseSprite(_icon->GetSprite());
      _icon->SetSprite(nullptr);
    }
  }
  _isSpriteSet = false;
}

void AwardsCellAbstract::OnDestroyed() { ReleaseGraphic(); }

// The request comes last: if the manager answered at once, setting the Loading state afterwards
// would cover the state that the answer had set. The icon stays disabled until AfterSetSprite.
void AwardsCellAbstract::RequestSprite() {
  _icon->SetEnabled(false);
  _skeletons->Activate();
  _skeletons->SetState(StubCellState::Loading);
  UpdateSprite();
}

void AwardsCellAbstract::UpdateSprite() {
  if (!_manager || !_award) return;
  // The answer may come after the cell is gone; the sprite then goes straight back.
  _manager->RequestAwardSprite(
      _award, awards::AwardResourceType::Thumbnail,
      [cell = Ref<AwardsCellAbstract>(this), manager = _manager](
          const std::shared_ptr<AbstractAwardModel>& award, const Ref<Sprite>& sprite) {
        if (cell) {
          cell->SetSprite(award, sprite);
        } else if (sprite && manager) {
          manager->ReleaseSprite(sprite);
        }
      });
}

void AwardsCellAbstract::SetSprite(const std::shared_ptr<AbstractAwardModel>& award,
                                   const Ref<Sprite>& sprite) {
  // The cell may have moved on while the picture loaded. If it asked for award A and was then
  // filled with B, A's sprite goes straight back here and B's own answer is still awaited.
  // Pointers are compared, so two model objects for one award count as different.
  if (!_award || award != _award) {
    if (sprite && _manager) _manager->ReleaseSprite(sprite);
    return;
  }
  // A null sprite is a failed load. The placeholder changes to its NoWifi state and AfterSetSprite
  // is not run, so nothing new is revealed.
  if (!sprite) {
    _skeletons->SetState(StubCellState::NoWifi);
    return;
  }
  // A challenge cell can be refilled while it still shows its earlier picture. That one has to go
  // back before the icon takes the new sprite, or the reference needed to release it is lost.
  ReleaseGraphic();
  _skeletons->SetState(StubCellState::Off);
  _icon->SetSprite(sprite);
  _icon->SetImageType(ImageType::Simple);
  _icon->SetPreserveAspect(true);
  _isSpriteSet = true;
  AfterSetSprite();
}

void AwardsProgressBar::Describe(TypeBuilder<AwardsProgressBar>& type) {
  type.Base<UiComponent>()
      .Field("parent", &AwardsProgressBar::_parent)
      .Field("background", &AwardsProgressBar::_background)
      .Field("progressLine", &AwardsProgressBar::_progressLine)
      .Field("minimalSize", &AwardsProgressBar::_minimalSize);
}

void AwardsProgressBar::SetProgress(float progress, bool showZero) const {
  const bool shown = progress != 0 || showZero;
  if (shown) {
    // Progress is capped at 1 and the line never gets narrower than the minimum. With a parent 200
    // wide and a minimum of 10, progress 0.5 gives 100, 0.01 gives 10 rather than 2, and 1.5 gives
    // 200.
    const float width = std::max(std::min(progress, 1.0f) * _parent->Width(), _minimalSize);
    _progressLine->Rectangle().SetSizeDelta({width, 0});
  }
  _progressLine->SetEnabled(shown);
}

void AwardsProgressBar::UpdateColors() const {
  _background->SetColor(Palette::Get("awards_dc_progress_background"));
  _progressLine->SetColor(Palette::Get("awards_dc_progress_bar"));
}

void ChallengeCellView::Describe(TypeBuilder<ChallengeCellView>& type) {
  type.Base<AwardsCellAbstract>()
      .Field("textTitle", &ChallengeCellView::_textTitle)
      .Field("progressBar", &ChallengeCellView::_progressBar)
      .Field("textProgress", &ChallengeCellView::_textProgress)
      .Field("progressGO", &ChallengeCellView::_progressGO)
      .Field("completedIcon", &ChallengeCellView::_completedIcon)
      .Field("completedIconMark", &ChallengeCellView::_completedIconMark)
      .Field("button", &ChallengeCellView::_button)
      .Field("anchoredPosInProgress", &ChallengeCellView::_anchoredPosInProgress)
      .Field("anchoredPosDone", &ChallengeCellView::_anchoredPosDone);
}

// The cast is unchecked: the cell must already hold an award, and it must be a challenge. SetData
// therefore stores the award before it calls this.
const awards::AwardChallengeModel& ChallengeCellView::Challenge() const {
  return static_cast<const awards::AwardChallengeModel&>(*_award);
}

void ChallengeCellView::SetData(const std::shared_ptr<AbstractAwardModel>& award) {
  TakeManager();
  _award = award;
  Owner().SetActive(true);
  _button->SetInteractable(true);
  const awards::AwardChallengeModel& challenge = Challenge();
  // A required value of 0 never counts as completed, although 0 of 0 would pass the equality test.
  if (challenge.CurrentValue == challenge.RequiredValue && challenge.RequiredValue != 0) {
    _textProgress->SetText(_manager->GetDcCompleted());
  } else {
    // The zero case avoids a division by zero, and the casts keep the fraction: 12 of 30 gives
    // 0.4.
    const float fraction = challenge.RequiredValue == 0 ? 0
                                                        : static_cast<float>(challenge.CurrentValue) /
                                                              static_cast<float>(challenge.RequiredValue);
    _progressBar->SetProgress(fraction, _manager->ShowProgressOnZero());
    _textProgress->SetText(_manager->GetProgressTextLocalized(challenge));
  }
  _textTitle->SetText(_manager->GetMonthLocalized(_manager->GetMonthParam(award->AwardId()), true, true));
  // Each fill adds the handler, and SetNewData and Deactivate remove it. A cell filled again after
  // Deactivate goes through both, so Remove has to accept a handler that is no longer there.
  _button->Clicked.Add(this, &ChallengeCellView::OnAwardClick);
  RequestSprite();
}

void ChallengeCellView::SetNewData(const std::shared_ptr<AbstractAwardModel>& award) {
  _button->Clicked.Remove(this, &ChallengeCellView::OnAwardClick);
  SetData(award);
}

// Runs once the picture is on the icon. The texts were set during the fill; here they get their
// colours and become visible together with the icon, so the palette is read when the picture
// arrives and not when it is requested.
void ChallengeCellView::AfterSetSprite() {
  _textTitle->SetColor(Palette::Get("Label"));
  _textTitle->SetEnabled(true);
  const awards::AwardChallengeModel& challenge = Challenge();
  if (challenge.CurrentValue == challenge.RequiredValue && challenge.RequiredValue > 0) {
    _icon->SetColor(White);
    _completedIcon->SetColor(Palette::Get("MainColor"));
    _completedIcon->SetEnabled(true);
    _completedIconMark->SetColor(Palette::Get("awards_dc_complete_mark"));
    _completedIconMark->SetEnabled(true);
    _textProgress->Rectangle().SetAnchoredPosition(_anchoredPosDone);
  } else {
    _icon->SetColor(Palette::Get("awards_dc_locked_cup"));
    _textProgress->Rectangle().SetAnchoredPosition(_anchoredPosInProgress);
    _progressBar->UpdateColors();
    _progressGO->SetActive(true);
  }
  _textProgress->SetColor(Palette::Get("Label2"));
  _textProgress->SetEnabled(true);
  _icon->SetEnabled(true);
}

// Switches off the parts of both outcomes, the progress bar and the completed mark, so that a cell
// put away with a finished month does not carry the mark into an unfinished one.
void ChallengeCellView::Deactivate() {
  _button->Clicked.Remove(this, &ChallengeCellView::OnAwardClick);
  ReleaseGraphic();
  Owner().SetActive(false);
  _progressGO->SetActive(false);
  _textTitle->SetEnabled(false);
  _textProgress->SetEnabled(false);
  _completedIcon->SetEnabled(false);
  _completedIconMark->SetEnabled(false);
  AwardsCellAbstract::Deactivate();
}

void ChallengeCellView::OnAwardClick() {
  if (!IsSpriteSet() || !_manager) return;
  const int month = _manager->GetMonthParam(_award->AwardId());
  const int year = _manager->GetYearParam(_award->AwardId());
  const auto& challenges = _manager->AdapterChallenges();
  // The sound and the analytics event follow only a calendar that did open. With no adapter, or
  // when OpenCalendar returns false, the click ends silently.
  if (!challenges || !challenges->OpenCalendar(year, month)) return;
  RequestClickSound();
  awards::Analytics::Action(awards::AwardsActions::dc_calendar);
}

void EventCellView::Describe(TypeBuilder<EventCellView>& type) {
  type.Base<AwardsCellAbstract>()
      .Field("textTitle", &EventCellView::_textTitle)
      .OptionalField("fontUpdater", &EventCellView::_fontUpdater)
      .Field("textTime", &EventCellView::_textTime)
      .Field("sizeMedal", &EventCellView::_sizeMedal);
}

void EventCellView::SetData(const std::shared_ptr<AbstractAwardModel>& award) {
  TakeManager();
  _award = award;
  Owner().SetActive(true);
  _textTitle->SetText(_manager->GetAwardLocalized(*award));
  _textTime->SetText(_manager->GetCollectedDateTextLocalized(award->ReceivedTimestamp()));
  RequestSprite();
}

// The old picture goes back before SetData requests the new one; a release afterwards could drop a
// picture that had just arrived.
void EventCellView::SetNewData(const std::shared_ptr<AbstractAwardModel>& award) {
  ReleaseGraphic();
  SetData(award);
}

void EventCellView::AfterSetSprite() {
  // The font updater runs before the title is measured, so that any change it makes to the font
  // counts in the height. The height also depends on the title's width, which is why the cell must
  // have been placed by then.
  if (_fontUpdater) _fontUpdater->Start();
  RectTransform& title = _textTitle->Rectangle();
  title.SetHeight(_manager->FixMultilineTextExtended(*_textTitle, title.Width()));
  _textTitle->SetColor(Palette::Get("Label"));
  _textTitle->SetEnabled(true);
  _textTime->SetColor(Palette::Get("Label2"));
  _textTime->SetEnabled(true);
  _icon->SetColor(White);
  _icon->Rectangle().SetSizeDelta(_sizeMedal);
  _icon->SetEnabled(true);
}

void EventCellView::Deactivate() {
  Owner().SetActive(false);
  // The release has to come before the award is cleared, because ReleaseGraphic gives nothing back
  // without an award. With the award null, SetSprite also returns any picture that arrives late.
  ReleaseGraphic();
  _award = nullptr;
  _textTitle->SetEnabled(false);
  _textTime->SetEnabled(false);
  AwardsCellAbstract::Deactivate();
}

void AwardsRowAbstract::Describe(TypeBuilder<AwardsRowAbstract>& type) {
  type.Base<AScrollerRowItem>()
      .Field("anchorMax", &AwardsRowAbstract::_anchorMax)
      .Field("anchorMin", &AwardsRowAbstract::_anchorMin)
      .Field("cellTemplate", &AwardsRowAbstract::_cellTemplate)
      .Field("contentParent", &AwardsRowAbstract::_contentParent)
      .Field("height", &AwardsRowAbstract::_height);
}

void AwardsRowAbstract::SetData(const AwardsRowData& rowData, float maxWidth, const Insets& paddings,
                                float space) {
  // At least 1, because GetItemWidth divides by it.
  _countInRow = std::max(rowData.CountInRow, 1);
  _paddingLeft = paddings.Left;
  _paddingRight = paddings.Right;
  _space = space;
  SetRt();
  SetHeight(_height);
  LayOutCells(rowData, maxWidth);
}

// The gaps between cells are taken off first: a total of 320 with 3 cells and a space of 10 gives
// (320 - 20) / 3 = 100.
float AwardsRowAbstract::GetItemWidth(float totalWidth, int countInRow) const {
  return (totalWidth - _space * static_cast<float>(countInRow - 1)) / static_cast<float>(countInRow);
}

void AwardsRowAbstract::LayOutCells(const AwardsRowData& rowData, float maxWidth) {
  // The width follows the tab's count per row and not the number of awards, so a last row with
  // fewer awards keeps the same columns.
  const float width = GetItemWidth(maxWidth - _paddingLeft - _paddingRight, _countInRow);
  const std::size_t cellsBefore = _cells.size();
  // Each cell is placed before it is filled, so that its progress bar measures its final width.
  for (std::size_t i = 0; i < rowData.Awards.size(); ++i) {
    const bool isNew = i >= _cells.size();
    if (isNew) _cells.push_back(Instantiate(_cellTemplate, &_contentParent->Owner()));
    RectTransform& rect = _cells[i]->Rectangle();
    rect.SetAnchors({_anchorMin, _anchorMax});
    // With a left padding of 10, a space of 10 and a width of 100, the cells start at 10, 120 and
    // 230.
    rect.SetAnchoredPosition({_paddingLeft + (_space + width) * static_cast<float>(i), 0});
    rect.SetSizeDelta({width, 0});
    isNew ? _cells[i]->SetData(rowData.Awards[i]) : _cells[i]->SetNewData(rowData.Awards[i]);
  }
  // Cells beyond the new awards are put away but stay in the list. A row that had 3 cells and now
  // gets 2 awards deactivates the one at index 2; a row that grew skips this loop.
  for (std::size_t i = rowData.Awards.size(); i < cellsBefore; ++i) _cells[i]->Deactivate();
}

// The cells give their sprites back while the row waits in the pool. They stay in the list, so the
// next fill reaches them through SetNewData.
void AwardsRowAbstract::OnRelease() {
  AScrollerRowItem::OnRelease();
  for (const Ref<AwardsCellAbstract>& cell : _cells) cell->Deactivate();
}

void ChallengeRowView::Describe(TypeBuilder<ChallengeRowView>& type) {
  type.Base<AwardsRowAbstract>().Field("gradient", &ChallengeRowView::_gradient);
}

void ChallengeRowView::SetData(const AwardsRowData& rowData, float maxWidth, const Insets& paddings,
                               float space) {
  _gradient->Color1 = Palette::Get("awards_dc_background_row_top");
  _gradient->Color2 = Palette::Get("awards_dc_background_row_down");
  // Comes after both colours are assigned, so that one update covers the pair. The palette is read
  // again at each fill.
  _gradient->ManualUpdate();
  AwardsRowAbstract::SetData(rowData, maxWidth, paddings, space);
}

void AwardsTabHeaderRow::Describe(TypeBuilder<AwardsTabHeaderRow>& type) {
  type.Base<AScrollerRowItem>()
      .Field("text", &AwardsTabHeaderRow::_text)
      .OptionalField("fontUpdater", &AwardsTabHeaderRow::_fontUpdater);
}

void AwardsTabHeaderRow::SetText(const std::string& text, float leftRight) {
  _text->SetText(text);
  _text->SetMargins({leftRight, 0, leftRight, 0});
  if (_fontUpdater) _fontUpdater->Start();
  SetRt();
  // The height is measured last, since the text, its margins and its font all affect it.
  SetHeight(_text->PreferredHeight());
}

}  // namespace plumbay
