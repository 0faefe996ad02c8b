#pragma once

#include <string>
#include <vector>

#include "core/ac_event.hpp"
#include "core/fwd.hpp"
#include "core/money.hpp"
#include "platform/containers.hpp"
#include "platform/ref.hpp"

namespace qingya {

// What factions and sects have in common: a treasury, a reputation, members and news.
struct society {
    std::string name;
    money this_money;
    int world_effect = 0;
    // By character id: rank, contribution (spent in the shop) and merit (which earns promotion).
    ordered_map<int, int> member_rank;
    ordered_map<int, int> member_gongxian;
    ordered_map<int, int> member_gongji;
    ordered_map<int, int> character_heart_value{{0, 0}};
    // Dated news, oldest first.
    std::vector<std::string> near_list;
    // The tasks on offer to the player this month.
    std::vector<ref<task>> now_task_list;

    bool has_member(int id) const;
    void change_world_effect(int value);
    std::string get_world_effect_name() const;
    void change_heart_value(int id, int value);
    void add_near_list(const std::string& main);

protected:
    // Both answer whether anything changed.
    bool enrol(int id, int gongji, int gongxian, int rank);
    bool strike_off(int id);
    // `titles` is indexed by rank; a rank beyond it bears the lowest title.
    std::string title_of(int id, const std::vector<std::string>& titles) const;
    // Whether the member's merit is above `thresholds[rank]`. Merit promotes nobody beyond that list.
    bool merits_promotion(int id, const std::vector<int>& thresholds) const;
    // After restocking: offers `entrance` if there is anything to buy, and tells of a stock that has grown.
    static void open_shop(int offer_count, int& last_count, std::vector<ac_event>& actions, const ac_event& entrance,
                          const std::string& news);
};

}  // namespace qingya
