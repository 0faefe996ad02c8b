/*
 * Gives, renews and ends the statuses a person carries. add_buff builds a status, a preparation
 * fills in texts or duration for some ids, and gain either stores it or renews the one already
 * held. The repeats table then adds what a second helping, wound or quarrel does. Once per pass
 * buff_process runs the held statuses and drops those whose time is up. Both tables are keyed by
 * buff id, and an id missing from them gets the plain treatment.
 */
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/random_tool.hpp"
#include "core/talent.hpp"
#include "events/event_entity.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/team.hpp"
#include "world/world_setting.hpp"

namespace qingya {

namespace {

// Statuses that take their texts from what `value0` names

template <class Trait>
void name_after(buff& marker, const Trait& trait) {
    marker.name = trait.name;
    marker.info = trait.effect;
}

void prepare_talent_marker(buff& marker) { name_after(marker, talent::get_by_id(to_int(marker.value0))); }

void prepare_combo_marker(buff& marker) { name_after(marker, combo::get_list_by_id(to_int(marker.value0))); }

void prepare_food(buff& status) {
    const ref<item> dish = item::get_item_by_id(item_type::food, to_int(status.value0));
    status.name = dish->name;
    // Keeps the part of the text before the duration clause, as the months are held in during.
    status.info = text::split(dish->get_use_info(nullptr), ",持续").front();
    status.during = to_int(status.value1);
}

void prepare_enmity(buff& status) {
    if (const ref<team> sect = value_or(game().teams, static_cast<team_type>(to_int(status.value0)))) {
        status.name = sect->name;
        status.info = "你成为了" + sect->name + "的死敌,小心" + sect->name + "的人";
    }
    // Gives each quarrel a strength of at least 1 when none was passed, so that repeat_enmity has
    // something to add up: two plain quarrels with one sect make 2.
    if (status.value1 == 0) status.value1 = 1;
}

const ordered_map<int, void (*)(buff&)> preparations = {
    {buff_id::talent_marker, prepare_talent_marker},
    {buff_id::combo_marker, prepare_combo_marker},
    {buff_id::food, prepare_food},
    {buff_id::sworn_enemy, prepare_enmity},
};

// What gaining a status again does, besides renewing its duration

bool dies_of_second_wound(character& c, const buff& wound) {
    // On the hardest setting death is certain, and even hard_to_kill does not help because it is
    // asked later. Otherwise the chance grows with value0: at 3 it is 0.6 on hard and 0.3 below
    // that.
    const auto difficulty = game().setting->hard;
    if (difficulty == world_setting::game_hard::hardest) return true;
    const float chance = wound.value0 * (difficulty == world_setting::game_hard::hard ? 0.2f : 0.1f);
    return !c.has_combo(combo_id::hard_to_kill) && random_tool::random_value(c.self(), chance, false);
}

void repeat_heavy_wound(character& c, buff& held, const ref<buff>&) {
    if (!dies_of_second_wound(c, held)) return;
    if (c.is_player()) {
        // The player's end goes through an event, because dead() never applies to the player.
        event_entity::add_dead_event("你旧伤未愈又添新创,终究没能再站起来……", "重伤不治");
    } else {
        c.dead();
    }
}

void repeat_restriction(character&, buff& held, const ref<buff>& gained) { held.value0 += gained->value0; }

void repeat_drunkenness(character& c, buff& held, const ref<buff>& gained) {
    // The upper bound is 5 per realm, so in realm 2 a held 8 plus 5 gives 10, not 13. The lower
    // bound is applied last, so in realm 0, where the cap would be 0, the result is 1.
    held.value0 = std::max(1.f, std::min(held.value0 + gained->value0, static_cast<float>(5 * c.max_rank())));
}

// Each dish keeps its own months. A dish eaten again takes the place of its earlier helping, so that two helpings of
// one dish never count as the two kinds that a big eater may keep.
void repeat_food(character& c, buff&, const ref<buff>& gained) {
    // The held status passed in is just the first food found, so the list is searched afresh. New
    // dishes go to the end and remove_buff takes the first match, so the oldest dish makes room: a
    // big eater with A and B who eats C keeps B and C.
    const int limit = c.has_talent(talent_id::big_eater) ? 2 : 1;
    const auto is_food = [](const ref<buff>& status) { return status->id == buff_id::food; };
    remove_first(c.buffs, find_first(c.buffs, [&](const ref<buff>& status) {
                     return is_food(status) && status->value0 == gained->value0;
                 }));
    while (std::ranges::count_if(c.buffs, is_food) >= limit) c.remove_buff(buff_id::food);
    c.buffs.push_back(gained);
}

void repeat_enmity(character& c, buff&, const ref<buff>& gained) {
    // Enmity is kept per sect, named by value0. The held status may concern another sect, hence
    // the second search; a new sect gets an entry of its own.
    const ref<buff> same_sect = find_first(
        c.buffs, [&](const ref<buff>& status) { return status->id == gained->id && status->value0 == gained->value0; });
    if (same_sect) {
        same_sect->value1 += gained->value1;
    } else {
        c.buffs.push_back(gained);
    }
}

const ordered_map<int, void (*)(character&, buff& held, const ref<buff>& gained)> repeats = {
    {buff_id::heavy_wound, repeat_heavy_wound}, {buff_id::dao_restriction, repeat_restriction},
    {buff_id::drunk, repeat_drunkenness},       {buff_id::food, repeat_food},
    {buff_id::sworn_enemy, repeat_enmity},
};

void gain(character& c, const ref<buff>& gained) {
    const ref<buff> held = c.find_buff(gained->id);
    if (!held) return c.buffs.push_back(gained);
    // Food is left out because the held one may be a different dish, whose months must not change.
    // For other ids without a repeat, this renewal is all that a second gain does.
    if (gained->id != buff_id::food) held->during = gained->during;
    if (const auto repeat = value_or(repeats, gained->id)) repeat(c, *held, gained);
}

// Three layers mend every three months. The light wound that is left is no new injury, so it cannot worsen anything.
void mend_heavy_wound(character& c, const ref<buff>& wound) {
    wound->value0 -= 3;
    wound->during = 3;
    // A wound at 4 drops to 1 and runs three more months, then falls to -2 and becomes a light
    // one.
    if (wound->value0 >= 0) return;
    remove_first(c.buffs, wound);
    // Goes to gain directly, as add_buff would turn a light wound already held into a heavy one.
    gain(c, buff::get_by_id(buff_id::light_wound));
}

}  // namespace

void character::add_buff(int id, float value0, float value1) {
    // A second light wound replaces the first with a heavy one of value0 1. If a heavy wound is
    // held as well, this counts as its repeat and can be deadly.
    if (id == buff_id::light_wound && find_buff(id)) {
        remove_buff(id);
        return add_buff(buff_id::heavy_wound, 1);
    }
    const ref<buff> gained = buff::get_by_id(id);
    gained->value0 = value0;
    gained->value1 = value1;
    // Must come before gain, which copies during to the held status and lets the repeats read
    // value0 and value1.
    if (const auto prepare = value_or(preparations, id)) prepare(*gained);
    gain(*self(), gained);
}

ref<buff> character::find_buff(int id) const {
    return find_first(buffs, [&](const ref<buff>& status) { return status->id == id; });
}

void character::remove_buff(int id) { remove_first(buffs, find_buff(id)); }

void character::buff_process() {
    const ref<character> holder = self();
    // Both loops walk this snapshot, since the second one removes from buffs and can add a light
    // wound. A status gained during the pass is not checked for expiry until the next one.
    const std::vector<ref<buff>> held = buffs;
    for (const ref<buff>& status : held) status->run(holder);

    for (const ref<buff>& status : std::vector(held.rbegin(), held.rend())) {
        if (status->during > 0) continue;
        if (status->id == buff_id::heavy_wound) {
            mend_heavy_wound(*this, status);
        } else {
            remove_first(buffs, status);
        }
    }

    // For the player a restriction worn down below 1 goes at once, however many months it has
    // left.
    const ref<buff> restriction = find_buff(buff_id::dao_restriction);
    if (is_player() && restriction && restriction->value0 < 1) remove_first(buffs, restriction);
}

}  // namespace qingya
