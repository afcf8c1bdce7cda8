// What the rating prompt needs of the platform.
#pragma once

#include <memory>

#include "engine/base/date_time.h"

namespace plumbay {

class IMirelUtils;

class INativeRateUsProvider {
 public:
  virtual ~INativeRateUsProvider() = default;

  // How long ago; zero when none is known. ANR: the system found the app not responding.
  virtual TimeSpan GetLastAnrDateTime() const = 0;
  virtual TimeSpan GetLastCrashDateTime() const = 0;
  virtual void ShowRateDialog(int delayMilliseconds) = 0;
  virtual bool OpenAppInPlayStore() = 0;
};

// Knows the device's history, but has no dialog and only pretends to open the store.
class NativeRateUsProviderMock : public INativeRateUsProvider {
 public:
  explicit NativeRateUsProviderMock(std::shared_ptr<IMirelUtils> utils) : _utils(std::move(utils)) {}

  TimeSpan GetLastAnrDateTime() const override;
  TimeSpan GetLastCrashDateTime() const override;
  void ShowRateDialog(int /*delayMilliseconds*/) override {}
  bool OpenAppInPlayStore() override { return true; }

 private:
  std::shared_ptr<IMirelUtils> _utils;
};

class NativeRateUsProviderIos : public NativeRateUsProviderMock {
 public:
  using NativeRateUsProviderMock::NativeRateUsProviderMock;

  bool OpenAppInPlayStore() override;
};

class NativeRateUsProviderAndroid : public NativeRateUsProviderMock {
 public:
  using NativeRateUsProviderMock::NativeRateUsProviderMock;

  void ShowRateDialog(int delayMilliseconds) override;
  bool OpenAppInPlayStore() override;
};

}  // namespace plumbay
