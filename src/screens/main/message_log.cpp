/*
 * Shows messages in two forms, of which one is visible at a time: a strip with the newest line and
 * a sheet with the whole list. Every added line goes to both, so switching between them needs no
 * copying.
 */
#include "screens/main/message_log.hpp"

#include "screens/common/key_word_label.hpp"

namespace qingya {

// Each part is made inside an earlier one, so the members must stay declared in this order.
message_log::message_log()
    : strip_(add<ui::panel>(collapsed_area)),
      latest_(strip_.add<key_word_label>(strip_.bounds().inset(26, 13), 32)),
      sheet_(add<ui::panel>(expanded_area)),
      list_(sheet_.add<ui::scroll_view>(sheet_.area())),
      tips_text_(list_.add<key_word_label>(32)) {
    latest_.one_line().keep_size().let_pointer_through();
    strip_.named("消息").on_press([this] { set_expanded(true); });
    sheet_.add<ui::button>(ui::rect::around({sheet_.width() - 4, 4}, 92, 92), "收起", [this] { set_expanded(false); })
        .round()
        .font_size(ui::theme::small);
    clear_lines();
    set_expanded(false);
}

void message_log::add_line(const std::string& line) {
    latest_.set_string(line);
    // Undoes the muted look that clear_lines gives the strip.
    latest_.tint(ui::theme::text);
    tips_text_.add_string(line + "\n");
    list_.scroll_to_end();
}

void message_log::clear_lines() {
    latest_.set("暂无消息").muted();
    tips_text_.clear_string();
}

void message_log::set_expanded(bool expanded) {
    strip_.show(!expanded);
    sheet_.show(expanded);
    list_.scroll_to_end();
}

}  // namespace qingya
