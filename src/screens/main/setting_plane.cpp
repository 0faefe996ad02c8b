/*
 * Lays out the game's switches above two buttons that leave the game, one for the title scene and
 * one that ends this life. A switch writes to its setting at once, so there is nothing to confirm.
 */
#include "screens/main/setting_plane.hpp"

#include "activities/game_session.hpp"
#include "core/screens.hpp"
#include "core/settings.hpp"
#include "ui/toggle.hpp"

namespace qingya {

setting_plane::setting_plane() : window("设置", 1100, 800) {
    ui::rect page = area().inset(40, 8);
    auto& exits = add<ui::stack>(page.cut_bottom(120, 24), ui::row(48));
    exits.add<ui::button>("返回主菜单", [] { messages().load_title_scene(); }).sub("不会保存当前进度");
    exits.add<ui::button>("结束转生", [] { game_session::end_rebirth("结束转生"); })
        .sub("就此了结这一世")
        .accent(ui::theme::alert);
    add<ui::divider>(page.cut_bottom(12));

    auto& toggles = add<ui::stack>(page, ui::column(16, ui::align::center));
    // The first entry is spelled out as a pair because the list takes its type from it. The
    // handler copies the pointer, as the list is gone after the loop, so settings() must keep
    // referring to one lasting object.
    for (const auto& [caption, value] : {std::pair{"自动存档", &settings().auto_save},
                                         {"背景音乐", &settings().music},
                                         {"显示物品品阶", &settings().display_item_rank_toggle},
                                         {"显示事件作者", &settings().event_author_toggle}})
        toggles.add<ui::toggle>(caption, *value, [setting = value](bool is_on) { *setting = is_on; });
}

}  // namespace qingya
