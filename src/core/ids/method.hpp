#pragma once

// Ids of the cultivation methods (the skill_system table).

namespace qingya::method_id {
inline constexpr int basic_qi = 0;       // 引炁诀
inline constexpr int basic_body = 1;     // 锻体功
inline constexpr int keen_sword = 2;     // 砺锋心法
inline constexpr int sword_body = 3;     // 剑骨心法
inline constexpr int hunter = 4;         // 猎影心诀
inline constexpr int flying_sword = 5;   // 御剑心经
inline constexpr int blood = 6;          // 泣血魔功
inline constexpr int poison_spider = 7;  // 百毒蛛经
inline constexpr int brood_spider = 8;   // 万子蛛经
inline constexpr int silk_spider = 9;    // 盘丝蛛经
inline constexpr int still_sword = 10;   // 澄意剑诀
inline constexpr int guichen = 11;       // 归尘剑典
inline constexpr int gold_sword = 12;    // 青秋剑籍
inline constexpr int karma_sword = 13;   // 九幽业剑
inline constexpr int black_rhino = 14;   // 玄犀分水诀
inline constexpr int white_rhino = 15;   // 白犀负山诀
inline constexpr int drinking = 16;      // 醉里还真经
inline constexpr int huanghu = 17;       // 恍惚
inline constexpr int yaoming = 18;       // 杳冥
inline constexpr int endless_qi = 19;    // 不竭炎心
inline constexpr int phoenix = 20;       // 离阳真经
}  // namespace qingya::method_id
