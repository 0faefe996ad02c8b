#include "screens/battle/battle_log.hpp"

#include "combat/fight_plane.hpp"
#include "screens/battle/battle_layout.hpp"

namespace qingya {
namespace {

// Laying the whole log out after every turn would take longer than a frame.
std::string last_lines(std::string log, int count) {
    if (log.ends_with('\n')) log.pop_back();
    for (std::size_t at = log.size(); at > 0; --at) {
        if (log[at - 1] == '\n' && --count == 0) return log.substr(at);
    }
    return log;
}

}  // namespace

docked_battle_log::docked_battle_log() {
    place(battle_layout::log);
    set_name("战斗记录");
    view_ = &add<ui::scroll_view>(bounds().inset(36, 21));
    lines_ = &view_->add<ui::label>("", 32).top().spacing(1.31);
}

void docked_battle_log::refresh() {
    lines_->set(last_lines(battle().fight_info.get_string(), 7));
    view_->scroll_to_end();
}

battle_log_window::battle_log_window()
    : window("战斗记录", 1700, 960), view_(add<ui::scroll_view>(area())), lines_(view_.add<key_word_label>(32)) {}

void battle_log_window::refresh() {
    // Somebody who has scrolled back to read is left there.
    const bool is_at_end = !is_open() || view_.offset() + view_.height() >= view_.content_length() - 1;
    lines_.show_words(battle().fight_info);
    if (is_at_end) view_.scroll_to_end();
}

}  // namespace qingya
