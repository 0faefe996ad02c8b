// Opening a battle: from the prepared sides to combatants that are ready for the first step.

#include <limits>
#include <map>

#include "combat/fight_character.hpp"
#include "combat/fight_data.hpp"
#include "combat/fight_plane.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/screens.hpp"
#include "world/data_manager.hpp"
#include "world/hugebeast.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Carries the beast's health over from the world, so damage from earlier encounters counts.
// Without a beast at this place the listed opponent keeps its own numbers.
void resume_hunt(fight_character& beast) {
    const ref<hugebeast> hunted = game().now_stay_place()->beast;
    if (!hunted) return;
    beast.max_hp = hunted->max_hp;
    beast.hp = hunted->now_hp;
}

// A puppet still at full health gets its hit points raised along with the maximum. Zero attacks go
// with zero defences.
void make_indestructible(fight_character& puppet) {
    puppet.set_max_hp(std::numeric_limits<float>::max());
    puppet.magic_attack = puppet.magic_defence = puppet.strength_attack = puppet.strength_defence = 0;
}

// This fight can open with other opponents, so only the one bearing this name is changed.
void make_puppet_indestructible(fight_character& opponent) {
    if (opponent.name == "宗门傀儡") make_indestructible(opponent);
}

// The lines go into a list that is then discarded, so they do not reach the log from here. The
// player side must already be filled.
void ink_the_water(fight_character& beast) {
    fight_lines unheard;
    for (const ref<fight_block>& tile : battle().players) tile->fc->add_buff_15(beast.self(), 2, unheard);
}

// Each is given the first enemy.
const std::map<int, void (*)(fight_character&)> fight_patches = {
    {event_id::beast_hunt, resume_hunt},
    {event_id::sect_puppet, make_indestructible},
    {event_id::sect_puppet_inner, make_puppet_indestructible},
    {event_id::mechanical_beast, [](fight_character& beast) { beast.set_max_hp(20000); }},
    {event_id::deep_sea_beast, ink_the_water},
};

}  // namespace

// The order matters: patches need the first enemy, the gauges need everyone's speed, and the start
// effects need gauges and ground in place. The clock is registered after them, so no step is
// scheduled for a half-built battle.
void fight_plane::start_fight(int id) {
    reset();
    fight_id = id;
    definition = game().f_data;
    for (const ref<character>& c : definition->pl) add_new_fb(c, true);
    for (const ref<character>& c : definition->el) add_new_fb(c, false);
    if (!enemys.empty()) first_enemy = enemys.front()->fc;
    if (const auto patch = value_or(fight_patches, id); patch && first_enemy) patch(*first_enemy);
    set_gauges();
    lay_ground();
    // By index: those summoned meanwhile are started too.
    for (const bool is_player : {true, false}) {
        for (std::size_t index = 0; index < side(is_player).size(); ++index) side(is_player)[index]->fc->fight_start();
    }
    clock_ = frames().every_fixed_step([this] { fixed_step(); });
    battle_screen().open_battle();
}

// A fighter joining later takes the threshold already worked out for the battle; at the opening,
// set_gauges replaces it. The statistics are built before is_enemy is set, so building must not
// depend on the side.
ref<fight_block> fight_plane::add_new_fb(ref<character> c, bool is_player, bool is_summon) {
    const auto tile = make_ref<fight_block>();
    tile->gauge_max = ordinary_speed;
    tile->calculate_base_data(c, is_summon);
    tile->fc->is_enemy = !is_player;
    all_blocks_.push_back(tile);
    side(is_player).push_back(tile);
    if (is_open()) battle_screen().update_tiles();
    return tile;
}

// A full gauge is twice the average speed: speeds 100 and 300 give 400, which the slower fills in
// 4 seconds and the faster in about 1.3. Each gauge_max is overwritten, so this must precede
// effects that scale it. The minimum count of 1 avoids dividing by zero.
void fight_plane::set_gauges() {
    float total_speed = 0;
    for (const ref<fight_block>& tile : all_blocks_) total_speed += tile->fc->speed;
    ordinary_speed = 2 * (total_speed / std::max(count_of(all_blocks_), 1));
    for (const ref<fight_block>& tile : all_blocks_) tile->gauge_max = ordinary_speed;
    if (fight_id == event_id::grass_monsters) {
        // At 99% of the threshold the ambushers are almost certain of the first turns.
        for (const ref<fight_block>& ambusher : enemys) ambusher->fc->_speed = ordinary_speed * 0.99f;
    }
}

// The valley's own realm applies only when the definition names none. Both sides start from the
// definition's realm, and change_place then runs for each with the final type and no originator.
void fight_plane::lay_ground() {
    base_type = definition->place;
    player_place = enemy_place = fight_place::get_buff_data_by_type(base_type);
    if (base_type == fight_place_type::none && game().now_place == place_id::windy_valley) {
        base_type = fight_place_type::kuangfengshangu;
    }
    for (const bool is_player : {true, false}) change_place(base_type, nullptr, is_player);
}

}  // namespace qingya
