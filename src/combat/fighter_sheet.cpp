/*
 * Renders a combatant as text without changing it: brief numbers, a block of attributes, and rows
 * of name, short note and description for its statuses and for its method and skills. The text
 * shows the combatant as it stands at the call, so it has to be asked for again after a change.
 */
#include "combat/fighter_sheet.hpp"

#include <cmath>

#include "combat/fight_character.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/element_tool.hpp"
#include "platform/text.hpp"

namespace qingya::fighter_sheet {
namespace {

std::string describe(const skill_system& method) {
    std::string description = "真气类型:" + method.get_mp_type() + "\n" + method.info + "\n";
    int stage = 1;
    for (const std::string& gain : method.get_update_text()) {
        // Raised before use, since the first text belongs to stage 2. At level 3 the stages 2 and
        // 3 are yellow and the later ones grey.
        ++stage;
        description +=
            text::format("<color=#{0}>第{1}阶:{2}</color>\n", method.level >= stage ? "ffff00" : "747474", stage, gain);
    }
    return description;
}

}  // namespace

std::string brief_number(float value) {
    if (value >= 1e12f) return "无穷";
    if (value >= 1e8f) return text::fixed(value / 1e8f, 1) + "亿";
    // Ten-thousands start only at 100,000: 99,999 is written out in full, while 123,456 becomes
    // 12.3万.
    if (value >= 1e5f) return text::fixed(value / 1e4f, 1) + "万";
    // Rounding up keeps a small remainder such as 0.2 from showing as 0.
    return text::fixed(std::ceil(value), 0);
}

std::string statistics(const fight_character& fc) {
    const ref<skill_system> method = fc.method();
    return text::format(
        "主属性：{0}\n灵力攻击:{1}\n灵力防御:{2}\n\n体魄攻击:{3}\n体魄防御:{4}\n速度:{5}\n闪避：{6}%\n罡气：{7}\n心法:{8}",
        element_tool::get_name(fc.e), text::approximate(fc.magic_attack), text::approximate(fc.magic_defence),
        text::approximate(fc.strength_attack), text::approximate(fc.strength_defence), text::approximate(fc.speed),
        text::approximate(fc.get_miss() * 100), text::approximate(fc.gangqi), method->id < 0 ? "无" : method->_name());
}

std::vector<row> statuses(const fight_character& fc) {
    // Some statuses that never end start from 100,000 rounds and count down all the same.
    constexpr int longest_shown = 10'000;
    std::vector<row> rows;
    for (const ref<fight_buff>& status : fc.buff_list) {
        // Exactly 10,000 rounds are still shown as a number.
        rows.push_back({status->name, status->during > longest_shown ? "永久" : std::to_string(status->during),
                        status->get_info()});
    }
    return rows;
}

std::vector<row> skills(const fight_character& fc) {
    std::vector<row> rows;
    const ref<skill_system> method = fc.method();
    // A negative id stands for having no method, as in statistics, and then the rows start with
    // the skills.
    if (method->id >= 0) rows.push_back({method->_name(), "心法", describe(*method)});
    for (const ref<skill>& sk : fc.skill_list) rows.push_back({sk->_name(), "功法", sk->get_ordinary_info()});
    return rows;
}

}  // namespace qingya::fighter_sheet
