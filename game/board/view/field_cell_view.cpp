/*
 * Shows one cell's floor and reacts to taps on it. SetData attaches the data and, for a rewarded
 * or locked cell, a locker over a tinted floor; a cell without a locker ignores taps. A tap on a
 * rewarded cell flashes the floor and then raises CellClicked, but the opening waits for the
 * data's CellUnlocked. Then the locker plays, its content is hidden and the floor fades to plain.
 */
#include "game/board/view/field_cell_view.h"

#include "game/rules/constants.h"
#include "modules/core/context/project_context.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {
namespace {

// 0 is a plain floor; 1 is its highlighted or its locked colour.
constexpr std::string_view BlendParameter = "_BlendValue";

std::string AdvertCaption() {
  const auto texts = ProjectContext::GetInstance<ILocalizationController>();
  const std::string caption = texts->GetValueByKey("game_screen_ad_icon");
  return texts->IsArabic() ? ArabicSupport::Fix(caption, false, false) : caption;
}

}  // namespace

void FieldCellView::Describe(TypeBuilder<FieldCellView>& type) {
  type.Base<Component>()
      .Field("renderer", &FieldCellView::_renderer)
      .Field("lockedContent", &FieldCellView::_lockedContent)
      .Field("materialDefault", &FieldCellView::_materialDefault)
      .Field("materialLocked", &FieldCellView::_materialLocked)
      .Field("cellLockerScores", &FieldCellView::_cellLockerScores)
      .Field("cellLockerAds", &FieldCellView::_cellLockerAds);
}

void FieldCellView::SetData(std::shared_ptr<FieldCellData> data) {
  _data = std::move(data);
  _data->CellUnlocked.Add(this, &FieldCellView::PlayUnlockCellAnimation);
  if (_data->State() == FieldCellState::Rewarded) SetContent(_cellLockerAds.Load(), AdvertCaption());
  if (_data->State() == FieldCellState::Locked)
    SetContent(_cellLockerScores.Load(), std::to_string(_data->LockAmount));
}

void FieldCellView::SetContent(const Ref<CellLockerBase>& original, std::string text) {
  _cellLocker = Instantiate(original, _lockedContent);
  _cellLocker->SetText(std::move(text));
  _renderer->SetMaterial(_materialLocked);
}

void FieldCellView::SetHighlighted(bool on) const {
  // Going back to the default material first clears the blend of an earlier highlight. The new
  // blend goes on the renderer's own material, so that other cells do not light up too.
  _renderer->SetMaterial(_materialDefault);
  if (on) _renderer->OwnMaterial()->SetFloat(BlendParameter, 1);
}

void FieldCellView::SetTileStack(TileStackView& stack) {
  TileStack = &stack;
  // Shares ownership of the cell's data while pointing at the stack inside it, so the data lives
  // as long as this pointer is held.
  stack.UpdateData({_data, &_data->StackData});
}

void FieldCellView::OnMouseClick() {
  // The lock lingers while it opens, and must not offer a second advert.
  if (!_cellLocker || !_cellLocker->IsClickAllowed() || _flash.IsActive() ||
      _data->State() == FieldCellState::Unlocked)
    return;
  // Down to plain and back to the locked tint; the click is raised at the end, and until then the
  // active flash blocks further taps.
  _flash = Tweens::NewSequence(this).Append(Blend(1, 0)).Append(Blend(0, 1)).OnComplete([this] {
    _renderer->SetMaterial(_materialLocked);
    CellClicked(*this);
  });
}

void FieldCellView::PlayUnlockCellAnimation() {
  if (!_cellLocker) return;
  _cellLocker->PlayUnlockAnimation([this] {
    _lockedContent->SetActive(false);
    Blend(1, 0).OnComplete([this] {
      _renderer->SetMaterial(_materialDefault);
      _cellLocker = nullptr;
    });
  });
}

Tween FieldCellView::Blend(float from, float to) {
  return Tweens::Value(this, from, to, Constants::Animations::CellColorChangeTime,
                       [this](float blend) { _renderer->OwnMaterial()->SetFloat(BlendParameter, blend); });
}

}  // namespace plumbay
