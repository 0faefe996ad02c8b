#pragma once

#include "ui/ui.hpp"

namespace qingya {

// Shows the battle's `run_plane`, or that nobody is waiting for the player.
class battle_menu_view : public ui::panel {
public:
    battle_menu_view();

    void rebuild();
    bool is_stale() const;

private:
    ui::action press_of(int index) const;

    int revision_ = -1;
};

}  // namespace qingya
