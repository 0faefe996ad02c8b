/*
 * Names the rows of the building table, 0 to 12 without a gap, so a zero-initialised int compares
 * equal to empty_ground rather than to no building.
 */
#pragma once

// Records of the home_build table.
namespace qingya::build_id {

inline constexpr int empty_ground = 0;
inline constexpr int villa = 1;
inline constexpr int garden = 2;
inline constexpr int rocks = 3;
inline constexpr int woods = 4;
inline constexpr int ore_vein = 5;
inline constexpr int wreck = 6;
inline constexpr int storehouse = 7;
inline constexpr int sword_pavilion = 8;
inline constexpr int lumber_camp = 9;
inline constexpr int quarry = 10;
inline constexpr int ore_mine = 11;
inline constexpr int smelter = 12;

}  // namespace qingya::build_id
