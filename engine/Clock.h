#pragma once
// The time of day and the date, as the rules read them.

#include <string>

namespace zax {

/// A local date and time of day.
struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// The current local date and time.
  virtual LocalTime now() const = 0;
};

/// The system's local time.
class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
};

/// The time as hh:mm:ss on the 24-hour clock.
std::string timeText(const LocalTime& time);
/// The date as mm-dd-yyyy.
std::string dateText(const LocalTime& time);

}  // namespace zax
