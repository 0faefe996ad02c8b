/*
 * Runs the estate window, whose four pages lie on one another in the same area with one visible at
 * a time. Picking a tab leads to turn_to, which switches visibility and does the page's own
 * preparation, and then to fill_page, which redraws the selected page from the player's home.
 * Button handlers hand the change to estate_care and then redraw, at once through fill_page or by
 * a request to redraw_. The lists of people and orders are cleared and rebuilt on each redraw, so
 * no row may be kept across one.
 */
#include "screens/panels/home_plane.hpp"

#include "activities/estate_care.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "screens/common/empty_note.hpp"
#include "ui/ui.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/home_tool.hpp"

namespace qingya {
namespace {

using ui::rect;
namespace theme = ui::theme;

void add_empty_note(ui::node& list, const std::string& note) { list.add<empty_note>(note).sized(0, list.height()); }

}  // namespace

home_plane::home_plane() : window("", 2260, 1020), redraw_(*this, [this] { fill_page(); }) {
    rect body = area();
    rect top = body.cut_top(theme::touch, 20);
    top.cut_right(30, 0);
    add<ui::button>(top.cut_right(190), "扩建", [] {
        game().em->add_event(event_id::estate_expansion);
    }).accent(theme::gold);
    add<ui::button>(top.cut_right(190, 60), "近况", [] {
        game().em->add_event(event_id::estate_news);
    }).accent(theme::gold);
    // The index is cast straight to page, so the captions must stay in the enum's order.
    page_tabs_ = &add<ui::tabs>(top.cut_right(1000), ui::tabs::captions{"地块", "仓库", "伙伴", "任务"},
                                [this](int index) { turn_to(static_cast<page>(index)); });
    name_text_ = &add<ui::label>(top.inset(12, 0), "", theme::heading, theme::gold).one_line();

    close_planes_[plots] = estate_ = &add<estate_view>(body);

    ui::node& chests = add<ui::node>(body);
    close_planes_[storage] = &chests;
    home_chest_ = &chests.add<ordinary_bag_display>(chests.area().column(0, 2, 32), ordinary_bag_display::side::right);
    player_bag_ = &chests.add<ordinary_bag_display>(chests.area().column(1, 2, 32), ordinary_bag_display::side::left);
    // side counts along with the owners, putting the first name over column 0 and the second over
    // column 1.
    for (int side = 0; const char* owner : {"家园仓库", "随身行囊"})
        chests.add<ui::label>(chests.area().column(side++, 2, 32).cut_bottom(52).moved(260, 0).cut_left(200), owner, 32,
                              theme::gold);

    add_residents_page(body);
    close_planes_[jobs] = job_list_transform_ = &add<ui::scroll_view>(body);
    // Laid out now, so that the grounds are painted by the time they are visited.
    if (!game().player_home->blocks.empty()) estate_->show_estate(*game().player_home);
}

void home_plane::add_residents_page(rect box) {
    ui::node& people = add<ui::node>(box);
    close_planes_[residents] = &people;
    rect at_home = people.area().column(0, 2, 32);
    rect on_the_road = people.area().column(1, 2, 32);
    // Kept because its text changes with the number of residents; the heading of the other column
    // is fixed.
    home_reside_num_title_ = &people.add<ui::heading>(at_home.cut_top(68));
    home_character_transform_ = &people.add<ui::scroll_view>(at_home);
    people.add<ui::heading>(on_the_road.cut_top(68), "同行伙伴");
    player_character_transform_ = &people.add<ui::scroll_view>(on_the_road);
}

void home_plane::display_home() {
    page_tabs_->select(plots);
    open();
}

// The preparation comes before fill_page: the chests must be bound to their bags before
// update_items is called on them, and what put_stone_wood_gold changes is then in the drawing.
// recentre comes last because show_estate may have replaced the pan view.
void home_plane::turn_to(page which) {
    for (ui::node* each : close_planes_) each->set_visible(each == close_planes_[which]);
    if (which == plots) estate_care::put_stone_wood_gold();
    if (which == storage) open_home_chest();
    fill_page();
    if (which == plots) estate_->recentre();
}

// Goes by the selected tab rather than an argument, so a requested redraw reaches the page open at
// that time. turn_to relies on the tab being selected before its callback runs.
void home_plane::fill_page() {
    const home& estate = *game().player_home;
    name_text_->set(estate.name.empty() ? "家园" : estate.name);
    switch (static_cast<page>(page_tabs_->selected())) {
        case plots: return estate_->show_estate(estate);
        case storage: home_chest_->update_items(); return player_bag_->update_items();
        case residents: return open_character_change_plane();
        case jobs: return open_job_list_plane();
    }
}

void home_plane::open_home_chest() {
    // One move changes both bags, so either side's handler redraws the two together.
    const action moved = [this] { fill_page(); };
    home_chest_->start_bag(game().player_home->this_bag,
                           {"转移", [moved](ref<item> entry) { estate_care::take_from_home_chest(entry, moved); }});
    player_bag_->start_bag(game().player->this_bag,
                           {"转移", [moved](ref<item> entry) { estate_care::put_into_home_chest(entry, moved); }});
}

void home_plane::open_character_change_plane() {
    const home& estate = *game().player_home;
    // Strictly more than the places: six residents for five places is crowded, five is not.
    const bool is_crowded = count_of(estate.home_npc) > estate.get_reside_num();
    home_reside_num_title_->set(
        estate_care::residents_title() +
        (is_crowded ? "　<size=30><color=#e5533d>别院不够住了:无床者每月好感-50,过低便离家出走</color></size>" : ""));
    // A move takes someone from one list to the other, so both are rebuilt. The same move_resident
    // serves both; just the caption differs.
    list_people(*home_character_transform_, estate.home_npc, "同行");
    list_people(*player_character_transform_, game().partners, "入住");
}

void home_plane::list_people(ui::node& list, const std::vector<ref<character>>& people,
                             const std::string& move_caption) {
    list.clear();
    if (people.empty()) add_empty_note(list, "暂无伙伴");
    for (const ref<character>& c : people) {
        auto& row = list.add<ui::card>().sized(0, 132);
        rect line = row.area();
        // The first character, not the first byte, which would split a Chinese name. The name must
        // not be empty.
        row.add<ui::medallion>(line.cut_left(92, 20), text::characters(c->name).at(0));
        row.add<ui::button>(line.cut_right(170), move_caption).accent(theme::gold).on_press([this, c] {
            estate_care::move_resident(c);
            fill_page();
        });
        row.add<ui::button>(line.cut_right(170), "能力", [c] { global_tips::tips(estate_care::job_info(*c)); });
        row.add<ui::label>(line.cut_top(52, 0), c->name, 38).one_line();
        row.add<ui::label>(line,
                           text::format("每月工作量 {0}　擅长 {1}", c->max_job_point, estate_care::job_skills(*c)),
                           theme::small)
            .muted()
            .one_line();
    }
}

void home_plane::open_job_list_plane() {
    job_list_transform_->clear();
    if (game().player_home->jobs.empty())
        add_empty_note(*job_list_transform_, "眼下没有任务,点选地块可以安排建造、拆除或生产");
    for (const ref<job>& order : game().player_home->jobs) add_job_row(order);
}

void home_plane::add_job_row(const ref<job>& order) {
    auto& row = job_list_transform_->add<ui::card>().sized(0, 132);
    rect line = row.area();
    row.add<ui::label>(line.cut_left(180), "【" + home_tool::get_job_type_name(order->type) + "】", 38, theme::gold);
    const rect corner = line.cut_right(380, 40);
    // job_points counts down the work left: 50 left of 200 gives 150/200.
    const int done = order->max_job_points - order->job_points;
    row.add<ui::bar>(line.cut_right(640).centered(640, 44), theme::jade)
        .set(done, order->max_job_points, text::format("{0}/{1}", done, order->max_job_points));
    row.add<ui::label>(line, order->name, 36).one_line();
    // A finished order keeps its row but gets no work button.
    if (order->job_points <= 0) {
        row.add<ui::label>(corner, "已完成").muted().centered();
        return;
    }
    row.add<ui::button>(corner, "亲自动手")
        .badge(std::to_string(estate_care::work_cost(order)))
        .on_press([this, order] {
            estate_care::work_job(order);
            // Asks redraw_ for a redraw instead of calling fill_page, which would clear the list
            // that holds this button.
            refresh();
        });
}

}  // namespace qingya
