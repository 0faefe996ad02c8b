#pragma once

#include "screens/common/key_word_label.hpp"
#include "ui/ui.hpp"

namespace qingya {

// The last lines of the log, beside the menu.
class docked_battle_log : public ui::panel {
public:
    docked_battle_log();

    void refresh();

private:
    ui::scroll_view* view_;
    ui::label* lines_;
};

// The whole log, with its key words.
class battle_log_window : public ui::window {
public:
    battle_log_window();

    void refresh();

private:
    ui::scroll_view& view_;
    key_word_label& lines_;
};

}  // namespace qingya
