#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/money.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

/// A faction: the escort agency, the court or the alchemy guild.
struct organization : self_ref<organization> {
    std::string name;
    money this_money;
    organization_type type = organization_type::none;
    int world_effect = 0;
    /// By character id: rank, contribution (spent in the shop) and merit (which earns promotion).
    ordered_map<int, int> member_rank;
    ordered_map<int, int> member_gongxian;
    ordered_map<int, int> member_gongji;
    ordered_map<organization_type, int> organization_relation;
    ordered_map<int, int> character_heart_value{{0, 0}};
    std::vector<std::string> near_list;
    /// The pill orders on offer this month.
    std::vector<ref<task>> now_task_list;

    QINGYA_FIELDS(organization, name, this_money, type, world_effect, member_rank, member_gongxian, member_gongji,
                  organization_relation, character_heart_value, near_list, now_task_list)

    /// Null for `none`, and for the escort agency once it has dissolved.
    static ref<organization> find(organization_type type);
    /// Null while the player belongs to no faction.
    static ref<organization> player_organization();

    void add_member(int id, int gongji = 0, int gongxian = 0, int rank = 0);
    void remove_member(int id);
    void change_member_rank(int id, int rank);
    void change_member_gongji(int id, int gongji);
    void change_member_gongxian(int id, int gongxian);
    std::string get_member_rank_name(int id) const;

    void change_world_effect(int value);
    std::string get_world_effect_name() const;
    void change_heart_value(int id, int value);
    void change_organization_relation(organization_type other, int value);
    int get_place() const;
    std::vector<int> task_pool() const;
    void add_near_list(const std::string& main);

    /// Rebuilds the player's faction actions and shop from the player's rank.
    void set_ac_list_shop();
    void update_task();
    static void process_update_biaoju_task();

    /// The faction's month. The escort agency may dissolve in it, and then leaves the game's list of factions.
    void run();
    void weisheng_month_activaty();
    void dynasty_month_activaty();
    void danchen_month_activaty();
    static std::string get_weisheng_place(int level);
    static std::string get_weisheng_good();
};

namespace organization_tool {
/// Founds the three factions of a new game.
void organization_start();
}  // namespace organization_tool

}  // namespace qingya
