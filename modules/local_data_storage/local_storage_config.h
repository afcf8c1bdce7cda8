#pragma once

#include "engine/assets/asset.h"

namespace plumbay {

namespace LocalStorageConstants {

inline constexpr int MaxBackupsToKeep = 10;
inline constexpr int DefaultBackupsToKeep = 2;

}  // namespace LocalStorageConstants

class LocalStorageConfig : public Asset {
 public:
  explicit LocalStorageConfig(int backupsToKeep = LocalStorageConstants::DefaultBackupsToKeep)
      : _backupsToKeep(backupsToKeep) {}
  static void Describe(TypeBuilder<LocalStorageConfig>& type);

  // Besides the newest file. A value outside 0 to MaxBackupsToKeep is taken as the default.
  int BackupsToKeep() const { return _backupsToKeep; }

 private:
  int _backupsToKeep;
};

}  // namespace plumbay
