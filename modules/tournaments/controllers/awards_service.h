// The part of the awards module that tournaments use: claiming the trophies won and lending their
// pictures. Declared here so that the awards module can be joined to it without either knowing the other's
// insides.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace plumbay {

class Sprite;

enum class AwardType { None = 0, Challenge = 1, Event = 2 };
enum class AwardState { None = 0, Hidden = 1, Locked = 2, Wait = 3, Accepted = 4 };
enum class AwardEventState { None = 0, ComingSoon = 1, Now = 2, Collected = 3 };
enum class AwardEventType { None = 0, LiveOps = 1, Tournaments = 2, Stickerbooks = 3 };
enum class AwardResourceType { Thumbnail = 0, Fullscreen = 1 };

struct ClaimAwardModel {
  uint32_t AwardId = 0;
  AwardType Type = AwardType::Event;
  bool SyncRequired = true;
};

// An award as the host is told of it.
struct AwardEvent {
  std::string id;
  AwardType award_type = AwardType::None;
  AwardState state = AwardState::None;
  // The claim's local time as the digits yyyyMMddHHmmss.
  int64_t received_timestamp = 0;
  bool is_watched = false;
  uint32_t award_id = 0;
  bool is_migrated = false;
  bool IsPostcard = false;
  AwardEventState EventState = AwardEventState::None;
  AwardEventType EventType = AwardEventType::None;
};

class IAwardsService {
 public:
  using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;

  virtual ~IAwardsService() = default;
  virtual void ClaimAward(const ClaimAwardModel& model) = 0;
  virtual bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool save) = 0;
  // Exactly one of the two runs.
  virtual void ProvideSprite(uint32_t awardId, AwardResourceType type, SpriteCallback done,
                             std::function<void()> failed) = 0;
  virtual void ReleaseSprite(const std::shared_ptr<Sprite>& sprite) = 0;
  virtual void CacheSprite(uint32_t awardId, AwardResourceType type) = 0;
};

}  // namespace plumbay
