#pragma once

#include <string>

#include "combat/fight_character.hpp"
#include "combat/skill.hpp"

namespace qingya {

// One use of a skill, as its effects see it.
struct skill_use {
    skill& sk;
    fight_character& actor;
    // The one combatant aimed at; null when the skill is aimed at a whole side or at nobody.
    ref<fight_character> target;
    float factor = 1;  // The strength of the talisman; 1 for other skills.
    pain_info hit{};   // Carries the skill's classes and modifiers into its hits.
    fight_lines lines{};

    void say(std::string line) { lines.push_back(std::move(line)); }
};

// Carries out one effect string and returns its text for the log, which may be empty.
std::string apply_effect(skill_use& use, const skill_model& model);
// Fires the ammunition chosen in `fight_plane::bullet_list`.
std::string shoot_ammunition(skill_use& use);
// Runs the skill's own script, if it has one.
void process_skill_by_id(skill_use& use);

}  // namespace qingya
