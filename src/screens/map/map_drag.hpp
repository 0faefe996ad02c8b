#pragma once

#include <optional>

#include "activities/travel.hpp"
#include "ui/pan_view.hpp"

namespace qingya {

// The painted map under the pointer: areas from near by, provinces from afar.
class map_drag : public ui::pan_view {
public:
    map_drag(std::function<void(int area, map_type zhou)> on_area, std::function<void(int index)> on_province);

    // Brings the open areas and the player's banner up to date.
    void show_areas();
    void show_province(const travel::province& which);
    void look_at_area(int area);
    // Marks the way from where the player is; `area_id::none` marks nothing.
    void show_route(int area);

private:
    bool pinched(ui::point center, double factor) override;
    void add_painting();
    void switch_layers();

    std::function<void(int, map_type)> on_area_;
    ui::node* route_layer_;
    ui::node* small_map_layer_;
    ui::node* big_map_layer_;
    ui::node* banner_;
    // The player's area and the open ones, as they are drawn now.
    std::optional<std::pair<int, std::vector<travel::open_area>>> drawn_;
};

}  // namespace qingya
