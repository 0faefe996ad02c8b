#pragma once

// Positions in the map_area_info table.
namespace qingya::area_id {

inline constexpr int none = -1;
inline constexpr int capital = 0;
inline constexpr int sword_sect = 1;
inline constexpr int drifting_island = 12;

}  // namespace qingya::area_id
