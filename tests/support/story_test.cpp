/*
 * Drives story windows from a test: it queues an event, lets the frames settle until its window is
 * up, reads the text and presses buttons by caption. Nearly all steps end by settling, so the next
 * one meets the window that the last one led to.
 */
#include "support/story_test.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "activities/interactions.hpp"
#include "core/character_tool.hpp"
#include "events/talk_system.hpp"
#include "platform/text.hpp"
#include "world/event_manager.hpp"

namespace qingya {

void story_test::show(int id) {
    event_entity::discard();
    game().em->insert_event(id);
    frames().settle();
}

// Hidden buttons are skipped but still counted, because window()->press takes the index in the
// full list. It returns right after pressing, as `buttons` belongs to a window that may now be
// gone.
void story_test::press(const std::string& caption) {
    frames().settle();
    const auto& buttons = window()->select_buttons;
    for (int index = 0; index < count_of(buttons); ++index) {
        if (!buttons[index].visible || !text::contains(buttons[index].caption, caption)) continue;
        window()->press(index);
        return frames().settle();
    }
    throw std::runtime_error(
        text::format("event {0} offers no {1}, only: {2}", shown_id(), caption, text::join(captions(), " | ")));
}

// The press between the two showings matters: the scene has to be left once before it can tell its
// second version.
void story_test::expect_told_again(std::initializer_list<retelling> scenes) {
    for (const auto& [event, caption, first, again] : scenes) {
        show(event);
        EXPECT_TRUE(text::contains(shown_text(), first)) << event << ": " << shown_text();
        press(caption);
        show(event);
        EXPECT_TRUE(text::contains(shown_text(), again)) << event << ": " << shown_text();
        EXPECT_FALSE(text::contains(shown_text(), first)) << event << ": " << shown_text();
    }
}

void story_test::take(int button) {
    window()->press(button);
    frames().settle();
}

// The text of event `id` itself is not included, since the loop stops before reading it.
std::string story_test::read_until(int id) {
    std::string read;
    for (; shown_id() != id; press_first()) read += shown_text();
    return read;
}

void story_test::choose_interaction(int npc, const std::string& caption) {
    const auto menu = interactions_with(character_tool::find_character_by_id(npc));
    const auto entry = std::ranges::find(menu, caption, &interaction::caption);
    // A failed ASSERT leaves only this method; the calling test runs on.
    ASSERT_NE(entry, menu.end()) << caption;
    entry->take();
    frames().settle();
}

void story_test::end_battle(battle_result result) {
    battle().end_battle(result);
    frames().settle();
}

void story_test::finish_talk() {
    while (talk_system::instance().is_open) talk_system::instance().click();
    frames().settle();
}

std::vector<std::string> story_test::captions() const {
    std::vector<std::string> visible;
    for (const event_button& button : window()->select_buttons) {
        if (button.visible) visible.push_back(button.caption);
    }
    return visible;
}

}  // namespace qingya
