#pragma once

// Trades that level up with practice.
namespace qingya::life_skill_id {

inline constexpr int medicine = 0;
inline constexpr int silk_spinning = 1;
inline constexpr int trade = 2;
inline constexpr int alchemy = 3;

}  // namespace qingya::life_skill_id
