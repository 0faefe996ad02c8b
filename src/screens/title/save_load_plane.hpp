#pragma once

#include "activities/save_slots.hpp"
#include "ui/scroll_view.hpp"
#include "ui/window.hpp"

namespace qingya {

// The list of saved games.
class save_load_plane : public ui::window {
public:
    save_load_plane();

    void open_list();

private:
    void rebuild();
    void add_row(const save_slots::row& slot);

    ui::scroll_view& rows_;
};

}  // namespace qingya
