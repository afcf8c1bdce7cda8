// The live-ops part of the game's feature configuration: the templates of the module's controller and of its
// window canvas, and the banner that the menu places. The game has the feature only when it is given; the
// awards, for one, need it or another feature's to have a manager.
#pragma once

#include "engine/assets/asset.h"

namespace plumbay {

class LiveOpsBanner;
class LiveOpsController;
class WindowsManager;

class LiveOpsFeatureConfig : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsFeatureConfig>& type);

  const LazyRef<WindowsManager>& LiveOpsWindowsManagerTemplate() const {
    return _liveOpsWindowsManagerTemplate;
  }
  const LazyRef<LiveOpsController>& LiveOpsControllerTemplate() const { return _liveOpsControllerTemplate; }
  const LazyRef<LiveOpsBanner>& LiveOpsBannerTemplate() const { return _liveOpsBanner; }

 private:
  LazyRef<WindowsManager> _liveOpsWindowsManagerTemplate;
  LazyRef<LiveOpsController> _liveOpsControllerTemplate;
  LazyRef<LiveOpsBanner> _liveOpsBanner;
};

}  // namespace plumbay
