/*
 * Shows the estate as a map that can be panned and zoomed, with a card of figures at its side.
 * resized fixes the frame and makes the card and the still backdrop, so it must have run before
 * show_estate. Each show rebuilds the plot tiles and the summary from the home it is given, while
 * the grounds and the row and column numbers are laid out anew just when the extent changes. Tiles
 * copy what they draw, so a changed plot appears after the next show.
 */
#include "screens/panels/estate_view.hpp"

#include <algorithm>

#include "activities/estate_care.hpp"
#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "platform/text.hpp"
#include "screens/panels/estate_art.hpp"
#include "ui/ui.hpp"
#include "world/home.hpp"
#include "world/home_tool.hpp"

namespace qingya {
namespace {

using estate_art::plot_pitch;
using ui::rect;
namespace theme = ui::theme;

// The country round the wall.
constexpr ui::point margin{640, 380};

void add_tag(ui::node& tile, rect box, const std::string& words, int size, ui::color line) {
    tile.add<ui::card>(box).sunken().accent(line);
    tile.add<ui::label>(box.inset(4, 0), words, size).centered().one_line();
}

}  // namespace

void estate_view::resized() {
    frame_ = bounds();
    summary_ = &add<ui::card>(frame_.cut_right(400, 24), ui::column(10), 26);
    add<ui::card>(frame_.inset(-3)).accent(theme::gold);
    add<ui::image>(frame_, estate_art::countryside).paint_ahead();
}

void estate_view::show_estate(const home& h) {
    const ui::point extent{h.home_limit.x, h.home_limit.y};
    if (!home_bg_ || extent != extent_) lay_out_grounds(extent);
    home_transform_->clear();
    for (const ref<home_block>& plot : h.blocks) add_plot(h, plot);
    summarise(h);
}

// Needs an earlier show_estate, which creates the pan view.
void estate_view::recentre() { home_bg_->look_at(home_bg_->area().center()); }

void estate_view::lay_out_grounds(ui::point extent) {
    extent_ = extent;
    const rect court{margin.x, margin.y, extent.x * plot_pitch, extent.y * plot_pitch};
    // Growing the court by the margin puts the sheet's corner at {0, 0}.
    const rect sheet = court.inset(-margin.x, -margin.y);
    // Read before the old view is removed, so the player's zoom survives. The first zoom fits the
    // yard with 200 units to spare, but not below 0.8: in a frame 900 high, four rows give 900 /
    // 1000 = 0.9 and six give 0.8.
    const double zoom = home_bg_ ? home_bg_->zoom() : std::max(0.8, frame_.h / (court.h + 200));
    if (home_bg_) home_bg_->remove();
    home_bg_ = &add<ui::pan_view>(frame_, sheet.w, sheet.h);
    home_bg_->set_zoom(zoom);
    home_bg_->add<ui::image>(sheet, [court](QPainter& painter, rect box) { estate_art::grounds(painter, box, court); })
        .paint_ahead();
    // Added after the grounds so that plots lie above them. Its origin is the corner of the court,
    // so tiles need no margin added.
    home_transform_ = &home_bg_->add<ui::node>(court);

    // Orders name their plot by column and row.
    const auto add_number = [this](int number, ui::point middle) {
        add_tag(*home_bg_, rect::around(middle, 40, 36), std::to_string(number), 26, theme::hairline);
    };
    for (int x = 0; x < extent.x; ++x) add_number(x, {court.x + (x + 0.5) * plot_pitch, court.y - 18});
    // Rows count upwards from the bottom, as in add_plot.
    for (int y = 0; y < extent.y; ++y) add_number(y, {court.x - 18, court.bottom() - (y + 0.5) * plot_pitch});
}

void estate_view::add_plot(const home& h, const ref<home_block>& plot) {
    // Row 0 is the one at the gate.
    const ui::point middle = ui::point{plot->position.x + 0.5, extent_.y - plot->position.y - 0.5} * plot_pitch;
    // In an estate five rows high, plot {1, 0} is centred on {300, 900}. A tile takes 184 of the
    // 200 pitch, which leaves 16 between neighbours.
    auto& tile = home_transform_->add<ui::image>(
        rect::around(middle, 184, 184), [land = plot->type, building = plot->build.id](QPainter& painter, rect box) {
            estate_art::plot(painter, box, land, building);
        });
    tile.paint_ahead().on_press([plot] { estate_care::open_home_block(plot); });
    add_tag(tile, {26, 136, 132, 42}, plot->build.name, 30, theme::gold);
    if (plot->type != block_type::ordinary)
        add_tag(tile, {6, 6, 60, 32}, text::replace_all(plot->get_block_name(), "之地", ""), 22, theme::hairline);
    const auto is_under_way = [&](const ref<job>& j) { return j->position == plot->position && !j->is_completed; };
    // Shows the first unfinished order for the plot; later ones get no tag.
    if (const ref<job> order = find_first(h.jobs, is_under_way))
        add_tag(tile, {96, 6, 82, 32}, home_tool::get_job_type_name(order->type) + "中", 22, theme::alert);
}

void estate_view::summarise(const home& h) {
    const auto add_line = [this](const std::string& name, const std::string& value) {
        auto& line = summary_->add<ui::stack>(ui::row(8)).sized(0, 54);
        line.add<ui::label>(name, 32).muted().sized(130, 54);
        line.add<ui::label>(value).right().one_line().sized(0, 54);
    };
    const auto share = [](auto part, auto whole) { return text::format("{0}/{1}", part, whole); };
    // Emptied first, since each show fills it again.
    summary_->clear();
    summary_->add<ui::heading>("概况");
    add_line("地块", share(count_of(h.blocks), h.home_limit.x * h.home_limit.y));
    add_line("居住", share(count_of(h.home_npc), h.get_reside_num()));
    add_line("仓库", share(h.this_bag->get_use_space(), h.this_bag->space));
    add_line("待办", std::to_string(std::ranges::count_if(h.jobs, [](const ref<job>& j) { return !j->is_completed; })));
    summary_->add<ui::heading>("建材");
    for (const int id : {wupin_id::wood, wupin_id::stone, wupin_id::metal, wupin_id::iron_ore})
        add_line(item::get_item_by_id(item_type::wupin, id)->name,
                 std::to_string(h.this_bag->get_item_num(item_type::wupin, id)));
    summary_->add<ui::label>("点选地块以建造、拆除或生产", 32).muted().centered().sized(0, 80);
}

}  // namespace qingya
