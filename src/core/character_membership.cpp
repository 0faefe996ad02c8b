/*
 * Moves characters in and out of organizations and sects, and takes the dead out of the game.
 * Joining a sect gives its power track and a place among its members; for the player it also
 * creates NPCs and opens random encounters. Leaving closes those encounters, drops the sect's
 * quests and ends the membership. Both ways read the same list of encounters, so the ones added on
 * joining are the ones removed on leaving.
 */
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/screens.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"
#include "world/team.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

// Returns the pool itself, not a copy, since the callers add to it and remove from it. Encounters
// for all regions have a pool of their own, and at() throws for a region that has none.
std::vector<int>& encounter_pool(map_type region) {
    return region == map_type::all ? game().all_random_event_pool
                                   : game().random_event_pool.at(static_cast<std::size_t>(region));
}

void welcome_player(team_type sect) {
    using namespace npc_id;
    if (sect == team_type::yaocang) {
        for (const int id : {talisman_younger_disciple, talisman_elder_disciple, talisman_master})
            character_tool::creat_npc(id);
    } else if (sect == team_type::jianyi) {
        ac_event::add_map(place_id::sword_villa, "铸炼心剑", event_id::heart_sword_forge, 0, false);
        for (const int id : {sword_senior_brother, sword_senior_sister, sword_master, sword_elder})
            character_tool::creat_npc(id);
    }
    for (const auto& [region, event] : data_manager::get_team_random_list(sect))
        encounter_pool(region).push_back(event);
}

// The tournament, and the inquiry after it, call on members alone. When it is the call that has run out, its failure
// sends the player away and says so itself.
void withdraw_summons() {
    if (const auto sect = value_or(game().place_entitys, place_id::sword_sect))
        sect->remove_event_by_id(event_id::tournament_eve);
    const auto summons = game().tam->find_now_task(task_id::sword_tournament);
    if (summons && summons->during != 0) game().tam->remove_task(task_id::sword_tournament);
    game().tm->remove_time_event(event_id::tournament_inquiry);
    if (const auto town = value_or(game().place_entitys, place_id::hanming_city))
        remove_first(town->enter_triger, event_id::inquiry_in_town);
}

void see_player_off(const team& sect) {
    // Takes out one entry for each one that welcome_player() put in, so an encounter that stands
    // in the pool for another reason as well keeps its other entry.
    for (const auto& [region, event] : data_manager::get_team_random_list(sect.type))
        remove_first(encounter_pool(region), event);
    for (const int quest : sect.task_pool()) game().tam->remove_task(quest);
    if (sect.type == team_type::jianyi) withdraw_summons();
}

void leave_sect(character& c) {
    // Without a sect there is nothing to leave, and the lookup below is not tried.
    if (c.team == team_type::none) return;
    const ref<team> sect = game().teams.at(c.team);
    if (c.is_player()) see_player_off(*sect);
    sect->remove_member(c.id);
    c.team = team_type::none;
}

int karma_of_a_killing(const character& killer) {
    if (killer.wields(weapon_id::cursed_sword)) return 40;
    return killer.wields(weapon_id::demon_sword) ? 20 : 10;
}

}  // namespace

// A type that cannot be found changes nothing, so the character does not end up in a faction that
// does not exist.
void character::change_organization(organization_type type, int gongji, int gongxian, int rank) {
    if (type == organization_type::none) {
        // Before :: the name is looked up as a type, so the member of the same name does not get
        // in the way.
        if (const auto present = organization::find(organization)) present->remove_member(id);
        organization = type;
    } else if (const auto faction = organization::find(type)) {
        organization = type;
        faction->add_member(id, gongji, gongxian, rank);
    }
}

void character::change_team(team_type type, int gongji, int gongxian, int rank) {
    if (type == team_type::none) return leave_sect(*this);
    // An unknown sect makes at() throw here, before anything about the character has changed.
    const auto sect = game().teams.at(type);
    change_power_rank(sect->get_track(), 1);
    if (is_player()) welcome_player(type);
    team = type;
    sect->add_member(id, gongji, gongxian, rank);
}

// Returns whether the character really died, so callers must check it before announcing a death.
// The player is refused here, and an NPC that was not generated dies only if the setting allows
// it.
bool character::dead(ref<character> killer) {
    if (is_player() || (!is_generated() && !game().setting->npc_dead)) return false;
    // The lists may hold the last owners of this character.
    const ref<character> deceased = self();
    remove_first(game().partners, deceased);
    remove_first(game().player_home->home_npc, deceased);
    remove_first(game().npcs, deceased);
    // With no killer there is nobody to bear the karma, and the death goes on all the same.
    if (killer) killer->yeli += karma_of_a_killing(*killer);
    panels().update_character_plane();
    return true;
}

}  // namespace qingya
