#include "screens/common/head_image_system.hpp"

#include "core/character.hpp"

namespace qingya {

void head_image_system::set_head_image(const ref<character>& c) {
    portrait which = portrait::neutral;
    if (c && c->is_player()) which = c->gender == gender::female ? portrait::female : portrait::male;
    if (std::exchange(shown_, which) == which) return;
    set([which](QPainter& painter, ui::rect box) { paint_portrait(painter, box, which); });
}

}  // namespace qingya
