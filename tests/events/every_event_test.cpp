// Opens every event in a state in which it can occur (the tables in scenes_*.cpp), takes each of its choices and
// presses on, wins and loses at random until the story lets go. Whatever is logged on the way fails the test.
#include "combat/fight_plane.hpp"
#include "core/ids/event.hpp"
#include "core/scene_state.hpp"
#include "events/event_scenes.hpp"
#include "platform/text.hpp"
#include "support/story_test.hpp"

namespace qingya {
namespace {

constexpr int events_per_page = 50;
constexpr int page_count = 9;
// Years on death row are one press a month.
constexpr int patience = 1000;

class every_event : public story_test, public ::testing::WithParamInterface<int> {
protected:
    // The same id always gives the same window, so that each of its choices can be taken in turn.
    void open_afresh(int id) {
        rng::seed(id);
        start_game();
        scene_table::prepare(id);
        game().em->clear_all_event();
        show(id);
    }

    std::vector<int> pressable_buttons() const {
        std::vector<int> indexes;
        for (int index = 0; index < count_of(window()->select_buttons); ++index) {
            const event_button& button = window()->select_buttons[index];
            if (button.visible && button.interactable) indexes.push_back(index);
        }
        return indexes;
    }

    void expect_readable_window() const {
        EXPECT_GT(text::length(shown_text()), 2) << "event " << shown_id();
        EXPECT_THAT(shown_text(), ::testing::Not(::testing::HasSubstr("{"))) << "event " << shown_id();
        EXPECT_THAT(captions(), ::testing::Not(::testing::Contains(""))) << "event " << shown_id();
        for (const auto& [button, bound] : window()->button_clicks) {
            EXPECT_LT(button, count_of(window()->this_event.select)) << "event " << shown_id() << " lacks a choice";
        }
    }

    // False when no dialog waits.
    bool answer_dialog() {
        if (screens.asked) {
            screens.confirm();
        } else if (screens.number_picker) {
            screens.pick_number(screens.number_picker->max);
        } else if (screens.item_picker && !screens.item_picker->items.empty()) {
            screens.pick_item(rng::pick(screens.item_picker->items));
        } else if (screens.item_picker) {
            EXPECT_TRUE(screens.item_picker->can_cancle || screens.item_picker->can_null) << screens.item_picker->title;
            screens.item_picker.reset();
        } else {
            return false;
        }
        frames().settle();
        return true;
    }

    bool story_is_over() const { return scene().life_ended || !window(); }

    void play_on() {
        for (int presses = 0; presses < patience; ++presses) {
            if (battle().is_open()) battle().end_battle(rng::chance(0.5f) ? battle_result::won : battle_result::lost);
            finish_talk();
            if (answer_dialog()) continue;
            if (story_is_over()) return;
            expect_readable_window();
            take(rng::pick(pressable_buttons()));
        }
        ADD_FAILURE() << "no way out of event " << shown_id();
    }

    void take_each_choice(int id) {
        open_afresh(id);
        if (scene().life_ended) return;
        ASSERT_EQ(shown_id(), id);
        expect_readable_window();
        const std::vector<int> buttons = pressable_buttons();
        ASSERT_FALSE(buttons.empty());
        for (const int button : buttons) {
            if (button != buttons.front()) open_afresh(id);
            SCOPED_TRACE("choice " + window()->select_buttons.at(button).caption);
            take(button);
            play_on();
        }
    }
};

TEST_P(every_event, each_choice_can_be_taken_and_leads_out) {
    const int first = GetParam() * events_per_page;
    for (int id = first; id < first + events_per_page; ++id) {
        if (!game_event::exists(id)) continue;
        SCOPED_TRACE("event " + std::to_string(id));
        EXPECT_NO_THROW(take_each_choice(id));
    }
}

// With no gap but these, every id that a rule can name is opened above.
TEST(event_table, only_the_spare_ids_are_nameless) {
    std::vector<int> nameless;
    for (int id = 0; id <= event_id::exploration_rain_shelter; ++id) {
        if (!game_event::exists(id)) nameless.push_back(id);
    }
    EXPECT_THAT(nameless, ::testing::ElementsAre(389, 390, 392, 393, 394, 395, 396, 397, 398, 399));
}

// A listener for a button that is not there is dropped without a word, so these records are counted.
TEST(event_table, records_have_the_choices_that_are_bound_by_position) {
    using namespace event_id;
    const std::pair<int, int> choices[] = {
        {escort_call_to_rest, 2},     {escort_rotten_bridge, 2},       {escort_robbers, 2},    {appraiser, 3},
        {villa_blade_test, 2},        {villa_sword_tomb, 2},           {heart_sword_forge, 2}, {spirit_infusion, 1},
        {sword_breakthrough_mode, 3}, {talisman_breakthrough_mode, 2}, {element_training, 0},  {death_row_month, 0},
    };
    for (const auto& [id, count] : choices) EXPECT_EQ(count_of(game_event::get_event_by_id(id).select), count) << id;
}

INSTANTIATE_TEST_SUITE_P(page, every_event, ::testing::Range(0, page_count));

}  // namespace
}  // namespace qingya
