#pragma once

// Item ids count from 0 within each item type, so each type has its own namespace.

namespace qingya::danyao_id {
inline constexpr int spoiled_pill = 0;       // 废丹
inline constexpr int qi_gathering_pill = 1;  // 聚炁丹
inline constexpr int disguise_pill = 2;      // 洗尘丹
inline constexpr int strength_pill = 3;      // 锻骨丹
inline constexpr int mixed_pill = 4;         // 杂灵丹
inline constexpr int gold_pill = 5;          // 金元丹
inline constexpr int wood_pill = 6;          // 木元丹
inline constexpr int water_pill = 7;         // 水元丹
inline constexpr int fire_pill = 8;          // 火元丹
inline constexpr int ground_pill = 9;        // 土元丹
}  // namespace qingya::danyao_id

namespace qingya::lingbao_id {
inline constexpr int spirit_grass = 0;              // 灵草
inline constexpr int dew_flower = 1;                // 承露花
inline constexpr int green_vine = 2;                // 青筋藤
inline constexpr int wild_ginseng = 3;              // 野山参
inline constexpr int goldthread_orchid = 4;         // 金线兰
inline constexpr int spring_pearl = 5;              // 寒泉珠
inline constexpr int ironleaf = 6;                  // 铁叶草
inline constexpr int sealwort = 7;                  // 黄精
inline constexpr int rock_moss = 8;                 // 石衣
inline constexpr int purple_lingzhi = 9;            // 紫云芝
inline constexpr int red_pepper = 10;               // 赤阳椒
inline constexpr int vermilion_fruit = 11;          // 朱果
inline constexpr int water_caltrop = 12;            // 碧水菱
inline constexpr int ice_heart_leaf = 13;           // 冰心叶
inline constexpr int parasol_wood = 14;             // 梧桐木
inline constexpr int dark_iron = 15;                // 玄铁
inline constexpr int lightning_wood = 16;           // 雷击木
inline constexpr int mica = 17;                     // 云母
inline constexpr int gold_spirit_stone = 18;        // 金灵石
inline constexpr int wood_spirit_stone = 19;        // 木灵石
inline constexpr int water_spirit_stone = 20;       // 水灵石
inline constexpr int fire_spirit_stone = 21;        // 火灵石
inline constexpr int ground_spirit_stone = 22;      // 土灵石
inline constexpr int snake_berry = 23;              // 蛇涎果
inline constexpr int agarwood = 24;                 // 沉水香
inline constexpr int red_copper = 25;               // 赤铜
inline constexpr int sea_silver = 26;               // 海沉银
inline constexpr int blood_coral = 27;              // 血珊瑚
inline constexpr int gold_marrow = 28;              // 庚金髓
inline constexpr int wood_marrow = 29;              // 乙木髓
inline constexpr int water_marrow = 30;             // 癸水髓
inline constexpr int ground_marrow = 31;            // 戊土髓
inline constexpr int hard_wood = 32;                // 坚木
inline constexpr int ancient_wood_heart = 33;       // 古木心
inline constexpr int peach_blossom = 34;            // 溪桃花
inline constexpr int wind_stone = 35;               // 风吟石
inline constexpr int dragon_blood_grass = 36;       // 龙血草
inline constexpr int turtle_shell = 37;             // 玄龟甲
inline constexpr int living_soil = 38;              // 息壤
inline constexpr int corpse_source = 39;            // 尸源
inline constexpr int beast_core = 40;               // 凶兽灵核
inline constexpr int artificial_gold_stone = 41;    // 人造金灵石
inline constexpr int artificial_wood_stone = 42;    // 人造木灵石
inline constexpr int artificial_water_stone = 43;   // 人造水灵石
inline constexpr int artificial_fire_stone = 44;    // 人造火灵石
inline constexpr int artificial_ground_stone = 45;  // 人造土灵石
inline constexpr int spider_silk = 46;              // 蛛丝
inline constexpr int cold_heart_iron = 47;          // 寒心铁
inline constexpr int phoenix_remains = 48;
inline constexpr int qi_flower = 49;        // 绮花
inline constexpr int liyang_core = 50;      // 离阳内丹
inline constexpr int phoenix_feather = 51;  // 凤凰长羽
inline constexpr int poison_herb = 52;      // 断肠青
inline constexpr int furnace_cinder = 53;   // 饕餮丹砂
}  // namespace qingya::lingbao_id

namespace qingya::fabao_id {
inline constexpr int abyss_plate = 0;  // 填渊盘
inline constexpr int silk_cocoon = 1;  // 千丝茧
inline constexpr int ink_sac = 2;      // 沉渊墨囊
inline constexpr int pill_gourd = 3;   // 蕴丹葫芦
}  // namespace qingya::fabao_id

namespace qingya::wupin_id {
inline constexpr int letter = 0;  // 介绍信
inline constexpr int purse = 1;   // 一袋铜钱
inline constexpr int unappraised_herb = 2;
inline constexpr int forging_token = 3;   // 铸剑令
inline constexpr int talisman_paper = 4;  // 符纸
inline constexpr int talisman_sand = 5;   // 符砂
inline constexpr int black_feather = 7;   // 黑羽
inline constexpr int metal = 8;
inline constexpr int wood = 9;                // 木材
inline constexpr int stone = 10;              // 石料
inline constexpr int basic_furnace = 11;      // 粗陶丹炉
inline constexpr int nurturing_furnace = 12;  // 青玉丹炉
inline constexpr int stone_peach_shard = 13;  // 石桃碎片
inline constexpr int iron_ore = 14;           // 铁矿石
inline constexpr int guild_furnace = 15;      // 两仪丹炉
inline constexpr int taotie_furnace = 16;     // 饕餮丹炉
}  // namespace qingya::wupin_id

namespace qingya::zhuangbei_id {
inline constexpr int healing_sachet = 0;     // 百草香囊
inline constexpr int tree_sprite_ring = 1;   // 树妖灵戒
inline constexpr int sword_tassel = 2;       // 养剑穗
inline constexpr int iron_armour = 3;        // 玄铁甲
inline constexpr int silk_vest = 4;          // 蛛丝软甲
inline constexpr int black_gold_armour = 5;  // 乌金剑玉甲
inline constexpr int talisman_pouch = 6;     // 符囊
inline constexpr int lucky_charm = 7;
inline constexpr int venom_bracer = 8;  // 淬毒护腕
inline constexpr int phoenix_robe = 9;  // 离火羽衣
inline constexpr int jade_pendant = 10;
}  // namespace qingya::zhuangbei_id

namespace qingya::fight_item_id {
inline constexpr int throwing_knife = 0;  // 柳叶飞刀
inline constexpr int throwing_spike = 1;  // 透骨钉
inline constexpr int blood_flower = 2;    // 血绮花
inline constexpr int wound_salve = 3;     // 金创药
inline constexpr int fine_salve = 4;      // 玉露膏
inline constexpr int antidote = 5;        // 解毒散
}  // namespace qingya::fight_item_id

namespace qingya::weapon_id {
inline constexpr int sleeve_crossbow = 0;     // 袖弩
inline constexpr int iron_sword = 1;          // 铁剑
inline constexpr int sabre = 2;               // 雁翎刀
inline constexpr int staff = 3;               // 齐眉棍
inline constexpr int spear = 4;               // 白蜡枪
inline constexpr int whip = 5;                // 九节鞭
inline constexpr int finger_guards = 6;       // 铁指套
inline constexpr int cuilan_sword = 7;        // 翠澜剑
inline constexpr int heart_sword = 8;         // 心剑
inline constexpr int flame_sword = 9;         // 流火剑
inline constexpr int twin_fish_sword = 10;    // 双鱼剑
inline constexpr int molten_gold_sword = 11;  // 铄金剑
inline constexpr int hammer = 12;             // 撼山锤
inline constexpr int silk_whip = 13;          // 蛛丝鞭
inline constexpr int silk_gloves = 14;        // 缠丝指套
inline constexpr int silk_sword = 15;         // 牵丝剑
inline constexpr int guichen_sword = 16;      // 归尘剑
inline constexpr int demon_sword = 17;
inline constexpr int cursed_sword = 18;
inline constexpr int talisman_sword = 19;  // 桃木符剑
inline constexpr int heavy_bow = 20;       // 铁胎弓
inline constexpr int hunting_sabre = 21;   // 断岳刀
}  // namespace qingya::weapon_id

namespace qingya::food_id {
inline constexpr int light_wine = 0;
inline constexpr int house_wine = 1;
inline constexpr int aged_wine = 2;
inline constexpr int strong_wine = 3;
inline constexpr int fierce_wine = 4;
inline constexpr int heady_wine = 5;
inline constexpr int taochan_wine = 6;  // 逃禅酒
inline constexpr int healing_dish = 7;
inline constexpr int qi_attack_dish = 8;
inline constexpr int water_dish = 9;
inline constexpr int strength_dish = 10;
inline constexpr int water_ground_dish = 11;
}  // namespace qingya::food_id

namespace qingya::food_mate_id {
inline constexpr int beast_meat = 0;        // 兽肉
inline constexpr int yellow_croaker = 1;    // 黄鱼
inline constexpr int ribbonfish = 2;        // 带鱼
inline constexpr int wisdom_fish = 3;       // 文鳐鱼
inline constexpr int prawn = 4;             // 青虾
inline constexpr int crab = 5;              // 梭子蟹
inline constexpr int kelp = 6;              // 昆布
inline constexpr int five_colour_fish = 7;  // 五色鲷
inline constexpr int sea_bass = 8;          // 海鲈
inline constexpr int squid = 9;             // 墨鱼
inline constexpr int fire_fish = 10;        // 火鳞鱼
inline constexpr int oyster = 11;           // 牡蛎
inline constexpr int sea_cucumber = 12;     // 海参
inline constexpr int sea_find = 13;
inline constexpr int tea_leaves = 15;      // 茶叶
inline constexpr int glutinous_rice = 16;  // 糯米
inline constexpr int red_beans = 17;       // 红豆
inline constexpr int osmanthus = 18;       // 桂花
inline constexpr int milk = 19;            // 牛乳
}  // namespace qingya::food_mate_id

namespace qingya::chest_id {
inline constexpr int storage_ring = 0;   // 纳物戒
inline constexpr int qiankun_pouch = 1;  // 乾坤袋
inline constexpr int storage_pouch = 2;  // 储物袋
inline constexpr int cloth_bundle = 3;   // 粗布行囊
inline constexpr int sword_case = 4;     // 天黯剑匣
}  // namespace qingya::chest_id

namespace qingya::bullet_id {
inline constexpr int wooden_arrow = 0;   // 木箭
inline constexpr int piercing_bolt = 1;  // 破甲箭
}  // namespace qingya::bullet_id

namespace qingya::book_id {
inline constexpr int thousand_characters = 0;  // 千字文
inline constexpr int medicine_1 = 1;           // 青华医典·卷一
inline constexpr int medicine_2 = 2;
inline constexpr int medicine_3 = 3;
inline constexpr int medicine_4 = 4;
inline constexpr int medicine_5 = 5;
inline constexpr int medicine_6 = 6;
inline constexpr int sword_classic = 7;  // 剑经·青秋剑籍
}  // namespace qingya::book_id

namespace qingya::fulu_id {
inline constexpr int basic_ground = 1;  // 垒土符
inline constexpr int basic_water = 2;   // 细流符
inline constexpr int mountain = 3;      // 镇岳符
inline constexpr int river = 4;         // 长川符
inline constexpr int spring = 5;
inline constexpr int summer = 6;
inline constexpr int autumn = 7;
inline constexpr int winter = 8;
inline constexpr int ghost_ward = 9;  // 驱邪符
inline constexpr int breakthrough = 10;
inline constexpr int warrior = 11;  // 金甲力士符
}  // namespace qingya::fulu_id
