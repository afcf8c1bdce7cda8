// Development logging, which is switched off: VLog::IsLog is false for every tag and VDebug writes nothing.
// Ask before preparing a line. Messages that must reach the console use engine/base/log.h.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"

namespace plumbay {

namespace VDebug {

inline void Log(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}
inline void LogException(const std::exception& /*exception*/) {}
inline void LogD(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogW(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogE(std::string_view /*tag*/, std::string_view /*message*/) {}

}  // namespace VDebug

// The switch of each tag. They last for the run only.
class VLog {
 public:
  struct LogPair {
    std::string Key;
    bool Value = false;
  };

  static constexpr bool IsLog(std::string_view /*tag*/) { return false; }

  static VLog& GetCurrent();
  static void SetLog(std::string_view tag, bool isEnable) { GetCurrent().SetLogEnabled(tag, isEnable); }
  // Takes the snapshot that Serialized gives.
  static void Save();

  void SetLogEnabled(std::string_view tag, bool isEnabled);
  bool IsLogEnabled(std::string_view tag) const;
  const std::vector<LogPair>& Serialized() const { return _serialized; }

  // A module declares its tags as texts, or as the names of an enumeration.
  static void DeclareTags(std::initializer_list<std::string_view> tags);
  template <NamedEnum Enum>
  static void DeclareTags() {
    for (const EnumName<Enum>& entry : NamesOf(Enum{})) DeclareTags({entry.name});
  }
  // Replaces `tags` with every declared tag, once each and sorted.
  static void UpdateLogTags(std::vector<std::string>& tags);

 private:
  std::vector<LogPair> _serialized;
  std::vector<LogPair> _logs;
  std::vector<std::string> _declaredTags;
};

}  // namespace plumbay
