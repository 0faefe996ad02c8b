#pragma once

#include "activities/achievement_book.hpp"
#include "ui/window.hpp"

namespace qingya {

// The book of achievements and talent combos. Made anew at each opening; closing removes it.
class achievement_plane : public ui::window {
public:
    achievement_plane();

private:
    void add_index(ui::rect side);
    void add_paging(ui::rect strip);
    void update_buttons_info();

    achievement_book book_;
    ui::stack* entries_;
    ui::label* page_text_;
};

}  // namespace qingya
