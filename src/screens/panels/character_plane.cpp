/*
 * Lays out the character window and keeps its four pages in step with one shared selection,
 * `scene().now_character`. The constructor builds the pages once, over the same stretch of the
 * window; show_page picks the visible one and update_page refills it. A press on the list goes
 * through display_character, a press on a page button through turn_to, and both ask may_leave_page
 * before giving up the loadout. Using an item or taking an interaction ends in refresh, which also
 * copes with a character who has gone out of reach.
 */
#include "screens/panels/character_plane.hpp"

#include "activities/character_sheet.hpp"
#include "activities/interactions.hpp"
#include "core/character.hpp"
#include "core/item.hpp"
#include "core/scene_state.hpp"
#include "platform/text.hpp"
#include "screens/common/head_image_system.hpp"
#include "screens/panels/attribute_view.hpp"
#include "screens/panels/loadout_view.hpp"
#include "screens/panels/ordinary_bag_display.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// Read afresh at each use, so that handlers bound once in the constructor still act on whoever is
// shown when they run.
ref<character> on_display() { return scene().now_character; }

}  // namespace

// Every cut shrinks what the later parts receive. The loadout is added before the portrait card is
// cut off, so it spans the card's place too, and show_page has to hide the card on that page.
character_plane::character_plane() : window("", 2260, 1020) {
    ui::rect body = area();
    character_list_ = &add<ui::scroll_view>(body.cut_left(340, 12), ui::column(10));
    bind_ui(body.cut_top(ui::theme::touch));
    equip_skill_plane_ = &add<loadout_view>(body, ui::point{body.w, body.h});

    main_character_plane_ = &add<ui::card>(body.cut_left(item_detail_panel::usual_width));
    ui::rect figure = main_character_plane_->area();
    character_head_ = &main_character_plane_->add<head_image_system>(figure.cut_top(236, 4).centered(236, 236));
    name_text_ =
        &main_character_plane_->add<ui::label>(figure.cut_top(68, 12), "", ui::theme::heading).centered().one_line();
    // Made wider by the scroll view's gutter, so that the gutter does not narrow the rows under
    // the portrait.
    figure.w += ui::scroll_view::gutter;
    under_portrait_ = &main_character_plane_->add<ui::scroll_view>(figure, ui::column(10));

    obd_ = &add<ordinary_bag_display>(body, ordinary_bag_display::side::left, true);
    character_info_plane_ = &add<ui::scroll_view>(body, ui::column(10));
    jiaohu_plane_ = &add<ui::scroll_view>(body, ui::column(20));

    // The window is shown before the question is put, and stays when the loadout may not be left.
    // On the other pages may_leave_page agrees at once.
    on_close([this] {
        show();
        if (may_leave_page()) close();
    });
    bind_red_points();
}

void character_plane::bind_ui(ui::rect strip) {
    strip.cut_right(50);
    ac_point_text_ = &add<ui::label>(strip.cut_right(400), "", ui::theme::body, ui::theme::gold).right();
    auto& row = add<ui::stack>(strip, ui::row(12, ui::align::start));
    const auto add_button = [&row](const std::string& caption, ui::action handler) {
        return &row.add<ui::button>(caption, std::move(handler)).sized(240, 0);
    };
    // The order here is the order of the buttons in the row. The map only serves to find a button
    // by its page.
    for (const auto& [wanted, caption] : {std::pair{page::bag, "行囊"},
                                          {page::attributes, "属性"},
                                          {page::loadout, "心法"},
                                          {page::interactions, "交互"}})
        page_buttons_[wanted] = add_button(caption, [this, to = wanted] { turn_to(to); });
    // Not a page, so it stays out of page_buttons_ and show_page never marks it as chosen.
    near_button_ = add_button("近况", [] { character_sheet::show_news(on_display()); });
}

// Needs the buttons from bind_ui and the loadout view, so the constructor calls it last.
void character_plane::bind_red_points() {
    // A button's position here is its index in `character_plane_point`: the news button is 3, for
    // instance. Reordering the array would tie the stored flags to other buttons.
    const std::array dotted = {page_buttons_.at(page::attributes), page_buttons_.at(page::loadout),
                               page_buttons_.at(page::interactions), near_button_,
                               &equip_skill_plane_->skill_system_button()};
    for (std::size_t index = 0; index < dotted.size(); ++index)
        if (!game().character_plane_point.at(index))
            dotted[index]->red_dot([index] { game().character_plane_point.at(index) = true; });
}

void character_plane::open_on_player() {
    equip_skill_plane_->is_display_gongfacao_tips = false;
    // Set before display_character, which would otherwise stay on the page left last time, even
    // the loadout, since that is allowed for the player.
    page_ = page::bag;
    display_character(game().player);
    character_list_->scroll_to_start();
    open();
}

// Only the player has a loadout page, so showing anyone else from there moves to the bag. The
// check comes before the first change, and a refusal leaves both selection and page as they were.
void character_plane::display_character(ref<character> p) {
    if (!p->is_player() && page_ == page::loadout) {
        if (!may_leave_page()) return;
        page_ = page::bag;
    }
    // Has to precede creat_character and show_page, which find the character through on_display.
    scene().now_character = p;
    character_head_->set_head_image(p);
    name_text_->set(p->_name());
    const auto use = [this, p](ref<item> entry) { inventory::use(p, entry, [this] { refresh(); }); };
    obd_->start_bag(p->this_bag, {"使用", use, [](const item& entry) { return entry.can_use; }});

    page_buttons_.at(page::loadout)->show(p->is_player());
    page_buttons_.at(page::interactions)->show(!p->is_player());
    near_button_->show(!p->is_player());
    creat_character();
    // The interactions page is not carried over to the next character: from there one lands on the
    // bag, while the attributes page stays.
    show_page(page_ == page::interactions ? page::bag : page_);
}

// When the character has left reach, display_character does the whole job for the player.
// Otherwise only the list and the current page are rebuilt; portrait, name and the bag's binding
// still fit.
void character_plane::refresh() {
    if (!contains(character_sheet::within_reach(), on_display())) return display_character(game().player);
    creat_character();
    update_page();
}

bool character_plane::may_leave_page() { return page_ != page::loadout || loadout::can_exit_equip_skill(); }

// Entering the loadout needs no leave, but its view must be started before it is shown. Any other
// page is refused while the loadout holds on: page_ and the buttons then stay unchanged.
void character_plane::turn_to(page wanted) {
    if (wanted == page::loadout) {
        equip_skill_plane_->start();
    } else if (!may_leave_page()) {
        return;
    }
    show_page(wanted);
}

void character_plane::show_page(page wanted) {
    page_ = wanted;
    for (const auto& [each, button] : page_buttons_) button->choose(each == page_);
    main_character_plane_->show(page_ != page::loadout);
    obd_->set_visible(page_ == page::bag);
    character_info_plane_->show(page_ == page::attributes);
    jiaohu_plane_->show(page_ == page::interactions);
    equip_skill_plane_->set_visible(page_ == page::loadout);
    update_page();
}

// Refills just the page in view and the column under the portrait. Hidden pages go stale, which is
// why show_page ends with this call.
void character_plane::update_page() {
    ac_point_text_->set(text::format("行动力:{0}", game().now_ac_point));
    const character& shown = *on_display();
    (page_ == page::attributes ? attribute_view::fill_traits : attribute_view::fill_equipment)(*under_portrait_, shown);
    switch (page_) {
        case page::bag: return obd_->update_items();
        case page::attributes: return attribute_view::fill_attributes(*character_info_plane_, shown);
        case page::loadout: return equip_skill_plane_->refresh();
        case page::interactions: return open_jiaohu();
    }
}

void character_plane::creat_character() {
    character_list_->clear();
    for (const ref<character>& c : character_sheet::within_reach()) {
        auto& entry = character_list_->add<ui::card>(ui::layout{}, 10).sized(0, 100).choose(c == on_display());
        // The reference is captured by value, so the entry keeps its character after the loop has
        // ended.
        entry.on_press([this, c] { display_character(c); });
        ui::rect inside = entry.area();
        // Cutting off as much width as the entry is high gives the portrait a square.
        entry.add<head_image_system>(inside.cut_left(inside.h, 12), c);
        entry.add<ui::label>(inside, c->is_player() ? "自己" : c->name).spacing(1.1);
        if (c->is_partner()) entry.accent(ui::theme::jade);
    }
}

void character_plane::open_jiaohu() {
    jiaohu_plane_->clear();
    const int heart = on_display()->get_heart_value(character::player_id);
    jiaohu_plane_->add<ui::heading>(text::format("{0}(好感:{1})", character::heart_value_name(heart), heart));
    auto& menu = jiaohu_plane_->add<ui::stack>(ui::grid(2, 112, 20));
    for (const interaction& offered : interactions_with(on_display())) {
        // The handler keeps a copy of `take`, as the list of offers lasts only for the loop. The
        // refresh afterwards brings the heart value, the action points and the offers up to date.
        auto& button = menu.add<ui::button>(offered.caption, [this, take = offered.take] {
            take();
            refresh();
        });
        button.font_size(35);
        // A free interaction carries no badge, rather than a 0.
        if (offered.cost > 0) button.badge(std::to_string(offered.cost));
    }
}

}  // namespace qingya
