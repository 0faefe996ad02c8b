#pragma once

#include "core/fwd.hpp"
#include "ui/node.hpp"

// The character sheet's figures. Each function refills a column; a figure that has an explanation gives it when
// pressed.
namespace qingya::attribute_view {

void fill_attributes(ui::node& column, const character& c);
// Statuses, among them the talents, and natures.
void fill_traits(ui::node& column, const character& c);
void fill_equipment(ui::node& column, const character& c);

}  // namespace qingya::attribute_view
