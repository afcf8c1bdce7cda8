/*
 * Binds the debug components' fields to names, connects their buttons while they are enabled, and
 * turns what is typed into a claimed event award. OnCreate drives that path: it parses the id,
 * asks the date component for a moment and hands both to AwardsManager as a ClaimAwardModel. The
 * date component reads six text fields and fills gaps from VTime, while the dropdowns are refilled
 * with enumeration names whenever they are enabled. RegisterAwardsDebugTypes makes the components
 * known to the engine.
 */
#include "modules/awards/debug/awards_vdm.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/time/v_time.h"

namespace plumbay {

using awards::AwardsManager;
using awards::AwardType;
using awards::ClaimAwardModel;

// The strings are the names the fields are bound under and are separate from the member names.
// Changing one here means changing the templates that use it.
void AwardsVdmWindow::Describe(TypeBuilder<AwardsVdmWindow>& type) {
  type.Base<Behaviour>()
      .Field("showCreateEventButton", &AwardsVdmWindow::_showCreateEventButton)
      .Field("createEventAwardGo", &AwardsVdmWindow::_createEventAwardGo);
}

void AwardsVdmWindow::ShowCreate() { _createEventAwardGo->SetActive(true); }
void AwardsVdmWindow::OnEnabled() { _showCreateEventButton->Clicked.Add(this, &AwardsVdmWindow::ShowCreate); }
void AwardsVdmWindow::OnDisabled() {
  // Unlike in OnEnabled, the button may be empty here. Remove must name the same object and method
  // as Add did.
  if (_showCreateEventButton) _showCreateEventButton->Clicked.Remove(this, &AwardsVdmWindow::ShowCreate);
}

void AwardsVdmDateTime::Describe(TypeBuilder<AwardsVdmDateTime>& type) {
  type.Base<Behaviour>()
      .Field("yearField", &AwardsVdmDateTime::_yearField)
      .Field("monthField", &AwardsVdmDateTime::_monthField)
      .Field("dayField", &AwardsVdmDateTime::_dayField)
      .Field("hourField", &AwardsVdmDateTime::_hourField)
      .Field("minuteField", &AwardsVdmDateTime::_minuteField)
      .Field("secondField", &AwardsVdmDateTime::_secondField)
      .Field("dateButton", &AwardsVdmDateTime::_dateButton)
      .Field("timeButton", &AwardsVdmDateTime::_timeButton);
}

// The order year, month, day, hour, minute, second must match the array of current values and the
// arguments of TryCreate in GetDateTime, which pairs them by index.
std::array<Ref<TextInput>, 6> AwardsVdmDateTime::Fields() const {
  return {_yearField, _monthField, _dayField, _hourField, _minuteField, _secondField};
}

void AwardsVdmDateTime::OnDateClick() {
  // One reading of the clock serves all three fields, so a press around midnight cannot mix two
  // days. The time fields keep their text.
  const DateTime now = VTime::Now();
  _yearField->SetText(std::to_string(now.Year()));
  _monthField->SetText(std::to_string(now.Month()));
  _dayField->SetText(std::to_string(now.Day()));
}

void AwardsVdmDateTime::OnTimeButtonClick() {
  const DateTime now = VTime::Now();
  _hourField->SetText(std::to_string(now.Hour()));
  _minuteField->SetText(std::to_string(now.Minute()));
  _secondField->SetText(std::to_string(now.Second()));
}

// Each gap is filled on its own. With 2024, 3, nothing, 15, "x" and 0 typed at 10:42:07 on 9 June
// 2024, the result is 9 March 2024, 15:42:00.
std::optional<DateTime> AwardsVdmDateTime::GetDateTime() const {
  const DateTime now = VTime::Now();
  const std::array<int, 6> current = {now.Year(), now.Month(),  now.Day(),
                                      now.Hour(), now.Minute(), now.Second()};
  const std::array<Ref<TextInput>, 6> fields = Fields();
  std::array<int, 6> parts{};
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i] = ParseNumber<int>(fields[i]->GetText()).value_or(current[i]);
  }
  // Ranges are checked only here, on the whole date. Typing month 2 and leaving the day empty on
  // the 31st asks for 31 February and gives none.
  return DateTime::TryCreate(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], DateTimeKind::Local);
}

void AwardsVdmDateTime::OnEnabled() {
  _dateButton->Clicked.Add(this, &AwardsVdmDateTime::OnDateClick);
  _timeButton->Clicked.Add(this, &AwardsVdmDateTime::OnTimeButtonClick);
}

void AwardsVdmDateTime::OnDisabled() {
  if (_dateButton) _dateButton->Clicked.Remove(this, &AwardsVdmDateTime::OnDateClick);
  if (_timeButton) _timeButton->Clicked.Remove(this, &AwardsVdmDateTime::OnTimeButtonClick);
}

void AwardsVdmEnumDropdown::Describe(TypeBuilder<AwardsVdmEnumDropdown>& type) {
  type.Base<Behaviour>().Field("dropdown", &AwardsVdmEnumDropdown::_dropdown);
}

void AwardsVdmEnumDropdown::Fill(const std::vector<std::string>& names) {
  // Fill runs each time the dropdown is enabled, so without clearing first the names would pile up
  // as duplicates.
  _dropdown->ClearOptions();
  _dropdown->AddOptions(names);
}

// GetValue casts this index straight to the enumeration, which holds only for values that run from
// 0 without gaps, in the order of their names.
int AwardsVdmEnumDropdown::SelectedIndex() const { return _dropdown->Value(); }

// The base named here is the plain dropdown class, which binds the field; the template between
// them adds no fields to describe.
void AwardsVdmEnumDropdownAwardType::Describe(TypeBuilder<AwardsVdmEnumDropdownAwardType>& type) {
  type.Base<AwardsVdmEnumDropdown>();
}
void AwardsVdmEnumDropdownEventType::Describe(TypeBuilder<AwardsVdmEnumDropdownEventType>& type) {
  type.Base<AwardsVdmEnumDropdown>();
}
void AwardsVdmEnumDropdownFrameType::Describe(TypeBuilder<AwardsVdmEnumDropdownFrameType>& type) {
  type.Base<AwardsVdmEnumDropdown>();
}

void AwardsVdmCreateEventAward::Describe(TypeBuilder<AwardsVdmCreateEventAward>& type) {
  type.Base<Behaviour>()
      .Field("back", &AwardsVdmCreateEventAward::_back)
      .Field("create", &AwardsVdmCreateEventAward::_create)
      .Field("timestamp", &AwardsVdmCreateEventAward::_timestamp)
      .Field("id", &AwardsVdmCreateEventAward::_id)
      .Field("localization", &AwardsVdmCreateEventAward::_localization)
      .Field("isPostcard", &AwardsVdmCreateEventAward::_isPostcard)
      .Field("eventType", &AwardsVdmCreateEventAward::_eventType)
      .Field("frameType", &AwardsVdmCreateEventAward::_frameType);
}

// Only hides the form: the typed text is not cleared.
void AwardsVdmCreateEventAward::OnBack() { Owner().SetActive(false); }

void AwardsVdmCreateEventAward::OnCreate() {
  const Ref<AwardsManager> manager = AwardsManager::Instance();
  const std::optional<uint32_t> id = ParseNumber<uint32_t>(_id->GetText());
  // Six empty fields still give a time, the current one, so the id is the only input that must be
  // typed.
  const std::optional<DateTime> time = _timestamp->GetDateTime();
  if (!manager || !id || !time) return;
  // The form stays open after the claim, so another press claims the same id again.
  manager->ClaimAward(ClaimAwardModel(*id, AwardType::Event, /*isSyncRequired=*/false, *time));
}

void AwardsVdmCreateEventAward::OnEnabled() {
  _back->Clicked.Add(this, &AwardsVdmCreateEventAward::OnBack);
  _create->Clicked.Add(this, &AwardsVdmCreateEventAward::OnCreate);
}

void AwardsVdmCreateEventAward::OnDisabled() {
  if (_back) _back->Clicked.Remove(this, &AwardsVdmCreateEventAward::OnBack);
  if (_create) _create->Clicked.Remove(this, &AwardsVdmCreateEventAward::OnCreate);
}

// A new component of this panel needs its own Describe and a place in this list.
void RegisterAwardsDebugTypes() {
  RegisterTypes<AwardsVdmWindow, AwardsVdmDateTime, AwardsVdmEnumDropdown, AwardsVdmEnumDropdownAwardType,
                AwardsVdmEnumDropdownEventType, AwardsVdmEnumDropdownFrameType, AwardsVdmCreateEventAward>();
}

}  // namespace plumbay
