#pragma once

// Positions in the qi realm table; they equal the values of fight_place_type.

namespace qingya::fight_place_id {
inline constexpr int plain = 0;             // 平地
inline constexpr int peach_brook = 1;       // 桃花溪
inline constexpr int wild_wind_valley = 2;  // 狂风山谷
inline constexpr int spider_cave = 3;       // 蜘蛛洞
inline constexpr int drunken_dreams = 4;    // 三千醉梦
}  // namespace qingya::fight_place_id
