/*
 * Picks the scenery for the current season.
 */
#pragma once

#include "core/enums.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/backdrop.hpp"

namespace qingya {

// The landscape behind the game scene.
class season_backdrop : public ui::backdrop {
public:
    static constexpr layer home_layer = layer::backdrop;

    // The table follows the order of the season values. The remainder keeps the index within its
    // four entries: 3 gives winter, and 4 would wrap to spring.
    void show_season(season now) {
        constexpr ui::scenery by_season[] = {ui::scenery::spring, ui::scenery::summer, ui::scenery::autumn,
                                             ui::scenery::winter};
        set(by_season[static_cast<unsigned>(now) % std::size(by_season)]);
    }
};

}  // namespace qingya
