#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/button.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_view.hpp"

namespace qingya {

class key_word_label;

// The message log: a strip with the latest line, which a press opens into the year's whole list.
class message_log : public ui::node {
public:
    static constexpr layer home_layer = layer::log;
    static constexpr ui::rect collapsed_area{73.4, 854.6, 736, 80};
    static constexpr ui::rect expanded_area{73.4, 397.7, 736, 536.9};

    message_log();

    void add_line(const std::string& line);
    void clear_lines();

private:
    void set_expanded(bool expanded);

    ui::panel& strip_;
    key_word_label& latest_;
    ui::panel& sheet_;
    ui::scroll_view& list_;
    key_word_label& tips_text_;
};

}  // namespace qingya
