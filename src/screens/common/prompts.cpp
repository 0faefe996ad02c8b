/*
 * Gives three dialogs one common form, a text above its answer buttons. Their public methods turn
 * what they are given into a list of answers and pass it to pose, which rebuilds the window,
 * measures the filled scroll areas, places them and shows the result. Nothing is returned: the
 * outcome is whatever action the pressed button runs.
 */
#include "screens/common/prompts.hpp"

#include <algorithm>

#include "screens/common/key_word_label.hpp"
#include "ui/scroll_view.hpp"

namespace qingya {
namespace {

constexpr double least_text_height = 150;
constexpr double most_text_height = 470;
constexpr double most_answers_height = 400;
constexpr double answers_gap = 32;

}  // namespace

prompt::prompt(std::string title, double width) : window(std::move(title), width), body_width_(area().w) {
    closable(false);
}

void prompt::pose(const std::string& text, ui::align side, const std::vector<answer>& answers, bool side_by_side) {
    clear();
    // The height of 1 is provisional; the real one is set by place() once the text can be
    // measured.
    auto& page =
        add<ui::scroll_view>({ui::scroll_view::gutter, 0, body_width_ - ui::scroll_view::gutter, 1}, ui::column());
    auto& words = page.add<key_word_label>(36);
    words.set_string(text, false, false);
    if (side == ui::align::center) words.centered();

    auto& list = add<ui::scroll_view>(ui::rect{0, 0, body_width_, 0}.centered(std::min(body_width_, 1000.0), 1));
    auto& buttons = list.add<ui::stack>(side_by_side ? ui::row(48) : ui::column());
    for (const answer& each : answers) {
        auto& button = buttons.add<ui::button>(each.caption, [this, run = each.run] {
            close();
            // An answer without an action merely closes the dialog, as the button of report()
            // does.
            if (run) run();
        });
        button.primary(each.is_main);
        if (side_by_side) button.sized(340, 96);
    }

    // A text 100 high gets a room of 150 and starts 25 down, with the answers at 182. One of 900
    // is cut to 470 and scrolls, with the answers at 502.
    const double text_height = std::min(page.content_length(), most_text_height);
    const double text_room = std::max(text_height, least_text_height);
    const double answers_height = std::min(list.content_length(), most_answers_height);
    page.place({page.position().x, (text_room - text_height) / 2, page.width(), text_height});
    list.place(
        {list.position().x + ui::scroll_view::gutter / 2, text_room + answers_gap, list.width(), answers_height});
    resize_body(body_width_, text_room + answers_gap + answers_height);
    // Without answers there is no button to leave by, so the window itself must be closable.
    closable(answers.empty());
    show();
}

void ask_plane::ask(const question& asked) {
    set_title(asked.title_text);
    pose(asked.text, ui::align::center, {{asked.cancle_text, asked.cancle}, {asked.sure_text, asked.sure, true}}, true);
}

void event_plane::dis_event(const std::string& info, const std::vector<std::pair<std::string, action>>& select) {
    std::vector<answer> answers;
    for (const auto& [caption, run] : select) answers.push_back({caption, run});
    pose(ui_tool::replace_text_first(info), ui::align::start, answers, false);
}

void error_plane::report(const std::string& text) { pose(text, ui::align::start, {{"知道了", {}, true}}, true); }

}  // namespace qingya
