// Each input is read as the CDN list, a configuration, a level sequence, a stored event record, a levels pack
// and a bundle pack, and everything the module derives from them is asked for. Bad input may only be refused,
// never crash.
#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "modules/liveops/backend/live_ops_backend_api.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/resources/zor_resource_manager.h"
#include "modules/liveops/tests/sample_packs.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/json_input.h"

namespace plumbay {
namespace {

// The null entry ahead of the real one makes the reader keep empty elements, which FuzzOne has to
// skip. Some conditions are texts where a number or a flag might be expected, so the seed also
// leads into the conversions.
constexpr const char* Config = R"({"content": [null, {"id": 5, "updated_at": "2024-02-01T00:00:00Z",
  "local_prefix": "p", "analytics_id": "a", "duration": 600, "duration_min": 60, "seasonal_type": "postcard",
  "custom_awards": {"id": 1, "awards": [{"external_id": 77, "value": 2}]},
  "resource_pack": {"id": 8, "updated_at": "a", "url": "r/8", "size": 10}, "localization": {"id": 9},
  "level_pack": {"id": 12}, "banner_pack": {"id": 7},
  "conditions": {"start_date": "2024-03-01T07:00:00Z", "levels_need": "5", "after_completing_tutorial": "x"}}]})";
// Two levels in two stages with a reward each, so changes to this seed start from a sequence that
// has both lists filled.
constexpr const char* SequenceText = R"({"Levels": [{"S": 0, "D": 1, "Id": "a"}, {"S": 1, "D": 2, "Id": "b"}],
  "Rewards": [{"type": "award", "level": 1, "value": 2}, {"type": "hint", "level": 2, "value": 3}]})";
// One text for two readers: FuzzOne reads each input both as an event record and as map progress,
// so the fields of both stand side by side.
constexpr const char* Record = R"({"EventId": "5", "State": 20, "Current": {"levels_need": 3},
  "CustomValues": [{"Key": "HasDoneLevels", "Value": null}], "NotVisitedRewards": [{"Id": 0, "Type": 0, "Data": 1}],
  "Levels": [{"Stage": 0, "LevelId": "a", "State": 3, "Progress": 1}]})";

}  // namespace

// The sequence must be stored under the same resource name that FuzzOne asks for, or the seed
// would not reach the sequence reader through a pack. The second resource is named after level a
// of that sequence.
Bytes LevelsPack() {
  ZorPackageWriter writer;
  writer.AddResource("LiveOpsSequence", AsBytes(SequenceText));
  writer.AddResource("a", AsBytes("level"));
  return writer.Build();
}

// Holds one asset for each type that ReadBundlePack looks for, so that a single seed reaches all
// its branches. The type field inside each JSON text names the class to create.
Bytes BundlePack() {
  return MakeBundle(
      {{"data.json", LiveOpsSamples::BannerData},
       {"view.json", LiveOpsSamples::BannerView},
       {"texts.json", LiveOpsSamples::Texts},
       {"bundle.json", R"({"type": "LiveOpsBundleData", "themeSettings": [{"ThemeName": "Day"}]})"},
       {"tutorial.json", R"({"type": "LiveOpsTutorialPages", "variant": 2, "Variants": [{}]})"},
       {"rewards.json",
        R"({"type": "LiveOpsRewardPopupPagesScriptable", "Items": [{"Template": "view"}]})"}});
}

// Takes the input through the bundle reader and then asks each asset for what it derives from its
// data. The results are dropped, because just getting through matters here.
void ReadBundlePack(ByteSpan input) {
  // Registered before the bundle is read, since its assets name their types as text. This runs for
  // each input, so registering again has to be harmless.
  RegisterLiveOpsTypes();
  const Ref<Bundle> bundle = Bundle::FromBytes(input);
  // Most changed inputs are no bundle at all; a null result is the proper refusal.
  if (!bundle) return;
  const AssetStore& assets = bundle->Assets();
  if (const Ref<LiveOpsBannerData> data = assets.LoadFirst<LiveOpsBannerData>()) {
    // The path comes from the input and may name nothing, or an asset of another type.
    assets.Load<LiveOpsBannerVcDefault>(data->GetBannerPath(false));
    data->GetThemeSettingsPath("day");
  }
  if (const Ref<LiveOpsBundleData> data = assets.LoadFirst<LiveOpsBundleData>())
    data->GetThemeSettingsPath("Day");
  if (const Ref<LiveOpsTutorialPages> pages = assets.LoadFirst<LiveOpsTutorialPages>())
    pages->GetPagesCount();
  if (const Ref<LiveOpsRewardPopupPagesScriptable> pages =
          assets.LoadFirst<LiveOpsRewardPopupPagesScriptable>()) {
    // A pack need not have a template for hints, so the pointer is tested before the template is
    // loaded.
    if (const LiveOpsRewardPopupItemSetup* item = pages->GetTemplate(LiveOpsRewardType::Hint))
      item->Template.Load();
  }
  // The references above have left their scopes by now. Destroying the objects here keeps memory
  // from growing from input to input.
  bundle->Unload(Bundle::Objects::Destroy);
}

// One valid input for each format, so that mutations start close to data that the readers accept.
std::vector<Bytes> FuzzSeeds() {
  return {ToBytes(R"({"success": true, "content": {"api": ["http://a/"]}, "errors": []})"),
          ToBytes(Config),
          ToBytes(SequenceText),
          ToBytes(Record),
          LevelsPack(),
          BundlePack()};
}

// Gives the same bytes to each reader in turn, whatever they were meant to be. A reader that
// refuses returns nothing and its block is skipped, so the later ones still run.
void FuzzOne(ByteSpan input) {
  ReadBundlePack(input);
  // This is a view into the input, not a copy; the pack reader below gets its own Bytes instead.
  const std::string_view text = AsText(input);
  // A levels pack, and the sequence inside it.
  if (const auto sequence = ReadJsonOrNothing<LiveOpsSequence>(LiveOps::ZorResourceManager::GetResourceString(
          Bytes(input.begin(), input.end()), "LiveOpsSequence"))) {
    ValidateSequenceData(&*sequence);
  }
  if (const auto cdn = ReadJsonOrNothing<LiveOps::CdnResponse>(text); cdn && cdn->content)
    (void)cdn->content->api;
  if (auto config = ReadJsonOrNothing<LiveOpsConfig>(text); config && config->content) {
    // Comparing the configuration with itself walks through all its fields without needing a
    // second input.
    LiveOpsConfig::Equals(&*config, &*config);
    for (const auto& entry : *config->content) {
      // Entries can be null, as in the first element of the Config seed.
      if (!entry) continue;
      entry->IsValidStartDate();
      entry->GetConditionsMeta().GetStartDate();
      entry->GetPackIds();
      std::optional<std::string> error;
      entry->IsValid(error);
      // Runs even if IsValid found an error, and with the entry as its own source, so Update must
      // cope with both sides being the same object.
      entry->Update(entry.get());
    }
  }
  if (const auto sequence = ReadJsonOrNothing<LiveOpsSequence>(text)) ValidateSequenceData(&*sequence);
  // Both sides of this merge are one record, so its lists are read while they may be written; a
  // merge that added to a list while walking it would show here.
  if (auto record = ReadJsonOrNothing<LiveOpsEventProgress>(text)) record->Merge(&*record);
  if (auto levels = ReadJsonOrNothing<MapProgress>(text)) {
    levels->GetStagesCount();
    levels->GetIncompleteCount(0);
    levels->Merge(&*levels);
    // Comes last because it clears the progress of incomplete levels, which the merge above should
    // still see as it was read.
    levels->ResetProgressForIncompleteLevels();
  }
}

}  // namespace plumbay
