/*
 * Picks the storyline for a new life and then moves it along one step at a time. `choose_ambition`
 * weighs what earlier lives have found, and `pursue_ambition` acts on the choice held in
 * `b.purpose`, with its pace kept in `b.notes`.
 */
#include "playtest/bot/ambitions/ambition.hpp"

#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"

namespace qingya::playtest {
namespace {

// After this many lives an ambition is no longer chosen by turn, fulfilled or not.
constexpr int most_lives_for_one = 8;
// So many steps within a month are getting nowhere, for want of money perhaps, and life goes on for a while.
constexpr int most_steps_a_month = 15;
constexpr int months_of_respite = 6;

bool has_all(const std::vector<int>& had, const std::vector<int>& wanted) {
    return std::ranges::all_of(wanted, [&](int id) { return contains(had, id); });
}

bool take_step(bot& b) {
    // Stops at the first that acts, so the ambition's own steps go before its quests, and those
    // before its route. An event on offer counts as a step however `seek_event` answers.
    return std::ranges::any_of(b.purpose.steps, [&](ambition::step each) { return each(b); }) ||
           std::ranges::any_of(b.purpose.quests, [&](int quest) { return work_on_quest(b, quest); }) ||
           std::ranges::any_of(b.purpose.route, [&](int event) {
               return !senses::has_seen(event) && senses::is_on_offer(event) && (seek_event(b, event), true);
           });
}

}  // namespace

bool ambition::keeps(const item& entry) const { return contains(keepsakes, std::pair(entry.type, entry.id)); }

bool ambition::shuns(const std::string& place_or_action) const { return contains(shunned, place_or_action); }

bool ambition::is_fulfilled(const report& findings) const {
    // An event of the route that offers a fight must be found among the fights as well as among
    // the events seen.
    return has_all(findings.events_seen, route) && has_all(findings.fights_seen, filter(route, offers_fight)) &&
           has_all(findings.quests_finished, quests) && has_all(findings.achievements, achievements);
}

std::vector<ambition> all_ambitions() {
    std::vector<ambition> all = sect_ambitions();
    append(all, trade_ambitions());
    append(all, wayfarer_ambitions());
    return all;
}

ambition choose_ambition(bot& b) {
    const auto lives_given = [&](const ambition& each) {
        return std::ranges::count(b.findings.life_records, each.name, &life_record::ambition);
    };
    const bool is_turn = b.temper.is_ambitious && b.options.months == 0 && b.findings.lives % 2 == 0;
    const auto open = filter(all_ambitions(), [&](const ambition& each) {
        // An ambition asked for by name skips the turn, the fulfilment and the limit on lives.
        if (!b.options.ambition.empty()) return each.name == b.options.ambition;
        return is_turn && !each.is_fulfilled(b.findings) && lives_given(each) < most_lives_for_one;
    });
    // The one with the fewest lives so far wins, and a tie goes to the earliest in
    // `all_ambitions`.
    return open.empty() ? ambition() : std::ranges::min(open, {}, lives_given);
}

bool pursue_ambition(bot& b) {
    const int month = senses::month();
    // `take_step` stands last because it acts; the tests before it must have passed.
    if (!game().can_ac || month < b.notes["ambition rests until"] || !take_step(b)) return false;
    int& steps = b.notes["ambition's steps"];
    // Counts on within the same month and starts again at 1 in a new one. The fifteenth step in
    // month 40 brings a rest until month 46.
    steps = std::exchange(b.notes["ambition's month"], month) == month ? steps + 1 : 1;
    if (steps == most_steps_a_month) b.notes["ambition rests until"] = month + months_of_respite;
    return true;
}

}  // namespace qingya::playtest
