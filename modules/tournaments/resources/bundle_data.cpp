/*
 * Unpacks tournament bundles from bytes, one at a time, and swaps the texts and windows that the
 * current bundle lends to the host. The resource manager owns the loaded bundle and hands its data
 * to a callback; the data controller then makes that data current, which replaces the text
 * provider. The data lives inside the bundle, so it has to be withdrawn from the data controller
 * before the bundle is unloaded. Two flags and one waiting slot keep overlapping loads and
 * cancellations in order.
 */
#include "modules/tournaments/resources/bundle_data.h"

#include "engine/assets/bundle.h"
#include "engine/ui/rect_transform.h"
#include "modules/localization/files/localization_files.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/providers/additional_localization_provider.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/util/formatter_utils.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/windows/windows_manager_interface.h"
#include "modules/ui_elements/paged_popup/slided_pop_up.h"

namespace plumbay {

void TournamentsBundleData::Describe(TypeBuilder<TournamentsBundleData>& type) {
  // Optional, so that an incomplete bundle loads and is refused as invalid rather than as unreadable.
  type.Base<Asset>()
      .OptionalField("uiScreenSettings", &TournamentsBundleData::UiScreenSettings)
      .OptionalField("tutorialPages", &TournamentsBundleData::TutorialPages)
      .OptionalField("awardPageTemplate", &TournamentsBundleData::AwardPageTemplate)
      .OptionalField("localization", &TournamentsBundleData::Localization);
}

// The null tests come first because the later ones read through the references. A bundle with all
// four parts but no tutorial page is still refused.
bool TournamentsBundleData::IsValid() const {
  return UiScreenSettings && TutorialPages && AwardPageTemplate && !TutorialPages->Pages.empty() &&
         Localization && !Localization->FilesList.empty();
}

TournamentsLocalizationController::TournamentsLocalizationController(
    Ref<LocalizationControllerBase> localization)
    : _localization(std::move(localization)) {
  // The formatter exists exactly when there is a localization controller, so a test of one covers
  // the other in AddProvider and FormatTime.
  if (_localization) _formatter = std::make_shared<FormatterUtils>(_localization);
}

TournamentsLocalizationController::~TournamentsLocalizationController() = default;

void TournamentsLocalizationController::AddProvider(const LocalizationTextFiles& files) {
  if (!_localization) return;
  auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(
      std::string(ProviderType), std::string(ProviderType), files, 0);
  // The provider is set up from the controller's actual state before it is added, and the
  // formatter is updated last, when the new texts can be found. ProviderType is also what
  // TryRemoveProvider looks for.
  provider->Initialize(_localization->GetActual());
  _localization->TryAddAdditionalProvider(provider);
  _formatter->Update();
}

void TournamentsLocalizationController::TryRemoveProvider() {
  if (_localization && _localization->HasProvider(ProviderType))
    _localization->TryRemoveProvider(ProviderType);
}

std::string TournamentsLocalizationController::FormatTime(TimeSpan span) const {
  return _formatter ? _formatter->FormatTime(span) : FormatTimeLeft(span, {});
}

void TournamentsAbResourceManager::LoadBundleData(const std::string& tournamentName, Bytes bytes, Loaded done,
                                                  std::function<void()> failed) {
  Request request{tournamentName, std::move(bytes), std::move(done), std::move(failed)};
  if (_isLoading) {
    // There is one slot, so a newer request replaces the one waiting, whose callbacks are then not
    // called.
    _waiting = std::move(request);
    return;
  }
  Start(std::move(request));
}

void TournamentsAbResourceManager::Start(Request request) {
  _isLoading = true;
  _isCanceled = false;
  // Taken out first, because the request is moved into the callback below and the order in which
  // arguments are evaluated is not fixed.
  Bytes bytes = std::move(request.bytes);
  Bundle::FromBytesAsync(
      std::move(bytes),
      Guarded(this, [this, request = std::move(request)](Ref<Bundle> bundle) { OnBundle(request, bundle); }));
}

void TournamentsAbResourceManager::OnBundle(const Request& request, const Ref<Bundle>& bundle) {
  // The failure callback runs before Finish, while the load still counts as running. A load it
  // asks for therefore goes to the waiting slot and is started by Finish.
  const auto fail = [&] {
    TournamentsAnalytics::ContentError(request.tournamentName);
    if (request.failed) request.failed();
    Finish();
  };
  // This bundle was not yet stored in _bundleData, so it is unloaded directly. Finish still has to
  // run, since a request made after the cancellation may be waiting.
  if (_isCanceled) {
    if (bundle) bundle->Unload(Bundle::Objects::Destroy);
    Finish();
    return;
  }
  if (!bundle) return fail();
  // Stored before the data is looked up, so that UnloadBundle can release it if the data is
  // missing.
  _bundleData = bundle;
  const Ref<TournamentsBundleData> data =
      bundle->Assets().Load<TournamentsBundleData>(std::string(TournamentsBundleData::AssetName));
  if (!data) {
    UnloadBundle();
    return fail();
  }
  if (request.done) request.done(data);
  Finish();
}

// Also clears the cancel mark that UnloadData leaves when a callback calls it. The waiting slot is
// emptied before the next start, so the request is not started twice.
void TournamentsAbResourceManager::Finish() {
  _isLoading = false;
  _isCanceled = false;
  if (!_waiting) return;
  UnloadBundle();
  Start(*std::exchange(_waiting, std::nullopt));
}

void TournamentsAbResourceManager::UnloadBundle() {
  // The member is emptied before unloading, so a repeated call finds nothing to unload.
  if (const Ref<Bundle> bundle = std::exchange(_bundleData, nullptr))
    bundle->Unload(Bundle::Objects::Destroy);
}

void TournamentsAbResourceManager::UnloadData() {
  UnloadBundle();
  // A running load is not stopped here, just marked; OnBundle discards its result when it arrives.
  if (_isLoading) _isCanceled = true;
  _waiting.reset();
}

// The old texts and window settings are withdrawn while _data still refers to them, and before the
// new texts come in, because old and new providers share one ProviderType. Null data with an empty
// id leaves nothing current.
void TournamentsBundleDataController::SetCurrentBundleData(std::string resourceId,
                                                           Ref<TournamentsBundleData> data) {
  if (_data) {
    _texts->TryRemoveProvider();
    IWindowsManager* windows = _windowsManager ? _windowsManager() : nullptr;
    if (windows && _data->UiScreenSettings) windows->RemoveSceneSettings(_data->UiScreenSettings);
  }
  _resourceId = std::move(resourceId);
  _data = std::move(data);
  if (_data && _data->Localization) _texts->AddProvider(*_data->Localization);
}

}  // namespace plumbay
