// How a feature module is plugged into the game. The game always has a facade to talk to: a dummy that does
// nothing until the feature has been initialised, and for good if the feature has no configuration.
#pragma once

#include <memory>

#include "engine/base/type_info.h"

namespace plumbay {

template <class TController, class TConfig, class TFacade, class TDependencies>
class FeatureWrapperBase {
 public:
  FeatureWrapperBase(Ref<TConfig> config, std::shared_ptr<TFacade> dummyFacade)
      : FeatureConfig(std::move(config)), _facade(std::move(dummyFacade)) {}
  virtual ~FeatureWrapperBase() = default;

  static std::string_view LogTag() { return TypeName<TController>(); }
  const std::shared_ptr<TFacade>& Facade() const { return _facade; }

  // Once it has succeeded, further calls do nothing.
  void Init(const TDependencies& dependencies) {
    if (!_isInited && FeatureConfig) {
      Controller = CreateController(dependencies);
      OnInitStart(dependencies);
      _facade = CreateFacade(dependencies);
      OnInitFinish(dependencies);
    }
    _isInited = true;
  }

 protected:
  virtual std::shared_ptr<TController> CreateController(const TDependencies& dependencies) = 0;
  // The facade is still the dummy.
  virtual void OnInitStart(const TDependencies& dependencies) = 0;
  virtual std::shared_ptr<TFacade> CreateFacade(const TDependencies& dependencies) = 0;
  virtual void OnInitFinish(const TDependencies& dependencies) = 0;

  const Ref<TConfig> FeatureConfig;
  std::shared_ptr<TController> Controller;

 private:
  std::shared_ptr<TFacade> _facade;
  bool _isInited = false;
};

}  // namespace plumbay
