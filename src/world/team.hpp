#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"
#include "world/society.hpp"

namespace qingya {

// A sect: the sword sect, the demon-hunting office or the talisman sect.
struct team : society {
    team_type type = team_type::none;
    ordered_map<team_type, int> team_relation;

    QINGYA_FIELDS(team, name, this_money, type, world_effect, member_rank, member_gongxian, member_gongji,
                  team_relation, character_heart_value, near_list, now_task_list)

    // Null while the player belongs to no sect.
    static ref<team> player_team();

    void add_member(int id, int gongji = 0, int gongxian = 0, int rank = 0);
    void remove_member(int id);
    // These three do nothing for somebody who is not a member.
    void change_member_rank(int id, int rank);
    void change_member_gongji(int id, int gongji);
    // Also earns half as much merit.
    void change_member_gongxian(int id, int gongxian);
    std::string get_member_rank_name(int id) const;

    void change_team_relation(team_type other, int value);
    int get_place() const;
    // The realm track that the sect teaches.
    pr_type get_track() const;
    // The player's realm on that track; 0 without it.
    int player_track_rank() const;
    std::vector<int> task_pool() const;
    // True for the sword sect once the demon has destroyed it, unless the player who killed him there now leads it.
    bool has_fallen() const;

    // Rebuilds the player's sect actions and shop from the player's rank and realm.
    void set_ac_list_shop();
    void update_task();

    void month_run();
    void jianyi_month_activaty();
    void yaocang_month_activaty();
    // Every few months, sends members after a player who is the sect's sworn enemy.
    void zhuisha_sidi();
};

namespace team_tool {
// Founds the three sects of a new game.
void team_start();
}  // namespace team_tool

}  // namespace qingya
