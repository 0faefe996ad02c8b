/*
 * Names the integers 0 to 18, except 6, so that an insight is tested by name and not by a bare
 * number.
 */
#pragma once

// Insights, chosen at a breakthrough.
namespace qingya::wudao_id {

inline constexpr int sword_study = 0;
inline constexpr int sword_from_battle = 1;
inline constexpr int sword_nourishes_qi = 2;
inline constexpr int sword_tempered_body = 3;
inline constexpr int returning_swords = 4;
inline constexpr int sword_revelation = 5;
// The numbering steps from 5 to 7, so a loop over the ids must not take every number in between
// for an insight.
inline constexpr int stored_cultivation = 7;
inline constexpr int qi_gain = 8;
inline constexpr int strength_gain = 9;
inline constexpr int steady_breakthrough = 10;
inline constexpr int sturdy = 11;
inline constexpr int reckless = 12;
inline constexpr int silk_crafting = 13;
inline constexpr int divine_ability = 14;
inline constexpr int talisman_image = 15;
inline constexpr int strong_talismans = 16;
inline constexpr int talisman_resonance = 17;
inline constexpr int thrifty_talismans = 18;

}  // namespace qingya::wudao_id
