/*
 * Lists the player's power ranks as buttons, each of which opens the breakthrough preparation for
 * its type. The list is rebuilt at each opening, and again when the rules report a change while it
 * is shown.
 */
#include "screens/main/power_rank_up_plane.hpp"

#include "activities/breakthrough.hpp"
#include "core/character.hpp"
#include "core/power_rank.hpp"
#include "screens/main/tupo_plane.hpp"
#include "world/data_manager.hpp"

namespace qingya {

power_rank_up_plane::power_rank_up_plane() : window("境界突破") {
    on_close([] { main_screen().open_ac_plane(); });
}

// Does nothing when no breakthrough is possible.
void power_rank_up_plane::open_power_rank_up_plane() {
    if (!breakthrough::check_can_tupo()) return;
    refresh();
    open();
}

void power_rank_up_plane::refresh() {
    constexpr double width = 900;
    clear();
    auto& rows = add<ui::stack>({0, 0, width, 0}, ui::column(), 20);
    rows.add<ui::label>("要突破哪一重境界？").muted().centered();
    for (const ref<power_rank>& track : game().player->power_ranks) {
        // The type is copied, so the button does not depend on the loop's track.
        rows.add<ui::button>(breakthrough::track_caption(*track),
                             [type = track->type] { screen<tupo_plane>().open_tupo_plane(type); })
            .font_size(35)
            .sized(0, 110);
    }
    // The stack starts with height 0 and grows by its rows, so the window is fitted last.
    resize_body(width, rows.height());
}

}  // namespace qingya
