#pragma once

#include <string>
#include <vector>

#include "platform/containers.hpp"
#include "platform/record.hpp"

namespace qingya::playtest {

// An error or a dead end, at its first occurrence. The same seed and options lead to it again.
struct incident {
    int seed = 0;
    int life = 0;
    int month = 0;
    int times = 1;
    std::string message;
    std::vector<std::string> last_presses;

    QINGYA_FIELDS(incident, seed, life, month, times, message, last_presses)
};

struct life_record {
    std::string race;
    std::string difficulty;
    std::string ambition;
    int months = 0;
    int presses = 0;
    // The month in which realm 2 was reached, then realm 3 and so on.
    std::vector<int> realm_months;
    std::string end;
    // What was fought last, and in which month.
    int last_fight = -1;
    int last_fight_month = -1;

    QINGYA_FIELDS(life_record, race, difficulty, ambition, months, presses, realm_months, end, last_fight,
                  last_fight_month)
};

// What a run has met with. Lists of ids and names are sorted.
struct report {
    int lives = 0;
    int months = 0;
    int presses = 0;
    int max_realm = 1;
    std::vector<incident> errors;
    std::vector<incident> stuck;
    std::vector<int> events_seen;
    std::vector<int> events_unseen;
    std::vector<int> fights_seen;
    std::vector<int> fights_unseen;
    std::vector<int> fights_won;
    std::vector<std::string> panels_seen;
    std::vector<int> places_seen;
    std::vector<int> quests_finished;
    std::vector<int> quests_unfinished;
    std::vector<int> achievements;
    std::vector<std::string> ambitions_fulfilled;
    std::vector<std::string> tracks;
    std::vector<std::string> sects;
    std::vector<std::string> factions;
    int reloads = 0;
    ordered_map<std::string, int> causes_of_death;
    std::vector<life_record> life_records;
    // After each life. It is left out of the file, which is the same for the same options.
    std::vector<int> resident_kilobytes;

    QINGYA_FIELDS(report, lives, months, presses, max_realm, errors, stuck, events_seen, events_unseen, fights_seen,
                  fights_unseen, fights_won, panels_seen, places_seen, quests_finished, quests_unfinished, achievements,
                  ambitions_fulfilled, tracks, sects, factions, reloads, causes_of_death, life_records)

    life_record& life() { return life_records.back(); }
    // Enters the month, realm, place and memberships of the running game.
    void note_progress();
    // Enters what the running game has to show for itself at its end.
    void note_deeds();
    void note_memory();
    // Enters the events, fights and quests that the run has missed.
    void list_omissions();

    std::string to_json() const;
    std::string summary() const;
};

bool offers_fight(int event_id);

template <class T>
void add_sorted(std::vector<T>& list, const T& value) {
    const auto place = std::ranges::lower_bound(list, value);
    if (place == list.end() || *place != value) list.insert(place, value);
}

// Counts it when its message is there already.
void add_incident(std::vector<incident>& list, const incident& added);

}  // namespace qingya::playtest
