#pragma once

#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"

namespace qingya {

// What the rules know about the visit to the game scene under way. It is never saved, and each game starts it afresh.
struct scene_state {
    // Whom the character sheet shows, or showed last.
    ref<character> now_character;
    // The other party of the interaction under way, fixed at the press: the sheet may change before its event opens.
    ref<character> jiaohu_target;

    // The breakthrough being attempted.
    pr_type now_tupo_type = pr_type::none;
    int tupo_mode = 0;
    // The bag entries placed in its formation, one for each herb.
    std::vector<ref<item>> tupo_formation;

    bool life_ended = false;
};

inline scene_state& scene() {
    static scene_state state;
    return state;
}

}  // namespace qingya
