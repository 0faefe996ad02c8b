#pragma once

// Positions in the map_info table.
namespace qingya::place_id {

inline constexpr int capital = 0;
inline constexpr int cliff_bottom = 1;  // where a life begins; removed by the opening story
inline constexpr int lanzhou_wilds = 2;
inline constexpr int sword_sect = 3;
inline constexpr int shanhai_office = 4;
inline constexpr int lost_forest = 5;
inline constexpr int molten_mountain = 6;
inline constexpr int wasteland = 7;
inline constexpr int yunjie_city = 8;   // seat of the escort agency
inline constexpr int hanming_city = 9;  // quarry
inline constexpr int sword_villa = 10;
inline constexpr int xuanzhou_city = 11;  // appraiser
inline constexpr int ningzhou_city = 12;  // book shop
inline constexpr int xuanzhou_wilds = 13;
inline constexpr int windy_valley = 14;
inline constexpr int toad_ravine = 15;
inline constexpr int qianzhou_city = 16;
inline constexpr int harbour = 17;
inline constexpr int talisman_sect = 18;   // on the drifting island
inline constexpr int qingxiang_city = 19;  // alchemy guild, iron works
inline constexpr int deep_forest = 20;
inline constexpr int estate = 21;
inline constexpr int hongzhou_city = 22;  // tea house
inline constexpr int lingan_city = 23;    // lumber yard
inline constexpr int winery = 24;
inline constexpr int garuda_nest = 25;
inline constexpr int water_marsh = 26;
inline constexpr int haunted_wilds = 27;
inline constexpr int haunted_depths = 28;
inline constexpr int fangzhang_island = 29;
inline constexpr int cold_cave = 30;

}  // namespace qingya::place_id
