#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/item.hpp"

namespace qingya::playtest {

class bot;
struct report;

// A storyline that chance would seldom play out, and to which the bot gives one life. An empty one changes nothing.
struct ambition {
    // Acts, or answers false when it has nothing to do just now.
    using step = bool (*)(bot&);
    // The position of the choice to take; `no_preference` leaves it to the usual appeals.
    using preference = int (*)(bot&);
    static constexpr int no_preference = -1;

    std::string name{};

    // What it is after; it is fulfilled once the run has met with all of this. An event of the route is taken up where
    // a place or a person offers it and chosen where a choice leads to it, and its battle is fought to the end.
    std::vector<int> route{};
    std::vector<int> quests{};
    std::vector<int> achievements{};

    // What the route leaves unsaid. The first step that has something to do is taken.
    std::vector<step> steps{};
    std::map<int, preference> choices{};
    std::vector<int> fights_to_lose{};
    std::vector<int> fights_to_flee{};
    // Neither sold nor used up unless a step does it.
    std::vector<std::pair<item_type, int>> keepsakes{};
    // Places and actions, by name, that no pastime may touch.
    std::vector<std::string> shunned{};

    // How the life begins. Achievements cannot be earned on the easy setting.
    std::string difficulty = "简单";
    std::string gender = "女";
    // A sprite's origin and sub-race, as they are pressed; empty for a human.
    std::vector<std::string> sprite_kind{};
    bool story_people_can_die = false;

    bool is_set() const { return !name.empty(); }
    bool keeps(const item& entry) const;
    bool shuns(const std::string& place_or_action) const;
    bool is_fulfilled(const report& findings) const;
};

template <int Position>
int always(bot&) {
    return Position;
}

// One file each.
std::vector<ambition> sect_ambitions();
std::vector<ambition> trade_ambitions();
std::vector<ambition> wayfarer_ambitions();

std::vector<ambition> all_ambitions();
// The one for the life that begins; empty for a life that is left to chance.
ambition choose_ambition(bot& b);
// Takes one step towards the ambition of this life, if there is one to take.
bool pursue_ambition(bot& b);

}  // namespace qingya::playtest
