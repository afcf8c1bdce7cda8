/*
 * Keeps option names and the index of the chosen one, and has rows on screen while the list is
 * open. Show copies the template item for each option; a row's click goes through Choose, which
 * closes the list and hands the index to SetValue. Changing the options closes the list first,
 * because rows are made in Show and are not updated afterwards.
 */
#include "engine/ui/controls/dropdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumbay {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Base<Button>()
      .Field("caption", &Dropdown::_caption)
      .Field("list", &Dropdown::_list)
      .Field("item", &Dropdown::_item)
      .Field("options", &Dropdown::_options)
      .Field("value", &Dropdown::_value);
}

void Dropdown::ClearOptions() {
  Hide();
  _options.clear();
  _value = 0;
  ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  Hide();
  _options.insert(_options.end(), options.begin(), options.end());
  ShowCaption();
}

void Dropdown::SetValue(int value) {
  // With no options the upper bound becomes 0 rather than -1, so the clamp stays valid; with
  // three, a value of 7 becomes 2.
  value = std::clamp(value, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
  if (std::exchange(_value, value) == value) return;
  ShowCaption();
  ValueChanged(_value);
}

void Dropdown::Show() {
  if (!_list || !_item || IsShown()) return;
  _item->Owner().SetActive(false);
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<Toggle> item = Instantiate(_item, _item->Owner().Parent());
    item->Owner().SetName(fmt::format("{}: {}", index, _options[index]));
    if (const Ref<TextGraphic> label = item->GetComponentInChildren<TextGraphic>(Search::IncludeInactive))
      label->SetText(_options[index]);
    item->SetIsOn(index == _value);
    item->Clicked.Add(this, [this, index] { Choose(index); });
    item->Owner().SetActive(true);
    _shownItems.emplace_back(&item->Owner());
  }
  _list->SetActive(true);
}

void Dropdown::Hide() {
  for (const Ref<SceneObject>& item : std::exchange(_shownItems, {})) {
    if (item) item->Destroy();
  }
  if (_list) _list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (!CanBeClicked()) return;
  Button::OnPointerClick(event);
  // Pressing the button again does not deselect it, so this click is what closes an open list.
  IsShown() ? Hide() : Show();
}

void Dropdown::OnEnabled() {
  Button::OnEnabled();
  ShowCaption();
}

void Dropdown::OnDisabled() {
  Button::OnDisabled();
  Hide();
}

void Dropdown::ShowCaption() const {
  if (_caption) _caption->SetText(_options.empty() ? std::string() : _options[_value]);
}

void Dropdown::Choose(int value) {
  // Closing first lets ValueChanged handlers find the list gone and change the options or reopen
  // it.
  Hide();
  SetValue(value);
}

}  // namespace plumbay
