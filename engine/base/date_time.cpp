/*
 * Turns tick counts into calendar fields and back by std::chrono day arithmetic, and keeps the
 * clock that the zone conversions consult. Calendar fields enter through TryCreate and tick
 * arithmetic through AddTicks; both end in the constructor that checks the range. Conversions
 * between zones clamp to that range instead of throwing. The clock functions share one ClockState
 * under its mutex, which a thread cannot lock twice, so code holding it must not call a function
 * that locks it.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

#include "engine/base/global.h"

namespace plumbay {
namespace {

namespace chrono = std::chrono;

constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
constexpr int MaxYear = 9999;

// NaN becomes a zero span, and the clamp also catches infinities. Both parts from modf carry the
// sign of the count, so they add up for negative lengths too: 1.5 seconds is 1 * 10'000'000 +
// 5'000'000 ticks, and -1.5 is the same negated.
TimeSpan Scaled(double count, int64_t ticksPerUnit) {
  constexpr double Longest = 9.2e18;
  if (std::isnan(count)) return {};
  const double limit = Longest / static_cast<double>(ticksPerUnit);
  // Whole units are multiplied as integers: a double cannot hold decades to the tick.
  double whole = 0;
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                  std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

// Division rounds toward zero, which finds the right day only because a DateTime never holds
// negative ticks.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("Not a valid date and time"); }

struct ClockState {
  std::mutex Mutex;
  std::optional<DateTime> VirtualNow;
  double VirtualSeconds = 0;
  std::optional<TimeSpan> Offset;
};

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Scaled(milliseconds, TicksPerMillisecond); }

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const auto created = TryCreate(year, month, day, hour, minute, second, kind);
  if (!created) ThrowOutOfRange();
  *this = *created;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The month is tested before DaysInMonth is called, because that throws for a month outside 1 to
  // 12, while bad input here must give an empty result.
  if (!within(year, 1, MaxYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  return DateTime(UnixEpochTicks + days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks(),
                  kind);
}

DateTime DateTime::UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

bool DateTime::IsLeapYear(int year) { return chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) ThrowOutOfRange();
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The calendar begins on a Monday.
DayOfWeek DateTime::Weekday() const {
  return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Keeps the sum within int64_t, so that the constructor has a true value to check. A large
  // negative count needs no such test, since _ticks is never below zero.
  if (ticks > MaxTicks) ThrowOutOfRange();
  return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from year 0, so January of year 1 is 12. 31 January 2024 plus one month is
  // 24'289, which splits into year 2024 and remainder 1, February, and the day drops from 31 to
  // 29.
  const int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
  if (months < 12 || months / 12 > MaxYear) ThrowOutOfRange();
  const int year = static_cast<int>(months / 12);
  const int month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

// Clamping first keeps the product within int. A shift of 9999 years leaves the valid range from
// any date, so AddMonths still throws.
DateTime DateTime::AddYears(int count) const { return AddMonths(std::clamp(count, -MaxYear, MaxYear) * 12); }

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return Clamped(_ticks + Clock::UtcOffset(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
  const DateTime guess = Clamped(_ticks - Clock::UtcOffset(*this).Ticks(), DateTimeKind::Utc);
  // In a zone that moves from +1 to +2 hours at 01:00 universal time, local 01:30 that day first
  // reads +2 and guesses 23:30 of the day before; the offset there is +1, which gives 00:30.
  return Clamped(_ticks - Clock::UtcOffset(guess).Ticks(), DateTimeKind::Utc);
}

namespace {

constexpr int KindShift = 62;
constexpr uint64_t BinaryTicksMask = (uint64_t{1} << KindShift) - 1;
constexpr auto LocalKindBits = static_cast<uint64_t>(DateTimeKind::Local);

}  // namespace

// The subtraction is unsigned, so wrapping is well defined. Local 00:30 on the first day, one hour
// east, is -18'000'000'000 universal ticks and is stored as 2^62 less 18'000'000'000.
int64_t DateTime::ToBinary() const {
  auto ticks = static_cast<uint64_t>(_ticks);
  if (_kind == DateTimeKind::Local) {
    // Not clamped: a local time near year 1 east of Greenwich is universal before it, and wraps.
    ticks -= static_cast<uint64_t>(Clock::UtcOffset(ToUniversalTime()).Ticks());
  }
  return static_cast<int64_t>((ticks & BinaryTicksMask) | static_cast<uint64_t>(_kind) << KindShift);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  // The top bit alone marks a local time; a kind of 3 is never written.
  const uint64_t kind = bits >> KindShift;
  auto ticks = static_cast<int64_t>(bits & BinaryTicksMask);
  if (kind >= LocalKindBits) {
    // Ticks this far above the last day are a universal time before year 1 that wrapped.
    constexpr int64_t WrapStart = MaxTicks + TimeSpan::TicksPerDay;
    // Ticks up to a day past MaxTicks are left alone: they belong to late local times west of
    // Greenwich in year 9999, and the negative offset added below brings them back into range.
    if (ticks > WrapStart) ticks -= static_cast<int64_t>(BinaryTicksMask) + 1;
    const DateTime utc(std::clamp<int64_t>(ticks, 0, MaxTicks), DateTimeKind::Utc);
    ticks += Clock::UtcOffset(utc).Ticks();
  }
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, kind >= LocalKindBits ? DateTimeKind::Local : static_cast<DateTimeKind>(kind));
}

int64_t DateTime::ToUnixSeconds() const {
  // Both terms are divided before subtracting, while they are not negative, so the result rounds
  // down before 1970 as well: half a second before the epoch gives -1, not 0.
  return ToUniversalTime()._ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return ToUniversalTime()._ticks / TimeSpan::TicksPerMillisecond -
         UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

DateTime Clock::UtcNow() {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  if (state.VirtualNow) return *state.VirtualNow;
  using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch().AddTicks(sinceEpoch.count());
}

double Clock::SteadySeconds() {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  if (state.VirtualNow) return state.VirtualSeconds;
  return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::SetVirtual(DateTime utc) {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  state.VirtualNow = utc.WithKind(DateTimeKind::Utc);
}

bool Clock::IsVirtual() {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  return state.VirtualNow.has_value();
}

void Clock::Advance(double seconds) {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  if (!state.VirtualNow) return;
  // The date moves first: if it would leave the valid range this throws, and VirtualSeconds stays
  // in step with the unchanged date.
  state.VirtualNow = state.VirtualNow->AddSeconds(seconds);
  state.VirtualSeconds += seconds;
}

// Reads the ticks as universal whatever the kind, which the first guess in ToUniversalTime relies
// on. An offset that was set holds for every moment, with no daylight-saving change.
TimeSpan Clock::UtcOffset(DateTime utc) {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  if (state.Offset) return *state.Offset;
  const std::time_t seconds = (utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

void Clock::SetUtcOffset(TimeSpan offset) {
  auto& state = Global<ClockState>();
  const std::lock_guard lock(state.Mutex);
  state.Offset = offset;
}

}  // namespace plumbay
