/*
 * Settles beast hunts and exploration fights once they are decided: it tells the story, grants
 * loot and fame, and changes the beast, the area or the map. The table at the end gives each event
 * its handlers by position, victory first and defeat second; the beast hunt adds a third that
 * keeps the beast's wounds. Beast handlers work on the beast of the current place, area handlers
 * on `now_area_scan_map`, so both must still be those of the fight.
 */
#include "combat/outcomes/outcome.hpp"
#include "combat/skill.hpp"
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/skill.hpp"
#include "world/area_scan_map.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya::outcomes {
namespace {

// Giant beasts

ref<hugebeast> local_beast() { return game().now_stay_place()->beast; }

void slay_beast(outcome& end) {
    const ref<hugebeast> beast = local_beast();
    beast->change_state();
    // Ten fame per rank, so a beast whose highest rank is 4 brings 40. The first enemy can stand
    // for the beast because the hunt's lineups put nobody else on the enemy side.
    const int fame = 10 * end.first_enemy->base_character->max_rank();
    end.tell(text::format("你费尽千辛万苦终于击杀了{0},是时候该收获你的战利品了(击杀{1}使得你名声大噪,声望+{2})",
                          beast->name, beast->name, fame));
    end.player->change_wrold_effect(fame);
    // The scaled beast has a timed departure, which would stay scheduled after its death if it
    // were not removed here.
    if (beast->id == beast_id::scaled_beast) game().tm->remove_time_event(event_id::scaled_beast_leaves);
}

void fall_to_beast(outcome& end) {
    const std::string name = local_beast()->name;
    end.die("你败给了" + name + ",最后被它杀了", "被" + name + "击杀");
}

// The fight is fought by a character created for it, so the remaining hp has to be written back to
// the beast of the place, or the wounds would be lost with that character.
void leave_beast_wounded(outcome& end) { local_beast()->now_hp = end.first_enemy->hp; }

// Takes positive and negative steps. Nothing happens where there is no beast or where it is in any
// state but `find`.
void follow_trail(int progress) {
    const ref<hugebeast> beast = local_beast();
    // At full progress the beast has been found already, and one more step would be its death.
    if (beast && beast->state == hunt_state::find) beast->change_process(progress);
}

void fell_saplings(outcome& end) {
    follow_trail(10);
    end.tell(
        "你三下五除二干掉了这些怪叫的树木,可随之而来的是一丝疑惑。这地方的树妖也太多了,植物修炼本身就难,"
        "更别提这种灵力浓度并不高的地方(探索度+10)",
        pen_name::tovrik);
}

void run_from_saplings(outcome& end) {
    follow_trail(-10);
    end.tell("可惜你被树妖打得落荒而逃,先前的部分线索也断了不少。(探索度-10)");
}

// Exploration areas

area_scan_map& area() { return *game().now_area_scan_map; }

// What the master of each area's greatest depth guards.
const std::map<int, int> guarded_skills = {
    {place_id::lost_forest, skill_ids::wood_nurture},   {place_id::molten_mountain, skill_ids::molten_gathering},
    {place_id::wasteland, skill_ids::mist_step},        {place_id::windy_valley, skill_ids::gale_slash},
    {place_id::deep_forest, skill_ids::summon_harvest}, {place_id::garuda_nest, skill_ids::poison_aura},
    {place_id::water_marsh, skill_ids::turtle_guard},   {place_id::haunted_wilds, skill_ids::blazing_burst},
    {place_id::haunted_depths, skill_ids::dragon_roar},
};

void find_garuda_cave(outcome& end) {
    end.tell(
        "迦楼罗倒下之后,你才看见它一直用身子挡着的那个洞口。洞极深,越往里走,壁上的爪痕越旧。尽头没有宝藏,"
        "只有历代迦楼罗吐出的龙骨,堆得像一座柴垛。一卷功法被撕去封皮絮在旧巢里,看来它们生来便会,用不着这个。"
        "你抽出来抖了抖,满洞毒尘,书页却青得像雨后的天。(获得功法:天青不染)");
}

// The master may be a beast or an old tree, so nothing is told of its body.
void find_blocked_way(outcome& end) {
    end.tell(
        "妖物倒下的地方转眼便生出了青苔,还开起几朵小花。你觉得蹊跷,拨开青苔一看,底下压着一卷树皮写成的功法,"
        "字缝里都在抽芽。\n"
        "收好功法再往前,林子分明还有更深的去处,路却断在一堵长满青苔的崖壁前。你往左绕,那崖壁便往左挪一挪,原来是一株老树的躯干。"
        "看来不把这只树妖打发了,是过不去的。(获得功法:木育生灵)");
    // Task and map event belong together: beating the tree later moves the task on and withdraws
    // the event in `open_deep_forest`.
    game().tam->add_task(task_id::blocking_tree_monster);
    ac_event::add_map(place_id::lost_forest, "拦路树妖", event_id::blocking_tree, 20, false);
}

void find_guarded_skill(outcome& end) {
    const int place = game().now_place;
    // A place without a guarded skill ends here, with nothing told or granted. It also keeps `at`
    // below from throwing.
    if (!guarded_skills.contains(place)) return;
    const int found = guarded_skills.at(place);
    if (place == place_id::garuda_nest) {
        find_garuda_cave(end);
    } else if (place == place_id::lost_forest) {
        find_blocked_way(end);
    } else {
        end.tell("你在击败妖物后在妖物体内发现了一本未被消化干净的功法便将其收入囊中。(获得功法：" +
                 skill::get_skill_by_id(found)->_name() + ")");
    }
    // The branches above only tell the story. The skill is granted here for all of them, so a new
    // branch needs no grant of its own.
    end.player->add_skill_library(found);
}

void beat_area_master(outcome& end) {
    end.tell(
        "经过一番激烈的战斗你击杀了这片区域最强大的妖物,并找到了两个灵宝。看样子是时候回去了,"
        "你收拾了一下战场打算打道回府。");
    area().get_lingbao(2);
    const ref<place_entity> place = game().place_entitys.at(area().target_id);
    // Beating the master is not enough for the skill: the place must be open down to the area's
    // greatest depth and not yet be marked as fully explored. The two lingbao above are given
    // either way.
    if (place->get_data(place_key::open_depth) == area().max_depth &&
        !place->contains_data(place_key::fully_explored)) {
        find_guarded_skill(end);
    }
    end.lead_to(event_id::exploration_end);
}

// Like the other two loot helpers, this grants the loot and returns the words that end the
// sentence. Calling one just for its text would hand out the loot again.
std::string loot_herb() {
    area().get_lingbao(1);
    return "一株灵宝,你将其小心收入背包中(获得一株灵宝)";
}

std::string loot_food() {
    return "一些食材。(" + give_item(item_type::food_mate, rng::pick(area().food_mate_pool)) + "*1)";
}

std::string loot_purse() {
    area().give_purse();
    return "一袋铜钱,不知是哪个倒霉蛋死于妖物之手留下的,你将其收入囊中。(获得一袋铜钱)";
}

void tell_and_look_for_shard(outcome& end, std::string story) {
    // The roll comes before the telling, so that a shard found becomes a second line of the same
    // story. `story` is taken by value because it may grow here.
    if (rng::chance(0.3f)) {
        story += "\n你无意间还捡到了一枚奇怪的碎片。(石桃碎片*1)";
        give_item(item_type::wupin, wupin_id::stone_peach_shard);
    }
    end.tell(story);
}

void beat_monster(outcome& end) {
    const float roll = rng::value();
    // A conditional expression evaluates only the branch it selects, so exactly one kind of loot
    // is granted. The roll is compared in rising order: 0.3 is not below 0.25 but is below 0.65,
    // which gives food.
    const std::string loot = roll < 0.25f ? loot_herb() : roll < 0.65f ? loot_food() : loot_purse();
    tell_and_look_for_shard(end, "经过一番战斗你击杀了妖物,并在妖物附近找到了" + loot);
}

void beat_fierce_monsters(outcome& end) {
    area().get_lingbao(1);
    tell_and_look_for_shard(end, "经过一番战斗你击杀了妖物,并在妖物附近找到了一株灵宝(获得一株灵宝)");
}

// Losing to an area's monsters or its master does not call `die`; the area itself deals with the
// retreat.
void abandon_exploration(outcome& end) { area().fight_fail_run(end.batch); }

void open_deep_forest(outcome& end) {
    end.tell(
        "在你最后一击击碎树妖的身躯后,你看到了后面豁然开朗的道路。不过与此妖战斗使你颇为劳累,"
        "你考虑到继续深入可能会有新的危险,在附近留了记号后便先行回去了,等到后面做足了准备再来深入。");
    game().tam->process_task(task_id::blocking_tree_monster);
    // Undoes the `add_map` of `find_blocked_way`, with the same place and event id. Otherwise the
    // beaten tree would still be offered in the lost forest after the way behind it has opened.
    withdraw_action(place_id::lost_forest, event_id::blocking_tree);
    map_tool::unlock_map(place_id::deep_forest);
}

}  // namespace

// The order inside the braces decides when a handler runs, so swapping two would reward a defeat.
// `dying` builds the defeat handler from its texts, which spares the blocking tree a function of
// its own.
const table exploration_fights = {
    {event_id::beast_hunt, {slay_beast, fall_to_beast, leave_beast_wounded}},
    {event_id::small_tree_monsters, {fell_saplings, run_from_saplings}},
    {event_id::exploration_boss, {beat_area_master, abandon_exploration}},
    {event_id::exploration_fight, {beat_monster, abandon_exploration}},
    {event_id::exploration_elite_fight, {beat_fierce_monsters, abandon_exploration}},
    {event_id::blocking_tree,
     {open_deep_forest,
      dying("你没想到这只树妖如此难缠,正想着就被突如其来的数只尖刺藤蔓刺穿,饮恨归西......", "拦路树妖")}},
};

}  // namespace qingya::outcomes
