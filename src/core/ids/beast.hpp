#pragma once

// Records of the hugebeast table.
namespace qingya::beast_id {

inline constexpr int giant_tree = 0;
inline constexpr int scaled_beast = 1;
inline constexpr int boar_king = 2;

}  // namespace qingya::beast_id
