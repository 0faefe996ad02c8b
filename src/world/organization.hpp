#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"
#include "world/society.hpp"

namespace qingya {

// A faction: the escort agency, the court or the alchemy guild.
struct organization : society, self_ref<organization> {
    organization_type type = organization_type::none;
    ordered_map<organization_type, int> organization_relation;

    QINGYA_FIELDS(organization, name, this_money, type, world_effect, member_rank, member_gongxian, member_gongji,
                  organization_relation, character_heart_value, near_list, now_task_list)

    // Null for `none`, and for the escort agency once it has dissolved.
    static ref<organization> find(organization_type type);
    // Null while the player belongs to no faction.
    static ref<organization> player_organization();

    void add_member(int id, int gongji = 0, int gongxian = 0, int rank = 0);
    void remove_member(int id);
    // These three do nothing for somebody who is not a member.
    void change_member_rank(int id, int rank);
    void change_member_gongji(int id, int gongji);
    void change_member_gongxian(int id, int gongxian);
    std::string get_member_rank_name(int id) const;

    void change_organization_relation(organization_type other, int value);
    int get_place() const;
    std::vector<int> task_pool() const;

    // Rebuilds the player's faction actions and shop from the player's rank.
    void set_ac_list_shop();
    void update_task();
    static void process_update_biaoju_task();

    // The faction's month. The escort agency may dissolve in it, and then leaves the game's list of factions.
    void run();
    void weisheng_month_activaty();
    void dynasty_month_activaty();
    void danchen_month_activaty();
    static std::string get_weisheng_place(int level);
    static std::string get_weisheng_good();

private:
    void run_escort_agency();
    void pay_salary(float scale);
    void dissolve();
};

namespace organization_tool {
// Founds the three factions of a new game.
void organization_start();
}  // namespace organization_tool

}  // namespace qingya
