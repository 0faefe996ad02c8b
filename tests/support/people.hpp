#pragma once

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "world/data_manager.hpp"

namespace qingya {

// Adds a generated character with no natures, stance, routine or belongings to the world, away from the player.
inline ref<character> add_plain_npc(gender of = gender::male) {
    const auto c = character::creat_character();
    c->id = game().get_a_npc_index();
    c->name = "路人" + std::to_string(c->id);
    c->gender = of;
    c->place = game().now_place + 1;
    c->can_move = false;
    game().npcs.push_back(c);
    return c;
}

inline ref<character> add_story_npc(int id) {
    character_tool::creat_npc(id);
    return character_tool::find_character_by_id(id);
}

}  // namespace qingya
