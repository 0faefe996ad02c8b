/*
 * Shows pill recipes as paper leaves in a row, taken from the book, the saved recipes or the
 * history. The three opening functions hand their records to show_cards, which rebuilds the cards
 * and opens the window, and then set the title and the scroll position. A card saves its recipe,
 * or deletes it on the saved shelf, and can put it on the bench while a slot is being edited. The
 * bench is held by reference and must outlive the window.
 */
#include "screens/panels/danfang_plane.hpp"

#include "activities/recipe_cards.hpp"
#include "core/element_tool.hpp"
#include "platform/text.hpp"
#include "screens/common/empty_note.hpp"
#include "screens/panels/workshop_art.hpp"
#include "ui/image.hpp"

namespace qingya {
namespace {

constexpr double card_width = 496;
constexpr ui::color faded_ink{0x8f8670};

// Narrow signs would run into each other when stood up, so each gets the wide form that fills a square.
std::string widened(const std::string& tagged) {
    // The two lists run in parallel, so they must keep the same length and order: "(" is found at
    // 14 and becomes "︵", also at 14.
    static const auto narrow = text::characters("0123456789+%.,()·");
    static const auto wide = text::characters("０１２３４５６７８９＋％．，︵︶・");
    std::string result;
    bool is_in_tag = false;
    for (const std::string& sign : text::characters(tagged)) {
        // Signs inside a tag stay as they are, or the markup would no longer be read: in
        // "<size=30>5" only the 5 is widened. The closing ">" ends the tag and, not being in the
        // narrow list, passes through unchanged.
        if (sign == "<" || sign == ">") is_in_tag = sign == "<";
        const int index = is_in_tag ? -1 : index_of(narrow, sign);
        result += index < 0 ? sign : wide.at(index);
    }
    return result;
}

ui::label& add_column(ui::node& card, ui::rect box, const std::string& upright_text, int size, ui::color ink) {
    return card.add<ui::label>(box, widened(upright_text), size).vertical().on_paper().tint(ink);
}

// Read from the right: the pill, what it does, its herbs. Their element points run along the foot.
void write_leaf(ui::node& card, ui::rect leaf, const default_danfang& record, bool is_from_book) {
    namespace theme = ui::theme;
    card.add<ui::image>(leaf, workshop_art::recipe_paper);
    leaf = leaf.inset(26, 30);

    // Taken off first, so that the upright columns end above the element points.
    const ui::rect foot = leaf.cut_bottom(72, 10);
    const herb_mix mix = alchemy_bench::get_material_liandan_data(record.materials);
    for (int index = 0; const element e : element_tool::five_qi) {
        const int points = value_or(mix.points, e);
        const std::string caption = text::format("{0}\n{1}", element_tool::get_name(e), points);
        // An element that the herbs give no points is still listed, but in faded ink: 3 points
        // show in cinnabar, 0 in grey.
        const ui::color ink = points > 0 ? theme::cinnabar : faded_ink;
        card.add<ui::label>(foot.column(index++, 5, 0), caption, 30).on_paper().tint(ink).centered().spacing(1.15);
    }

    // Each cut takes the right edge of what remains, so the order of these calls is the reading
    // order. Name and effect use 80 and 132 with their gaps; of the 444 inside a card's margins
    // 232 are left, room for five herb lines of 46.
    add_column(card, leaf.cut_right(76, 4), recipe_cards::upright(record.name), 58, theme::ink).bold();
    add_column(card, leaf.cut_right(126, 6), recipe_cards::upright(record.effect), 32, theme::teal).top().spacing(1.3);
    for (const std::string& line : recipe_cards::material_lines(record, false, is_from_book))
        add_column(card, leaf.cut_right(46, 0), line, 34, theme::ink).one_line().spacing(1.2);
}

}  // namespace

danfang_plane::danfang_plane(alchemy_bench& bench) : window("丹书", 2160, 1000), bench_(bench) {
    ui::rect page = area();
    hint_ = &add<ui::label>(page.cut_bottom(44, 6), "", 32).muted().centered();
    cards_ = &add<ui::scroll_view>(page, ui::row(20, ui::align::start));
}

void danfang_plane::display_danfang() {
    show_cards(shelf::book, recipe_cards::book());
    set_title("丹书");
    cards_->scroll_to_start();
}

void danfang_plane::open_default_danfang_manager() {
    show_cards(shelf::saved, default_danfang::get_default_danfang());
    set_title("常用丹方");
    cards_->scroll_to_start();
}

void danfang_plane::open_liandan_history() {
    show_cards(shelf::history, default_danfang::get_liandan_history());
    set_title("炼丹记录");
    // The history opens at its far end, where the last records of the list stand.
    cards_->scroll_to_end();
}

// Also called after a deletion, to rebuild the saved shelf under the title it already has.
void danfang_plane::show_cards(shelf source, const std::vector<default_danfang>& records) {
    cards_->clear();
    for (const default_danfang& record : records) add_card(source, record);
    if (records.empty()) cards_->add<empty_note>("空空如也").sized(cards_->width(), 700);
    // The slot index counts from 0 and the hint from 1, so index 2 reads as slot 3.
    hint_->set(bench_.is_editing() ? text::format("丹方将填入药槽{0}", bench_.now_solt_index + 1)
                                   : "先点开一个药槽,才能使用丹方");
    hint_->show(!records.empty());
    open();
}

void danfang_plane::add_card(shelf source, const default_danfang& record) {
    // The height leaves out the scroll view's gutter and 8 more, so that a card fits without
    // running under it.
    ui::rect box{0, 0, card_width, cards_->height() - ui::scroll_view::gutter - 8};
    auto& card = cards_->add<ui::node>();
    card.resize(box.w, box.h);
    const ui::rect actions = box.cut_bottom(ui::theme::touch, 12);
    write_leaf(card, box, record, source == shelf::book);

    auto& second = card.add<ui::button>(actions.column(0, 2, 12));
    if (source == shelf::saved) {
        // The handlers hold copies of the record, since the list behind the reference may be gone
        // once show_cards has returned.
        second.set("删除丹方").on_press([this, record] {
            recipe_cards::delete_danfang(record);
            show_cards(shelf::saved, default_danfang::get_default_danfang());
        });
    } else {
        second.set("保存丹方").on_press([record] { recipe_cards::set_deafult_danfnag(record); });
    }
    // Whether it can be pressed is settled when the card is built, from the bench's state at that
    // moment. Opening a shelf again brings it up to date.
    card.add<ui::button>(actions.column(1, 2, 12), "使用丹方")
        .primary()
        .enable(bench_.is_editing())
        .on_press([this, record] {
            bench_.use_danfang(record);
            // Closes only if using the recipe has ended the editing; otherwise the window stays
            // for another choice.
            if (!bench_.is_editing()) close();
        });
}

}  // namespace qingya
