#pragma once

#include "ui/geometry.hpp"

// Where things lie on the battle screen; the tutorial points at the same places.
namespace qingya::battle_layout {

inline constexpr ui::rect player_realm{60, 12, 320, 100};
inline constexpr ui::rect enemy_realm{1960, 12, 320, 100};
inline constexpr ui::rect time_controls{1002, 20, 336, 88};
inline constexpr ui::rect player_side{60, 118, 1060, 600};
inline constexpr ui::rect enemy_side{1220, 118, 1060, 600};
inline constexpr ui::rect title{1130, 138, 80, 560};
inline constexpr ui::rect log{60, 728, 1000, 336};
inline constexpr ui::rect menu{1080, 728, 1200, 336};

}  // namespace qingya::battle_layout
