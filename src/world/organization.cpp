/*
 * Runs the factions a new game founds: joining and leaving, rank and merit, and the monthly step.
 * Member records live in the society base, while the player's action list and shop live in game()
 * and are rebuilt by set_ac_list_shop when the player joins or changes rank. Merit comes in
 * through change_member_gongji, which can raise the rank and so refresh that shop. Each month
 * run() picks the work by faction type.
 */
#include "world/organization.hpp"

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/event.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

const std::vector<std::string> agency_titles = {"伙计", "趟子手", "镖师", "镖头", "总镖头", "镖局老板"};
const std::vector<std::string> guild_titles = {"丹师学徒", "低级丹师", "中级丹师", "大丹师", "首席丹师", "坊主"};
// Indexed by the current rank: leaving rank 0 takes more than 20 merit, leaving rank 3 more than
// 400. With four entries, merit leads no higher than rank 4, so the sixth title in either list is
// out of its reach.
const std::vector<int> merit_thresholds = {20, 100, 200, 400};

void found(organization_type type, const std::string& name, int gold, int reputation) {
    const auto faction = make_ref<organization>();
    faction->type = type;
    faction->name = name;
    faction->this_money = money(gold, 0, 0);
    faction->world_effect = reputation;
    game().organizations[type] = faction;
}

void welcome_to_guild(organization& guild) {
    game().achievement_data.push_back(achievement_id::joined_alchemy_guild);
    // The lookup gives null when the guild's city has no entry yet, and then there is no join
    // action to take away.
    if (const auto seat = value_or(game().place_entitys, guild.get_place())) {
        seat->remove_event_by_id(event_id::join_alchemy_guild);
    }
    guild.update_task();
}

void welcome_to_agency() {
    character_tool::creat_npc(npc_id::escort_mistress);
    game().em->insert_event(event_id::mulian_met);
    game().achievement_data.push_back(achievement_id::joined_escort_agency);
    organization::process_update_biaoju_task();
}

int alchemy_level(int id) {
    const auto member = character_tool::find_character_by_id(id);
    return member ? member->life_skill_level(life_skill_id::alchemy) : 0;
}

}  // namespace

void organization_tool::organization_start() {
    found(organization_type::weisheng, "威胜镖局", 10, 990);
    found(organization_type::dynasty, "朝廷", 100'000'000, 100'000);
    found(organization_type::danchen, "丹尘坊", 10'000, 10'000);
}

ref<organization> organization::find(organization_type type) { return value_or(game().organizations, type); }

ref<organization> organization::player_organization() { return find(game().player->organization); }

// enrol refuses an existing member, so the welcome runs once per membership. The shop is built
// after enrolment because it reads the rank just stored.
void organization::add_member(int id, int gongji, int gongxian, int rank) {
    if (!enrol(id, gongji, gongxian, rank) || id != character::player_id) return;
    set_ac_list_shop();
    if (type == organization_type::danchen) welcome_to_guild(*this);
    if (type == organization_type::weisheng) welcome_to_agency();
}

void organization::remove_member(int id) {
    if (!strike_off(id) || id != character::player_id) return;
    game().organization_ac_list.clear();
    game().organization_shop.clear();
}

void organization::change_member_rank(int id, int rank) {
    if (!has_member(id)) return;
    member_rank[id] = rank;
    if (id == character::player_id) set_ac_list_shop();
}

void organization::change_member_gongxian(int id, int gongxian) {
    if (has_member(id)) member_gongxian[id] += gongxian;
}

// Merit is a running total that a promotion does not spend. One call raises the rank by one step
// at most: 15 merit plus 90 at rank 0 makes 105, above both 20 and 100, yet gives rank 1, and rank
// 2 waits for the next call.
void organization::change_member_gongji(int id, int gongji) {
    if (!has_member(id)) return;
    member_gongji[id] += gongji;
    const int rank = member_rank.at(id);
    const bool is_agency = type == organization_type::weisheng;
    // The guild also asks for an alchemy level above the current rank, so going from rank 1 to 2
    // needs level 2. The court never promotes by merit.
    const bool qualifies = is_agency || (type == organization_type::danchen && alchemy_level(id) > rank);
    if (!qualifies || !merits_promotion(id, merit_thresholds)) return;
    change_member_rank(id, rank + 1);
    if (id != character::player_id) return;
    const char* notice = is_agency ? "今天管事的来通知你由于你近来为镖局出了不少力,云老板决定将你升为"
                                   : "今天管事的来通知你由于你近来为丹尘坊出了不少力,坊主决定将你升为";
    // The title is read after the rank change, so the notice names the new one.
    tell_next(notice + get_member_rank_name(id));
}

std::string organization::get_member_rank_name(int id) const {
    switch (type) {
        case organization_type::weisheng: return title_of(id, agency_titles);
        case organization_type::danchen: return title_of(id, guild_titles);
        default: return "";
    }
}

void organization::change_organization_relation(organization_type other, int value) {
    organization_relation[other] += value;
}

int organization::get_place() const {
    return type == organization_type::danchen ? place_id::qingxiang_city : place_id::yunjie_city;
}

std::vector<int> organization::task_pool() const {
    if (type == organization_type::danchen) return {task_id::guild_pill_order};
    return {};
}

void organization::run() {
    switch (type) {
        case organization_type::weisheng: run_escort_agency(); break;
        case organization_type::dynasty: dynasty_month_activaty(); break;
        case organization_type::danchen:
            danchen_month_activaty();
            if (game().player->organization == type) update_task();
            break;
        default: break;
    }
}

}  // namespace qingya
