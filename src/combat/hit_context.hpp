#pragma once

#include <string>

#include "combat/fight_character.hpp"
#include "combat/skill.hpp"

namespace qingya {

// One hit, as each step of its three stages sees it.
struct hit_context {
    pain_info& hit;
    fight_character& attacker;
    fight_character& defender;
    fight_lines& lines;

    void say(std::string line) const { lines.push_back(std::move(line)); }
    // A relative change and its line.
    void change(float share, std::string line) const {
        hit.change_pain(share);
        say(std::move(line));
    }
    bool is_strength() const { return hit.e == element::strength; }
};

}  // namespace qingya
