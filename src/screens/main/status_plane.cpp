/*
 * Draws the status plaques and main buttons around the game scene and keeps them in step with the
 * game. The constructor lays out the widgets once and keeps pointers to those that change. After
 * that, update only asks redraw_ for a redraw, whose callback reads everything afresh from game(),
 * so callers need not say what changed. The dots on unused buttons are separate and appear when
 * red_point_start is called.
 */
#include "screens/main/status_plane.hpp"

#include <array>

#include "activities/game_session.hpp"
#include "activities/way_home.hpp"
#include "core/character.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "platform/text.hpp"
#include "screens/common/colors.hpp"
#include "screens/common/head_image_system.hpp"
#include "screens/main/ac_plane.hpp"
#include "screens/main/season_backdrop.hpp"
#include "screens/main/setting_plane.hpp"
#include "screens/main/task_plane.hpp"
#include "screens/main/wudao_plane.hpp"
#include "screens/map/map_plane.hpp"
#include "screens/panels/character_plane.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// The place of ac_point_text_ in the list of red_point_start; the two must change together.
constexpr std::size_t free_time_dot = 1;

void open_actions() { screen<ac_plane>().open_ac_plane(); }
void open_tasks() { screen<task_plane>().open_task_plane(); }
void open_map() { screen<map_plane>().open_map(); }

// Writes both figures without decimals over the bar, for instance 45/120.
void show_gauge(ui::bar& gauge, float value, float most) {
    gauge.set(value, most, text::fixed(value, 0) + "/" + text::fixed(most, 0));
}

// Cuts the coin's medallion from the left of the box and gives the rest to the amount. Returns the
// label for the amount, which stays empty until show_vitals fills it.
ui::label& add_coin(ui::node& purse, ui::rect box, const char* name, ui::color metal) {
    purse.add<ui::medallion>(box.cut_left(54, 12).centered(54, 54), name, metal);
    return purse.add<ui::label>(box, "", 36).one_line();
}

}  // namespace

// The redraw writes through pointers that are set only by the calls in the body, so each of these
// must have run before the first redraw.
status_plane::status_plane()
    : node(ui::canvas_area), redraw_(*this, [this] {
          show_vitals();
          show_surroundings();
      }) {
    add_vitals({40, 28, 740, 250});
    add_date({830, 28, 680, 140});
    add_purse_and_goal({1560, 28, 740, 190});
    ui_bind();
}

// Each cut shrinks what is left, so the order makes the layout: the portrait on the left, then the
// title line on top, then three gauges in the remainder.
void status_plane::add_vitals(ui::rect box) {
    auto& plaque = add<ui::panel>(box);
    ui::rect inside = plaque.area();
    player_head_image_ = &plaque.add<head_image_system>(inside.cut_left(184, 20).centered(184, 184));
    inside.cut_right(8, 0);
    ui::rect title = inside.cut_top(48, 8);
    // The realm takes its 150 from the right first, and the name gets what remains of the line.
    realm_text_ = &plaque.add<ui::label>(title.cut_right(150, 8), "", 32, ui::theme::gold).right().one_line();
    name_text_ = &plaque.add<ui::label>(title, "", 38).one_line();
    // Reads the rectangle by reference, so it must be called after the cuts above. The index, 0 to
    // 2, picks one of three equal lines.
    const auto add_gauge = [&](int index, const char* name, ui::color fill) {
        ui::rect line = inside.row(index, 3, 10);
        plaque.add<ui::label>(line.cut_left(66, 8), name, 32).muted().one_line();
        return &plaque.add<ui::bar>(line, fill);
    };
    player_hp_slider_ = add_gauge(0, "生命", ui::theme::cinnabar);
    player_mp_slider_ = add_gauge(1, "真气", ui::theme::azure);
    player_power_slider_ = add_gauge(2, "修为", ui::theme::jade);
}

void status_plane::add_date(ui::rect box) {
    auto& plaque = add<ui::panel>(box);
    ui::rect inside = plaque.bounds().inset(36, 18);
    time_text_ = &plaque.add<ui::label>(inside.cut_top(58, 0), "", 42).centered().one_line();
    now_place_text_ = &plaque.add<ui::label>(inside, "", 32, ui::theme::gold).centered().one_line();
}

void status_plane::add_purse_and_goal(ui::rect box) {
    auto& plaque = add<ui::panel>(box);
    ui::rect inside = plaque.bounds().inset(38, 20);
    const ui::rect purse = inside.cut_top(60, 0);
    player_gold_text_ = &add_coin(plaque, purse.column(0, 3), "金", ui::color{0x9a7a1e});
    player_silever_text_ = &add_coin(plaque, purse.column(1, 3), "银", ui::color{0x66727a});
    player_copper_text_ = &add_coin(plaque, purse.column(2, 3), "铜", ui::color{0x8a5230});
    plaque.add<ui::divider>(inside.cut_top(12, 0));
    task_tips_text_ = &plaque.add<ui::label>(inside, "", 32).spacing(1.2);
    // The whole plaque can be pressed, the purse as well as the goal.
    plaque.named("目标").on_press(open_tasks);
}

// Pointers are kept only to the buttons that can carry a dot; the one for action points also needs
// a new caption at each redraw, so it is made without one.
void status_plane::ui_bind() {
    auto& row = add<ui::stack>({73.4, 956, 1380, 92}, ui::row(16));
    character_button_ = &row.add<ui::button>("人物", [] { screen<character_plane>().open_on_player(); });
    task_button_ = &row.add<ui::button>("任务", open_tasks);
    map_button_ = &row.add<ui::button>("地图", open_map);
    row.add<ui::button>("悟道", [] { screen<wudao_plane>().open_wudao(); });
    row.add<ui::button>("家园", way_home::visit);
    row.add<ui::button>("存档", [] { game_session::save_game(false); });
    row.add<ui::button>("设置", [] { screen<setting_plane>().open(); });

    ac_point_text_ = &add<ui::button>({1590, 948, 330, 100}, "", open_actions).font_size(40).accent(ui::theme::gold);
    add<ui::button>({1944, 898, 152, 152}, "过月", [] { game_session::time_run(true); }).round().font_size(42);
    add<ui::button>({2112, 860, 192, 192}, "行动", open_actions).round().primary().font_size(54);
}

// The index is both the button's place in this list and its flag in main_red_point. Reordering the
// list would therefore attach the player's flags to other buttons.
void status_plane::red_point_start() {
    const std::array dotted = {character_button_, ac_point_text_, task_button_, map_button_};
    for (std::size_t index = 0; index < dotted.size(); ++index) {
        if (game().main_red_point.at(index)) continue;
        // The index is copied for use after the loop. The flag is set in whichever game is current
        // when the handler runs, and the button for action points explains itself as well.
        dotted[index]->red_dot([index] {
            if (index == free_time_dot) global_tips::tips("此处为每月可以自由支配的空余时间");
            game().main_red_point.at(index) = true;
        });
    }
}

void status_plane::show_vitals() {
    const ref<character> player = game().player;
    // The highest track supplies both the realm's name and the upper end of the power gauge, so
    // the two agree.
    const ref<power_rank> highest = player->find_max_power_rank();
    player_head_image_->set_head_image(player);
    name_text_->set(player->name);
    realm_text_->set(power_rank::get_rank_name(highest->type, highest->rank));
    show_gauge(*player_hp_slider_, player->hp, player->max_hp);
    show_gauge(*player_mp_slider_, player->mp, player->max_mp);
    show_gauge(*player_power_slider_, player->get_power(),
               static_cast<float>(power_rank_tool::get_base_rank_limit(highest->rank)));
    // The elements' colours are made for lettering; as a ground for lettering they need to be darker.
    const ui::color tint = to_ui(color_tool::get_element_color(player->main_element()));
    player_power_slider_->colors(ui::mix(tint, ui::theme::well, 0.4), ui::mix(tint, ui::theme::well, 0.85));

    player_gold_text_->set(std::to_string(player->this_money.gold));
    player_silever_text_->set(std::to_string(player->this_money.silver));
    player_copper_text_->set(std::to_string(player->this_money.copper));
}

// Besides the labels, this sets the landscape, so a change of season reaches the backdrop through
// the same redraw. The backdrop is made here if no one has asked for it yet.
void status_plane::show_surroundings() {
    const time_manager& calendar = *game().tm;
    time_text_->set(calendar.get_date_string() + "  " + time_manager::get_season_name(calendar.now_season) + "季");
    screen<season_backdrop>().show_season(calendar.now_season);
    ac_point_text_->set(text::format("行动力:{0}", game().now_ac_point));
    now_place_text_->set(game().now_stay_place()->name);
    task_tips_text_->set(game().tam->get_goal_text());
}

}  // namespace qingya
