// The one date-time type: ticks of 100 ns since the start of year 1, with a kind. Saves store the ticks, so
// the unit is part of their format. Comparing and subtracting ignore the kind.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumbay {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // Rounded to the nearest tick; a length that does not fit becomes the longest that does.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return _ticks; }

  // The components, each with the sign of the whole.
  int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

  // [-][d.]hh:mm:ss[.fffffff]
  std::string ToString() const;

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return TimeSpan(-_ticks); }
  TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Constructors and arithmetic throw std::out_of_range outside the years 1 to 9999.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch();  // Of kind Utc, like the result of the next.
  static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  int DayOfYear() const;
  DayOfWeek Weekday() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const;

  // The same ticks, relabelled.
  DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
  // An unspecified time is taken to be of the other kind. Results are clamped to the valid range.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // The 64-bit form that stored records keep: ticks in the low 62 bits and the kind in the top two. A local
  // time keeps the ticks of its universal time, wrapped into 62 bits, and reads back in the zone of the
  // reader's moment. Reading gives nothing when the ticks lie outside the years 1 to 9999.
  int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(int64_t binary);
  // Of the universal time, rounded down.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  // Pattern letters: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f to fffffff, tt. Anything
  // else, what is in single quotes and what follows a backslash stands for itself. Names are English.
  std::string ToString(std::string_view pattern = GeneralPattern) const;
  // Only the numeric pattern letters can be read. The kind is unspecified.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
  // Month/day/year or ISO 8601, with or without a time. With a "Z" or an offset the result is universal.
  static std::optional<DateTime> Parse(std::string_view text);

  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

// The system's clock, or a virtual one in tests and scripted runs. Any thread may read it.
namespace Clock {

DateTime Now();
DateTime UtcNow();
inline DateTime Today() { return Now().Date(); }
// For measuring: seconds from an arbitrary start, which setting the date does not disturb.
double SteadySeconds();

// Switches to the virtual clock, or sets its date.
void SetVirtual(DateTime utc);
bool IsVirtual();
// Moves the virtual clock; does nothing to the real one.
void Advance(double seconds);

// Local time minus universal time at that moment: the system's zone unless one was set.
TimeSpan UtcOffset(DateTime utc);
void SetUtcOffset(TimeSpan offset);

}  // namespace Clock

// A server's clock as the device sees it: the device's clock moved by the difference found when the server
// last told its time. Each server has one; the difference outlasts the connection that brought it.
class ServerClock {
 public:
  // The server's time, as of now.
  void Adopt(DateTime serverTime) { _offset = serverTime.ToUniversalTime() - Clock::UtcNow(); }
  // Server minus device.
  TimeSpan Offset() const { return _offset; }
  void SetOffset(TimeSpan offset) { _offset = offset; }

  DateTime UtcNow() const { return Clock::UtcNow() + _offset; }
  DateTime Now() const { return UtcNow().ToLocalTime(); }
  // A time of the device's clock, as the server's clock had it.
  DateTime ToServerTime(DateTime deviceTime) const { return deviceTime + _offset; }

 private:
  TimeSpan _offset;
};

}  // namespace plumbay
