/*
 * Computes CRCs by running bytes through zlib, a file chunk by chunk, and compares them with an
 * expected value. The async forms run the same code on a worker and hand back a future.
 */
#include "modules/core/checksums/crc.h"

#include <zlib.h>

#include "engine/base/threads.h"
#include "modules/core/checksums/file_chunks.h"

namespace plumbay {
namespace {

uint32_t Continue(uint32_t crc, ByteSpan data) {
  // crc32_z carries on from an earlier result, so chunks fed in order, starting from 0, give the
  // CRC of the whole.
  return static_cast<uint32_t>(crc32_z(crc, data.data(), data.size()));
}

uint32_t CrcOfFile(const std::filesystem::path& path, const std::stop_token& cancellation) {
  uint32_t crc = 0;
  ForEachChunk(path, [&](ByteSpan chunk) {
    // Looked at before each chunk. A request that comes after the last one changes nothing, and
    // the CRC is returned.
    if (cancellation.stop_requested()) {
      throw std::system_error(std::make_error_code(std::errc::operation_canceled));
    }
    crc = Continue(crc, chunk);
  });
  return crc;
}

template <class Work>
auto OnWorker(Work work) {
  // A packaged_task cannot be copied; sharing it keeps the lambda copyable and the task alive
  // until it has run. Whatever the work throws ends up in the future.
  const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
  auto result = task->get_future();
  Workers::Run([task] { (*task)(); });
  return result;
}

}  // namespace

uint32_t CrcCalculator::GetCrc(ByteSpan data) { return Continue(0, data); }

uint32_t CrcCalculator::GetCrc(const std::filesystem::path& filePath) { return CrcOfFile(filePath, {}); }

std::future<uint32_t> CrcCalculator::GetCrcAsync(std::filesystem::path filePath,
                                                 std::stop_token cancellation) {
  return OnWorker(
      [path = std::move(filePath), stop = std::move(cancellation)] { return CrcOfFile(path, stop); });
}

bool CrcValidator::IsFileValid(const std::filesystem::path& filePath, uint32_t validCrc) {
  return CrcCalculator::GetCrc(filePath) == validCrc;
}

std::future<bool> CrcValidator::IsFileValidAsync(std::filesystem::path filePath, uint32_t validCrc) {
  return OnWorker([path = std::move(filePath), validCrc] { return IsFileValid(path, validCrc); });
}

}  // namespace plumbay
