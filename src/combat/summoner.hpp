#pragma once

#include "combat/fight_character.hpp"

namespace qingya {

// A summon's character carries its kind as its id.
namespace summon_kind {
inline constexpr int tree_sprite = 1;
inline constexpr int sword_spirit = 2;
inline constexpr int young_boar = 3;
inline constexpr int young_spider = 4;
inline constexpr int sword_slave = 5;
inline constexpr int flower = 6;
}  // namespace summon_kind

// A combatant called into the battle by another.
struct summoner : fight_character {
    back_ref<fight_character> master;
    ref<item> by_item;  // The weapon that became this sword spirit.

    bool process_skill_start_round() override;
    void round_end(fight_lines& fight_info) override;

protected:
    void after_death() override;
};

namespace summon_tool {

// Adds a summon to the side of `master`.
ref<summoner> summon(ref<fight_character> master, int kind);
// A second spirit of the same weapon, as strong as the first.
ref<summoner> summon_twin(ref<summoner> spirit);

}  // namespace summon_tool
}  // namespace qingya
