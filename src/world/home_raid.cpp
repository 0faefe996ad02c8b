// Monsters' raids on an estate in the wild.

#include <utility>

#include "combat/fight_data.hpp"
#include "combat/fight_tool.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/build.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/messages.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

// Rolled for each plot separately.
constexpr float wreck_chance = 0.45f;

// The month may pass in the middle of a battle or an exploration run, so both are put back as they were.
std::vector<ref<character>> gather_raiders() {
    // creat_enemy works through the game's shared state, so the current battle and run are
    // remembered before it is called.
    const ref<fight_data> battle = game().f_data;
    const ref<area_scan_map> run = game().now_area_scan_map;
    fight_tool::creat_enemy(event_id::estate_raid);
    game().now_area_scan_map = run;
    // Puts the old battle back and, in the same step, takes the raiders out of the fight data made
    // for the raid.
    return std::exchange(game().f_data, battle)->el;
}

float strength_of(const std::vector<ref<character>>& side) {
    float sum = 0;
    for (const ref<character>& fighter : side) sum += fight_tool::character_fight_point_calculator(fighter);
    return sum;
}

void plunder(home& estate) {
    // The loss is drawn anew for each stack.
    for (const ref<item>& stack : estate.this_bag->get_list()) stack->num -= rng::between(0, stack->num);
    estate.this_bag->process_null_item();
    // Natural features, which can't be built, and storehouses are spared. Only the building is
    // replaced; the plot's land and stock remain.
    for (const ref<home_block>& plot : estate.blocks)
        if (plot->build.can_creat && plot->build.id != build_id::storehouse && rng::chance(wreck_chance))
            plot->build = home_build::get_home_build_by_id(build_id::wreck);
    for (const ref<character>& resident : std::vector(estate.home_npc)) resident->add_buff(buff_id::light_wound);
}

void decide_raid(home& estate) {
    const std::vector<ref<character>> raiders = gather_raiders();
    // The raid event must yield at least one enemy, whose name stands for the whole group.
    std::string report = "有一群" + raiders.at(0)->name;
    // A tie goes to the raiders. An estate without residents has strength 0 and so can't repel
    // them.
    if (strength_of(raiders) < strength_of(estate.home_npc)) {
        report += "想要入侵你的家园,所幸的是被家园留守的伙伴全部击退了";
    } else {
        plunder(estate);
        report += "想要入侵你的家园,不幸的是";
        report += estate.home_npc.empty() ? "你的家园并没有人驻守,被妖物们破坏得不轻"
                                          : "留在家园的伙伴们全力奋战仍是不敌,家园受到了不小的损失,伙伴们也受了些伤";
    }
    game_tips::update_text(report, tips_type::home);
}

}  // namespace

void home::monster_attack_process() {
    if (!have_monster_attack) return;
    // Due only when the count reaches exactly 0. From its initial -1 the timer falls to -2, so the
    // first month merely draws a countdown; from 1 it reaches 0, and the raid comes while the next
    // countdown is drawn.
    const bool is_due = --timer == 0;
    if (timer <= 0) timer = rng::between(5, 11);
    if (!is_due) return;
    // With the player at home the raid becomes an event; otherwise the two strengths decide it at
    // once.
    if (game().now_place == place_id::estate) {
        game().em->add_event(event_id::estate_raid, true);
    } else {
        decide_raid(*this);
    }
}

}  // namespace qingya
