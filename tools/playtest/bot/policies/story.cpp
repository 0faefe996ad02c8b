// Which choice to take in a story window.
#include <cmath>

#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"

namespace qingya::playtest {
namespace {

// Small enough to lose against any other choice, however worn; it is still taken when there is no other.
constexpr double last_resort = 1e-12;
// Outweighs the everyday appeals, which reach 1000, but not the pull of an ambition.
constexpr double strongly = 1e6;

// Choices that lead here may well cost the life.
constexpr std::array deadly_events = {event_id::deep_sea_lure, event_id::snow_mountain_pass, event_id::spider_wedding};

struct option {
    int index = 0;
    // The next event, or one of `choice`.
    int value = choice::close;
};

// Finds the button's place by its caption and takes the value at the same place in the event's
// choices, so both must stand in the same order. A button that matches none counts as closing at
// index 0.
option option_of(const event_entity& story, const control& button) {
    const auto& values = story.this_event.select;
    for (int index = 0; index < count_of(values) && index < count_of(story.select_buttons); ++index) {
        if (caption_of(story.select_buttons[index].caption) == button.caption)
            return {index, std::next(values.begin(), index)->second};
    }
    return {};
}

// A fight with good enough odds gets 30. With poorer odds a life with a purpose avoids it, and
// another may gamble.
double usual_appeal(bot& b, option offered) {
    if (offered.value == choice::fight) {
        if (senses::odds() >= b.temper.wanted_odds) return 30;
        if (b.purpose.is_set()) return last_resort;
        const bool is_unseen = !contains(b.findings.fights_seen, event_entity::current()->this_event.id);
        // At a daring of 0.02, an unseen fight is risked with a chance of 0.3, and a known one at
        // odds of 0.5 with 0.01.
        return b.luck.chance(b.temper.daring * (is_unseen ? 15 : senses::odds())) ? strongly : last_resort;
    }
    if (contains(deadly_events, offered.value)) return !b.purpose.is_set() && b.on_whim() ? 1 : last_resort;
    // An ambitious life goes for events that no life has seen; otherwise an event counts 10 when
    // new and 2 when seen.
    if (offered.value >= 0 && b.temper.is_ambitious && !contains(b.findings.events_seen, offered.value)) return 1000;
    if (offered.value >= 0) return senses::has_seen(offered.value) ? 2 : 10;
    // The values left here are negative: closing gets 1, any other 1e6.
    return offered.value == choice::close ? 1 : strongly;
}

double first_choice(bot&, option offered) { return offered.index == 0 ? strongly : 1; }

// The depths weigh 1, 30, 900 and so on, so the deepest bearable one mostly wins. A depth that is
// too dangerous gets 0, which is less than last_resort, so with none bearable the other choices
// win.
double deepest_safe_depth(bot& b, option offered) {
    if (offered.value != event_id::exploration_start) return last_resort;
    // Throws std::out_of_range if the area has no power listed for this depth.
    const float enemy_power = game().now_area_scan_map->base_enemy_power.at(offered.index);
    return senses::odds_against(enemy_power) >= b.temper.wanted_odds ? std::pow(30, offered.index) : 0;
}

// Two years at the chopping block are too dear in the first realm.
double apprentice_when_settled(bot& b, option offered) {
    const bool has_time = b.temper.whim > 0 || game().player->max_rank() > 1;
    return offered.index == 0 && !has_time ? last_resort : usual_appeal(b, offered);
}

// The first three choices are equal, which leaves the decision to novelty.
double set_out(bot&, option offered) { return offered.index < 3 ? 1 : last_resort; }

// Needs a boat that exists, which fit_out_boat makes sure of before it asks. The cast keeps the
// division from being cut to 0.
double soundness_of_boat() {
    return static_cast<double>(game().boat_life) / data_manager::get_boat_max_life(game().boat_id);
}

double fit_out_boat(bot& b, option offered) {
    if (game().boat_id == data_manager::no_boat) return first_choice(b, offered);
    // At 70 of 100 the repair comes before all else; from 80 on it gets 0 and setting out is
    // preferred.
    if (offered.value == event_id::boat_repair) return soundness_of_boat() < 0.8 ? strongly : 0;
    return offered.index == 0 ? 100 : 1;
}

// The last choice is no boat and serves as the way out when every boat costs 80% of the money or
// more. Among those within reach, a later one weighs 30 times the one before.
double best_affordable_boat(bot&, option offered) {
    const bool is_boat = offered.index + 1 < count_of(event_entity::current()->this_event.select);
    if (!is_boat) return last_resort;
    const bool is_affordable = data_manager::get_boat_price(offered.index).get_all_copper() < 0.8 * senses::copper();
    return is_affordable ? std::pow(30, offered.index) : 0;
}

double sail_while_sound(bot& b, option offered) {
    constexpr int outward = 0, homeward = 1, farthest_leg = 24, wear_per_leg = 50;
    // At a length of 4 the boat turns back below 50 * 6 = 300 life. It also turns back after leg
    // 24, or when fewer months are left than the way is long.
    const bool turns_back = game().boat_life < wear_per_leg * (game().boat_length + 2) ||
                            game().boat_count > farthest_leg || b.months_left() < game().boat_length;
    if (offered.index == (turns_back ? homeward : outward)) return turns_back ? strongly : 1000;
    return 1;
}

// The events in which the usual appeal would be foolish.
const std::map<int, double (*)(bot&, option)> special_appeals = {
    {event_id::rest, first_choice},
    {event_id::book_study, first_choice},
    {event_id::weapon_shop, first_choice},
    {event_id::method_shop, first_choice},
    {event_id::general_shop, first_choice},
    {event_id::book_shop, first_choice},
    {event_id::boat_repair, first_choice},
    {event_id::exploration_entry, deepest_safe_depth},
    {event_id::exploration_start, set_out},
    {event_id::learn_medicine, apprentice_when_settled},
    {event_id::harbour, fit_out_boat},
    {event_id::boat_yard, best_affordable_boat},
    {event_id::voyage_menu, sail_while_sound},
    {event_id::method_breakthrough, first_choice},
};

// 0 for a choice that is nothing to the ambition of this life.
double appeal_to_ambition(bot& b, int event, option offered) {
    // A fight has no event number of its own, so the route names it by the event that offers it.
    if (!contains(b.purpose.route, offered.value == choice::fight ? event : offered.value)) return 0;
    // 1e12 for a seen event and 1e18 for a new one. Being added to the other appeal, this also
    // overrides last_resort, so the route may lead through deadly events.
    return contains(b.findings.events_seen, offered.value) ? strongly * strongly : strongly * strongly * strongly;
}

}  // namespace

bool take_choice(bot& b, int position) {
    if (!b.is_at("event_window")) return false;
    const auto& buttons = event_entity::current()->select_buttons;
    // False for a position out of range, so callers can pass a wish without checking it first.
    return position >= 0 && position < count_of(buttons) && b.tap(std::string(buttons[position].caption));
}

void answer_story(bot& b) {
    const ref<event_entity> story = event_entity::current();
    const int id = story->this_event.id;
    // The purpose may prescribe a choice for this event. If that cannot be taken, the choices are
    // weighed as usual.
    if (const auto preferred = value_or(b.purpose.choices, id); preferred && take_choice(b, preferred(b))) return;
    const auto appeal = value_or(special_appeals, id, &usual_appeal);
    const auto wanted = [&](const control& button) {
        const option offered = option_of(*story, button);
        return appeal(b, offered) + appeal_to_ambition(b, id, offered);
    };
    // The event's number is the context, so the same words in another event are still fresh.
    if (!b.tap_novel(std::to_string(id), wanted)) throw dead_end(text::format("no choice in event {0}", id));
}

}  // namespace qingya::playtest
