/*
 * Names the integers 0 to 16, one for each of seventeen fixed characters. Number 0 is the player,
 * so it cannot double as a mark for "nobody", and a loop over these ids has to set it apart from
 * the others.
 */
#pragma once

namespace qingya::npc_id {

inline constexpr int player = 0;
inline constexpr int escort_mistress = 1;  // 云慕莲
inline constexpr int master_smith = 2;
inline constexpr int wandering_master = 3;
inline constexpr int sprite_companion = 4;
inline constexpr int sword_senior_brother = 5;
inline constexpr int sword_senior_sister = 6;
inline constexpr int sword_master = 7;
inline constexpr int sword_elder = 8;
inline constexpr int sword_demon = 9;
inline constexpr int shanhai_friend = 10;  // 林子夜
inline constexpr int winery_master = 11;   // 酒蘸甲
inline constexpr int talisman_master = 12;
inline constexpr int talisman_elder_disciple = 13;
inline constexpr int talisman_younger_disciple = 14;
inline constexpr int talisman_foundling = 15;  // 清荷
inline constexpr int teahouse_owner = 16;      // 祁清澜

}  // namespace qingya::npc_id
