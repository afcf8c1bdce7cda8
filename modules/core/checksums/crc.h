// The standard CRC-32, by which downloaded and shipped files are checked. Safe on any thread. A file that
// cannot be read throws std::filesystem::filesystem_error, from the future where there is one.
#pragma once

#include <cstdint>
#include <future>
#include <stop_token>

#include "engine/base/files.h"

namespace plumbay {

namespace CrcCalculator {

uint32_t GetCrc(ByteSpan data);
uint32_t GetCrc(const std::filesystem::path& filePath);
// On a worker. A stop request ends it with std::errc::operation_canceled.
std::future<uint32_t> GetCrcAsync(std::filesystem::path filePath, std::stop_token cancellation = {});

}  // namespace CrcCalculator

namespace CrcValidator {

bool IsFileValid(const std::filesystem::path& filePath, uint32_t validCrc);
std::future<bool> IsFileValidAsync(std::filesystem::path filePath, uint32_t validCrc);

}  // namespace CrcValidator

}  // namespace plumbay
