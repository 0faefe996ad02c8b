/*
 * Builds the option groups for a new game and applies the player's choices to the running game.
 * Each option carries a callback that writes one field of the settings through a member pointer,
 * so one template serves the modes, difficulties, populations and switches. The name and the
 * settings are written as they are chosen, while confirm sets the gender and then creates the
 * characters.
 */
#include "activities/world_options.hpp"

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/messages.hpp"
#include "world/data_manager.hpp"

namespace qingya::world_options {
namespace {

using game_hard = world_setting::game_hard;
using man_num = world_setting::man_num;

template <class Value>
option setting(std::string caption, Value world_setting::*field, Value value, std::string explanation) {
    // The chosen mark is computed now, so after a press groups() has to be called again to show
    // the new state. The callback captures its values by copy and looks the settings up when
    // pressed, so it may outlive this call.
    return {std::move(caption), (*game().setting).*field == value, [=] {
                (*game().setting).*field = value;
                global_tips::tips(explanation);
            }};
}

// Never marked as chosen; a press shows the explanation and leaves the settings alone.
option not_open(std::string caption, std::string explanation) {
    return {std::move(caption), false, [=] { global_tips::tips(explanation); }};
}

group on_or_off(std::string title, bool world_setting::*field, const std::string& explanation) {
    return {std::move(title), {setting("开启", field, true, explanation), setting("关闭", field, false, explanation)}};
}

group modes() {
    return {
        "转生模式",
        {setting("基础转生", &world_setting::mode, world_setting::game_mode::ordinary, "最基础的转生模式"),
         not_open("特殊转生", "在基础转生模式上增加一些额外的效果,无法解锁成就[未开放]"),
         not_open(
             "天地法则",
             "在大道之境明悟了转生的本质后,或许你也可以对世界产生一些干涉(指定世界部分事件线走向,设置影响整个世界的天地法则等)[未开放]")}};
}

group difficulties() {
    // The percentages below are only text for the toast. Choosing an option stores the enum value
    // and nothing else, so a change to the rules elsewhere needs a matching change here.
    constexpr auto field = &world_setting::hard;
    return {
        "难度",
        {setting(
             "简单", field, game_hard::easy,
             "相对简单的转生模式,适合初次转生的转生者。具体效果：无法解锁成就,我方伤害增加50%,敌方伤害减少50%,出售物品的价格为原价的40%"),
         setting("标准", field, game_hard::ordinary, "标准的转生模式,进行最基础的转生体验,无任何改动。"),
         setting(
             "困难", field, game_hard::hard,
             "较难的转生模式,推荐熟练了转生内容的玩家体验。具体效果：我方伤害减少25%,敌方伤害增加25%,重伤的死亡概率翻倍"),
         setting(
             "极难", field, game_hard::hardest,
             "最难的转生模式,适合比Vestrel还要懂转生的人体验。具体效果：我方伤害减少50%,敌方伤害增加50%,重伤会直接死亡")}};
}

group populations() {
    constexpr auto field = &world_setting::m_num;
    return {
        "人物数量",
        {setting(
             "较少", field, man_num::small,
             "较少的随机人物的数量,适合性能不佳的设备选择。(人物数量决定着时间流逝以及交互产生的性能消耗,请根据自身设备情况选择)"),
         setting(
             "适中", field, man_num::mid,
             "适中的随机人物的数量,适合普通的设备选择。(人物数量决定着时间流逝以及交互产生的性能消耗,请根据自身设备情况选择)"),
         setting(
             "较多", field, man_num::big,
             "较多随机人物的数量,适合性能强大的设备选择。(人物数量决定着时间流逝以及交互产生的性能消耗,请根据自身设备情况选择)")}};
}

}  // namespace

void name_player(const std::string& family_name, const std::string& given_name) {
    // Either part alone is enough to keep the entered name; a random one is drawn only when both
    // are empty.
    const std::string name = family_name + given_name;
    game().player->name = name.empty() ? character_tool::get_random_name(1, gender::male).at(0) : name;
}

std::vector<group> groups() {
    return {modes(),
            difficulties(),
            populations(),
            on_or_off("随机人物寿命", &world_setting::random_life, "是否开启随机生成人物会因为寿命已尽而亡"),
            on_or_off("剧情人物寿命", &world_setting::npc_life,
                      "是否开启剧情人物会因为寿命已尽而亡(部分剧情人物死亡后可能会导致剧情无法推进)"),
            on_or_off("剧情人物死亡", &world_setting::npc_dead,
                      "是否开启剧情人物会死亡(部分剧情人物死亡后可能会导致剧情无法推进)")};
}

void confirm(gender chosen) {
    // Set before the characters are created, so that the creation calls already find the player's
    // gender in place.
    game().player->gender = chosen;
    character_tool::creat_sanxiu();
    character_tool::creat_jianyi();
    character_tool::creat_yaocang();
}

}  // namespace qingya::world_options
