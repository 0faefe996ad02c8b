#pragma once

namespace qingya {

// Keys of `skill::datas`.
namespace skill_key {
inline constexpr char cooldown[] = "CD";
inline constexpr char running[] = "runing";
inline constexpr char score[] = "auto_temp";
inline constexpr char damage_taken[] = "shanghai";
inline constexpr char silk_dodge[] = "zhusibuqiao";
inline constexpr char starting_speed[] = "speed_temp";
inline constexpr char wear[] = "extra";
inline constexpr char fallen_summons[] = "209_data";
inline constexpr char dodge_uses[] = "211_data";
inline constexpr char has_withered[] = "2178_data";
}  // namespace skill_key

// Keys of `fight_character::datas`.
namespace fighter_key {
inline constexpr char sword_intent[] = "jianyi";
inline constexpr char taunt[] = "chaofeng";
inline constexpr char growth[] = "chengzhangcuihua";
inline constexpr char guard_step[] = "dixizhineng142";
// Followed by the name of the combatant that set the mark.
inline constexpr char lock_mark[] = "suobiao_";
}  // namespace fighter_key

}  // namespace qingya
