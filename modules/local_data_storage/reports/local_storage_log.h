// For debugging: what lies under a data folder.
#pragma once

#include <filesystem>
#include <string>

#include "modules/local_data_storage/reports/reporter.h"

namespace plumbay::local_storage::LocalStorageLog {

// A text for the log: each save with its files from the earliest to the latest, then all other files. Throws
// if the folder cannot be listed.
std::string LogFilesInfo(const std::filesystem::path& dataFolder, IAnalyticEvents& analytic);

}  // namespace plumbay::local_storage::LocalStorageLog
