// Passes the exceptions that reach the log on to the native crash module, as non-fatal reports. One that
// repeats, perhaps every frame, is reported a last time marked as spam, and then dropped for the rest of the
// run.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace plumbay {

class IMirelExceptionLogger {
 public:
  virtual ~IMirelExceptionLogger() = default;
  virtual void LogException(std::string_view message, std::string_view stackTrace) = 0;
};

// Only the first one of a run counts, and it listens until the run ends.
class MirelCrashReporter : public Behaviour {
 public:
  static void Describe(TypeBuilder<MirelCrashReporter>& type);

  MirelCrashReporter() = default;
  MirelCrashReporter(int spamCount, bool errorAsNonFatal)
      : _spamCount(spamCount), _errorAsNonFatal(errorAsNonFatal) {}

  // Reports whose stack traces begin alike count as repeats. Any thread may call.
  static void LogException(std::string_view message, std::string_view stackTrace);

 protected:
  void OnCreated() override;

 private:
  int _spamCount = 2;
  bool _errorAsNonFatal = false;
};

}  // namespace plumbay
