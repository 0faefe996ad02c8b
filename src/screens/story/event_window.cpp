/*
 * Shows the current story event as a panel with its text above and its choices below. update hides
 * the window when there is no event and otherwise redraws it from scratch once the event is ready.
 * draw first adds both parts at the greatest height to measure their content, then settles the
 * panel's height and puts the parts in their final places. A press on a choice goes back to the
 * event by index.
 */
#include "screens/story/event_window.hpp"

#include <algorithm>

#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "screens/common/key_word_label.hpp"
#include "ui/ui.hpp"

namespace qingya {
namespace {

constexpr double text_width = 1560;
constexpr double single_choice_width = 1060;
constexpr ui::point margin{72, 48};
constexpr double least_height = 520;
constexpr double most_height = 940;
// What a long text leaves to many choices: the half row shows that there are more.
constexpr double least_choice_room = 450;
constexpr double rule_height = 44;
constexpr double choice_gap = 12;

// Short choices stand side by side when they are many, or when one below the other they would not fit into `room`.
ui::layout choice_layout(const event_entity& story, double room) {
    // Hidden choices take no place and do not count; inert captions do.
    std::vector<std::string> captions = story.inert_buttons;
    for (const event_button& choice : story.select_buttons)
        if (choice.visible) captions.push_back(choice.caption);
    const auto all_within = [&](int length) {
        return !any_of(captions, [=](const std::string& caption) {
            // Markup is stripped first, so a colour tag does not make a caption long.
            return static_cast<int>(text::length(ui::plain_text(caption))) > length;
        });
    };
    const bool is_crowded = captions.size() > 1 && count_of(captions) * (ui::theme::touch + choice_gap) > room;
    // Nine captions of up to 11 characters get three columns. If one of them has 15 they get two,
    // and if one has 21 they get a single column.
    if (captions.size() > 8 && all_within(11)) return ui::grid(3, ui::theme::touch, choice_gap);
    if ((captions.size() > 4 || is_crowded) && all_within(20)) return ui::grid(2, ui::theme::touch, choice_gap);
    return ui::column(choice_gap);
}

bool starts_fight(const event_entity& story, int index) {
    const auto& choices = story.this_event.select;
    // The buttons have to be in the order of the event's own choices, since the index is looked up
    // there. The range is checked before the step, as std::next must not pass the end.
    return index < count_of(choices) && std::next(choices.begin(), index)->second == choice::fight;
}

// A single line is a notice, and stands in the middle without its indent.
void add_text(ui::node& page, const std::string& story) {
    constexpr int size = 38;
    auto& words = page.add<key_word_label>(size);
    words.set_string(story, true, false);
    // The height is known only once the text is set: above 76 it has more than one line and keeps
    // its indent.
    if (words.height() > 2 * size) return;
    constexpr std::string_view indent = "　　";
    if (story.starts_with(indent)) words.set_string(story.substr(indent.size()), true, false);
    words.centered();
}

ui::scroll_view& add_choices(ui::node& frame, event_entity& story, double room) {
    const ui::layout flow = choice_layout(story, room);
    const double width = flow.columns > 1 ? text_width : single_choice_width;
    auto& list = frame.add<ui::scroll_view>({0, 0, width + ui::scroll_view::gutter, most_height}, flow);
    for (int index = 0; index < count_of(story.select_buttons); ++index) {
        const event_button& choice = story.select_buttons[index];
        if (!choice.visible) continue;
        // The index counts hidden choices too, because press expects the position in the event's
        // list: with the second of three hidden, the last still sends 2. The handler holds its own
        // reference to the event.
        auto& row = list.add<ui::button>(choice.caption, [pressed = story.self(), index] { pressed->press(index); });
        row.enable(choice.interactable);
        if (starts_fight(story, index)) row.accent(ui::theme::alert);
    }
    for (const std::string& caption : story.inert_buttons) list.add<ui::button>(caption).enable(false);
    return list;
}

}  // namespace

// Until a window's script has run, the last page stays, so that nothing flickers and no press gets through.
void event_window::update() {
    const ref<event_entity> story = event_entity::current();
    show(story != nullptr);
    if (!story) return clear();
    if (story->is_shown) draw(*story);
}

void event_window::draw(event_entity& story) {
    clear();
    auto& frame = add<ui::panel>();
    auto& page = frame.add<ui::scroll_view>({0, 0, text_width + ui::scroll_view::gutter, most_height});
    add_text(page, story.info);
    const double text_height = page.content_length();
    const double room_left = most_height - rule_height - text_height;
    auto& choices = add_choices(frame, story, room_left);

    // Choices may take what the text leaves, or 450 if that is more. With text of 700 and choices
    // of 600, 196 is left, so the choices get 450 and scroll. The panel stops at 940, and the text
    // scrolls in the remaining 446.
    const double choice_height = std::min(choices.content_length(), std::max(least_choice_room, room_left));
    const double height = std::clamp(text_height + rule_height + choice_height, least_height, most_height);
    frame.place(ui::canvas_area.centered(text_width + 2 * margin.x, height + 2 * margin.y));

    ui::rect inside = frame.bounds().inset(margin.x, margin.y);
    // The scroll views are wider than the text by one gutter, so the room grows to the right and
    // the text keeps its margin.
    inside.w += ui::scroll_view::gutter;
    // Space is handed out from the bottom: choices, divider, then the text, which is centred in
    // what is left when the panel is at its least height.
    choices.place(inside.cut_bottom(choice_height, 0).centered(choices.width(), choice_height));
    frame.add<ui::divider>(inside.cut_bottom(rule_height, 0).centered(text_width, 12));
    page.place(inside.centered(inside.w, std::min(inside.h, text_height)));
}

}  // namespace qingya
