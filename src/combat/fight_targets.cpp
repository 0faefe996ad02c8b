/*
 * Answers who can be aimed at, and lands hits. Lists of a side are built afresh from the running
 * battle through side_members, which skips the fallen; opponents_of narrows its list to those that
 * taunt, and tiles_of turns combatants into their tiles. The strike functions hand a hit to the
 * target's all_pain_process and put the damage into words.
 */
#include "combat/fight_targets.hpp"

#include "combat/battle_keys.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "platform/random.hpp"

namespace qingya::fight_tool {
namespace {

fighters everybody() {
    fighters all = side_members(true);
    append(all, side_members(false));
    return all;
}

std::vector<ref<fight_block>> tiles_of(const fighters& members) {
    std::vector<ref<fight_block>> tiles;
    for (const ref<fight_character>& each : members) tiles.push_back(each->block);
    return tiles;
}

}  // namespace

std::vector<ref<fight_block>> get_target_list(target_type type) {
    // Needs an acting combatant, since now_run_fc is dereferenced.
    return tiles_of(targets_of(*battle().now_run_fc, type));
}

std::vector<ref<fight_block>> get_all_fight_blocks() { return tiles_of(everybody()); }

fighters targets_of(const fight_character& viewer, target_type type) {
    switch (type) {
        case target_type::our:
        case target_type::our_all: return allies_of(viewer);
        case target_type::me: return {viewer.self()};
        case target_type::all_single:
        case target_type::all: return everybody();
        // Whatever is not named above aims at the opponents, and only this case heeds taunts.
        default: return opponents_of(viewer);
    }
}

fighters opponents_of(const fight_character& viewer) {
    // side_members takes true for the players, so an enemy viewer's is_enemy picks exactly the
    // side it faces.
    const fighters opponents = side_members(viewer.is_enemy);
    const fighters taunting =
        filter(opponents, [](const ref<fight_character>& each) { return each->contains_data(fighter_key::taunt); });
    // One taunter among three opponents leaves a list of one; with no taunter all three stay.
    return taunting.empty() ? opponents : taunting;
}

fighters allies_of(const fight_character& viewer) { return side_members(!viewer.is_enemy); }

fighters side_members(bool is_player) {
    fighters members;
    for (const ref<fight_block>& tile : battle().side(is_player)) {
        // Fallen tiles stay in the side's list until remove_fallen runs.
        if (!tile->is_dead) members.push_back(tile->fc);
    }
    return members;
}

ref<fight_character> random_opponent(const fight_character& viewer) {
    const fighters opponents = opponents_of(viewer);
    return opponents.empty() ? nullptr : rng::pick(opponents);
}

std::string strike(fight_character& attacker, fight_character& target, pain_info hit, fight_lines& lines) {
    // Processed before the text is built, and on the same copy, so the caller's hit stays as it
    // was for the next target.
    target.all_pain_process(hit, attacker.self(), lines);
    return "造成" + hit.get_pain_string() + "伤害";
}

std::string strike_named(fight_character& attacker, fight_character& target, const pain_info& hit, fight_lines& lines) {
    return "对" + target._name() + strike(attacker, target, hit, lines);
}

void strike_opponents(fight_character& attacker, const pain_info& hit, fight_lines& lines) {
    for (const ref<fight_character>& target : opponents_of(attacker)) {
        // An earlier hit of this sweep may have felled it on the side.
        if (!target->is_dead()) lines.push_back(strike_named(attacker, *target, hit, lines));
    }
}

}  // namespace qingya::fight_tool
