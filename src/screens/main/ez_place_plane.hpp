#pragma once

#include "screens/common/deferred_redraw.hpp"
#include "screens/main/game_manager.hpp"

namespace qingya {

// The quick place buttons, which stand about the landscape like signposts.
class ez_place_plane : public ui::node {
public:
    static constexpr layer home_layer = layer::status;

    ez_place_plane();

    void update_ez_place_button() { redraw_.request(); }

private:
    void rebuild();

    deferred_redraw redraw_;
};

}  // namespace qingya
