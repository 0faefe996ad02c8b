#pragma once

#include "activities/inventory.hpp"
#include "ui/button.hpp"
#include "ui/panel.hpp"

namespace qingya {

// Describes the cell that was pressed. It starts hidden, and opening one closes any other.
class item_detail_panel : public ui::panel {
public:
    static constexpr double usual_width = 640;

    explicit item_detail_panel(ui::action on_close = {});

    // Drops the buttons of the last opening.
    void open(const item_details& details, const std::string& count_line = {});
    ui::button& add_action(const std::string& caption, ui::action handler);
    void close();

private:
    ui::action on_close_;
    ui::stack* actions_ = nullptr;
};

}  // namespace qingya
