/*
 * Keeps the fixed rules of the three sects in one table and applies them to membership. Seat,
 * realm track, titles and merit thresholds are all looked up through charter_of, so a sect's terms
 * are changed by editing its row. Contribution feeds merit, and merit can raise the rank. The
 * action list and the shop belong to the game and not to a sect, so they follow the player's
 * membership and rank alone.
 */
#include "world/team.hpp"

#include "core/character.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/power_rank.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

struct charter {
    team_type type;
    const char* name;
    int gold;
    int seat;
    pr_type track;
    std::vector<std::string> titles;
    std::vector<int> merit_thresholds;
    const char* promotion_notice;
};

const std::vector<charter> charters = {
    {.type = team_type::jianyi,
     .name = "剑一阁",
     .gold = 2000,
     .seat = place_id::sword_sect,
     .track = pr_type::jianyi,
     .titles = {"外门弟子", "内门弟子", "护门剑者", "长老", "执法长老", "剑主"},
     .merit_thresholds = {20, 100, 200, 400},
     .promotion_notice = "今天长老来通知你由于你近来为门派出了不少力,剑主决定将你升为"},
    {.type = team_type::shanhai,
     .name = "山海司",
     .gold = 2'000'000,
     .seat = place_id::shanhai_office,
     .track = pr_type::none,
     .titles = {"斩妖卫", "斩妖卫(枢统)", "伏魔卫", "伏魔卫(枢统)", "八卦卫", "四象卫"},
     .merit_thresholds = {},
     .promotion_notice = ""},
    {.type = team_type::yaocang,
     .name = "遥苍派",
     .gold = 1000,
     .seat = place_id::talisman_sect,
     .track = pr_type::yaocang,
     .titles = {"入门道徒", "内门道徒", "道师", "祭酒", "天师"},
     .merit_thresholds = {100, 200, 400},
     .promotion_notice = "今天师兄来通知你由于你近来为门派出了不少力,师父决定将你升为"},
};

constexpr int founding_reputation = 100'000;

// A type without a row gets a charter with no titles and no thresholds, so callers need no null
// check. Its seat is still the sword sect's. The reference stays valid while the program runs.
const charter& charter_of(team_type type) {
    static const charter none{team_type::none, "", 0, place_id::sword_sect, pr_type::none, {}, {}, ""};
    for (const charter& c : charters) {
        if (c.type == type) return c;
    }
    return none;
}

}  // namespace

void team_tool::team_start() {
    for (const charter& c : charters) {
        const auto sect = make_ref<team>();
        sect->type = c.type;
        sect->name = c.name;
        sect->this_money = money(c.gold, 0, 0);
        sect->world_effect = founding_reputation;
        // Assigning by type replaces a sect already stored there, along with its members and
        // relations, so this belongs at the start of a game.
        game().teams[c.type] = sect;
    }
}

ref<team> team::player_team() { return value_or(game().teams, game().player->team); }

void team::add_member(int id, int gongji, int gongxian, int rank) {
    if (!enrol(id, gongji, gongxian, rank) || id != character::player_id) return;
    set_ac_list_shop();
    update_task();
}

void team::remove_member(int id) {
    if (!strike_off(id) || id != character::player_id) return;
    // Left in place, these would go on showing the actions and goods of a sect the player has
    // left.
    game().team_ac_list.clear();
    game().team_shop.clear();
}

void team::change_member_rank(int id, int rank) {
    // The check also keeps the index below from creating an entry for a stranger.
    if (!has_member(id)) return;
    member_rank[id] = rank;
    if (id == character::player_id) set_ac_list_shop();
}

void team::change_member_gongxian(int id, int gongxian) {
    if (!has_member(id)) return;
    member_gongxian[id] += gongxian;
    // Integer division rounds towards zero: 5 contribution earns 2 merit, 1 earns none, and a loss
    // of 5 costs 2.
    change_member_gongji(id, gongxian / 2);
}

void team::change_member_gongji(int id, int gongji) {
    if (!has_member(id)) return;
    member_gongji[id] += gongji;
    const charter& rules = charter_of(type);
    if (!merits_promotion(id, rules.merit_thresholds)) return;
    // One call raises the rank by one step at most, however much merit it brings.
    change_member_rank(id, member_rank.at(id) + 1);
    // The title is read after the rank has changed, so the notice names the new one.
    if (id == character::player_id) tell_next(rules.promotion_notice + get_member_rank_name(id));
}

std::string team::get_member_rank_name(int id) const { return title_of(id, charter_of(type).titles); }

void team::change_team_relation(team_type other, int value) { team_relation[other] += value; }

int team::get_place() const { return charter_of(type).seat; }

pr_type team::get_track() const { return charter_of(type).track; }

int team::player_track_rank() const {
    const auto track = game().player->get_power_rank(get_track());
    return track ? track->rank : 0;
}

std::vector<int> team::task_pool() const {
    return {task_id::sect_slay_monster, task_id::sect_gather_herbs,
            type == team_type::yaocang ? task_id::sect_make_talisman : task_id::sect_stand_guard};
}

}  // namespace qingya
