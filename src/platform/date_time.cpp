/*
 * Writes the current moment as local time with seven decimals and the offset from UTC, and cuts
 * such text down to its first 19 characters for display.
 */
#include "platform/date_time.hpp"

#include <fmt/chrono.h>

#include <cstdlib>
#include <ctime>

#include "platform/text.hpp"

namespace qingya::date_time {

std::string now() {
    std::timespec clock{};
    std::timespec_get(&clock, TIME_UTC);
    const std::tm local = fmt::localtime(clock.tv_sec);
    // The sign is printed separately: -12600 seconds become 210 minutes, written as -03:30.
    const long offset_minutes = std::labs(local.tm_gmtoff) / 60;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}{}{:02}:{:02}", local, clock.tv_nsec / 100,
                       local.tm_gmtoff < 0 ? '-' : '+', offset_minutes / 60, offset_minutes % 60);
}

std::string display(const std::string& moment) {
    constexpr std::size_t up_to_seconds = 19;
    return text::replace_all(text::replace_all(moment.substr(0, up_to_seconds), "-", "/"), "T", " ");
}

}  // namespace qingya::date_time
