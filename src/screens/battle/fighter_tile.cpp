/*
 * Draws one combatant and keeps its picture in step with the fight. The constructor builds the
 * fixed parts, and refresh(), called in each frame, writes the current values into them, lights
 * the glow of whoever is acting and sets off a lunge after an automatic turn. The drawing hangs on
 * body_, a child of the tile, so a lunge can shift it without disturbing the place the side has
 * given the tile. fade_out() ends the tile's life.
 */
#include "screens/battle/fighter_tile.hpp"

#include <numbers>

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fighter_sheet.hpp"
#include "core/character.hpp"
#include "platform/text.hpp"
#include "screens/common/colors.hpp"
#include "screens/common/head_image_system.hpp"
#include "ui/drawing.hpp"
#include "ui/stamp.hpp"

namespace qingya {
namespace {

constexpr ui::rect whole{0, 0, fighter_tile::cell.x, fighter_tile::cell.y};
constexpr ui::rect emblem{44, 20, 112, 112};
constexpr double notch = 14;

// As pictures, which are painted once: the gauge has its part of the tile repainted in every frame.
void paint_plaque(QPainter& painter, ui::rect box) {
    ui::stamp{"fighter plaque"}.draw(painter, box, [](QPainter& sheet, ui::rect face) {
        sheet.setBrush(ui::vertical_wash(face.y, face.bottom(), ui::theme::card, ui::theme::well));
        sheet.setPen(QPen(ui::to_qt(ui::theme::gold.with_alpha(0.75)), 2));
        sheet.drawPath(ui::plaque(face.inset(6), notch));
    });
}

void paint_glow(QPainter& painter, ui::rect box) {
    // A wide faint stroke under a narrow bright one makes the edge seem to shine.
    const QPainterPath outline = ui::plaque(box.inset(6), notch);
    painter.strokePath(outline, QPen(ui::to_qt(ui::theme::bright_gold.with_alpha(0.3)), 12));
    painter.strokePath(outline, QPen(ui::to_qt(ui::theme::bright_gold), 4));
}

// Whole names while they fit, and else the first character of each.
std::string status_line(const fight_character& fc) {
    // Serves both as the most statuses shown and as the limit on the characters of their names
    // taken together.
    constexpr int room = 7;
    std::vector<std::pair<std::string, bool>> held;
    // Order matters, since the cut below drops from the end: this one comes first, then the timed
    // statuses, then the others.
    if (fc.gangqi > 0) held.emplace_back("罡气", true);
    for (const auto& status : fc.time_buff_list) held.emplace_back(status->name, status->is_gain);
    for (const auto& status : fc.buff_list) held.emplace_back(status->name, status->is_gain);
    if (count_of(held) > room) held.resize(room);

    int length = 0;
    for (const auto& [name, is_gain] : held) length += text::length(name);
    std::vector<std::string> marks;
    for (const auto& [name, is_gain] : held) {
        // Two names of three characters make 6, below 7, and stay whole with a space between. A
        // third makes 9, so each shrinks to its first character and the spaces go. The cut is
        // measured in bytes by character_size(), because one such character takes several bytes in
        // UTF-8.
        marks.push_back(color_tool::tagged(length < room ? name : name.substr(0, text::character_size(name, 0)),
                                           is_gain ? "9fd6a0" : "f08a70"));
    }
    return text::join(marks, length < room ? " " : "");
}

}  // namespace

// turns_seen_ starts at the present count, so turns taken before the tile existed don't cause a
// lunge.
fighter_tile::fighter_tile(ref<fight_block> block)
    : node(whole), block_(block), body_(add<ui::node>(whole)), turns_seen_(block->fc->run_timer) {
    body_.add<ui::image>(whole, paint_plaque);
    glow_ = &body_.add<ui::image>(whole, paint_glow);
    add_emblem();
    name_ = &body_.add<ui::label>(ui::rect{14, 134, 172, 40}, "", 30).centered().one_line();
    hp_ = &body_.add<tile_meter>(ui::rect{18, 178, 164, 34}, ui::theme::cinnabar);
    hp_text_ = &body_.add<ui::label>(ui::rect{18, 178, 164, 34}, "", ui::theme::small).centered().one_line();
    mp_ = &body_.add<tile_meter>(ui::rect{18, 217, 164, 13}, ui::theme::azure);
    gauge_ = &body_.add<tile_meter>(ui::rect{18, 235, 164, 13}, ui::theme::gold);
    statuses_ = &body_.add<ui::label>(ui::rect{16, 254, 168, 34}, "", 24).centered().one_line();
    target_number_ = &body_.add<ui::medallion>(ui::rect{2, 2, 64, 64});
    // Hides the number until the menu names this combatant as a target.
    mark_as_target(0);
    refresh();
}

void fighter_tile::add_emblem() {
    const fight_character& fc = *block_->fc;
    // The player has a portrait. Everybody else gets a disc tinted by their element, with the
    // first character of the name on it.
    if (fc.base_character->is_player()) {
        body_.add<head_image_system>(emblem, fc.base_character);
        return;
    }
    // An empty name has no first character to take, and front() on an empty vector is undefined.
    const std::string initial = fc.name.empty() ? "" : text::characters(fc.name).front();
    const ui::color face = ui::mix(ui::theme::ink, to_ui(color_tool::get_element_color(fc.e)), 0.45);
    body_.add<ui::image>(emblem, [initial, face](QPainter& painter, ui::rect box) {
        ui::draw_disc(painter, box, face);
        painter.setFont(ui::font(60));
        painter.setPen(ui::to_qt(ui::theme::text));
        painter.drawText(ui::to_qt(box), Qt::AlignCenter, QString::fromStdString(initial));
    });
}

void fighter_tile::refresh() {
    const fight_character& fc = *block_->fc;
    set_name("查看" + fc.name);
    name_->set(fc.name);
    hp_->set(fc.hp, fc.max_hp);
    hp_text_->set(fighter_sheet::brief_number(fc.hp));
    mp_->set(fc.mp, fc.max_mp);
    const bool is_acting = battle().is_runing && battle().now_run_fc == block_->fc;
    // Whoever is acting is shown with a full gauge, whatever its gauge value is at that moment.
    gauge_->set(is_acting ? block_->gauge_max : fc._speed, block_->gauge_max);
    statuses_->set(status_line(fc));
    // The exchange stands first so that the count is brought up to date even while the combatant
    // is acting. With the tests swapped, a turn the player had watched would set off a lunge once
    // it ended.
    glow_->set_visible(is_acting);
    // An automatic turn is over before a frame can show it.
    if (std::exchange(turns_seen_, fc.run_timer) != fc.run_timer && !is_acting) lunge();
}

void fighter_tile::lunge() {
    const double reach = block_->fc->is_enemy ? -28 : 28;
    // The sine runs from 0 through 1 at half time and back to 0, so the body moves 28 out and
    // returns to where it began. Enemies stand on the right and lunge to the left.
    animate(0.25, [this, reach](double share) { body_.move_to({reach * std::sin(share * std::numbers::pi), 0}); });
}

void fighter_tile::mark_as_target(int number) {
    target_number_->set(std::to_string(number), ui::theme::cinnabar).show(number > 0);
}

void fighter_tile::fade_out() {
    // The side has already let this tile go and no longer refreshes it, so the final values are
    // written here.
    refresh();
    // A fading tile must neither open the details nor keep a press from what lies beneath it.
    set_on_press({});
    let_pointer_through();
    // The tile removes itself when the fade is over, so no pointer to it may be kept beyond that.
    animate(
        0.3, [this](double share) { set_opacity(1 - share); }, [this] { remove(); });
}

}  // namespace qingya
