// What every tournament bundle carries, and how it becomes the current one. A bundle holds one asset named
// "TournamentsBundleData": the window catalogue of the tournament windows, the tutorial pages, the award page
// template and the tournament's text files. It is unpacked from bytes in memory, one at a time, and stays
// loaded while it is current, so the windows and texts it lends stay alive; unloading it destroys them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/ref.h"

namespace plumbay {

class Bundle;
class IWindowsManager;
class LocalizationControllerBase;
class LocalizationTextFiles;
class RectTransform;
class SlidedPages;
class UiSceneSettingsBase;
class FormatterUtils;

class TournamentsBundleData : public Asset {
 public:
  static constexpr std::string_view AssetName = "TournamentsBundleData";

  static void Describe(TypeBuilder<TournamentsBundleData>& type);

  // Every part is there, with at least one tutorial page and one text file.
  bool IsValid() const;

  Ref<UiSceneSettingsBase> UiScreenSettings;
  Ref<SlidedPages> TutorialPages;
  // The root of the several-awards pop-up's page template.
  Ref<RectTransform> AwardPageTemplate;
  Ref<LocalizationTextFiles> Localization;
};

// The tournament's texts as an extra provider of the localization controller, and the time-left texts made
// from them.
class TournamentsLocalizationController {
 public:
  static constexpr std::string_view ProviderType = "Tournaments";

  // Without a localization controller nothing is added and times read without units.
  explicit TournamentsLocalizationController(Ref<LocalizationControllerBase> localization);
  ~TournamentsLocalizationController();

  void AddProvider(const LocalizationTextFiles& files);
  void TryRemoveProvider();
  std::string FormatTime(TimeSpan span) const;

 private:
  Ref<LocalizationControllerBase> _localization;
  std::shared_ptr<FormatterUtils> _formatter;
};

// Unpacks bundles from bytes and finds their data. A load asked for while one runs waits for it to end,
// then unloads what it loaded; a cancelled load unloads what it got and calls nobody.
class TournamentsAbResourceManager : public Tracked {
 public:
  using Loaded = std::function<void(Ref<TournamentsBundleData>)>;

  // A failure, and a bundle without the data, send "tournaments_content_error" with the tournament's name.
  void LoadBundleData(const std::string& tournamentName, Bytes bytes, Loaded done,
                      std::function<void()> failed);
  // Unloads the bundle with every object loaded from it.
  void UnloadBundle();
  void UnloadData();
  bool IsLoading() const { return _isLoading; }

 private:
  struct Request {
    std::string tournamentName;
    Bytes bytes;
    Loaded done;
    std::function<void()> failed;
  };

  void Start(Request request);
  void OnBundle(const Request& request, const Ref<Bundle>& bundle);
  void Finish();

  bool _isLoading = false;
  bool _isCanceled = false;
  Ref<Bundle> _bundleData;
  std::optional<Request> _waiting;
};

// The current bundle: its texts are a provider of the localization controller while it is current, and its
// window catalogue leaves the host's windows manager with it.
class TournamentsBundleDataController {
 public:
  TournamentsBundleDataController(std::shared_ptr<TournamentsLocalizationController> texts,
                                  std::function<IWindowsManager*()> windowsManager)
      : _texts(std::move(texts)), _windowsManager(std::move(windowsManager)) {}

  // Empty once the bundle's objects are gone.
  Ref<TournamentsBundleData> CurrentBundleData() const { return _data; }
  const std::string& ResourceId() const { return _resourceId; }
  void SetCurrentBundleData(std::string resourceId, Ref<TournamentsBundleData> data);
  const std::shared_ptr<TournamentsLocalizationController>& Texts() const { return _texts; }

 private:
  std::shared_ptr<TournamentsLocalizationController> _texts;
  std::function<IWindowsManager*()> _windowsManager;
  std::string _resourceId;
  Ref<TournamentsBundleData> _data;
};

}  // namespace plumbay
