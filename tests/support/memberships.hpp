#pragma once

// Short cuts into a sect or a faction. None of them leaves a story window waiting.
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/items.hpp"
#include "core/item.hpp"
#include "events/event_entity.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya {

inline void go_to(int place) {
    map_tool::unlock_map(place);
    map_tool::move_to_place(place, false, false);
    game().em->clear_all_event();
    event_entity::discard();
}

// Both take the player to the seat.
inline void join(team_type sect) {
    game().player->change_team(sect);
    go_to(team::player_team()->get_place());
}

inline void join(organization_type faction, int rank) {
    game().player->change_organization(faction, 0, 0, rank);
    go_to(organization::player_organization()->get_place());
}

inline ref<item> give_sword(float spirit_level) {
    const auto sword = item::get_item_by_id(item_type::weapon, weapon_id::iron_sword);
    sword->num = 1;
    sword->set_data("jianling", spirit_level);
    game().player->this_bag->space += 2;
    game().player->this_bag->add_item_no_process(sword);
    return sword;
}

}  // namespace qingya
