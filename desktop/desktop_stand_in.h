// Answers in place of the phone's plugins, honestly: no advert, no consent, nothing collected. Help and
// privacy are pages that ship with the game, and crash reports go to a log in the data folder.
#pragma once

#include <fstream>

#include "desktop/installation.h"
#include "desktop/options.h"
#include "modules/wrappers/stand_in/native_stand_in.h"

namespace plumbay {

// The shipped configuration with the values of that file, if one is named, over it. Throws StartError.
std::string ReadConfiguration(const std::filesystem::path& overrides);

class DesktopStandIn : public NativeStandIn {
 public:
  // Begins a session in the data folder. Throws StartError.
  explicit DesktopStandIn(const Options& options);

  // Writes the session's record to the data folder, from a worker. Until the window is open, nothing starts a
  // thread.
  void KeepSession() const;

  void MoveTaskToBack() override { BackgroundRequested(); }
  void RaiseUncaught(const NativeThrowable& throwable) override;
  // The link that the app is opened with, kept until the game says it has been offered.
  void AnswerDeeplink(const std::string& link);

  Event<> BackgroundRequested;

 private:
  void AnswerIdentity();
  void AnswerWithPages();
  void RecordEventsIn(const std::filesystem::path& file);
  void WriteCrashLog(const NativeThrowable& throwable);

  std::filesystem::path _dataFolder;
  InstallationRecord _installationRecord;
  Installation _installation;
  std::mutex _filesMutex;
  std::ofstream _events;
};

}  // namespace plumbay
