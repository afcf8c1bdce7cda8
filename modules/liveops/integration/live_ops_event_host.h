// What an event asks of the parts around it, each as narrow as the event's use: the controller's decisions,
// the level texts of its levels pack, and the awards module. The controller, the resource manager and the
// awards module's adapter implement them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "modules/liveops/resources/pack_id.h"

namespace plumbay {

class LiveOpsEvent;
class Sprite;
struct LiveOpsSequence;
struct LiveOpsStageBasedProgress;

class ILiveOpsEventHost {
 public:
  virtual ~ILiveOpsEventHost() = default;
  virtual int GetContentSegment() = 0;
  virtual bool ValidateLevelPack(std::string& error) = 0;
  // With the old record, before a newer levels pack rebuilds it.
  virtual void OnSequenceUpdated(const LiveOpsStageBasedProgress& record,
                                 const LiveOpsSequence& sequence) = 0;
  // The finished event's screens are gone: the planned end lies more than the UI time behind.
  virtual bool IsUiTimeFinished(DateTime finishDate) = 0;
  virtual void OnConditionsReached(LiveOpsEvent& event) = 0;
  virtual void InitializeEventBannerData(LiveOpsEvent& event) = 0;
  virtual void InitializeEventResourcesData(LiveOpsEvent& event) = 0;
  virtual void InitializeEventLocalizationData(LiveOpsEvent& event) = 0;
};

class ILiveOpsLevelsSource {
 public:
  virtual ~ILiveOpsLevelsSource() = default;
  // Empty when the pack or the entry is missing.
  virtual std::string LoadZorString(int packId, LiveOpsResourceType type, std::string_view name) = 0;
  // The version stamp of the pack in use; empty when none is stored.
  virtual std::string GetResourceVersion(int packId, LiveOpsResourceType type) = 0;
};

// The awards module as events and their screens use it. None exists when the game has no awards
// configuration: then nothing is cached or claimed, and award views show their placeholder.
class ILiveOpsAwards {
 public:
  virtual ~ILiveOpsAwards() = default;
  virtual void CacheThumbnail(std::uint32_t awardId) = 0;
  // An event award, to be synchronised.
  virtual void ClaimEventAward(std::uint32_t awardId) = 0;
  // Exactly one of the two runs. A picture given is lent until released.
  virtual void ProvideThumbnail(std::uint32_t awardId, std::function<void(Ref<Sprite>)> done,
                                std::function<void()> failed) = 0;
  virtual void ReleaseThumbnail(const Ref<Sprite>& sprite) = 0;
};

}  // namespace plumbay
