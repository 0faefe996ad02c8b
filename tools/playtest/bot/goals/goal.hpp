#pragma once

#include "core/fwd.hpp"
#include "playtest/bot/bot.hpp"

// What the bot sets out to do from the main screen. The tables in goal.cpp say when. A goal may give up at any point
// and leave panels open: they are closed for it.
namespace qingya::playtest {

// The first need that presses, or else a pastime drawn by weight. It ends on the main screen.
void pursue_next_goal(bot& b);

// Getting about (roaming.cpp)
bool open_actions(bot& b);
// Taps a row of the action menu, and leaves what comes of it to the caller.
bool start_action(bot& b, const std::string& caption);
bool travel_to(bot& b, int place);
// Takes the action that leads to this event, wherever it is on offer, and leaves its window to the caller.
bool seek_event(bot& b, int event);
bool start_interaction(bot& b, const ref<character>& with, const std::string& caption);
bool pass_month(bot& b);
void try_actions(bot& b);
// Some stories come only to those who do one thing again and again.
void persist(bot& b);
void wander(bot& b);
void explore(bot& b);
// Explores, and now and then sells all that can be spared.
void earn_money(bot& b);
void sell_everything(bot& b);
void put_to_sea(bot& b);
// These go to a city if need be. The first leaves the shop open, the second ends on the main screen.
void visit_shop(bot& b, const std::string& shop);
void buy_in_city(bot& b, const std::string& shop, const std::string& ware, int count);
// Buys it unless it is in the bag. Null when it could not be had.
ref<item> obtain(bot& b, const std::string& shop, item_type type, int id, int count);
// In the shop behind the first choice of that event.
void buy_at(bot& b, int door_event, const item& ware, int count);
void meet_somebody(bot& b);

// Quests (quests.cpp)
bool has_quest_to_follow();
void follow_quest(bot& b);
// False unless the quest is held, unfinished, and one for which a step is known.
bool work_on_quest(bot& b, int quest);
bool has_quest_to_hand_in(bot& b);
void hand_in_quest(bot& b);

// Growing stronger (growth.cpp)
bool is_hurt(bot& b);
void rest(bot& b);
void cultivate(bot& b);
bool can_raise_method(bot& b);
void raise_method(bot& b);
void fetch_herbs(bot& b);
bool can_break_through(bot& b);
void break_through(bot& b);

// Skills and belongings (outfit.cpp)
bool has_new_arts(bot& b);
void arrange_loadout(bot& b);
void take_up_method(bot& b, const skill_system& method);
bool has_full_bag(bot& b);
void make_room(bot& b);
bool has_useful_item(bot& b);
void use_items(bot& b);
void use_item(bot& b, const ref<item>& entry, int count);

// Sects and factions (joining.cpp)
bool is_bound_for_sword_sect(bot& b);
void join_sword_sect(bot& b);
bool is_bound_for_talisman_sect(bot& b);
void join_talisman_sect(bot& b);
bool is_bound_for_escort_agency(bot& b);
void join_escort_agency(bot& b);

// The game around the game (housekeeping.cpp)
bool wants_other_settings(bot& b);
void change_settings(bot& b);
void browse(bot& b);
void save_and_load(bot& b);

}  // namespace qingya::playtest
