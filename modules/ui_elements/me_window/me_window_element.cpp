/*
 * Shows and hides a panel, through its animation or at once, and keeps for each card an ordered
 * list of its members. The lists hold raw pointers to models, so a model has to be removed before
 * it is destroyed. A model's place is worked out afresh at each question, from its current group
 * id and from which controls are shown, so each listed model needs its control by then.
 */
#include "modules/ui_elements/me_window/me_window_element.h"

#include <algorithm>

#include "modules/ui_elements/me_window/me_window_controls.h"

namespace plumbay {
namespace {

bool IsShown(const MeWindowElementModel* model) { return model->SpawnedControl->IsShown(); }

}  // namespace

void MeWindowElementModel::InitAnimations() {
  if (!SpawnedContent) return;
  ShowAnimation = SpawnedContent->GetComponent<IShowAnimation>();
  HideAnimation = SpawnedContent->GetComponent<IHideAnimation>();
}

// Without an animation both callbacks have run by the time this returns; with one, the animation
// decides when each runs.
void MeWindowElementModel::ShowContentWithAnimation(Action onFinish) const {
  const Action show = Guarded(SpawnedContent.Get(), &AbstractWindowContent::ShowLogic);
  if (ShowAnimation) return ShowAnimation->PlayShow(show, std::move(onFinish));
  show();
  onFinish();
}

void MeWindowElementModel::HideContentWithAnimation(Action onFinish) const {
  const Action hide = Guarded(SpawnedContent.Get(), &AbstractWindowContent::HideLogic);
  if (HideAnimation) return HideAnimation->PlayHide(hide, std::move(onFinish));
  hide();
  onFinish();
}

void MeWindowGroupsController::Add(MeWindowElementModel& model) {
  if (model.Settings->GroupId <= 0) return;
  Members& members = _groups[model.Settings->GroupId];
  const auto order = [](const MeWindowElementModel* member) { return member->Settings->GroupOrder; };
  // Lands ahead of members with an equal order: adding 2 to 1, 2, 3 puts it at index 1, so among
  // equals the latest added comes first.
  members.insert(std::ranges::lower_bound(members, order(&model), {}, order), &model);
}

// From every group, since the application may have changed the entry's id meanwhile.
void MeWindowGroupsController::Remove(const MeWindowElementModel& model) {
  for (auto& [id, members] : _groups) std::erase(members, &model);
}

MeWindowGroupsController::Members MeWindowGroupsController::GroupOf(const MeWindowElementModel& model) const {
  const auto group = _groups.find(model.Settings->GroupId);
  return group == _groups.end() ? Members() : group->second;
}

MeWindowGroupsController::Members MeWindowGroupsController::VisibleGroupOf(
    const MeWindowElementModel& model) const {
  Members members = GroupOf(model);
  std::erase_if(members, std::not_fn(IsShown));
  return members;
}

bool MeWindowGroupsController::IsOneVisibleElementInGroup(const MeWindowElementModel& model) const {
  return GroupOf(model).empty() || VisibleGroupOf(model).size() == 1;
}

bool MeWindowGroupsController::IsFirstVisibleElement(const MeWindowElementModel& model) const {
  const Members visible = VisibleGroupOf(model);
  return !visible.empty() && visible.front() == &model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const MeWindowElementModel& model) const {
  const Members visible = VisibleGroupOf(model);
  return !visible.empty() && visible.back() == &model;
}

void MeWindowGroupsController::UpdateGroupLineVisibility(const MeWindowElementModel& model) const {
  const Members members = GroupOf(model);
  bool followsButton = false;
  // Hidden members leave followsButton as it was. Take a shown button, a line, a hidden button, a
  // line and a shown button: the first line shows and clears the flag, the hidden button does not
  // set it again, and so the second line hides.
  for (auto member = members.begin(); member != members.end(); ++member) {
    MeWindowControl& control = *(*member)->SpawnedControl;
    const bool isButton = dynamic_cast<MeWindowControlButton*>(&control) != nullptr;
    if (!isButton && followsButton && std::any_of(member + 1, members.end(), IsShown)) {
      control.ShowLogic();
      control.Subscribe();
    } else if (!isButton) {
      control.Unsubscribe();
      control.HideLogic();
    }
    if (control.IsShown()) followsButton = isButton;
  }
}

}  // namespace plumbay
