/*
 * Names the integers 0 to 60, without a gap or a repeat, as the keys by which tasks are handed to
 * the task manager. Game code passes an id to add_task to start a task, or to advance_if_held to
 * move on one that the player may or may not have. The numbers are plain ints, so the compiler
 * will not notice a task id mixed up with an id of another kind.
 */
#pragma once

namespace qingya::task_id {

inline constexpr int equip_skill = 0;
inline constexpr int visit_shanhai = 1;
inline constexpr int buy_map = 2;
inline constexpr int attend_auction = 3;
inline constexpr int join_escort_agency = 4;
inline constexpr int visit_smith = 5;
inline constexpr int butcher_beast = 6;
inline constexpr int smith_commission = 7;
inline constexpr int consign_item = 8;
inline constexpr int join_sword_sect = 9;
inline constexpr int reach_sword_realm_three = 10;
inline constexpr int win_with_sword = 11;
inline constexpr int gain_cultivation = 12;
inline constexpr int break_through_realm = 13;
inline constexpr int beat_heart_demon = 14;
inline constexpr int reach_sword_realm_two = 15;
inline constexpr int forge_heart_sword = 16;
inline constexpr int use_sword_spirit = 17;
inline constexpr int sect_slay_monster = 18;
inline constexpr int sect_gather_herbs = 19;
inline constexpr int sect_stand_guard = 20;
// Added by item::check_qinghuayidian once the first five medicine volumes have all been read,
// together with the story value medical_classic_read.
inline constexpr int cure_unusual_patient = 21;
inline constexpr int visit_city_shop = 22;
inline constexpr int use_talisman = 23;
inline constexpr int exchange_kites = 24;
inline constexpr int giant_snake = 25;
inline constexpr int mechanical_beast = 26;
inline constexpr int choose_insight = 27;
inline constexpr int bounty_hint = 28;
inline constexpr int hear_of_toad_demon = 29;
inline constexpr int toad_demon = 30;
inline constexpr int sword_tournament = 31;
inline constexpr int report_sword_demon = 32;
inline constexpr int defeat_sword_demon = 33;
inline constexpr int join_talisman_sect = 34;
inline constexpr int sect_make_talisman = 35;
inline constexpr int make_talisman = 36;
inline constexpr int put_to_sea = 37;
// Advanced by player_tool::read_book_process when a book is finished, not at each spell of
// reading; a spell that leaves the book incomplete returns before it gets there.
inline constexpr int read_book = 38;
inline constexpr int fight_battle = 39;
inline constexpr int craft_item = 40;
inline constexpr int seek_encounter = 41;
inline constexpr int break_through_method = 42;
inline constexpr int learn_alchemy = 43;
inline constexpr int gather_alchemy_kit = 44;
inline constexpr int brew_pill = 45;
inline constexpr int take_pill = 46;
inline constexpr int finish_exploration = 47;
inline constexpr int blocking_tree_monster = 48;
inline constexpr int get_estate = 49;
inline constexpr int reach_talisman_realm_two = 50;
inline constexpr int buy_garuda_map = 51;
inline constexpr int perform_in_street = 52;
inline constexpr int keep_performing = 53;
inline constexpr int return_jade_pendant = 54;
inline constexpr int visit_qi_qinglan = 55;
inline constexpr int guild_pill_order = 56;
inline constexpr int return_for_foundling = 57;
inline constexpr int return_for_poisoning = 58;
inline constexpr int find_ice_heart_leaf = 59;
inline constexpr int return_for_qinghe = 60;

}  // namespace qingya::task_id
