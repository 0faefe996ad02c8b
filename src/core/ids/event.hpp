/*
 * Names the rows of the event table as compile-time ints, grouped by theme and ascending inside
 * each group, though a group need not be one unbroken range. Together the groups use each number
 * from 0 to 388 once, then 391, 400 and 401. The number is the identity and the name only a
 * handle: a battle shares the number of its event, so a changed value has to be matched in the
 * table and in any battle tied to it. A new constant goes beside its theme, but its value must be
 * unused in all the groups, not just in that one.
 */
#pragma once

// Ids of the event table. A battle has the id of the event that offers it. docs/world.md tells how the events chain.
namespace qingya::event_id {

// The opening
inline constexpr int opening = 0;
// Numbering starts with opening at 0, so a zero-initialised int already names a real event. Code
// that needs "no event" has to use a value outside the table.
inline constexpr int immortal_teaching = 1;
// The won event is 2 and the trial itself 3, so the outcome has the lower number. Numeric order is
// not story order, and event + 1 is no general way to reach a result.
inline constexpr int avatar_trial_won = 2;
inline constexpr int avatar_trial = 3;
inline constexpr int first_breath = 4;
// The treasure ids run from 5 to 8 with the bag first; 9 already belongs to the pursuer.
inline constexpr int treasure_bag = 5;
inline constexpr int treasure_peach_stream = 6;
inline constexpr int treasure_talisman = 7;
inline constexpr int treasure_furnace = 8;
inline constexpr int pursuer_faced = 9;
inline constexpr int pursuer_ambushed = 10;
inline constexpr int pursuer_aftermath = 11;
inline constexpr int sword_path = 12;
inline constexpr int path_choice = 13;
inline constexpr int wanderers_path = 14;
// From here the group leaves its first run, 0 to 14. Numbers 15 to 21 are cultivation events, so a
// test such as id < 22 does not pick out the opening.
inline constexpr int capital_arrival = 22;
inline constexpr int element_training = 89;
// Has its own row far from first_breath, which is 4. Code that handles one of the two does not
// cover the other unless it names both.
inline constexpr int first_breath_sprite = 179;
inline constexpr int talisman_path = 232;

// Cultivation
inline constexpr int method_breakthrough = 15;
// Belongs to method_breakthrough, 15. The pair at 19 and 20 has similar names but separate rows,
// so 16 and 19 are not interchangeable.
inline constexpr int method_breakthrough_success = 16;
inline constexpr int heart_demon = 17;
inline constexpr int cultivate = 18;
inline constexpr int breakthrough_success = 19;
inline constexpr int breakthrough_failure = 20;
inline constexpr int seclusion = 21;
// Its talisman counterpart is 357, at the end of this group. The two modes share no offset or
// range, so each has to be named.
inline constexpr int sword_breakthrough_mode = 80;
inline constexpr int spirit_infusion = 81;
inline constexpr int book_study = 82;
inline constexpr int rest = 86;
inline constexpr int life_skills = 102;
inline constexpr int meditation = 112;
inline constexpr int devour_corpse_source = 120;
// Sits between two sword villa ids, 153 and 155, that are listed in another group. The number
// alone does not tell which theme an event belongs to.
inline constexpr int raise_sword_method = 154;
inline constexpr int choose_insight = 157;
inline constexpr int realm_overview = 177;
inline constexpr int create_ability = 286;
// Follows create_ability directly, 286 then 287. Together they split the two mermaid ids, 285 and
// 288, in the sea group.
inline constexpr int ability_element = 287;
inline constexpr int event_log = 290;
inline constexpr int talisman_breakthrough_mode = 357;

// Shops and town services
inline constexpr int map_maker = 25;
inline constexpr int weapon_shop = 51;
inline constexpr int method_shop = 52;
inline constexpr int appraiser = 53;
// consignment and left_items are neighbours, 65 and 66; the next id, 67, is already the sword
// sect's admission.
inline constexpr int consignment = 65;
inline constexpr int left_items = 66;
inline constexpr int auction_door = 87;
inline constexpr int general_shop = 94;
inline constexpr int book_shop = 95;
inline constexpr int paper_kites = 103;
// One above paper_kites, 103, and a row of its own, so the two events can be told apart by id.
inline constexpr int send_paper_kite = 104;
inline constexpr int furnace_repair = 289;
inline constexpr int character_news = 309;
inline constexpr int workplace = 320;
inline constexpr int paid_labour = 321;
inline constexpr int street_performance = 358;

// The capital and the hunting office
inline constexpr int hunting_office_visit = 23;
inline constexpr int map_maker_met = 24;
inline constexpr int capital_stroll = 27;
inline constexpr int mulian_token = 28;
inline constexpr int capital_stroll_passed = 29;
inline constexpr int hunting_notice = 127;
inline constexpr int urgent_notice = 128;
inline constexpr int snake_notice_taken = 129;
inline constexpr int snake_notice_declined = 130;
// One of three similar names with separate rows: this is 131, sect_task_hall is 85 and
// faction_task_board is 378. Choosing the wrong one still compiles, because all are plain ints.
inline constexpr int task_board = 131;
inline constexpr int giant_snake = 132;
inline constexpr int wind_snake = 133;
inline constexpr int mechanical_beast_offer = 134;
inline constexpr int mechanical_beast_accepted = 135;
inline constexpr int mechanical_beast_declined = 136;
inline constexpr int mechanical_beast_client = 137;
inline constexpr int mechanical_beast_lair = 138;
// The bare name is not the first of its run. The offer is 134, the beast itself 139 and the
// rematch 140, so mechanical_beast + 1 gives the rematch and not the accepted offer.
inline constexpr int mechanical_beast = 139;
inline constexpr int mechanical_beast_rematch = 140;
inline constexpr int mechanical_beast_given_up = 141;
// Lies inside the sword demon's numbers, between tournament_aftermath at 206 and
// tournament_inquiry at 208. A range test over that storyline would catch this event too.
inline constexpr int lin_ziye_met = 207;

// Factions and the escort agency
inline constexpr int join_escort_agency = 30;
inline constexpr int faction_chores = 31;
inline constexpr int faction_shop = 32;
inline constexpr int escort_hall = 33;
inline constexpr int escort_offers = 34;
inline constexpr int faction_overview = 35;
inline constexpr int escort_contract = 36;
// The ids from here to escort_robbers are consecutive, 37 to 44, which makes eight. Departure and
// payout follow at 45 and 46, so a range over the eight must stop at 44.
inline constexpr int escort_bad_weather = 37;
inline constexpr int escort_shortcut = 38;
inline constexpr int escort_extra_load = 39;
inline constexpr int escort_lost_load = 40;
inline constexpr int escort_call_to_rest = 41;
inline constexpr int escort_rotten_bridge = 42;
inline constexpr int escort_beasts = 43;
inline constexpr int escort_robbers = 44;
inline constexpr int escort_departure = 45;
inline constexpr int escort_payout = 46;
inline constexpr int mulian_met = 47;
inline constexpr int mulian_agency_tour = 48;
inline constexpr int mulian_ambition = 49;
inline constexpr int mulian_advice = 50;
// spying is followed by its sect and faction forms at 247 and 248; the next number, 249, is the
// harbour.
inline constexpr int spying = 246;
inline constexpr int spy_on_sect = 247;
inline constexpr int spy_on_faction = 248;
inline constexpr int join_alchemy_guild = 376;
inline constexpr int guild_study = 377;
inline constexpr int faction_task_board = 378;

// Giant beasts and the smith's commission
inline constexpr int beast_hunt = 54;
// One above beast_hunt, 54. The three forest trail events then take 56 to 58, and
// forest_trail_heart comes only at 60, after small_tree_monsters.
inline constexpr int beast_butchering = 55;
inline constexpr int forest_trail_roots = 56;
inline constexpr int forest_trail_woodcutter = 57;
inline constexpr int forest_trail_fog = 58;
inline constexpr int small_tree_monsters = 59;
inline constexpr int forest_trail_heart = 60;
inline constexpr int smith_visit = 61;
inline constexpr int smith_forge = 62;
inline constexpr int smith_request = 63;
inline constexpr int smith_commission = 64;
// These three beast_trail ids, 109 to 111, are apart from the forest_trail ids in the fifties.
// Number 112 is meditation, so the scaled beast's run starts at 113.
inline constexpr int beast_trail_cold = 109;
inline constexpr int beast_trail_hollow = 110;
inline constexpr int beast_trail_herb = 111;
inline constexpr int scaled_beast_news = 113;
inline constexpr int scaled_beast_leaves = 114;
inline constexpr int scaled_trail_scale = 115;
inline constexpr int scaled_trail_mine = 116;
inline constexpr int boar_trail_fields = 117;
inline constexpr int boar_trail_wallow = 118;
inline constexpr int boar_trail_hunter = 119;

// Sects
inline constexpr int sect_overview = 73;
inline constexpr int sect_shop = 74;
inline constexpr int sect_arena = 75;
inline constexpr int sect_puppet = 76;
inline constexpr int sect_errand_monster = 83;
inline constexpr int sect_task_hall = 85;
// Separate from sect_puppet, which is 76. The twelve numbers between them include events of other
// groups, so the two cannot be treated as a range.
inline constexpr int sect_puppet_inner = 88;
inline constexpr int sect_revenge = 379;

// The sword sect and the sword villa
inline constexpr int sword_sect_admission = 67;
// The villa_ prefix is spread over two groups: 68 to 70, 78 and 84 here, then 214 to 216 and 225
// with the sword demon. A search by prefix finds more than this block shows.
inline constexpr int villa_blade_test = 68;
inline constexpr int villa_sword_tomb = 69;
inline constexpr int villa_tomb_insight = 70;
inline constexpr int sword_sect_seniors = 71;
inline constexpr int sword_sect_first_lesson = 72;
inline constexpr int heart_sword_forge = 77;
inline constexpr int villa_arrival = 78;
inline constexpr int heart_sword_forged = 79;
inline constexpr int villa_guard_duty = 84;
inline constexpr int sister_training = 149;
inline constexpr int sword_activities = 150;
inline constexpr int sword_talk = 151;
inline constexpr int mend_sword_classic = 152;
inline constexpr int sword_lecture = 153;
// First and second are 155 and 156, but the next number, 157, is choose_insight. There is no third
// step to reach by adding one.
inline constexpr int merge_spirits_first = 155;
inline constexpr int merge_spirits_second = 156;
inline constexpr int guichen_backlash = 193;
inline constexpr int toad_demon_errand = 195;
// The errand, the demon and the rematch take 195 to 197. The demon and its rematch have separate
// ids, so a battle offered by either one is keyed by its own number.
inline constexpr int toad_demon = 196;
inline constexpr int toad_demon_rematch = 197;

// The sword demon
inline constexpr int tournament_summons = 198;
inline constexpr int tournament_eve = 199;
inline constexpr int tournament_eve_apology = 200;
inline constexpr int tournament_eve_passed = 201;
inline constexpr int tournament = 202;
inline constexpr int tournament_intruders = 203;
inline constexpr int tournament_duel = 204;
inline constexpr int tournament_demon_flees = 205;
inline constexpr int tournament_aftermath = 206;
inline constexpr int tournament_inquiry = 208;
inline constexpr int inquiry_errand = 209;
inline constexpr int inquiry_in_town = 210;
inline constexpr int tournament_news = 211;
inline constexpr int raid_warning = 212;
inline constexpr int raid_reported = 213;
inline constexpr int villa_gathering = 214;
inline constexpr int villa_battle = 215;
// The fall itself is 216 and villa_falls_news is 225, with the hunt and the attack on the sect
// numbered between them. They are different events despite the shared name.
inline constexpr int villa_falls = 216;
inline constexpr int demon_hunt_sets_out = 217;
inline constexpr int elder_last_words = 218;
inline constexpr int elder_words_pondered = 219;
inline constexpr int demon_attacks_sect = 220;
inline constexpr int sect_gate_stand = 221;
inline constexpr int sect_hall_stand = 222;
inline constexpr int sword_demon_battle = 223;
// Kept apart from the general death event, 230. Code that reacts to death by id has to name both
// if it means both.
inline constexpr int slain_by_sword_demon = 224;
inline constexpr int villa_falls_news = 225;
inline constexpr int sword_sect_destroyed = 226;
inline constexpr int wasteland_cave = 227;
inline constexpr int sword_demon_end = 228;
inline constexpr int sword_demon_duel = 229;

// The talisman sect
inline constexpr int ferryman = 233;
inline constexpr int ferryman_again = 234;
inline constexpr int voyage_to_talisman_sect = 235;
inline constexpr int talisman_sect_arrival = 236;
inline constexpr int first_talisman_lesson = 237;
// The second talisman has the lower number, 238, and the first has 239. Deriving the lesson from
// the id by subtraction would swap the two.
inline constexpr int learn_second_talisman = 238;
inline constexpr int learn_first_talisman = 239;
inline constexpr int talisman_senior_errand = 240;
inline constexpr int talisman_junior_errand = 241;
inline constexpr int talisman_healing_errand = 242;
inline constexpr int make_talisman = 243;
inline constexpr int make_talisman_paper = 244;
inline constexpr int stock_talismans = 245;
inline constexpr int talisman_insight = 356;
inline constexpr int foundling_found = 380;
inline constexpr int foundling_initiated = 381;
inline constexpr int foundling_ill = 382;
// The ice_leaf ids, 383 to 386, lie inside the foundling's run of 380 to 388. A range over that
// run therefore covers both prefixes.
inline constexpr int ice_leaf_search = 383;
inline constexpr int ice_leaf_guardian = 384;
inline constexpr int ice_leaf_snatched = 385;
inline constexpr int ice_leaf_harvest = 386;
inline constexpr int foundling_return = 387;
inline constexpr int foundling_secret = 388;
// 389 and 390 have no name in this list, so this id does not follow foundling_secret directly.
// Counting on from 388 would not reach it in one step.
inline constexpr int foundling_pearl = 391;

// Quarrels, crime and death
inline constexpr int spar = 105;
inline constexpr int attack = 106;
// Won and lost are attack + 1 and attack + 2, that is 107 and 108. This holds for this trio only;
// avatar_trial_won lies below its trial.
inline constexpr int attack_won = 107;
inline constexpr int attack_lost = 108;
inline constexpr int arrest = 158;
inline constexpr int sentencing = 159;
// The arrest run, 158 to 163, is not in order of time: giving oneself up follows sentencing, and
// execution at 161 comes before death_row_month at 163.
inline constexpr int give_oneself_up = 160;
inline constexpr int execution = 161;
inline constexpr int prison_month = 162;
inline constexpr int death_row_month = 163;
inline constexpr int old_age = 194;
inline constexpr int death = 230;
inline constexpr int great_bird = 354;
inline constexpr int phoenix_guard = 355;

// Medicine
inline constexpr int street_clinic_offer = 90;
inline constexpr int street_clinic = 91;
inline constexpr int patient = 92;
inline constexpr int street_clinic_close = 93;
inline constexpr int physicians_gift = 96;
// The dead physician's three events are 97 to 99 with the bare name lowest, so the monster and the
// left event are one and two above it.
inline constexpr int dead_physician = 97;
inline constexpr int dead_physician_monster = 98;
inline constexpr int dead_physician_left = 99;
inline constexpr int house_call = 100;
inline constexpr int learn_medicine = 101;

// Chance encounters
inline constexpr int storyteller_1 = 121;
inline constexpr int storyteller_2 = 122;
inline constexpr int storyteller_3 = 123;
inline constexpr int storyteller_4 = 124;
inline constexpr int storyteller_5 = 125;
inline constexpr int haunting = 126;
inline constexpr int dubious_treasure = 142;
inline constexpr int dubious_treasure_bought = 143;
inline constexpr int pearl_diver = 144;
inline constexpr int scholars_wager = 145;
inline constexpr int battle_remains = 146;
inline constexpr int dead_herb_gatherer = 147;
inline constexpr int grass_monsters = 148;
inline constexpr int tide_watching = 164;
inline constexpr int roadside_shrine = 165;
inline constexpr int lantern_fair = 166;
inline constexpr int ferry_crossing = 167;
inline constexpr int village_wedding = 168;
inline constexpr int chess_ending = 169;
inline constexpr int night_inn = 170;
inline constexpr int hermits_cave = 171;
inline constexpr int waterfall_tempering = 172;
inline constexpr int sunrise_insight = 173;
inline constexpr int monk_sermon = 174;
inline constexpr int refugees = 175;
inline constexpr int old_mans_claim = 176;
inline constexpr int capital_patrol = 180;
inline constexpr int sprite_questioned = 181;
// The sprite's four answers to the guard take 183 to 186. They do not follow sprite_questioned,
// 181, directly, because 182 is silk_trade_found.
inline constexpr int sprite_bribes_guard = 183;
inline constexpr int sprite_flees_guard = 184;
inline constexpr int sprite_fights_guard = 185;
inline constexpr int sprite_bluffs_guard = 186;
inline constexpr int stone_peach_rumour = 315;
inline constexpr int pearl_speculation = 353;
inline constexpr int garuda_rumour = 375;

// A spider spirit's life
inline constexpr int spin_silk = 178;
inline constexpr int silk_trade_found = 182;
inline constexpr int sell_silk = 187;
inline constexpr int spouse_search = 188;
inline constexpr int spider_wedding = 189;
inline constexpr int spouse_search_ended = 190;
inline constexpr int spouse_fight = 191;
// The last of a run from 187 to 192. The group's other two ids, 178 and 182, stand alone among
// numbers of other themes.
inline constexpr int bride_beaten = 192;

// At sea
inline constexpr int harbour_arrival = 231;
inline constexpr int harbour = 249;
inline constexpr int boat_yard = 250;
inline constexpr int boat_repair = 251;
inline constexpr int voyage_menu = 252;
inline constexpr int set_sail = 253;
// The way home is 254 and the way out 256, with sea_fishing between them. The lower number is the
// return leg, so the two are easily swapped.
inline constexpr int leg_home = 254;
inline constexpr int sea_fishing = 255;
inline constexpr int leg_out = 256;
inline constexpr int shipwreck = 257;
inline constexpr int sea_storm = 258;
inline constexpr int sea_reef = 259;
inline constexpr int sea_calm = 260;
inline constexpr int sea_driftwood = 261;
inline constexpr int sea_merchant = 262;
inline constexpr int sea_glow = 263;
inline constexpr int sea_meditation = 264;
inline constexpr int sea_catch = 265;
inline constexpr int sea_companion = 266;
inline constexpr int sea_reading = 267;
inline constexpr int fish_men = 268;
inline constexpr int sea_monster = 269;
inline constexpr int black_sea_bird = 270;
inline constexpr int sea_fever = 271;
inline constexpr int sea_mirage = 272;
inline constexpr int sea_ghost_ship = 273;
inline constexpr int flower_island = 274;
// The same name exists as 14 in fight_buff_id and as 2 in fight_item_id. Qualify it: with two of
// these namespaces opened by using-directives the bare name is ambiguous, and a wrong qualifier
// still compiles.
inline constexpr int blood_flower = 275;
inline constexpr int fish_men_horde = 276;
inline constexpr int sunken_cargo = 277;
inline constexpr int deep_sea_lure = 278;
inline constexpr int deep_sea_beast = 279;
inline constexpr int deep_sea_rescue = 280;
inline constexpr int deep_sea_ashore = 281;
inline constexpr int deep_sea_beast_slain = 282;
// The _met event comes first here, 283 before 284, as with map_maker_met.
inline constexpr int friendly_sea_monster_met = 283;
inline constexpr int friendly_sea_monster = 284;
inline constexpr int mermaid_song = 285;
inline constexpr int mermaid_gift = 288;

// Exploration
inline constexpr int exploration_end = 26;
inline constexpr int exploration_entry = 291;
inline constexpr int exploration_start = 292;
inline constexpr int exploration_boss = 293;
inline constexpr int exploration_rest = 294;
inline constexpr int exploration_fight = 295;
inline constexpr int exploration_elite_fight = 296;
inline constexpr int exploration_temple = 297;
inline constexpr int exploration_trader = 298;
inline constexpr int exploration_old_camp = 299;
inline constexpr int exploration_spring = 300;
inline constexpr int exploration_thorns = 301;
inline constexpr int exploration_lost_way = 302;
inline constexpr int exploration_carving = 303;
inline constexpr int exploration_smoke = 304;
inline constexpr int blocking_tree = 305;
// Jumps from 305 to 400, since 306 onwards belongs to the estate and later groups. Exploration
// events thus occupy three separate places: 26, 291 to 305, and 400 to 401.
inline constexpr int exploration_bones = 400;
inline constexpr int exploration_rain_shelter = 401;

// The estate
inline constexpr int estate_plot = 306;
inline constexpr int estate_demolish = 307;
inline constexpr int estate_build_list = 308;
// 309 is character_news, a town service, so the estate ids break after 308 and again after 312.
inline constexpr int estate_news = 310;
inline constexpr int estate_expansion = 311;
inline constexpr int estate_market = 312;
inline constexpr int homestead_search = 316;
inline constexpr int homestead_found = 317;
inline constexpr int homestead_build = 318;
inline constexpr int estate_raid = 319;

// The winery
inline constexpr int tavern_drink = 322;
inline constexpr int winery_invitation = 323;
inline constexpr int tavern_stranger = 324;
inline constexpr int winery_rumour = 325;
inline constexpr int winery_visit_hint = 326;
inline constexpr int winery_master_visit = 327;
inline constexpr int winery_master_met = 328;
inline constexpr int winery_dummy_yard = 329;
inline constexpr int winery_dummy = 330;
inline constexpr int winery_dummy_drunk = 331;
// Beaten is 332 and drunk is 331, so the dummy's outcomes start at winery_dummy + 1 with the
// drunken one.
inline constexpr int winery_dummy_beaten = 332;
inline constexpr int winery_cellar = 333;
inline constexpr int winery_riddle = 334;
inline constexpr int riddle_drunkenness = 335;
inline constexpr int riddle_wine = 336;
inline constexpr int riddle_fight = 337;
inline constexpr int winery_practice = 338;
inline constexpr int wine_talks_offered = 339;
inline constexpr int drinking_paths = 340;
inline constexpr int dim_drinking_path = 341;
inline constexpr int deep_drinking_path = 342;
inline constexpr int winery_gossip = 343;
inline constexpr int wine_talk = 344;
inline constexpr int winery_lessons = 345;
inline constexpr int winery_last_lesson = 346;
inline constexpr int snow_mountain_pass = 347;
inline constexpr int winery_farewell = 348;
inline constexpr int snow_mountain_calls = 349;
inline constexpr int snow_mountain_journey = 350;
inline constexpr int snow_mountain_shadow = 351;
inline constexpr int winery_counter = 352;

// 天鸾城 and 祁清澜
inline constexpr int tianluan_arrival = 313;
inline constexpr int tianluan_streets = 314;
inline constexpr int pendant_thief = 359;
inline constexpr int pendant_thief_chase = 360;
inline constexpr int pendant_thief_caught = 361;
inline constexpr int qinglan_met = 362;
inline constexpr int qinglan_chat = 363;
inline constexpr int qinglan_visit = 364;
inline constexpr int qinglan_pendant = 365;
inline constexpr int qinglan_treat = 366;
inline constexpr int qinglan_joins = 367;
inline constexpr int qinglan_grandfather = 368;
// First and second drink are 369 and 371, with qinglan_years_later between them at 370. Adding one
// to the first drink does not give the second.
inline constexpr int qinglan_first_drink = 369;
inline constexpr int qinglan_years_later = 370;
inline constexpr int qinglan_second_drink = 371;
inline constexpr int qinglan_confession = 372;
inline constexpr int tea_house = 373;
inline constexpr int tea_house_seat = 374;

}  // namespace qingya::event_id
