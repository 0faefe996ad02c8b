#pragma once

#include "ui/geometry.hpp"

class QPainter;

// The pictures of the making screens. Each fills the box that it is given.
namespace qingya::workshop_art {

// A bronze tripod; `is_lit` puts a fire in it.
void furnace(QPainter& painter, ui::rect box, bool is_lit);
// A yellow strip whose middle is left blank for the name.
void talisman_paper(QPainter& painter, ui::rect box);
// A leaf of a thread-bound book.
void recipe_paper(QPainter& painter, ui::rect box);

}  // namespace qingya::workshop_art
