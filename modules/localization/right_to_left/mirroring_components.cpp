/*
 * Three components that mirror their object when the language's direction asks for it. Each takes
 * the shared controller when it starts, does nothing without one, and then follows
 * OnLanguageChange. The rectangle applies its saved state anew at each change, while the other two
 * remember whether they are flipped and act only when that differs from the language.
 */
#include "modules/localization/right_to_left/mirroring_components.h"

namespace plumbay {

void LocalizedRectTransform::Describe(TypeBuilder<LocalizedRectTransform>& type) {
  type.Base<Behaviour>()
      .Field("needArabicScaleInverse", &LocalizedRectTransform::NeedArabicScaleInverse)
      .Field("needInversePosition", &LocalizedRectTransform::NeedInversePosition);
}

void LocalizedRectTransform::OnCreated() {
  _localizationController = LocalizationControllerBase::Instance();
  if (!_localizationController) return;
  // Has to precede the first update, which would otherwise apply the mirroring's initial values
  // instead of the object's own.
  _mirroring.Save(RectOf(*this));
  UpdateRect();
  _localizationController->OnLanguageChange.Add(this, &LocalizedRectTransform::UpdateRect);
}

void LocalizedRectTransform::UpdateRect() {
  if (NeedArabicScaleInverse)
    _mirroring.Apply(RectOf(*this), _localizationController->IsArabic(), NeedInversePosition);
}

void TextArabicFixer::Describe(TypeBuilder<TextArabicFixer>& type) {
  type.Base<Behaviour>()
      .Field("needArabicScaleInverse", &TextArabicFixer::NeedArabicScaleInverse)
      .Field("automaticFirstUpdate", &TextArabicFixer::AutomaticFirstUpdate);
}

void TextArabicFixer::Start() {
  // A second run could save a text that is already mirrored as its normal state.
  if (std::exchange(_isInitialized, true)) return;
  _localizationController = LocalizationControllerBase::Instance();
  // Searched for only when there is a controller, so the single check below covers both and the
  // controller can be used freely after it.
  if (_localizationController) _textField = FindTextToMirror(Owner());
  if (!_textField) return;
  _mirroring.Save(Owner(), *_textField);
  if (AutomaticFirstUpdate) UpdateTextValue();
  _localizationController->OnLanguageChange.Add(this, &TextArabicFixer::UpdateTextValue);
}

void TextArabicFixer::UpdateTextValue() {
  // Leaves when the text already matches the language, so going from one right-to-left language to
  // another changes nothing.
  if (!_textField || !NeedArabicScaleInverse || _isInverted == _localizationController->IsArabic()) return;
  _isInverted = !_isInverted;
  _mirroring.Apply(Owner(), *_textField, _isInverted);
}

void TransformArabicFixer::UpdateTransform() {
  OnUpdateTransform();
  _isDirty = false;
}

void TransformArabicFixer::OnUpdateTransform() {
  _alreadyReverted = !_alreadyReverted;
  // Works on the present scale, not a saved one, so a second call undoes the first: 2 becomes -2
  // and then 2 again. The flag must change with each flip, or the direction would be lost.
  Owner().SetLocalScale(Owner().LocalScale() * Vector3(-1, 1, 1));
}

void TransformArabicFixer::OnCreated() {
  const Ref<LocalizationControllerBase> controller = LocalizationControllerBase::Instance();
  if (!controller) return;
  controller->OnLanguageChange.Add(this, &TransformArabicFixer::OnLocalizationChanged);
  OnLocalizationChanged();
}

void TransformArabicFixer::OnEnabled() {
  if (_isDirty) UpdateTransform();
}

void TransformArabicFixer::OnLocalizationChanged() {
  // Computed anew at each change, as an inactive object waits for OnEnabled. If the language turns
  // right-to-left and back meanwhile, the flag ends false and nothing is flipped.
  _isDirty = LocalizationControllerBase::Instance()->IsArabic() != _alreadyReverted;
  if (_isDirty && Owner().IsActiveInHierarchy()) UpdateTransform();
}

}  // namespace plumbay
