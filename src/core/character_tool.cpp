/*
 * Looks up the people of the running game and moves them between four lists: partners, npcs, the
 * estate's residents and hides. The lookup by id doesn't search hides, so hiding someone also puts
 * him out of reach of the functions that start from that lookup. He comes back through unhide_npc,
 * which places him in npcs, and count_down_absences uses that step before moving him on to the
 * party or the estate.
 */
#include "core/character_tool.hpp"

#include <algorithm>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/item.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya::character_tool {
namespace {

using characters = std::vector<ref<character>>;

// Counts partners alone, as the player is held apart from that list.
constexpr int party_size = 3;

ref<character> find_in(const characters& list, int id) {
    return find_first(list, [id](const ref<character>& c) { return c->id == id; });
}

// Returned by reference, so that additions and removals reach the home's own list.
characters& residents() { return game().player_home->home_npc; }

}  // namespace

ref<character> find_character_by_id(int id) {
    if (id == character::player_id) return game().player;
    for (const characters* list : {&game().partners, &game().npcs, &residents()}) {
        if (auto found = find_in(*list, id)) return found;
    }
    return nullptr;
}

bool is_in_world(int id) { return find_character_by_id(id) || find_in(game().hides, id); }

characters find_npc_by_place(int place) {
    return filter(game().npcs, [place](const ref<character>& c) { return c->place == place; });
}

// The player is matched by now_place and comes first. Residents count as present on the estate
// whatever their place field says.
characters ac_find_character_by_place(int place) {
    characters found;
    if (game().now_place == place) found.push_back(game().player);
    const auto is_here = [place](const ref<character>& c) { return c->is_generated() && c->place == place; };
    append(found, filter(game().partners, is_here));
    append(found, filter(game().npcs, is_here));
    if (place == place_id::estate)
        append(found, filter(residents(), [](const ref<character>& c) { return c->is_generated(); }));
    return found;
}

characters find_character_by_heart_value(const characters& among, int id) {
    return filter(among, [id](const ref<character>& c) { return contains(c->heart_value, id); });
}

// The reference is taken before the lists let go, so the caller can still move the character
// elsewhere, as hide_npc does.
ref<character> remove_npc(int id) {
    auto c = find_character_by_id(id);
    if (!c) return nullptr;
    for (characters* list : {&game().partners, &game().npcs, &residents()}) remove_first(*list, c);
    return c;
}

void end_in_story(int id, ref<character> killer) {
    const auto c = find_character_by_id(id);
    // When dead() returns false the character was spared, so he is taken out of the lists here
    // instead.
    if (c && !c->is_player() && !c->dead(std::move(killer))) remove_npc(id);
}

void hide_npc(int id) {
    if (auto c = remove_npc(id)) game().hides.push_back(c);
}

// Whichever list he was hidden from, the character returns to npcs. A place of -1 keeps the place
// he had.
void unhide_npc(int id, int place) {
    const auto c = find_in(game().hides, id);
    if (!c) return;
    remove_first(game().hides, c);
    game().npcs.push_back(c);
    if (place != -1) c->place = place;
}

void become_partner(ref<character> c) {
    if (c->is_partner()) return;
    remove_first(game().npcs, c);
    game().partners.push_back(c);
    remove_first(game().zhiyuan, c->id);
}

void send_away(int id, int months) {
    // Looked up before hiding, because afterwards the search would not find him.
    const auto c = find_character_by_id(id);
    if (!c) return;
    hide_npc(id);
    c->set_data(character_key::months_away, static_cast<float>(months));
}

std::vector<ref<character>> count_down_absences() {
    characters back;
    // Loops over a copy, since unhide_npc removes from hides on the way.
    for (const ref<character>& c : characters(game().hides)) {
        const float months = c->get_data(character_key::months_away);
        // Someone hidden without a count of months is left alone here.
        if (months <= 0) continue;
        // No word reaches a cell, so whoever is due back waits until the player is out.
        if (months > 1 || game().is_zuolao) {
            // Prison holds the count at 1. Outside it, an absence of 3 goes to 2, then to 1, and
            // ends on the third call.
            c->set_data(character_key::months_away, std::max(months - 1, 1.f));
            continue;
        }
        c->datas.erase(character_key::months_away);
        // Entering npcs comes first because become_partner and the estate branch both take him
        // from there; if neither applies, he stays in it.
        unhide_npc(c->id, game().now_place);
        if (count_of(game().partners) < party_size) {
            become_partner(c);
        } else if (game().has_estate()) {
            remove_first(game().npcs, c);
            residents().push_back(c);
        }
        back.push_back(c);
    }
    return back;
}

// With a full party the marriage is still recorded on both sides, and the spouse stays in whatever
// list held him.
void become_spouse(ref<character> c) {
    if (count_of(game().partners) < party_size) become_partner(c);
    game().player->spouse = c->id;
    c->spouse = character::player_id;
}

bool can_add_partner() { return count_of(game().partners) < party_size || !game().has_estate(); }

// A sword in hand goes before one in the bag; false means that neither was found.
bool check_guichen_remove(ref<character> c) {
    const auto sword = c->wields(weapon_id::guichen_sword)
                           ? c->weapon
                           : c->this_bag->get_item(item_type::weapon, weapon_id::guichen_sword);
    if (!sword) return false;
    c->this_bag->lower_entry(sword);
    return true;
}

}  // namespace qingya::character_tool
