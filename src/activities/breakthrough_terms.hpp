#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"

// What both the weighing of a breakthrough and its attempt need to know about the chosen track.
namespace qingya::breakthrough {

inline constexpr const char* no_formation_text = "突破前需要为护道大阵放入五个灵宝。";
// From this realm on, leaving a realm takes the status gained on entering it.
inline constexpr int first_guarded_rank = 4;

ref<power_rank> chosen_track();
int required_buff(const power_rank& track);
// The talisman that a talisman breakthrough from realm `rank` uses up; null when the player has none.
ref<item> talisman_for(int rank);

}  // namespace qingya::breakthrough
