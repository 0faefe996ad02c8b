#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/screens.hpp"

// The player's rise to a higher realm. The track, the mode and the formation are kept in `scene()`.
namespace qingya::breakthrough {

inline constexpr int formation_size = 5;
inline constexpr int ac_cost = 60;

// The values of `tupo_mode`, which are the positions of the choices in the tracks' mode events.
namespace mode {
inline constexpr int ordinary = 0;
inline constexpr int talisman = 1;
inline constexpr int heart_sword = 1;
inline constexpr int spirit_infusion = 2;
}  // namespace mode

// How an attempt would stand if it were made now.
struct prospect {
    // Whether the mode's condition is met.
    bool tupo_check = false;
    // The chance before luck; 0 without the condition or the formation.
    float now_tupo_pro = 0;
    std::string tupo_text;
};

// What the mode measures, cultivation or sword intent, against the realm's cap.
struct measure {
    std::string name;
    float value = 0;
    float cap = 0;
    // The share of the cap that must be reached, and the share that is then left.
    float required_share = 0;
    float spare_share = 0;

    float required() const { return required_share * cap; }
    // 0 at the requirement and 1 at the cap.
    float readiness() const { return (value - required()) / (spare_share * cap); }
};

// Whether the player may look at the tracks at all; when not, a toast says so.
bool check_can_tupo();
std::string track_caption(const power_rank& track);
// Begins preparing on that track, with the choice of a mode where it has any. A refusal is a toast.
bool choose_track(pr_type type);
void change_tupo_mode(int mode);
// Whether 万剑山庄 still stands and has yet to forge the player's heart sword.
bool heart_sword_awaits();

// Asks for the five herbs; `done` runs after the last.
void place_formation(action done);
// The placed herbs, one entry for each; none unless all five are still in the bag.
std::vector<ref<item>> formation();

measure now_measure();
prospect process_tupo_text();

// False, with a toast and at no cost, when the attempt cannot be made.
bool attempt();

}  // namespace qingya::breakthrough
