// An event with everything around it standing in: the game's record store, a levels pack of texts, the
// controller's decisions and, when asked for, the awards module. Analytics go to the scripted native side.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/tests/fake_app_state_sender.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/localization/files/localization_files.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {

// Keeps each record as JSON text under its record name and id. Records is the live state and Kept
// the last saved snapshot; comparing them shows what had not been saved yet.
struct MemoryProgressCollection : ILiveOpsProgressCollection {
  std::optional<std::string> GetProgressJson(std::string_view recordName,
                                             std::string_view id) const override {
    const auto found = Records.find({std::string(recordName), std::string(id)});
    return found == Records.end() ? std::nullopt : std::optional(found->second);
  }
  void SetProgressJson(std::string_view recordName, std::string_view id, const std::string& json) override {
    Records[{std::string(recordName), std::string(id)}] = json;
    // Counts each call, even one that stores the same text again. Deletions are not counted.
    ++Writes;
  }
  std::vector<std::string> GetAllJson(std::string_view recordName) const override {
    std::vector<std::string> records;
    // The map sorts ids as text, so "10" comes before "9".
    for (const auto& [key, json] : Records) {
      if (key.first == recordName) records.push_back(json);
    }
    return records;
  }
  bool DeleteProgressJson(std::string_view recordName, std::string_view id) override {
    // The result tells whether there was such a record.
    return Records.erase({std::string(recordName), std::string(id)}) > 0;
  }
  bool DeleteAll() override {
    // Read before the clearing, since the result tells whether there was anything to delete. Kept
    // is not touched.
    const bool any = !Records.empty();
    Records.clear();
    return any;
  }
  // Kept is what a process ended now would leave.
  void SaveInBackground(Action ended) override {
    // All of this happens within the call. The snapshot is taken first, so OnKept already sees the
    // new Kept, and the caller learns of the end only after that.
    Kept = Records;
    if (OnKept) OnKept();
    ended();
  }

  std::map<std::pair<std::string, std::string>, std::string> Records;
  std::map<std::pair<std::string, std::string>, std::string> Kept;
  std::function<void()> OnKept;
  int Writes = 0;
};

// One set of texts for all packs: the pack id and type are ignored and only the name counts. A
// name that is not there gives an empty string, not an error.
struct TextLevelsPack : ILiveOpsLevelsSource {
  std::string LoadZorString(int /*packId*/, LiveOpsResourceType /*type*/, std::string_view name) override {
    const auto found = Texts.find(std::string(name));
    return found == Texts.end() ? "" : found->second;
  }
  std::string GetResourceVersion(int /*packId*/, LiveOpsResourceType /*type*/) override { return Version; }

  std::map<std::string, std::string> Texts;
  std::string Version = "2024-02-01T00:00:00Z";
};

// Answers the event's questions from plain fields and counts its calls, so a test sets the field
// first and reads the counter afterwards.
struct RecordingHost : ILiveOpsEventHost {
  int GetContentSegment() override { return Segment; }
  bool ValidateLevelPack(std::string& error) override {
    ++PackChecks;
    // Overwritten on each check, so an old message does not survive a check that passes. With
    // PackRefused set and PackError empty, the check fails and the message stays empty.
    error = PackError;
    return PackError.empty() && !PackRefused;
  }
  void OnSequenceUpdated(const LiveOpsStageBasedProgress& /*record*/,
                         const LiveOpsSequence& /*sequence*/) override {
    ++SequenceUpdates;
  }
  bool IsUiTimeFinished(DateTime finishDate) override {
    // Strictly later: at exactly the finish date plus ShowFinishUiTime seconds the UI time is not
    // over yet.
    return LiveOpsTimeManager::Now() > finishDate.AddSeconds(LiveOpsConstants::ShowFinishUiTime);
  }
  void OnConditionsReached(LiveOpsEvent& /*event*/) override { ++ConditionsReached; }
  void InitializeEventBannerData(LiveOpsEvent& /*event*/) override {}
  void InitializeEventResourcesData(LiveOpsEvent& /*event*/) override {}
  void InitializeEventLocalizationData(LiveOpsEvent& /*event*/) override {}

  int Segment = 0;
  std::string PackError;
  bool PackRefused = false;  // Refused with no reason given.
  int PackChecks = 0;
  int SequenceUpdates = 0;
  int ConditionsReached = 0;
};

struct RecordingAwards : ILiveOpsAwards {
  void CacheThumbnail(std::uint32_t awardId) override { Cached.push_back(awardId); }
  void ClaimEventAward(std::uint32_t awardId) override { Claimed.push_back(awardId); }
  void ProvideThumbnail(std::uint32_t /*awardId*/, std::function<void(Ref<Sprite>)> /*done*/,
                        std::function<void()> failed) override {
    // Fails within the call and never uses the success callback, so code under test has to manage
    // without a thumbnail.
    failed();
  }
  void ReleaseThumbnail(const Ref<Sprite>& /*sprite*/) override {}
  std::vector<std::uint32_t> Cached, Claimed;
};

class EventTest : public NativeServicesTest {
 protected:
  static constexpr int EventId = 5;

  EventTest() {
    // The event below starts on 1 March at 07:00 and lasts 604800 seconds, seven days, so this
    // moment is a little over two days into it. With a zero offset local time equals UTC.
    Clock::SetVirtual(DateTime(2024, 3, 3, 10, 15, 30, DateTimeKind::Utc));
    Clock::SetUtcOffset(TimeSpan());
    config->id = EventId;
    config->updated_at = "2024-02-01T00:00:00Z";
    config->analytics_id = "spring";
    config->local_prefix = "spring";
    config->duration = 604800;
    config->resource_pack = LiveOpsConfigResource{{8, "a"}, "r/8", 1};
    config->localization = LiveOpsConfigResource{{9, "a"}, "t/9", 1};
    config->level_pack = LiveOpsConfigResource{{12, "a"}, "l/12", 1};
    config->custom_awards = LiveOpsCustomAwardMeta{{1, "a"}, {{77, 2}, {78, 2}}};
    config->conditions = LiveOpsConditionsObject{{"start_date", "2024-03-01T07:00:00Z"}};
    // Stored for segment 0, which is also the segment the host answers by default. Five levels in
    // two groups of two and three, with a reward of 3 hints at level 2.
    SetSequence(
        0, R"({"Levels": [{"S": 0, "Id": "a"}, {"S": 0, "Id": "b"}, {"S": 1, "Id": "c"}, {"S": 1, "Id": "d"},
                                  {"S": 1, "Id": "e"}], "Rewards": [{"type": "hint", "level": 2, "value": 3}]})");
  }

  void SetSequence(int segment, std::string text) {
    // Filed under the name that LiveOpsSequence itself gives for the segment; a text already there
    // is replaced.
    levels->Texts[LiveOpsSequence::ResourceName(segment)] = std::move(text);
  }

  std::shared_ptr<LiveOpsEventInitializationData> Data() {
    auto data = std::make_shared<LiveOpsEventInitializationData>();
    data->ProgressCollection = store;
    data->ResourceManager = levels;
    data->Controller = host;
    data->AppStateSender = sender;
    data->Awards = awards;
    // The checks read the fixture's members when they are called, not now, so a test can take a
    // pack's content away after the event has been created.
    data->Checks.LocalizationFiles = [this](const PackId& /*id*/) { return Ref(texts.get()); };
    data->Checks.BannerPack = [this](const PackId& /*id*/) {
      return LiveOpsPackAssets{
          .BannerData = bannerDataGiven, .BannerVc = bannerVc.get(), .LocalizationFilesBanner = texts.get()};
    };
    data->Checks.ResourcePack = [this](const PackId& /*id*/, bool withBanner) {
      // Without bundle data the banner is left out too, even when it was asked for.
      if (!bundleDataGiven || !withBanner) return LiveOpsPackAssets{.BundleData = bundleDataGiven};
      return LiveOpsPackAssets{
          .BundleData = bundleDataGiven, .BannerData = bannerDataGiven, .BannerVc = bannerVc.get()};
    };
    data->StateChanged = [this](LiveOpsEvent& /*event*/, LiveOpsEventState state) {
      states.push_back(state);
    };
    data->ApplyReward = [this](int /*id*/, const std::vector<LiveOpsRewardItem_v3>& rewards) {
      for (const auto& reward : rewards) {
        // Only hints are added up; rewards of other types leave no trace here.
        if (reward.Type == LiveOpsRewardType::Hint) hints += reward.Data;
      }
    };
    data->CanShowFullUi = [this](LiveOpsEvent& /*event*/) { ++fullUi; };
    return data;
  }

  // A new event over the stored record, if any, made current with all its packs downloaded.
  std::shared_ptr<LiveOpsEvent> StartEvent() {
    // Reading the stored record first is what lets a second call stand for a restart: the new
    // event continues from what the previous one saved. With no record it begins from the start
    // progress.
    auto record = store->GetProgress<LiveOpsEventProgress>(EventId);
    if (!record)
      record = std::make_shared<LiveOpsEventProgress>(LiveOpsEventProgress::GetStartProgress(EventId));
    auto event = LiveOpsEvent::Create(config, record, {}, Data());
    for (const auto type : {LiveOpsResourceType::ResourcePack, LiveOpsResourceType::Localization,
                            LiveOpsResourceType::LevelsPack}) {
      // Marked before the event is initialized and its checks begin, so they do not find a
      // download still to wait for.
      event->PackagesValidation().SetPackageDownloaded(type);
    }
    event->InitializeEvent();
    event->StartChecking();
    return event;
  }

  std::string Sent(std::string_view name, const std::string& parameter) {
    const auto events = Native().Events(name);
    return events.empty() ? "<none>" : events.back().Parameter(parameter);
  }

  // Handed to the event as the same object, not a copy, so changes for a test belong before
  // StartEvent.
  std::shared_ptr<LiveOpsEventConfig> config = std::make_shared<LiveOpsEventConfig>();
  std::shared_ptr<MemoryProgressCollection> store = std::make_shared<MemoryProgressCollection>();
  std::shared_ptr<TextLevelsPack> levels = std::make_shared<TextLevelsPack>();
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::shared_ptr<FakeAppStateSender> sender = std::make_shared<FakeAppStateSender>();
  std::shared_ptr<RecordingAwards> awards = std::make_shared<RecordingAwards>();
  // What the bundle packs hold.
  std::unique_ptr<LiveOpsBundleData> bundleData = std::make_unique<LiveOpsBundleData>();
  std::unique_ptr<LiveOpsBannerData> bannerData = std::make_unique<LiveOpsBannerData>();
  std::unique_ptr<LiveOpsBannerVcBase> bannerVc = std::make_unique<LiveOpsBannerVcDefault>();
  std::unique_ptr<LocalizationTextFiles> texts = std::make_unique<LocalizationTextFiles>();
  // What the checks hand out, while the unique pointers above keep ownership. Clearing one of
  // these plays a pack that lacks the object without destroying it. They must be declared after
  // their owners, from which they are initialized.
  Ref<LiveOpsBundleData> bundleDataGiven = bundleData.get();
  Ref<LiveOpsBannerData> bannerDataGiven = bannerData.get();
  // In the order in which they were reported, with repeats kept.
  std::vector<LiveOpsEventState> states;
  int hints = 0;
  int fullUi = 0;
};

}  // namespace plumbay
