/*
 * Lets the characters listed in `zhiyuan` leave the player letters, as a step of
 * time_manager::process_month. Each letter goes into `zhiyuan_liuyan` with its date and is
 * announced by a tip.
 */
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/messages.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

constexpr float letter_chance = 0.3f;

// A beast at the writer's place comes before the seasonal greeting, unless the player is already
// there. The default case serves spring.
std::string letter_from(const place_entity& place) {
    if (place.beast && place.id != game().now_place) {
        return "最近在" + place._name() + "发现了某些奇怪的踪迹,要是有空的话不妨来看看吧";
    }
    switch (game().tm->now_season) {
        case season::summer: return "今天天气相当炎热,你也要注意不要中暑。";
        case season::autumn: return "现在是丰收的季节,我也在" + place._name() + "寻找着可以使用的灵宝";
        case season::winter: return "今天九州真的是相当寒冷,你也要注意保暖";
        default: return "春暖花开,一年之计在于春,我也要好好努力去提升自己。";
    }
}

}  // namespace

void data_manager::liuyan_process() {
    for (const int id : zhiyuan) {
        if (id < character::first_generated_id || !rng::chance(letter_chance)) continue;
        const auto writer = character_tool::find_character_by_id(id);
        // A heart value of exactly 0 still writes. A writer whose place has no record is passed
        // over below.
        if (!writer || writer->get_heart_value(character::player_id) < 0) continue;
        const auto place = value_or(place_entitys, writer->place);
        if (!place) continue;
        game_tips::update_text("你收到了来自" + writer->_name() + "的纸鸢留言", tips_type::character);
        zhiyuan_liuyan.emplace_back(writer->_name(), tm->get_date_string() + "留言\n" + letter_from(*place));
    }
}

}  // namespace qingya
