#pragma once

// Talents for work on the estate; 0 to 4 carry the number of their element.
namespace qingya::job_tal_id {

inline constexpr int gold_affinity = 0;
inline constexpr int wood_affinity = 1;
inline constexpr int water_affinity = 2;
inline constexpr int fire_affinity = 3;
inline constexpr int ground_affinity = 4;
inline constexpr int gatherer = 5;
inline constexpr int idler = 6;
inline constexpr int meticulous = 7;
inline constexpr int builder = 8;
inline constexpr int wrecker = 9;

}  // namespace qingya::job_tal_id
