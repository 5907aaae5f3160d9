#pragma once

#include <cstdint>
#include <string_view>

#include "core/time/Dates.h"

namespace tuskwatch {

/// The login calendar: how this start of the game relates to the one before. Weeks begin on Sunday.
/// The flags are never recomputed, so in a run that lasts past midnight the countdowns turn negative.
class GameTime {
public:
    static constexpr std::string_view Key = "gameTime";

    double loginRealTime = 0;  ///< `Time::RealNow` at the load
    bool isFirstLoginInWeek = false;
    bool isFirstSessionInDay = false;
    bool isFirstSessionAllTime = false;
    bool isNewMonth = false;
    bool isNextDayAfterFirstOpen = false;
    DateTime lastLoginTime;
    DateTime loginTime;

    void Init(DateTime time);
    void Load();
    void Save() const;

    /// Wall-clock seconds since 1970, which follow real time from the login on.
    int64_t CurrentTime() const;
    DateTime NextDay() const;
    int64_t TimeToNextDay() const;
    int64_t TimeToNextWeek() const;
    int64_t TimeToNextMonth() const;

private:
    int64_t SecondsUntil(DateTime moment) const;
};

namespace TimeUtils {

/// The calendar of this run, loaded on first use.
tuskwatch::GameTime& GameTime();

}  // namespace TimeUtils

}  // namespace tuskwatch
