// What the game asks of the tournaments plug-in. Until the plug-in is initialised, and for good when the game
// has no tournaments configuration, the dummy answers: nothing is active, nothing opens, no widget is given.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"

namespace plumbay {

class SceneObject;
class TournamentsAppStateSender;
class TournamentsController;
class TournamentsFeatureConfig;
enum class GameMode;

class ITournamentsFacade : public IWidgetProvider {
 public:
  virtual Ref<SceneObject> BannerTemplate() const = 0;
  virtual bool HasActiveAndVisibleTournament() const = 0;
  // A level's result that counts for tournaments; the module sends it to the server.
  virtual void OnLevelCompleted(int score) = 0;
  virtual bool OpenTournamentsFromDeepLink(const std::string& deepLinkUrl) = 0;
  virtual bool IsWidgetAvailableForGameType(GameMode gameMode) const = 0;
  // The win screen has played its animations: a waiting pop-up may show now.
  void ShowPendingPopUp() override = 0;
};

class DummyTournamentsFacade : public ITournamentsFacade, public Tracked {
 public:
  Ref<AbstractWidgetController> ProvideTemplate() override { return nullptr; }
  Ref<SceneObject> BannerTemplate() const override { return nullptr; }
  bool HasActiveAndVisibleTournament() const override { return false; }
  void OnLevelCompleted(int /*score*/) override {}
  bool OpenTournamentsFromDeepLink(const std::string& /*deepLinkUrl*/) override { return false; }
  bool IsWidgetAvailableForGameType(GameMode /*gameMode*/) const override { return false; }
  void ShowPendingPopUp() override {}
};

class TournamentsFacade : public ITournamentsFacade, public Tracked {
 public:
  TournamentsFacade(Ref<TournamentsFeatureConfig> featureConfig,
                    std::shared_ptr<TournamentsController> controller,
                    std::shared_ptr<TournamentsAppStateSender> appStateSender)
      : _featureConfig(std::move(featureConfig)),
        _controller(std::move(controller)),
        _appStateSender(std::move(appStateSender)) {}

  Ref<AbstractWidgetController> ProvideTemplate() override;
  Ref<SceneObject> BannerTemplate() const override;
  bool HasActiveAndVisibleTournament() const override;
  void OnLevelCompleted(int score) override;
  // An opened link is reported as "tournaments_deeplink_opened".
  bool OpenTournamentsFromDeepLink(const std::string& deepLinkUrl) override;
  // Every mode but the tutorial.
  bool IsWidgetAvailableForGameType(GameMode gameMode) const override;
  void ShowPendingPopUp() override;

 private:
  Ref<TournamentsFeatureConfig> _featureConfig;
  std::shared_ptr<TournamentsController> _controller;
  std::shared_ptr<TournamentsAppStateSender> _appStateSender;
};

}  // namespace plumbay
