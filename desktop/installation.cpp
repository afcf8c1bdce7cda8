#include "desktop/installation.h"

#include <fmt/format.h>

#include <random>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/base/type_table.h"

namespace plumbay {
namespace {

// Not from the game's random numbers, which a seed makes the same for everyone.
std::string NewId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

Installation ReadOrCreate(const std::filesystem::path& file) {
  try {
    if (const auto text = ReadTextFile(file)) return FromJsonText<Installation>(*text);
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("{} is damaged and starts afresh: {}", file.string(), error.what()));
  }
  return {NewId(), NewId(), Clock::UtcNow().ToUnixMilliseconds()};
}

}  // namespace

Installation Installation::BeginSession(const std::filesystem::path& file) {
  Installation installation = ReadOrCreate(file);
  if (installation.SessionNumber < std::numeric_limits<int>::max()) ++installation.SessionNumber;
  return installation;
}

void Installation::Keep(const std::filesystem::path& file) const {
  Workers::Run([file, text = ToJsonText(*this)] {
    if (const std::error_code error = ReplaceFile(file, AsBytes(text)))
      Log::Warning(fmt::format("{} cannot be written: {}", file.string(), error.message()));
  });
}

void Installation::Describe(TypeBuilder<Installation>& type) {
  type.Field("userId", &Installation::UserId)
      .Field("appId", &Installation::AppId)
      .Field("installTime", &Installation::InstallTime)
      .Field("sessionNumber", &Installation::SessionNumber);
}

}  // namespace plumbay
