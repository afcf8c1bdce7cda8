/*
 * Ties the asset's "backupsToKeep" field to its member; the range is checked in LocalStorage.
 */
#include "modules/local_data_storage/local_storage_config.h"

#include "engine/base/type_table.h"

namespace plumbay {

void LocalStorageConfig::Describe(TypeBuilder<LocalStorageConfig>& type) {
  type.Base<Asset>().Field("backupsToKeep", &LocalStorageConfig::_backupsToKeep);
}

}  // namespace plumbay
