// The player's group in each running A/B test. The first update initialises the service, whatever it holds,
// because start-up waits for that moment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {

class IMirelAbProvider {
 public:
  virtual ~IMirelAbProvider() = default;

  // Nothing for an unknown test. Throws MirelInitializationException before the first update.
  virtual std::optional<std::string> GetGroup(std::string_view testName) const = 0;
};

class IMirelAbController : public IMirelAbProvider, public virtual IVInitialize {
 public:
  // The groups that have a name, in the order in which their tests became known.
  virtual std::vector<std::string> ActualGroups() const = 0;

  Event<const std::vector<std::string>&> ActualGroupsUpdated;
};

class MirelAbController : public VInitializeBase, public IMirelAbController {
 public:
  static constexpr std::string_view Tag = "[ab]";

  MirelAbController();

  std::optional<std::string> GetGroup(std::string_view testName) const override;
  std::vector<std::string> ActualGroups() const override;

  void Dependencies(DependencyList& list) const override;

  // With the test and its group, for each that is new or has changed.
  Event<const std::string&, const std::string&> GroupUpdated;

 protected:
  void OnInitialize() override;

 private:
  void OnNativeMessage(std::string_view name, std::string_view data);
  bool SetGroup(const std::string& test, const std::string& group);

  // Tests are never removed: one that an update leaves out keeps its group.
  OrderedMap<std::string, std::string> _actualGroups;
};

}  // namespace plumbay
