/*
 * Keeps the record of a run and puts it into words. Progress, deeds and memory are noted while the
 * lives are played, the first two from the state of the running game. What was never reached is
 * worked out from the game's own tables in list_omissions, which has to run once, after the last
 * life and before the summary, since the summary counts the unseen events too.
 */
#include "playtest/bot/report.hpp"

#include <unistd.h>

#include <fstream>

#include "core/character.hpp"
#include "core/power_rank.hpp"
#include "core/textasset_datas.hpp"
#include "events/event_entity.hpp"
#include "platform/json.hpp"
#include "platform/text.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"
#include "world/game_event.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"

namespace qingya::playtest {

void report::note_progress() {
    const character& player = *game().player;
    // realm_months gets one entry for each rank above the first. A jump from rank 1 to 3 adds the
    // same month twice, so that the first entry still belongs to rank 2.
    life().months = senses::month();
    while (count_of(life().realm_months) + 1 < player.max_rank()) life().realm_months.push_back(life().months);
    max_realm = std::max(max_realm, player.max_rank());
    add_sorted(places_seen, game().now_place);
    if (player.team != team_type::none) add_sorted<std::string>(sects, enum_name(player.team));
    if (player.organization != organization_type::none)
        add_sorted<std::string>(factions, enum_name(player.organization));
}

// Reads the player and the tasks of the life that has just ended, so it has to come before the
// next one replaces them.
void report::note_deeds() {
    life().race = enum_name(game().player->this_race);
    for (const task_groups* groups : {&game().tam->old_task, &game().tam->old_tip_task})
        for (const auto& [category, ids] : *groups)
            for (const int id : ids) add_sorted(quests_finished, id);
    for (const ref<power_rank>& track : game().player->power_ranks)
        add_sorted<std::string>(tracks, enum_name(track->type));
}

void report::note_memory() {
    long pages = 0, resident_pages = 0;
    // The second number is the resident size in pages: 25000 pages of 4096 bytes make 100000 kB.
    // Where the file cannot be read, no sample is added and the summary leaves its line out.
    if (std::ifstream("/proc/self/statm") >> pages >> resident_pages)
        resident_kilobytes.push_back(static_cast<int>(resident_pages * sysconf(_SC_PAGESIZE) / 1024));
}

void report::list_omissions() {
    for (const game_event& each : textasset_datas::records<game_event>("event")) {
        // Records without name and text are no events to be missed, but their fights are still
        // checked.
        const bool only_fills_a_gap = each.name.empty() && each.info.empty();
        if (!only_fills_a_gap && !contains(events_seen, each.id)) add_sorted(events_unseen, each.id);
        if (offers_fight(each.id) && !contains(fights_seen, each.id)) add_sorted(fights_unseen, each.id);
    }
    // Quest ids run from 0 without gaps; the first missing one ends the list. The entries are
    // appended unchecked, so a second call would double them.
    for (int id = 0; task::exists(id); ++id)
        if (!contains(quests_finished, id)) quests_unfinished.push_back(id);
}

std::string report::to_json() const { return json::write(*this); }

std::string report::summary() const {
    std::string lines;
    for (const auto& [kind, list] : {std::pair{"error", &errors}, {"stuck", &stuck}}) {
        for (const incident& each : *list) {
            lines +=
                text::format("{0} ({1}x), seed {2}, life {3}, month {4}: {5}\n    {6}\n", kind, each.times, each.seed,
                             each.life, each.month, each.message, text::join(each.last_presses, "\n    "));
        }
    }
    if (const std::vector<int>& sizes = resident_kilobytes; !sizes.empty()) {
        // Five samples give the first, third and fifth; a single one is shown three times.
        lines += text::format("resident: {0} kB after the first life, {1} kB half way, {2} kB after the last\n",
                              sizes.front(), sizes[sizes.size() / 2], sizes.back());
    }
    return lines + text::format(
                       "{0} lives, {1} months, {2} presses, realm {3}; {4} of {5} events, {6} fights, {7} panels, "
                       "{8} quests; {9} errors, {10} dead ends\n",
                       lives, months, presses, max_realm, events_seen.size(), events_seen.size() + events_unseen.size(),
                       fights_seen.size(), panels_seen.size(), quests_finished.size(), errors.size(), stuck.size());
}

// The id serves as the position in the table, and one beyond its end throws.
bool offers_fight(int event_id) {
    const auto& choices = textasset_datas::records<game_event>("event").at(event_id).select;
    return any_of(choices, [](const auto& each) { return each.second == choice::fight; });
}

// Incidents with the same message are counted as one, which keeps the seed, life, month and
// presses of the first.
void add_incident(std::vector<incident>& list, const incident& added) {
    const auto known = std::ranges::find(list, added.message, &incident::message);
    if (known == list.end()) return list.push_back(added);
    ++known->times;
}

}  // namespace qingya::playtest
