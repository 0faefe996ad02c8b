#pragma once

// Ids of the battle statuses.

namespace qingya::fight_buff_id {
inline constexpr int qi_burst = 0;        // 元炁爆发
inline constexpr int poison = 1;          // 中毒
inline constexpr int burn = 2;            // 烧伤
inline constexpr int plague = 3;          // 疫毒
inline constexpr int golden_wheel = 4;    // 耀金车轮
inline constexpr int stun = 5;            // 眩晕
inline constexpr int weeping_blood = 6;   // 泣血
inline constexpr int undying = 7;         // 不屈
inline constexpr int molten_gold = 8;     // 铄金
inline constexpr int swallowed_wind = 9;  // 吞风
inline constexpr int web = 10;            // 蛛网
inline constexpr int rugged = 11;         // 崎岖
inline constexpr int trickle = 12;        // 涓流
inline constexpr int weakened = 13;       // 疫弱
inline constexpr int blood_flower = 14;   // 血生绮花
inline constexpr int ink = 15;            // 染墨
inline constexpr int drunk = 16;          // 醉意
inline constexpr int regeneration = 17;   // 灵韵
inline constexpr int blazing = 18;        // 爆炎
inline constexpr int burning_mark = 19;   // 灼脉
}  // namespace qingya::fight_buff_id
