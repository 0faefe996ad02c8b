/*
 * Types the legend through a chain of timers, each step setting the next, until the text is
 * complete or a press calls finish.
 */
#include "screens/title/menu_text.hpp"

#include "platform/text.hpp"
#include "ui/backdrop.hpp"

namespace qingya {
namespace {

constexpr float seconds_per_character = 0.15f;

constexpr const char* legend =
    "《闻道古卷》记载：\n"
    "心若有大遗憾者,可修炼以闻大道。\n"
    "若得大道垂恩,可再历往生弥补遗憾。\n"
    "然此非无代价,垂顾者将于此时永生轮回。\n"
    "上文另注：或恶业滔天者,道亦谪令无穷轮回。";

}  // namespace

menu_text::menu_text() {
    add<ui::backdrop>(ui::scenery::night);
    add<ui::shade>(ui::theme::shade.with_alpha(0.35));
    legend_ = &add<ui::label>({400, 170, 1540, 620}, legend, 54).centered().spacing(2.2);
    close_button_ = &add<ui::button>({970, 860, 400, 96}, "继续", [this] { remove(); }).primary().show(false);
    named("跳过").on_press([this] { finish(); });
    type_next();
}

void menu_text::type_next() {
    const std::vector<std::string> characters = text::characters(legend);
    if (typed_ == std::ssize(characters)) return finish();
    // A line break appears together with the character after it and costs no pause. The legend
    // must not end in one, or the count would step past the end check.
    if (characters.at(typed_) == "\n") ++typed_;
    legend_->show_first(++typed_);
    next_character_ = frames().after(seconds_per_character, [this] { type_next(); });
}

void menu_text::finish() {
    // Drops the pending step, which would otherwise shorten the text again.
    next_character_.reset();
    legend_->show_first(text::length(legend));
    close_button_->show();
    // Further presses do nothing; only the button closes the intro.
    on_press({});
}

}  // namespace qingya
