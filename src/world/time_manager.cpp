/*
 * Writes the calendar out in Chinese and keeps the schedule of delayed events and free texts. Each
 * scheduled entry counts down in time_event_list; for a free text, the words and author wait in
 * time_temp_library under the same id. add_time_event fills both lists and run_time_event empties
 * both, so the id is what ties them together.
 */
#include "world/time_manager.hpp"

#include <algorithm>
#include <array>

#include "core/num_tool.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

const auto text_id = [](const auto& entry) { return std::get<0>(entry); };

}  // namespace

std::string time_manager::get_dynast_year_string() const {
    // The first year of an era is written 元 instead of a number.
    const std::string year = dynast_timer == 1 ? "元" : num_tool::NumberToChineseByRecursion(dynast_timer);
    return dynasty_name(now_dynast) + year + "年";
}

std::string time_manager::get_date_string() const { return get_dynast_year_string() + get_month_name(now_month); }

std::string time_manager::get_month_name(int s) {
    static constexpr std::array names{"正月", "二月", "三月", "四月", "五月", "六月",
                                      "七月", "八月", "九月", "十月", "冬月", "腊月"};
    // A month outside 1 to 12, such as 0 or 13, reads as 正月.
    return names.at(s >= 1 && s <= 12 ? s - 1 : 0);
}

std::string time_manager::get_season_name(season s) {
    switch (s) {
        case season::summer: return "夏";
        case season::autumn: return "秋";
        case season::winter: return "冬";
        default: return "春";
    }
}

void time_manager::add_time_event(bool is_temp, int time, int id, const std::string& event_info,
                                  const std::string& author) {
    // The id given for a free text is only a proposal. It is rerolled while it equals the reserved
    // free_text or is already taken, so no two waiting texts share one.
    if (is_temp) {
        while (id == event_manager::free_text || contains_time_temp_library(id)) id = rng::range(-100000, 100000);
        time_temp_library.emplace_back(id, event_info, author);
    }
    time_event_list.emplace_back(is_temp, id, time);
}

void time_manager::run_time_event() {
    // What is due is collected first and run after the loop, so events and texts are handled only
    // once the list is settled.
    std::vector<std::pair<bool, int>> due;
    // Going backwards keeps an erase from shifting entries not yet visited. Entries due together
    // therefore run with the last added first.
    for (int i = count_of(time_event_list) - 1; i >= 0; --i) {
        auto& [is_temp, id, months] = time_event_list.at(i);
        // A time of 3 falls due on the third call; 1, 0 or less on the next.
        if (--months > 0) continue;
        due.emplace_back(is_temp, id);
        time_event_list.erase(time_event_list.begin() + i);
    }
    for (const auto& [is_temp, id] : due) {
        if (is_temp) {
            // Copied out before the removal, which destroys the stored text.
            const auto [info, author] = find_time_temp_library(id);
            remove_time_temp_library(id);
            tell_later(info, author);
        } else {
            game().em->add_event(id);
        }
    }
}

void time_manager::remove_time_event(int id) {
    const auto found = std::ranges::find(time_event_list, id, [](const auto& entry) { return std::get<1>(entry); });
    if (found != time_event_list.end()) time_event_list.erase(found);
}

bool time_manager::contains_time_temp_library(int id) const {
    return std::ranges::find(time_temp_library, id, text_id) != time_temp_library.end();
}

std::pair<std::string, std::string> time_manager::find_time_temp_library(int id) const {
    const auto found = std::ranges::find(time_temp_library, id, text_id);
    if (found == time_temp_library.end()) return {};
    return {std::get<1>(*found), std::get<2>(*found)};
}

void time_manager::remove_time_temp_library(int id) {
    const auto found = std::ranges::find(time_temp_library, id, text_id);
    if (found != time_temp_library.end()) time_temp_library.erase(found);
}

}  // namespace qingya
