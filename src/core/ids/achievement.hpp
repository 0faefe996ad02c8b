#pragma once

// Achievements, which outlive the life that earned them.
namespace qingya::achievement_id {

inline constexpr int first_rebirth = 0;
inline constexpr int first_breakthrough = 1;
inline constexpr int strange_patient = 2;
inline constexpr int own_estate = 3;
inline constexpr int pure_qi = 4;
inline constexpr int married_qi_qinglan = 6;
inline constexpr int great_sprite = 7;
inline constexpr int joined_escort_agency = 8;
inline constexpr int joined_alchemy_guild = 9;

}  // namespace qingya::achievement_id
