// How the rest of the game reaches the daily challenge. Until the plug-in has been initialised, and for good
// without its configuration, the facade is a dummy that has nothing and opens nothing.
#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"

namespace plumbay {

class DailyChallengeAppStateSender;
class DailyChallengeBannerController;
class DailyChallengeController;
class DailyChallengeFeatureConfig;

class IDailyChallengeFacade {
 public:
  virtual ~IDailyChallengeFacade() = default;

  // The banner that the game's menu places; none without the feature.
  virtual Ref<DailyChallengeBannerController> DcBannerTemplate() const = 0;
  virtual std::shared_ptr<plumbay::DailyChallengeController> DailyChallengeController() const = 0;
  virtual std::shared_ptr<plumbay::DailyChallengeAppStateSender> DailyChallengeAppStateSender() const = 0;
  // On the month last chosen in the calendar, which is forgotten first.
  virtual void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement) = 0;
  // On the month of that date.
  virtual void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement, DateTime date) = 0;
};

class DailyChallengeFacade : public IDailyChallengeFacade {
 public:
  DailyChallengeFacade(Ref<DailyChallengeFeatureConfig> config,
                       std::shared_ptr<plumbay::DailyChallengeController> controller,
                       std::shared_ptr<plumbay::DailyChallengeAppStateSender> sender)
      : _config(std::move(config)), _controller(std::move(controller)), _sender(std::move(sender)) {}

  Ref<DailyChallengeBannerController> DcBannerTemplate() const override;

  std::shared_ptr<plumbay::DailyChallengeController> DailyChallengeController() const override {
    return _controller;
  }
  std::shared_ptr<plumbay::DailyChallengeAppStateSender> DailyChallengeAppStateSender() const override {
    return _sender;
  }
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement) override;
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement, DateTime date) override;

 private:
  Ref<DailyChallengeFeatureConfig> _config;
  std::shared_ptr<plumbay::DailyChallengeController> _controller;
  std::shared_ptr<plumbay::DailyChallengeAppStateSender> _sender;
};

class DummyDailyChallengeFacade : public IDailyChallengeFacade {
 public:
  Ref<DailyChallengeBannerController> DcBannerTemplate() const override { return nullptr; }
  std::shared_ptr<plumbay::DailyChallengeController> DailyChallengeController() const override { return {}; }
  std::shared_ptr<plumbay::DailyChallengeAppStateSender> DailyChallengeAppStateSender() const override {
    return {};
  }
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement /*placement*/) override {}
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement /*placement*/,
                    DateTime /*date*/) override {}
};

}  // namespace plumbay
