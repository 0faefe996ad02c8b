/*
 * Sets up fights with evened-out statistics so that damage can be predicted in round numbers.
 * Combatants are prepared first with skills, a method or items; open then starts the battle and
 * overwrites their values, and hits and log checks come after it. The battle lives in the shared
 * game state, while hero and foe point to the two sides' leading fighters and are unset until open
 * has run.
 */
#pragma once

#include "combat/fight_character.hpp"
#include "combat/fight_data.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_tool.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "platform/text.hpp"
#include "support/game_test.hpp"

namespace qingya {

// Battles between automatic combatants whose statistics are round numbers.
class arena : public game_test {
protected:
    // A fight without rules or an outcome of its own.
    static constexpr int plain_fight = 9999;

    static ref<character> fighter(const std::vector<int>& skills = {}, element e = element::strength) {
        return fight_tool::creat_a_enemy("武者", e, 100, skills, race::man);
    }

    static ref<skill_system> follow(const ref<character>& c, int method, int level) {
        skill_system::add_skill_system(c, method);
        // The method is made the current one before it is levelled, because find_now_skill_system
        // looks it up through this field.
        c->now_skill_system = method;
        skill_system::make_level_up(c->find_now_skill_system(), level);
        return c->find_now_skill_system();
    }

    static ref<item> give(const ref<character>& c, item_type type, int id) {
        // The bag is widened first so that test equipment finds room.
        c->this_bag->space = 50;
        const ref<item> given = item::get_item_by_id(type, id);
        c->this_bag->add_item_no_process(given);
        return given;
    }

    // Everybody has 1000 hit points and qi, attacks of 100 and no defence. `hero` is acting.
    void open(const std::vector<ref<character>>& allies, const std::vector<ref<character>>& enemies,
              int id = plain_fight) {
        game().f_data = make_ref<fight_data>();
        game().f_data->pl = allies;
        game().f_data->el = enemies;
        // Both teams must be in place before the start, as the fight's combatants are created from
        // them.
        battle().start_fight(id);
        for (const bool is_player : {true, false}) {
            for (const ref<fight_block>& tile : battle().side(is_player)) {
                fight_character& fc = *tile->fc;
                // This has to follow start_fight, which sets up the values replaced here. A test
                // that wants other statistics changes them after open.
                fc.hp = fc.max_hp = fc.mp = fc.max_mp = 1000;
                fc.magic_attack = fc.strength_attack = 100;
                fc.magic_defence = fc.strength_defence = 0;
            }
        }
        battle().now_run_fc = hero = battle().players.front()->fc;
        foe = battle().first_enemy;
    }

    // What gets through of a hit by `hero` on `foe`.
    float hit(pain_info blow) {
        // The blow was passed by value and is altered in place, so the caller's own stays as it
        // was. With no defence and no other effects, the remaining pain shows what the tested
        // skill or item did. The hit also counts against foe.
        foe->all_pain_process(blow, hero, lines);
        return blow.pain;
    }

    static bool battle_logged(const std::string& part) {
        return text::contains(battle().fight_info.get_string(), part);
    }

    ref<fight_character> hero;
    ref<fight_character> foe;
    fight_lines lines;
};

}  // namespace qingya
