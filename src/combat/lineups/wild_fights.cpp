/*
 * Supplies the opponents met in the wild: the giant beast of the place where the player stays, or
 * monsters drawn from the local fauna. For area fights the current place selects the fauna,
 * `now_area_scan_map` gives the strength, and `spawn` turns a species and that strength into a
 * character. The area therefore has to be set before such a lineup runs; the estate raid sets it
 * itself. Beast hunts pass through a second table, keyed by beast id.
 */
#include "combat/lineups/lineup.hpp"
#include "core/bag.hpp"
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/place_entity.hpp"

namespace qingya::lineups {
namespace {

using enum element;
using namespace skill_ids;

// Giant beasts

// The smith's toad comes along until the wood heart that he wants has been found.
void giant_tree(ref<fight_data> battle) {
    battle->el.push_back(fight_tool::creat_a_enemy("巨型树妖", wood, 50, {basic_qi_attack}, race::sprite));
    const bool has_heart =
        player_bag().contains_item(item_type::lingbao, lingbao_id::ancient_wood_heart, 1, item_rank::green);
    // While the commission runs and the heart is missing, the toad's 4000 fire stands beside the
    // player against a tree of 50.
    if (game().tam->contains(task_id::smith_commission) && !has_heart)
        battle->pl.push_back(fight_tool::creat_a_enemy("锻火蟾蜍", fire, 4000, {basic_qi_attack}, race::man));
}

const table giant_beasts = {
    {beast_id::giant_tree, giant_tree},
    {beast_id::scaled_beast, lone("鳞甲妖兽", {{strength, 2000}, {gold, 1500}}, {golden_wheel, golden_scales})},
    {beast_id::boar_king,
     lone("野猪王", {{strength, 2000}, {ground, 1750}}, {boar_charge, boar_stomp, boar_call, herd_leader})},
};

void beast_hunt(ref<fight_data> battle) {
    const ref<hugebeast> beast = game().now_stay_place()->beast;
    // With no beast here, or one without a lineup, no enemy is added. The `contains` test has to
    // come before `at`, which throws on an unknown id.
    if (beast && contains(giant_beasts, beast->id)) giant_beasts.at(beast->id)(battle);
}

// Exploration areas

struct species {
    std::string name;
    // The shares need not add up to 1. The volcano's flower boss has 0.9 fire and 0.3 wood, 1.2
    // times the strength in total.
    power_map shares;  // of the strength that the area asks for
    std::vector<int> skills;
    race kind = race::sprite;
    // Flat points added after the scaling. `spawn` walks over `shares`, so an element named only
    // here would have no effect. The defaults let an entry stop after its skills.
    power_map extra = {};
};

struct fauna {
    std::vector<species> monsters;
    std::vector<species> bosses;
};

const fauna forest_fauna = {
    {{"猪妖", {{strength, 1}}, {basic_body_attack}},
     {"狼妖", {{strength, 1}}, {bite}},
     {"树妖", {{wood, 1}}, {root_lash}}},
    {{"巨蹄猪妖", {{strength, 1}}, {basic_body_attack}},
     {"成年狼妖", {{strength, 1}}, {bite}},
     {"古树妖", {{wood, 1}}, {root_lash}}},
};

const fauna volcano_fauna = {
    {{"熔石兽", {{strength, 1}}, {basic_body_attack}}, {"熔火灵", {{fire, 1}}, {basic_qi_attack}}},
    {{"成年熔石兽", {{strength, 1}}, {basic_body_attack}},
     {"炎火花妖", {{fire, 0.9f}, {wood, 0.3f}}, {basic_qi_attack}}},
};

const fauna wasteland_fauna = {
    {{"风鸟", {{strength, 1}}, {basic_body_attack}}, {"巨石怪", {{ground, 1}}, {basic_qi_attack}}},
    {{"岚鸟", {{strength, 1}}, {basic_body_attack}}, {"磐石怪", {{ground, 1}}, {basic_qi_attack}}},
};

const fauna valley_fauna = {
    {{"狂风巨树", {{wood, 1}}, {root_lash}}, {"大蛇", {{strength, 1}}, {snake_bite}}},
    {{"狂风大蛇", {{strength, 1}}, {wind_rider, wind_swallow}}},
};

const fauna nest_fauna = {
    {{"迦楼罗", {{poison, 1}}, {basic_qi_attack, dragon_eater}, race::garuda}},
    {{"强壮的迦楼罗", {{poison, 1}}, {basic_qi_attack, dragon_eater, poison_aura}, race::garuda}},
};

const fauna marsh_fauna = {
    {{"虾精", {{strength, 1}}, {pincer}}, {"鱼妖", {{water, 1}}, {water_jet}}},
    {{"乌龟精", {{water, 1}}, {water_jet, turtle_shell}}},
};

const fauna haunted_fauna = {
    {{"邪鬼", {{strength, 1.2f}}, {basic_body_attack}},
     {"秽影", {{water, 1.3f}}, {basic_qi_attack}},
     // The one extra point makes ground its main element.
     {"蜿龙", {{ground, 0.5f}, {strength, 0.5f}}, {ground_mastery, tail_sweep}, race::dragon, {{ground, 1}}}},
    {{"幽邪", {{strength, 1.8f}}, {basic_body_attack}}},
};

// The values are pointers, so two places can share one fauna without a copy, as the haunted ones
// do. They stay valid because the fauna objects live as long as the program.
const std::map<int, const fauna*> fauna_by_place = {
    {place_id::molten_mountain, &volcano_fauna}, {place_id::wasteland, &wasteland_fauna},
    {place_id::windy_valley, &valley_fauna},     {place_id::garuda_nest, &nest_fauna},
    {place_id::water_marsh, &marsh_fauna},       {place_id::haunted_wilds, &haunted_fauna},
    {place_id::haunted_depths, &haunted_fauna},
};

// A place without an entry, such as the lost forest or the deep forest, gets the forest's
// monsters.
const fauna& local_fauna() { return *value_or(fauna_by_place, game().now_place, &forest_fauna); }

ref<character> spawn(const std::vector<species>& candidates, float power) {
    const species drawn = rng::pick(candidates);
    power_map powers;
    // At a power of 1000 the haunted dragon gets 0.5 * 1000 + 1 = 501 ground and 0.5 * 1000 + 0 =
    // 500 strength.
    for (const auto& [e, share] : drawn.shares) powers[e] = share * power + value_or(drawn.extra, e);
    return fight_tool::creat_a_enemy(drawn.name, powers, drawn.skills, drawn.kind);
}

float area_power() { return game().now_area_scan_map->now_enemy_power(); }

// Every call draws a new factor, so a caller that wants equal monsters must keep the result.
float varied_area_power() { return area_power() * rng::between(0.9f, 1.1f); }

// One strong monster or a few weaker ones.
void add_elites(fight_data& battle, float factor) {
    const bool is_alone = rng::chance(0.5f);
    // Drawn once for the whole group, while the species is drawn for each monster. With a varied
    // power of 1000 and a factor of 1, a lone monster gets 1200 and the members of a group 850
    // each, so even two of them outweigh it with 1700.
    const float power = varied_area_power() * (is_alone ? 1.2f : 0.85f) * factor;
    for (int left = is_alone ? 1 : rng::between(2, 3); left > 0; --left)
        battle.el.push_back(spawn(local_fauna().monsters, power));
}

// The boss has no random variation: at an area power of 1000 its shares are always taken of 1500.
void area_boss(ref<fight_data> battle) { battle->el.push_back(spawn(local_fauna().bosses, 1.5f * area_power())); }

void area_monster(ref<fight_data> battle) { battle->el.push_back(spawn(local_fauna().monsters, varied_area_power())); }

void area_elites(ref<fight_data> battle) { add_elites(*battle, 1); }

void estate_raid(ref<fight_data> battle) {
    // This has to happen before `add_elites`, which reads the strength from the area set here. The
    // fauna still follows `now_place`.
    game().now_area_scan_map =
        area_scan_map::get_list_by_id(to_int(value_or(game().temp_value, story_key::homestead_site)));
    append(battle->pl, game().player_home->home_npc);
    // The factor multiplies the one in `add_elites`: a lone raider comes to 1.2 * 1.3 = 1.56 times
    // the varied area power, a group member to 0.85 * 1.3 = 1.105 times.
    add_elites(*battle, 1.3f);
}

}  // namespace

const table wild_fights = {
    {event_id::beast_hunt, beast_hunt},          {event_id::exploration_boss, area_boss},
    {event_id::exploration_fight, area_monster}, {event_id::exploration_elite_fight, area_elites},
    {event_id::estate_raid, estate_raid},
};

}  // namespace qingya::lineups
