#pragma once

#include "platform/record.hpp"

// The enumerations that several layers share. Their numbers and names are stored in saves and tables.
namespace qingya {

// The five qi, the body, and two further qi. As a gain of cultivation, `none` means the character's main element.
enum class element { gold, wood, water, fire, ground, strength, none, poison, plague };
QINGYA_ENUM_NAMES(element, gold, wood, water, fire, ground, strength, none, poison, plague)

// Each is named after its colour. In bag lookups `none` matches any rank.
enum class item_rank { none, white, green, blue, pink, purple, orange, red, color };
QINGYA_ENUM_NAMES(item_rank, none, white, green, blue, pink, purple, orange, red, color)

enum class item_type {
    danyao,
    lingbao,
    fabao,
    wupin,
    zhuangbei,
    poisonous_insects,
    fight_item,
    weapon,
    fire,
    food,
    food_mate,
    chest,
    bullet,
    mounts,
    book,
    fulu
};
QINGYA_ENUM_NAMES(item_type, danyao, lingbao, fabao, wupin, zhuangbei, poisonous_insects, fight_item, weapon, fire,
                  food, food_mate, chest, bullet, mounts, book, fulu)

enum class gift_type { hidden_weapon, gold_stone, qi_wood, fish, flower, danlu, xiajiucai, wine };

// The realm tracks; `none` is the general one that everybody has.
enum class pr_type { none, jianyi, yaocang, garuda, dragon };
QINGYA_ENUM_NAMES(pr_type, none, jianyi, yaocang, garuda, dragon)

enum class race {
    none,
    man,
    sprite,
    poison_spider_sprite,
    summon_spider_sprite,
    silk_spider_sprite,
    black_rhino_sprite,
    white_rhino_sprite,
    machine,
    dragon,
    garuda
};
QINGYA_ENUM_NAMES(race, none, man, sprite, poison_spider_sprite, summon_spider_sprite, silk_spider_sprite,
                  black_rhino_sprite, white_rhino_sprite, machine, dragon, garuda)

enum class gender { male, female };
QINGYA_ENUM_NAMES(gender, male, female)

// The ten regions.
enum class map_type {
    zhongzhou,
    lanzhou,
    yunzhou,
    qianzhou,
    xuanzhou,
    hongzhou,
    yuezhou,
    qizhou,
    ningzhou,
    donghai,
    all
};
QINGYA_ENUM_NAMES(map_type, zhongzhou, lanzhou, yunzhou, qianzhou, xuanzhou, hongzhou, yuezhou, qizhou, ningzhou,
                  donghai, all)

// The factions: the escort agency, the court and the alchemy guild.
enum class organization_type { none, weisheng, dynasty, danchen };
QINGYA_ENUM_NAMES(organization_type, none, weisheng, dynasty, danchen)

// The sects.
enum class team_type { none, jianyi, shanhai, yaocang };
QINGYA_ENUM_NAMES(team_type, none, jianyi, shanhai, yaocang)

// The tag of a line in the message log.
enum class tips_type { character, task, map, organization, hunt, team, talent, life_skill, home };

enum class job_type { build, remove, lumbering, mining, smelting };
QINGYA_ENUM_NAMES(job_type, build, remove, lumbering, mining, smelting)

enum class season { spring, summer, autumn, winter };

enum class skill_class {
    gold,
    wood,
    water,
    fire,
    ground,
    strength,
    sword,
    yuanqi,
    jianyi,
    place,
    hide_weapon,
    gun,
    zhi,
    dao,
    bian,
    qiang,
    hunt,
    summon,
    fly_sword,
    base_skill,
    medicine,
    fulu,
    blood,
    chui,
    poison,
    plague,
    move,
    quan,
    zuiye,
    wushu,
    wine,
    bow
};
QINGYA_ENUM_NAMES(skill_class, gold, wood, water, fire, ground, strength, sword, yuanqi, jianyi, place, hide_weapon,
                  gun, zhi, dao, bian, qiang, hunt, summon, fly_sword, base_skill, medicine, fulu, blood, chui, poison,
                  plague, move, quan, zuiye, wushu, wine, bow)

}  // namespace qingya
