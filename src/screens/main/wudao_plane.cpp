/*
 * Rebuilds the list on each opening, with one button for every insight the player holds at its
 * present level, or a note when there are none.
 */
#include "screens/main/wudao_plane.hpp"

#include "core/character.hpp"
#include "core/wudao_class.hpp"
#include "screens/common/empty_note.hpp"
#include "ui/scroll_view.hpp"
#include "world/data_manager.hpp"

namespace qingya {

void wudao_plane::open_wudao() {
    clear();
    const auto& insights = game().player->wudao;
    auto& list = add<ui::scroll_view>(area(), ui::grid(3, 104));
    for (const auto& [id, level] : insights) {
        const wudao_class insight = wudao_class::get_by_id(id);
        // The text is fetched now, for this level, and kept by the handler.
        list.add<ui::button>(insight.get_name(level), [info = insight.get_info(level)] { tell_later(info); });
    }
    if (insights.empty()) add<empty_note>(area(), "尚无所悟。每逢突破成功,便可参悟一道。");
    open();
}

}  // namespace qingya
