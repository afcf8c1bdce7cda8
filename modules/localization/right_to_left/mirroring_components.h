// Components that only mirror their object while the shared controller's language runs from right to left.
#pragma once

#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/mirroring.h"

namespace plumbay {

// For pictures that must not be seen reversed, such as a logo or a question mark.
class LocalizedRectTransform : public Behaviour {
 public:
  static void Describe(TypeBuilder<LocalizedRectTransform>& type);

  bool NeedArabicScaleInverse = true;
  bool NeedInversePosition = false;

 private:
  void OnCreated() override;
  void UpdateRect();

  Ref<LocalizationControllerBase> _localizationController;
  RectMirroring _mirroring;
};

// For a text that its owner sets and shapes.
class TextArabicFixer : public Behaviour {
 public:
  static void Describe(TypeBuilder<TextArabicFixer>& type);

  // Sets the component up ahead of its first frame. Later calls do nothing.
  void Start();
  void UpdateTextValue();

  bool NeedArabicScaleInverse = true;
  bool AutomaticFirstUpdate = true;

 private:
  void OnStart() override { Start(); }

  Ref<LocalizationControllerBase> _localizationController;
  Ref<Text> _textField;
  TextMirroring _mirroring;
  bool _isInverted = false;
  bool _isInitialized = false;
};

// Flips whatever scale the object has at the time. An inactive object waits until it is enabled.
class TransformArabicFixer : public Behaviour {
 public:
  // Flips it now, whatever the language.
  void UpdateTransform();

 protected:
  virtual void OnUpdateTransform();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnLocalizationChanged();

  bool _isDirty = false;
  bool _alreadyReverted = false;
};

}  // namespace plumbay
