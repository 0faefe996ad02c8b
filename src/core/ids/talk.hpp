#pragma once

// Ids of the dialogue table.
namespace qingya::talk_id {

inline constexpr int opening_rescue = 0;
inline constexpr int escort_advice = 1;
inline constexpr int toad_demon_errand = 2;
inline constexpr int foundling_secret = 3;

}  // namespace qingya::talk_id
