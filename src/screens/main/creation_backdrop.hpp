#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/backdrop.hpp"

namespace qingya {

// The night that hides the world until the new life has been shaped.
class creation_backdrop : public ui::backdrop {
public:
    static constexpr layer home_layer = layer::creation;

    creation_backdrop() : backdrop(ui::scenery::night) {}
};

}  // namespace qingya
