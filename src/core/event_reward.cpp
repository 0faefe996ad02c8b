/*
 * Builds rewards whose two values are kept as text, and reads them back: as a display name, or as
 * the fields of an item reward. The numeric constructors turn their values into text one at a time
 * and end in the constructor that takes two strings.
 */
#include "core/event_reward.hpp"

#include "core/element_tool.hpp"
#include "platform/text.hpp"

namespace qingya {

namespace {

// `none` stands for the character's main element, so it gets a general word instead of an
// element's name.
std::string power_name(element e) {
    if (e == element::none) return "修为";
    return element_tool::get_power_name(e);
}

}  // namespace

event_reward::event_reward(event_reward_type type, std::string value1, std::string value2)
    : type(type), value1(std::move(value1)), value2(std::move(value2)) {}

event_reward::event_reward(event_reward_type type, float value1, float value2)
    : event_reward(type, value1, text::number(value2)) {}

event_reward::event_reward(event_reward_type type, float value1, std::string value2)
    : event_reward(type, text::number(value1), std::move(value2)) {}

std::string event_reward::get_reward_name() const {
    switch (type) {
        // The element is stored as its enum number: "5" is `strength` and gives "体魄", "6" is
        // `none` and gives "修为".
        case event_reward_type::power: return power_name(static_cast<element>(text::parse_int(value2)));
        case event_reward_type::intelligence: return "智慧";
        case event_reward_type::jianyi: return "剑意";
        case event_reward_type::world_effect: return "声望";
        case event_reward_type::hunt_point: return "调查进度";
        case event_reward_type::team_gongxian: return "宗门贡献";
        case event_reward_type::organization_gongxian: return "势力贡献";
        default: return "道义";
    }
}

item_reward_fields item_reward_fields::parse(const std::string& value2) {
    const std::vector<std::string> parts = text::split(value2, "=");
    // `at` throws when a field is absent, so the first three are required.
    const auto number = [&](std::size_t index) { return text::parse_int(parts.at(index)); };
    // "12=3=2" gives id 12, num 3, rank 2 and no `extra`; "12=3=2=0" gives an `extra` of 0, which
    // differs from none.
    return {number(0), number(1), number(2), parts.size() > 3 ? std::optional(number(3)) : std::nullopt};
}

}  // namespace qingya
