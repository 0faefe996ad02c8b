// Ambitions within the two sects.
#include "activities/breakthrough.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/power_rank.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/task_manager.hpp"
#include "world/team.hpp"
#include "world/time_manager.hpp"

namespace qingya::playtest {
namespace {

using namespace event_id;

// The choices of 剑道活动.
enum sword_activity { talk, mend_classic, lecture, merge_spirits };

// Null for an outsider.
ref<power_rank> sword_track() {
    return game().player->team == team_type::jianyi ? game().player->get_power_rank(pr_type::jianyi) : nullptr;
}

// The activity is also the position of the choice, so the enumerators have to stay in the order of
// the menu.
void take_part(bot& b, sword_activity activity) {
    if (travel_to(b, place_id::sword_sect) && start_action(b, "剑道活动")) take_choice(b, activity);
}

bool gather_sword_intent(bot& b) {
    constexpr int last_realm_needed = 3;
    const ref<power_rank> track = sword_track();
    // Nothing to gather for an outsider, past the third rank, or when the sword track has caught
    // up with the highest rank the player holds.
    if (!track || track->rank > last_realm_needed || track->rank >= game().player->max_rank()) return false;
    const float intent = track->get_jianyi();
    // At the limit of the rank there is no more to gain, and up to 10 this step does not begin
    // either.
    if (intent <= 10 || intent >= static_cast<float>(power_rank_tool::get_base_rank_limit(track->rank))) return false;
    // The activity follows the intent gathered so far: 30 leads to talk, 120 to mending the
    // classic and 250 to a lecture.
    take_part(b, intent > 200 ? lecture : intent > 50 ? mend_classic : talk);
    return true;
}

// A spirit for the first sword, a heart sword, and a spirit for that.
int sword_mode(bot&) {
    // The track is used without a test for null, so this may only be asked of a member of the
    // sword sect, as at the sword breakthrough.
    const int realm = game().player->get_power_rank(pr_type::jianyi)->rank;
    if (realm > 3) return ambition::no_preference;
    // Ranks 1 and 3 infuse a spirit and rank 2 forges the heart sword; beyond 3 the usual appeals
    // decide.
    return realm == 2 ? breakthrough::mode::heart_sword : breakthrough::mode::spirit_infusion;
}

// One stage a call: the token, then the herbs, then the forge. What is held and lacking tells the
// stage, so nothing has to be remembered between calls, and a stage that is cut short by a journey
// is simply taken up again.
bool forge_heart_sword(bot& b) {
    constexpr int price_of_token = 50;
    if (!sword_track() || !game().tam->contains(task_id::forge_heart_sword)) return false;
    if (!senses::held(item_type::wupin, wupin_id::forging_token)) {
        // With fewer than 50 points of contribution it answers false, which leaves the turn to the
        // other steps and quests. A plain true would use up the month's steps to no end.
        if (value_or(team::player_team()->member_gongxian, character::player_id) < price_of_token) return false;
        buy_at(b, sect_shop, *item::get_item_by_id(item_type::wupin, wupin_id::forging_token), 1);
    } else if (senses::lacks_formation()) {
        fetch_herbs(b);
    } else if (seek_event(b, heart_sword_forge)) {
        take_choice(b, 0);
    }
    return true;
}

bool merge_sword_spirits(bot& b) {
    const auto has_spirit = [](const ref<item>& entry) { return entry->contains_data("jianling"); };
    // Merging takes two items that carry a spirit, so a single one is left alone.
    if (!sword_track() || std::ranges::count_if(game().player->this_bag->get_list(), has_spirit) < 2) return false;
    take_part(b, merge_spirits);
    return true;
}

// Shared by the step and the choice, so that the bot does not seek out a fight and then decline
// it.
bool is_match_for_the_master() { return game().player->get_power() >= 75000; }

// Position 0 is taken from a power of 75000 on, position 1 below it.
int strike_when_strong(bot&) { return is_match_for_the_master() ? 0 : 1; }

// A new master of the sect has the sword only once a battle calls for it.
bool seize_guichen(bot& b) {
    if (!is_match_for_the_master() || senses::has_seen(guichen_backlash)) return false;
    // Looked for before its bearer: once the sword is in the bag, the next call uses it, and no
    // second fight is sought.
    if (const ref<item> sword = senses::held(item_type::weapon, weapon_id::guichen_sword)) {
        use_item(b, sword, 1);
        return true;
    }
    const ref<character> bearer = find_first(game().npcs, [](const ref<character>& c) {
        return c->wields(weapon_id::guichen_sword) || c->contains_buff(buff_id::sword_master);
    });
    if (!bearer) return false;
    // All that he carries goes to the winner, and what finds no room is dropped.
    sell_everything(b);
    // The answer is that of the interaction, so if it cannot be started the quests and the route
    // get their turn.
    return start_interaction(b, bearer, "攻击");
}

// She sends for those alone who are away when she has recovered.
bool keep_away_from_isle(bot& b) {
    const auto is_her_recovery = [](const auto& timer) {
        // The event may stand in either of two fields of a timer, so both are compared.
        return std::get<1>(timer) == foundling_return || std::get<2>(timer) == foundling_return;
    };
    if (!any_of(game().tm->time_event_list, is_her_recovery)) return false;
    // True even when the journey is not over. That ends `take_step`, so neither a quest nor the
    // route can lead the bot elsewhere while the timer runs.
    if (travel_to(b, place_id::capital)) pass_month(b);
    return true;
}

}  // namespace

// Lives are counted by name and the options ask by name, so names must differ and a new name
// starts its count afresh. The order within `steps` matters too: `gather_sword_intent` has
// something to do through much of a life, and ahead of the others it would keep them from their
// turn.
std::vector<ambition> sect_ambitions() {
    return {
        {.name = "swordsmith",
         .route = {sword_path, heart_sword_forged, merge_spirits_second},
         .quests = {task_id::sword_tournament, task_id::forge_heart_sword},
         .steps = {forge_heart_sword, merge_sword_spirits, gather_sword_intent},
         .choices = {{sword_breakthrough_mode, sword_mode}},
         .keepsakes = {{item_type::weapon, weapon_id::iron_sword},
                       {item_type::weapon, weapon_id::heart_sword},
                       {item_type::wupin, wupin_id::forging_token}}},
        // On an easier setting 大师姐 slays the toad before there is a chance to flee.
        {.name = "junior",
         .route = {sword_path, toad_demon_errand, toad_demon, toad_demon_rematch},
         .quests = {task_id::hear_of_toad_demon, task_id::toad_demon},
         .choices = {{sword_breakthrough_mode, always<breakthrough::mode::ordinary>}},
         .fights_to_flee = {toad_demon},
         .difficulty = "极难"},
        // Whoever never meets 林子夜 is not warned.
        {.name = "unwarned",
         .route = {sword_path, elder_words_pondered, sect_gate_stand, sect_hall_stand, sword_demon_battle,
                   slain_by_sword_demon},
         .quests = {task_id::sword_tournament},
         .fights_to_lose = {sword_demon_battle},
         .shunned = {map_info::get(place_id::shanhai_office).name}},
        {.name = "usurper",
         .route = {sword_path, lin_ziye_met, villa_battle, attack, guichen_backlash},
         .quests = {task_id::sword_tournament, task_id::report_sword_demon},
         .steps = {seize_guichen},
         .choices = {{attack, strike_when_strong}},
         .keepsakes = {{item_type::weapon, weapon_id::guichen_sword}},
         .story_people_can_die = true},
        {.name = "guardian",
         .route = {talisman_path, ferryman, ferryman_again, ice_leaf_guardian, foundling_pearl},
         .quests = {task_id::return_for_foundling, task_id::return_for_poisoning, task_id::find_ice_heart_leaf,
                    task_id::return_for_qinghe},
         .steps = {keep_away_from_isle}},
    };
}

}  // namespace qingya::playtest
