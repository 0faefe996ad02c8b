#pragma once

#include "ui/ui.hpp"

namespace qingya {

// A few pages, each of which lights up the part of the battle screen that it explains.
class battle_tutorial : public ui::shade {
public:
    explicit battle_tutorial(ui::action on_done);

private:
    void paint(QPainter& painter) override;
    void show_page(int index);

    ui::action on_done_;
    ui::rect spotlight_;
};

}  // namespace qingya
