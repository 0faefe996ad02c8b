#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/enums.hpp"
#include "platform/record.hpp"

namespace qingya {

// The calendar, and the driver of everything that happens by itself as time passes.
struct time_manager {
    // Years since the game began.
    int now_year = 0;
    int now_month = 1;
    season now_season = season::spring;
    // The era, and the year within it, counted from 1.
    int now_dynast = 0;
    int dynast_timer = 25;
    // (is a free text, event or text id, months left)
    std::vector<std::tuple<bool, int, int>> time_event_list;
    // (text id, text, author)
    std::vector<std::tuple<int, std::string, std::string>> time_temp_library;
    // The years between the amnesties still to come, and the years since the last one.
    std::vector<int> shemian_pool;
    int shemian_timer = 0;
    // The monthly chance that bounty hunters come, and what every month without them has added to it.
    float base_tongji_pro = 0.2f;
    float temp_tongji_pro = 0.f;

    QINGYA_FIELDS(time_manager, now_year, now_month, now_season, now_dynast, dynast_timer, time_event_list,
                  time_temp_library, shemian_pool, shemian_timer, base_tongji_pro, temp_tongji_pro)

    // Passes a month and refills the action points; goes on passing months while they are still overdrawn.
    void run_time();
    void process_month();
    void process_year();
    void process_season();
    void player_reward_process();

    void dynast_process();
    void shemian_process();
    void world_process();

    // Schedules event `id`, or with `is_temp` a free text, for the `time`-th month from now.
    void add_time_event(bool is_temp, int time, int id, const std::string& event_info = "",
                        const std::string& author = "");
    void run_time_event();
    void remove_time_event(int id);
    bool contains_time_temp_library(int id) const;
    // (text, author)
    std::pair<std::string, std::string> find_time_temp_library(int id) const;
    void remove_time_temp_library(int id);

    static std::string dynasty_name(int era);
    // "初元二十五年"
    std::string get_dynast_year_string() const;
    // "初元二十五年正月"
    std::string get_date_string() const;
    static std::string get_month_name(int s);
    static std::string get_season_name(season s);
};

}  // namespace qingya
