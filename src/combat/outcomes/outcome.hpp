#pragma once

#include <functional>
#include <map>
#include <string>

#include "combat/fight_character.hpp"
#include "events/scripts/script_tools.hpp"

// What each fight leaves behind in the world and in the story.
namespace qingya::outcomes {

// The end of one battle while it is being told.
struct outcome {
    ref<character> player;
    ref<fight_character> first_enemy;  // As the sides stood at the start; it may have fallen since.
    event_batch batch{};

    void tell(const std::string& text, const std::string& author = "");
    void lead_to(int event);
    // The life ends once everything told so far has been read.
    void die(const std::string& text, const std::string& cause);
};

using step = std::function<void(outcome&)>;

// Any of the three may be empty.
struct endings {
    step won{};
    step lost{};
    step fled{};
};
using table = std::map<int, endings>;  // by fight id

extern const table story_fights;        // the opening, encounters and errands
extern const table people_fights;       // escorts, quarrels and the law
extern const table sword_sect_fights;   // the toad, and the sword demon
extern const table winery_fights;       // its dummies and shadows
extern const table sea_fights;          // on a voyage
extern const table exploration_fights;  // giant beasts and exploration areas

// Endings that are one step and nothing else.
step telling(std::string text, std::string author = "");
step leading_to(int event);
step dying(std::string text, std::string cause);

// Does nothing when the place is gone.
void withdraw_action(int place, int event);
// Does nothing when the player is not, or no longer, a member.
void earn_contribution(team_type sect, int amount);

}  // namespace qingya::outcomes
