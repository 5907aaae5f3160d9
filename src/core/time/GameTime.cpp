/*
 * Compares the login date with the one saved under Key to set the first-login flags, then measures
 * countdowns from the login. Init must run before the other methods, as they rest on loginTime and
 * loginRealTime; TimeUtils::GameTime sees to that when it creates the calendar. Each countdown
 * subtracts CurrentTime from a midnight derived from the login date.
 */
#include "core/time/GameTime.h"

#include "core/storage/LocalStorageUtils.h"
#include "engine/flow/Time.h"

namespace tuskwatch {

using namespace std::chrono;

void GameTime::Init(DateTime time) {
    loginTime = time;
    Load();
}

void GameTime::Load() {
    loginRealTime = Time::RealNow();
    if (!LocalStorageUtils::HasKey(Key)) {
        isFirstSessionAllTime = isFirstSessionInDay = isFirstLoginInWeek = isNewMonth = true;
        isNextDayAfterFirstOpen = false;
        lastLoginTime = loginTime;
        return Save();
    }

    isFirstSessionAllTime = false;
    lastLoginTime = GameUtils::UnixTimeStampToDateTime(LocalStorageUtils::GetLong(Key));
    const local_days today = floor<days>(loginTime);
    const local_days before = floor<days>(lastLoginTime);
    // A clock that was set back counts as the same day.
    isFirstSessionInDay = isNextDayAfterFirstOpen = today > before;
    // Steps back to the Sunday on or before today. On Wednesday 8 January 2025 that is the 5th, so
    // a last login on the 4th sets the flag and one on the 5th does not.
    isFirstLoginInWeek = today - (weekday(today) - Sunday) > before;
    isNewMonth = today - days(static_cast<unsigned>(year_month_day(today).day()) - 1) > before;
    // Returning here leaves the saved date alone, so after a clock is set back the day flags stay
    // false until the date passes the saved one.
    if (!isFirstSessionInDay) return;
    // From here on the field holds today's midnight, no longer the previous login; the flags above
    // had to be worked out first.
    lastLoginTime = today;
    Save();
}

void GameTime::Save() const {
    LocalStorageUtils::SetLong(Key, GameUtils::DateTimeToTimeStamp(lastLoginTime));
}

int64_t GameTime::CurrentTime() const {
    return GameUtils::DateTimeToTimeStamp(loginTime) + static_cast<int64_t>(Time::RealNow() - loginRealTime);
}

DateTime GameTime::NextDay() const {
    return floor<days>(loginTime) + days(1);
}

int64_t GameTime::TimeToNextDay() const {
    return SecondsUntil(NextDay());
}

int64_t GameTime::TimeToNextWeek() const {
    return SecondsUntil(floor<days>(GameUtils::Next(loginTime, Sunday)));
}

int64_t GameTime::TimeToNextMonth() const {
    // Counting from day 1 keeps the sum a valid date in every month, and December rolls over into
    // January of the next year.
    const year_month_day today(floor<days>(loginTime));
    return SecondsUntil(local_days(today.year() / today.month() / 1 + months(1)));
}

int64_t GameTime::SecondsUntil(DateTime moment) const {
    return GameUtils::DateTimeToTimeStamp(moment) - CurrentTime();
}

GameTime& TimeUtils::GameTime() {
    if (auto* loaded = Runtime::Find<tuskwatch::GameTime>()) return *loaded;
    auto& calendar = Runtime::Local<tuskwatch::GameTime>();
    calendar.Init(Time::LocalNow());
    return calendar;
}

}  // namespace tuskwatch
