/*
 * Words the toasts, error texts and log lines shown to the player and hands toasts and log lines
 * to the message screen.
 */
#include "core/messages.hpp"

#include "core/character.hpp"
#include "core/element_tool.hpp"
#include "core/ids/wudao.hpp"
#include "core/rich_text.hpp"
#include "core/screens.hpp"
#include "core/wudao_class.hpp"
#include "platform/application.hpp"
#include "platform/text.hpp"

namespace qingya {

void global_tips::tips(const std::string& text, float time) { messages().tips(ui_tool::InsertNewLines(text), time); }

std::string global_tips::error_text(log_kind kind, const std::string& message) {
    // A failure is shown as it is. Other kinds get a notice about a bug, which includes the
    // message itself only in a development build.
    if (kind == log_kind::failure) return message;
    if (application::is_development_build()) {
        return "这是一个bug,请将这段文字截图发给开发者:(关闭此页若无法游戏则退出重新读档尝试下)\n" + message;
    }
    return "你遭遇了一个bug，关闭此页若无法正常游戏则退出重新读档尝试下。\n若是能确定此bug的稳定触发方式，也可以联系开发者进行反馈。";
}

void game_tips::update_text(const std::string& s, tips_type type) {
    messages().add_log_line("【" + get_type_string(static_cast<int>(type)) + "】" + s);
}

void game_tips::wudao_tip(const ref<character>& c, int id, const std::vector<float>& values) {
    if (!c->is_player()) return;
    const wudao_class insight = wudao_class::get_by_id(id);
    const int level = value_or(c->wudao, id);
    std::string effect;
    // These two insights report an amount, so the caller must pass at least one value; at(0)
    // throws on the empty default. Others describe themselves by level and ignore values.
    if (id == wudao_id::stored_cultivation) {
        effect = text::format("修为+{0}", values.at(0));
    } else if (id == wudao_id::sword_nourishes_qi) {
        effect = text::format("{0}炁+{1}", element_tool::get_name(c->get_max_element(false)), values.at(0));
    } else {
        effect = insight.get_info(level);
    }
    update_text(text::format("{0}触发{1}效果:{2}", c->name, insight.get_name(level), effect), tips_type::character);
}

std::string game_tips::get_type_string(int type) {
    static constexpr std::array names = {"人物", "任务", "地图", "势力", "狩猎", "宗门", "天赋", "生活", "家园"};
    // The order must follow tips_type; a number outside the table gives "错误".
    return type >= 0 && type < count_of(names) ? names[type] : "错误";
}

}  // namespace qingya
