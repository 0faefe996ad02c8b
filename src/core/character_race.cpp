/*
 * Turns a race value into its display name and effect text, and sorts races into the spider, rhino
 * and general sprite groups. Both texts come from one table indexed by the numeric value of the
 * enumeration, so a new race needs its row at the matching position. The group tests compare
 * this_race directly, and is_sprite builds on the two narrower ones.
 */
#include <array>

#include "core/character.hpp"

namespace qingya {
namespace {

struct race_texts {
    const char* name;
    const char* effect;
};

// In the order of the enumeration.
constexpr std::array<race_texts, 11> races = {{
    {"无", "无"},
    {"人族", "灵力攻击和灵力防御+10%,体魄防御和体魄攻击-15%"},
    {"妖族", "灵力攻击和灵力防御-10%,体魄防御和体魄攻击+15%"},
    {"猛毒蛛", "灵力攻击和体魄攻击-10%,速度+5%,毒炁+10"},
    {"育子蛛", "体魄攻击-20%,体魄防御和灵力防御-20%,最大生命+20%,速度+5%,木炁+10"},
    {"盘丝蛛", "体魄攻击-20%,灵力防御-10%,速度+5%,体魄和五行属性+2,悟道增加：丝质工器,替换初始吐丝功法为盘丝"},
    {"黑犀", "种族初始增加的体魄变为水炁,速度-15％,体魄攻击+5％,获得水炁额外+1"},
    {"白玉犀", "速度-15％,体魄防御+5％,元炁值高于体魄值时每月体魄+4,直到体魄大于等于元炁,战斗中无法回复生命值"},
    {"机关造物", "体魄防御/灵力防御+10%"},
    {"龙族", "血量+50%,灵力防御/体魄防御+80%,体魄攻击+100%,灵力攻击+100%"},
    {"迦楼罗", "血量+50%,灵力防御/体魄防御+80%,体魄攻击+75%,灵力攻击+75%"},
}};

// A value outside the table falls back to row 0. A negative one does too, since the cast to
// std::size_t makes it huge.
const race_texts& texts_of(race r) {
    const auto index = static_cast<std::size_t>(r);
    return races.at(index < races.size() ? index : 0);
}

}  // namespace

std::string character::get_race_name(race r) { return texts_of(r).name; }

std::string character::race_info(race r) { return texts_of(r).effect; }

std::string character::race_name() const { return get_race_name(this_race); }

// An unknown kind yields an empty list, so a caller that picks from the result has to allow for
// that.
std::vector<race> character::get_sprite_small_race(const std::string& kind) {
    if (kind == "spider") return {race::poison_spider_sprite, race::silk_spider_sprite, race::summon_spider_sprite};
    if (kind == "rhino") return {race::black_rhino_sprite, race::white_rhino_sprite};
    return {};
}

bool character::is_sprite() const { return this_race == race::sprite || is_spider_race() || is_rhino_race(); }

bool character::is_spider_race() const {
    return this_race == race::poison_spider_sprite || this_race == race::summon_spider_sprite ||
           this_race == race::silk_spider_sprite;
}

bool character::is_rhino_race() const {
    return this_race == race::black_rhino_sprite || this_race == race::white_rhino_sprite;
}

}  // namespace qingya
