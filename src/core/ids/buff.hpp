/*
 * Gives the numbers of the statuses one shared name each; as `inline constexpr` constants they can
 * be included in many source files and remain a single definition.
 */
#pragma once

// Statuses that a character carries outside battle.
namespace qingya::buff_id {

// Zero is a real status, so it cannot stand for "no status".
inline constexpr int heart_demon_slain = 0;
inline constexpr int plague = 1;
inline constexpr int learned_from_failure = 2;
inline constexpr int well_prepared = 3;
inline constexpr int talent_marker = 4;
inline constexpr int combo_marker = 5;
inline constexpr int light_wound = 6;
inline constexpr int heavy_wound = 7;
inline constexpr int killer = 8;
inline constexpr int spider_blessing = 9;
inline constexpr int sword_master = 10;
inline constexpr int shortened_life = 11;
inline constexpr int dao_restriction = 12;
inline constexpr int temple_blessing = 13;
inline constexpr int drunk = 14;
inline constexpr int wine_clarity = 15;
inline constexpr int taochan_wine = 16;
inline constexpr int qiwulun = 17;
inline constexpr int yangshengzhu = 18;
inline constexpr int food = 19;
inline constexpr int sworn_enemy = 20;
inline constexpr int damaged_essence = 21;
inline constexpr int general_realm_4 = 22;  // each track has a pair: the status needed to leave realm 4, then realm 5
inline constexpr int general_realm_5 = 23;
// The pairs do not follow `pr_type`, where `jianyi` comes before `yaocang`. Choose the constant by
// track instead of computing it from the enum's number.
inline constexpr int yaocang_realm_4 = 24;
inline constexpr int yaocang_realm_5 = 25;
inline constexpr int jianyi_realm_4 = 26;
inline constexpr int jianyi_realm_5 = 27;

}  // namespace qingya::buff_id
