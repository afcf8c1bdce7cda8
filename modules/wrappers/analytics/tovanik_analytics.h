// Builds one analytics event: a name and a flat JSON object, written straight into one text as parameters are
// added. Any thread may send.
//
//   TovanikAnalytics::Create("g_game_finish").AddParam("result", "win").AddParam("score", 120).Send();
#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_names.h"

namespace plumbay {

enum class HandledExceptionReason {
  no_data,
  invalid_value,
  parse_error,
  no_file,
  read_exception,
  write_exception,
  download_error,
};
constexpr auto NamesOf(HandledExceptionReason) {
  return NamesInOrder<HandledExceptionReason>("no_data", "invalid_value", "parse_error", "no_file",
                                              "read_exception", "write_exception", "download_error");
}

class TovanikAnalytics {
 public:
  using OptionalText = std::optional<std::string_view>;

  static TovanikAnalytics Create(std::string_view eventId) { return TovanikAnalytics(eventId); }

  template <NamedEnum Enum>
  static TovanikAnalytics Create(Enum eventId) {
    return Create(NameOf(eventId));
  }

  // Sends "game_handled_exception": a fault that its module has recovered from.
  static void HandledException(std::string_view module, std::string_view source, std::string_view reason,
                               OptionalText version, OptionalText object, OptionalText message);
  static void HandledException(std::string_view module, std::string_view source,
                               HandledExceptionReason reason, OptionalText version, OptionalText object,
                               OptionalText message);
  // The same in the name of the native services.
  static void WrappersException(std::string_view source, HandledExceptionReason reason, OptionalText object,
                                OptionalText message);

  // Drops backspaces, tabs, line ends, quotes and backslashes.
  static std::string RemoveInvalidJsonFieldSymbols(std::string_view text);
  static bool IsSpecialChar(char character);

  // Keys are written as they are; texts are escaped.
  TovanikAnalytics& AddParam(std::string_view key, std::string_view value);

  template <class Number>
    requires std::is_arithmetic_v<Number>
  TovanikAnalytics& AddParam(std::string_view key, Number value) {
    AppendKey(key);
    _parameters += fmt::to_string(value);
    return *this;
  }

  template <NamedEnum Enum>
  TovanikAnalytics& AddParam(std::string_view key, Enum value) {
    return AddParam(key, NameOf(value));
  }

  TovanikAnalytics& AddParamIfNotNull(std::string_view key, OptionalText value);
  TovanikAnalytics& AddParamWithValidation(std::string_view key, std::string_view value);

  // With consent parameters the consent module supplies them, in place of those added here.
  void Send(bool withConsentParams = false) const;

  // Told only once kept. While one lives, the events sent on any thread wait. When it ends it runs `keep`,
  // which starts the writes that put what those events tell of on disk, without waiting for them, and hands
  // each a copy of `ended`; its hold lasts until every copy has run or gone, on whatever thread, whether the
  // write failed or not. Once no hold is left the events go out in the order sent, through the main thread's
  // queue when the last write ended on a worker. So a process ended meanwhile leaves no event of a change
  // that it did not keep, and the main thread never waits for the disk, but at quit, for the writes still
  // under way before it sends what they held. Made and ended on the main thread.
  //
  // What a process ended between the write and the telling does with the events depends on `untold`. By
  // default they are lost with it. With `Untold::ToldAtNextStart` those sent while it lives are noted in the
  // preferences as it ends, just before `keep` starts the writes, so that the note lands in the write of the
  // change that they tell of when that change is kept in the preferences too. Each is dropped from the note
  // as it is told, and the preferences go to the disk again at once; TellUntold tells what a run left noted.
  // So such an event is told once, unless the process ends after telling it and before the note's drop is on
  // disk: then it is told again at the next start.
  class KeptFirst {
   public:
    enum class Untold { Lost, ToldAtNextStart };

    explicit KeptFirst(std::function<void(const std::function<void()>& ended)> keep,
                       Untold untold = Untold::Lost);
    ~KeptFirst();
    KeptFirst(const KeptFirst&) = delete;
    KeptFirst& operator=(const KeptFirst&) = delete;

    // Runs `then` on the main thread once no hold is left, in its place among the events sent meanwhile; at
    // once when none is. For what may not leave the device before the change that it tells of is kept, as
    // the events are held. Called on the main thread.
    static void WhenKept(std::function<void()> then);

   private:
    std::function<void(const std::function<void()>&)> _keep;
    Untold _untold;
  };

  // Tells, in their order, the events that an earlier run noted to be told at the next start and did not
  // tell. Once at the start, when the preferences have been read.
  static void TellUntold();

 private:
  explicit TovanikAnalytics(std::string_view eventId) : _eventId(eventId) {}

  void AppendKey(std::string_view key);

  std::string _eventId;
  std::string _parameters;  // Without the braces.
};

}  // namespace plumbay
