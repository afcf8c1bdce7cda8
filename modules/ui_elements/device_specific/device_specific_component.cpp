/*
 * Listens for turns of the device through the windows manager, if one is found, and runs OnAwake
 * either way.
 */
#include "modules/ui_elements/device_specific/device_specific_component.h"

#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

Ref<IWindowsManager> DeviceSpecificComponent::SetupWindowManager() const {
  // Without a project context the instance is not even looked up.
  if (!ProjectContext::IsProjectContext()) return nullptr;
  return ProjectContext::TryGetInstance<IWindowsManager>();
}

void DeviceSpecificComponent::OnCreated() {
  if (const Ref<IWindowsManager> manager = SetupWindowManager()) {
    manager->OrientationChanged.Add(this, &DeviceSpecificComponent::OnOrientationChanged);
  }
  OnAwake();
}

}  // namespace plumbay
