// Small values of the native services, kept by key in two slot files. A write goes to the older slot, so one
// that is cut short never destroys the last good value. Failures are reported as analytics events.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/files.h"

namespace plumbay::WrapperSaveHelper {

// An empty value deletes the key.
void Save(std::string_view key, ByteSpan value);
void Save(std::string_view key, DateTime value);
void Delete(std::string_view key);

// A key that was never written reads as no bytes, or as the zero date. Nothing means that it was written but
// cannot be read.
std::optional<Bytes> TryToRead(std::string_view key);
std::optional<DateTime> TryToReadDateTime(std::string_view key);

std::filesystem::path GetDirectory(std::string_view key);

}  // namespace plumbay::WrapperSaveHelper
