/*
 * Turns the decisions of policies and goals into presses, drags and slides, and records what comes
 * of them. Each of these acts runs through `act`, which writes the trail, drops the cached view,
 * does the deed and then calls `observe`. `look` reads the screen only when no view is cached, so
 * a reference into a view must not be used after an act or a wait. While `is_alive` is set,
 * `observe` throws `life_over` as soon as the game scene is gone, which unwinds the caller in
 * mid-step. `begin_life` opens the record that the acts write to.
 */
#include "playtest/bot/bot.hpp"

#include <iostream>
#include <limits>

#include "combat/fight_plane.hpp"
#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "playtest/driver/sight.hpp"
#include "screens/main/game_manager.hpp"

namespace qingya::playtest {
namespace {

constexpr std::size_t remembered_presses = 16;

}  // namespace

bot::bot(driver& hands, const bot_options& given) : options(given), luck(given.seed), hands_(hands) {}

const view& bot::look() {
    if (!seen_) {
        seen_ = view::of(hands_.root());
        add_sorted(findings.panels_seen, seen_->screen);
    }
    return *seen_;
}

// `what` may be a caption inside the cached view, so it is copied into the trail before the view
// is dropped. The trail is written before the deed so that an incident includes the press that led
// to it.
void bot::act(const std::string& what, const std::function<void()>& deed) {
    const ref<event_entity> story = event_entity::current();
    const std::string where = is_at("event_window") ? text::format("event {0}", story->this_event.id) : look().screen;
    trail_.push_back(where + ": " + what);
    if (trail_.size() > remembered_presses) trail_.pop_front();
    if (options.traces) std::cout << findings.lives << '/' << findings.life().months << ' ' << trail_.back() << '\n';
    ++findings.life().presses;
    seen_.reset();
    deed();
    observe();
}

void bot::observe() {
    // The exchange empties the driver's list, so each error is noted once, even when no game is
    // under way.
    for (const std::string& message : std::exchange(hands_.errors, {})) note_incident(findings.errors, message);
    if (!is_alive) return;
    findings.note_progress();
    if (!game_manager::exists()) throw life_over();
    if (const auto story = event_entity::current(); story && story->this_event.id >= 0)
        add_sorted(findings.events_seen, story->this_event.id);
    if (battle().is_open()) {
        add_sorted(findings.fights_seen, battle().fight_id);
        findings.life().last_fight = battle().fight_id;
        findings.life().last_fight_month = senses::month();
    } else if (battle().enemys.empty() && !battle().players.empty()) {
        // A battle that is closed with no `enemys` but some `players` left counts as won.
        add_sorted(findings.fights_won, battle().fight_id);
    }
}

bool bot::tap(const control* target) {
    const auto position = target ? aim(hands_.root(), *target->node) : std::nullopt;
    if (position) act(target->caption, [&] { hands_.press_at(*position); });
    return position.has_value();
}

bool bot::tap_novel(const std::string& context, const appeal& wanted) {
    // A copy, since the press at the end drops the view it came from.
    const std::vector<control> controls = look().pressables;
    std::vector<double> weights;
    for (const control& each : controls)
        weights.push_back((wanted ? wanted(each) : 1) * memory.of(context, each.caption));
    // A covered control loses its weight and the draw is repeated. From {2, 0, 1} with the first
    // covered comes {0, 0, 1}; when that one is covered too, `weighted` gives -1 and the loop
    // ends.
    for (int index; (index = luck.weighted(weights)) >= 0; weights[index] = 0) {
        if (!aim(hands_.root(), *controls[index].node)) continue;
        // Noted first: the press may be the last of this life.
        memory.note(context, controls[index].caption);
        return tap(&controls[index]);
    }
    return false;
}

bool bot::drag(const std::string& from, const std::string& to) {
    const auto source = std::ranges::find(look().draggables, caption_of(from), &control::caption);
    const auto target = std::ranges::find(look().drop_targets, to, &control::caption);
    return source != look().draggables.end() && target != look().drop_targets.end() && drag(*source, *target);
}

bool bot::drag(const control& from, const control& to) {
    // The nodes are taken out first, because `from` and `to` may belong to the view that `act`
    // drops before the deed.
    ui::node &source = *from.node, &target = *to.node;
    if (!aim(hands_.root(), target) || !aim(hands_.root(), source)) return false;
    act(from.caption + " -> " + to.caption, [&] { hands_.drag(source, target); });
    return true;
}

void bot::slide(int value) {
    act(text::format("slide {0}", value), [&] { hands_.slide(value); });
}

// Leaves no trail and counts as no press, but it still observes and so can end the life.
void bot::wait(float seconds) {
    seen_.reset();
    hands_.game_shell().run_frame(seconds);
    hands_.settle();
    observe();
}

bool bot::press(const std::string& caption) {
    if (!tap(caption)) return false;
    answer_prompts(*this);
    return true;
}

void bot::insist(const std::string& caption) {
    if (!tap(caption)) throw dead_end("cannot press " + caption + " on " + look().screen);
}

std::string bot::pick_novel(const std::string& context, const std::vector<std::string>& captions) {
    std::vector<double> weights;
    for (const std::string& each : captions) weights.push_back(memory.of(context, each));
    // When no caption has any weight the index is -1, and `at` throws.
    const std::string& picked = captions.at(luck.weighted(weights));
    memory.note(context, picked);
    return picked;
}

int bot::months_left() const {
    return options.months > 0 ? options.months - senses::month() : std::numeric_limits<int>::max();
}

bool bot::is_time_short() const {
    constexpr int longest_errand = 6;
    // Of 12 months the last 3 are short, of 40 the last 6. With `months` at 0 this is never true,
    // as `months_left` is then the largest int.
    return months_left() <= std::min(longest_errand, options.months / 4);
}

void bot::begin_life() {
    ++findings.lives;
    findings.life_records.emplace_back();
    purpose = choose_ambition(*this);
    findings.life().ambition = purpose.name;
    memory.begin_life();
    // The notes hold the months in which needs may be tried again, which would hold back the next
    // life.
    notes.clear();
    seen_.reset();
}

void bot::note_incident(std::vector<incident>& list, const std::string& message) {
    add_incident(list,
                 {options.seed, findings.lives, findings.life().months, 1, message, {trail_.begin(), trail_.end()}});
}

}  // namespace qingya::playtest
