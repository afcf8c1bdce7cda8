/*
 * Enters LocalStorageConfig in the engine's type table, so the asset's description can be found.
 */
#include "modules/local_data_storage/register_types.h"

#include "engine/base/type_table.h"
#include "modules/local_data_storage/local_storage_config.h"

namespace plumbay {

void RegisterLocalDataStorageTypes() { RegisterTypes<LocalStorageConfig>(); }

}  // namespace plumbay
