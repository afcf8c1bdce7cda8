// A developers' panel for trying out event awards: a window whose one button opens a form for an award (id,
// texts, kinds, and the moment it was won), and a button that creates the award from it. Its parts are
// components for a debug menu's template; nothing in the module opens them. Each wires its buttons while it
// is enabled.
#pragma once

#include <array>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/scene/behaviour.h"
#include "modules/awards/award_records.h"

// Registered by their names alone, as templates name them, so they live outside the module's namespace.
namespace plumbay {

class Button;
class Dropdown;
class TextInput;
class Toggle;

class AwardsVdmWindow : public Behaviour {
 public:
  static void Describe(TypeBuilder<AwardsVdmWindow>& type);

  void ShowCreate();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Button> _showCreateEventButton;
  Ref<SceneObject> _createEventAwardGo;
};

// Six fields, each read as a decimal number, and two buttons that fill them with the clock's date or time.
class AwardsVdmDateTime : public Behaviour {
 public:
  static void Describe(TypeBuilder<AwardsVdmDateTime>& type);

  void OnDateClick();
  void OnTimeButtonClick();
  // A field left empty, or that holds no number, takes that part of the local time now; none when the six
  // make no date and time.
  std::optional<DateTime> GetDateTime() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::array<Ref<TextInput>, 6> Fields() const;

  Ref<TextInput> _yearField, _monthField, _dayField, _hourField, _minuteField, _secondField;
  Ref<Button> _dateButton, _timeButton;
};

// A dropdown of an enumeration's names, in their order, whose option index is the value.
class AwardsVdmEnumDropdown : public Behaviour {
 public:
  static void Describe(TypeBuilder<AwardsVdmEnumDropdown>& type);

 protected:
  void Fill(const std::vector<std::string>& names);
  int SelectedIndex() const;

 private:
  Ref<Dropdown> _dropdown;
};

template <NamedEnum Enum>
class AwardsVdmEnumDropdownBase : public AwardsVdmEnumDropdown {
 public:
  virtual Enum GetValue() const { return static_cast<Enum>(SelectedIndex()); }

 protected:
  void OnEnabled() override {
    std::vector<std::string> names;
    for (const EnumName<Enum>& entry : NamesOf(Enum{})) names.emplace_back(entry.name);
    Fill(names);
  }
};

class AwardsVdmEnumDropdownAwardType final : public AwardsVdmEnumDropdownBase<awards::AwardType> {
 public:
  static void Describe(TypeBuilder<AwardsVdmEnumDropdownAwardType>& type);
};
class AwardsVdmEnumDropdownEventType final : public AwardsVdmEnumDropdownBase<awards::AwardEventType> {
 public:
  static void Describe(TypeBuilder<AwardsVdmEnumDropdownEventType>& type);
};
class AwardsVdmEnumDropdownFrameType final : public AwardsVdmEnumDropdownBase<awards::AwardFrameType> {
 public:
  static void Describe(TypeBuilder<AwardsVdmEnumDropdownFrameType>& type);
};

class AwardsVdmCreateEventAward : public Behaviour {
 public:
  static void Describe(TypeBuilder<AwardsVdmCreateEventAward>& type);

  void OnBack();
  // Claims the award with the form's id and time, kept on this device only and not yet looked at. A form
  // without an id or a valid time creates nothing.
  void OnCreate();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Button> _back;
  Ref<Button> _create;
  Ref<AwardsVdmDateTime> _timestamp;
  Ref<TextInput> _id;
  // What the form asks besides: a stored award keeps only its id and time.
  Ref<TextInput> _localization;
  Ref<Toggle> _isPostcard;
  Ref<AwardsVdmEnumDropdownEventType> _eventType;
  Ref<AwardsVdmEnumDropdownFrameType> _frameType;
};

void RegisterAwardsDebugTypes();

}  // namespace plumbay
