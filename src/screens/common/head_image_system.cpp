/*
 * Chooses a portrait from a character and hands the image a painting function, which goes through
 * a named stamp.
 */
#include "screens/common/head_image_system.hpp"

#include "core/character.hpp"
#include "ui/stamp.hpp"

namespace qingya {

void head_image_system::set_head_image(const ref<character>& c) {
    portrait which = portrait::neutral;
    if (c && c->is_player()) which = c->gender == gender::female ? portrait::female : portrait::male;
    // The first call gets past this, as nothing is shown yet; later ones do so when the portrait
    // changes.
    if (std::exchange(shown_, which) == which) return;
    set([which](QPainter& painter, ui::rect box) {
        // The order must match the enum, whose value is the index.
        constexpr std::array names{"male portrait", "female portrait", "neutral portrait"};
        ui::stamp{names.at(static_cast<int>(which))}.draw(
            painter, box, [which](QPainter& sheet, ui::rect whole) { paint_portrait(sheet, whole, which); });
    });
}

}  // namespace qingya
