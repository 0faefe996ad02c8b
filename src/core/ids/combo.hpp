/*
 * Gives each talent combo a compile-time number, 0 to 15 without a gap or repeat. Since 0 is
 * self_made, a zero-initialised int already names a real combo and cannot stand for "no combo".
 */
#pragma once

// Combos: what certain talents give when they are taken together.
namespace qingya::combo_id {

inline constexpr int self_made = 0;
inline constexpr int buying_fame = 1;
inline constexpr int charity = 2;
inline constexpr int master_hunter = 3;
inline constexpr int careful_butcher = 4;
inline constexpr int wood_summons = 5;
inline constexpr int learned_appraiser = 6;
inline constexpr int sociable = 7;
inline constexpr int haggler = 8;
inline constexpr int herb_finder = 9;
inline constexpr int hard_to_kill = 10;
inline constexpr int born_swordsman = 11;
inline constexpr int street_boss = 12;
inline constexpr int escape_artist = 13;
inline constexpr int poison_body = 14;
inline constexpr int plague_body = 15;

}  // namespace qingya::combo_id
