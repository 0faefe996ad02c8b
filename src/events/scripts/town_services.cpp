// Shop doors, the auction, the appraiser, street performing, reading and looking back.
#include "core/rich_text.hpp"
#include "core/scene_state.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

constexpr int auction_fee = 50;
constexpr const char* nothing_to_appraise = "没有需要鉴定的物品";

void enter_auction(event_entity& window) {
    window.add_button_click(0, [] {
        // The fee is taken when the button is pressed, not on entering the window, and the auction
        // opens only if pay_copper succeeds.
        if (pay_copper(auction_fee)) panels().start_paimai();
    });
}

std::vector<ref<item>> unappraised_herbs() {
    return player_bag().get_all_item(item_type::wupin, wupin_id::unappraised_herb);
}

// Ten copper for each rank, so a herb of true rank 3 costs 30.
int appraisal_fee(const item& herb) { return static_cast<int>(herb.true_rank()) * 10; }

// Returns the name of what it turns out to be.
std::string reveal(const ref<item>& herb) {
    // The entry leaves the bag first, but the caller's ref still holds the herb, so its use value,
    // which is the id of the lingbao to give, and its rank can be read afterwards.
    player_bag().remove_entry(herb);
    return give_item(item_type::lingbao, to_int(herb->use_value()), 1, herb->true_rank());
}

// After a single herb the counter opens again at once, to somebody the appraiser has just served.
constexpr const char* still_at_the_counter = "still_at_appraiser";
constexpr const char* appraiser_again = "“还有么？”鉴宝先生把黑绒布重新抹平,两手又拢回了袖里。";

void appraise_picked(ref<item> herb) {
    const int fee = appraisal_fee(*herb);
    // Only a paid appraisal reveals the herb and reports it. The two steps below run either way,
    // so a player who cannot pay is also returned to the counter.
    if (pay_copper(fee)) tell_next("鉴定灵宝：" + reveal(herb) + ",花费" + money::from_copper(fee).get_string());
    // Leaves a mark for greet_at_appraiser, which swaps in the repeat greeting when the inserted
    // event opens.
    game().set_temp_value(still_at_the_counter, 1);
    game().em->insert_event(event_id::appraiser);
}

void appraise_one() {
    const auto herbs = unappraised_herbs();
    if (herbs.empty()) return tell_next(nothing_to_appraise);
    dialogs().select_item({.title = "选择要鉴定的灵宝", .items = herbs, .picked = appraise_picked});
}

void appraise_all() {
    const auto herbs = unappraised_herbs();
    if (herbs.empty()) return tell_next(nothing_to_appraise);
    // Payment is all or nothing: herbs of ranks 1, 2 and 4 cost 70 copper together, and if that
    // cannot be paid none of them is revealed.
    int total = 0;
    for (const auto& herb : herbs) total += appraisal_fee(*herb);
    if (!pay_copper(total)) return;
    std::vector<std::string> names;
    // Walks the vector fetched above rather than the bag, because reveal takes entries out of the
    // bag as it goes.
    for (const auto& herb : herbs) names.push_back(reveal(herb));
    tell_next("鉴定灵宝：" + text::join(names, ",") + ",共计花费" + money::from_copper(total).get_string());
}

void greet_at_appraiser(event_entity& window) {
    if (!contains(game().temp_value, still_at_the_counter)) return;
    // The mark is used up here, so a later visit that does not follow a single appraisal keeps the
    // event's own text.
    game().remove_temp_value(still_at_the_counter);
    window.this_event.info = appraiser_again;
}

void visit_appraiser(event_entity& window) {
    game().tam->process_task(task_id::visit_city_shop);
    window.add_listener(0, appraise_one);
    window.add_listener(1, appraise_all);
}

void perform_in_street(event_entity& window) {
    const money earned = money::from_copper(rng::between(30, 60));
    window.player->change_money(earned);
    window.this_event.add_tips("获得金钱" + earned.get_string());

    // The count lives in the player's data as a float, hence the conversions on reading and
    // writing.
    const int performances = to_int(window.player->get_data("maiyi_timer")) + 1;
    window.player->set_data("maiyi_timer", static_cast<float>(performances));
    // Tested for equality, so the 12th performance adds its event once and the 13th does not add
    // it again; the same holds for the 15th below.
    if (performances == 12) {
        game().em->add_event(event_id::pendant_thief);
        game().tam->process_task(task_id::keep_performing);
    }
    if (performances == 15) game().em->add_event(event_id::qinglan_met);
    game().tam->process_task(task_id::perform_in_street);
}

void study(ref<item> book) {
    player_tool::read_book_process(book);
    // Must match the 20 shown in the caption of the choice in offer_books.
    game().remove_ac_point(20);
}

void offer_books(event_entity& window) {
    const auto books = window.player->this_bag->get_no_read_book();
    if (books.empty()) return refuse(window, "你没有适合阅读的书籍了");
    window.this_event.info = "这次你想精研哪本书呢？";
    // The list is captured by value because the choice is pressed after this function has
    // returned.
    window.add_new_select_click("选择书籍(20)", [books] {
        dialogs().select_item({.title = "选择要精研的书籍", .items = books, .picked = study, .can_cancle = false});
    });
    window.add_select("离开");
}

void recall_events(event_entity& window) {
    const auto& texts = game().old_event_string_list;
    // Runs from the back of the list to the front, adding a divider after each entry.
    for (auto old = texts.rbegin(); old != texts.rend(); ++old) {
        window.this_event.info += *old + "\n" + ui_tool::event_line() + "\n";
    }
}

void read_character_news(event_entity& window) {
    for (const std::string& line : scene().now_character->near_list) window.this_event.info += line + "\n";
}

const script_table town_services = {
    {event_id::general_shop, first_button_opens<shop::linglangpu>},
    {event_id::book_shop, first_button_opens<shop::wenyuanzhai>},
    {event_id::auction_door, enter_auction},
    {event_id::appraiser, greet_at_appraiser},
    {event_id::street_performance, perform_in_street},
    {event_id::book_study, offer_books},
    {event_id::event_log, recall_events},
    {event_id::character_news, read_character_news},
};

const up_button_table town_service_buttons = {
    {event_id::weapon_shop, first_button_opens<shop::qibingge>},
    {event_id::method_shop, first_button_opens<shop::lingjuan>},
    {event_id::appraiser, visit_appraiser},
};

}  // namespace
}  // namespace qingya
