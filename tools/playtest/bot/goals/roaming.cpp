// Actions, journeys and people.
#include "activities/character_sheet.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"
#include "world/hugebeast.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"
#include "world/team.hpp"

namespace qingya::playtest {
namespace {

// By the start of the caption; other rows have 1. Those with 0 belong to goals of their own.
const std::vector<std::pair<std::string, double>> action_appeals = {
    {"关闭", 0},        {"修炼情况", 0.05}, {"修炼", 0},        {"境界突破", 0},    {"调养", 0.05},
    {"浮世回忆", 0.05}, {"生活技能", 0.05}, {"宗门信息", 0.05}, {"势力信息", 0.05}, {"攻击山门", 0.02},
    {"背叛宗门", 0.02}, {"突破心法", 0.1},  {"查看纸鸢", 0.2},  {"自首", 0.3},      {"调查", 100},
    {"狩猎", 30},       {"采集", 100},      {"斩心魔", 1},      {"家园选址", 10},   {"建造家园", 10},
};

// Ids of zero or less do not count as stories, so such an offer gets the small appeal of an
// ordinary action.
bool is_new_story(const ac_event& offer) { return offer.event_id > 0 && !senses::has_seen(offer.event_id); }

// Actions that may take so many months without a chance to break off.
const std::map<std::string, int> long_actions = {{"医馆", 24},   {"加入丹尘坊", 12}, {"采石场", 12},
                                                 {"伐木场", 12}, {"炼铁厂", 12},     {"自首", 12}};

// An action that takes exactly the months left is allowed: 采石场 needs 12, so it is barred at 11 and
// open at 12. The caption must match in full here, unlike in action_appeals.
bool is_barred(const bot& b, const std::string& action) {
    return b.purpose.shuns(action) || b.months_left() < value_or(long_actions, action);
}

// The sources are asked in order: two special captions, then the offers of the place, team and
// organization, then the table. An offer gets 100 or 3 even if the table has an entry for its
// caption.
double action_appeal(const control& row) {
    if (row.caption == "历世奇遇") return game().check_have_random_event() ? 300 : 0.05;
    if (row.caption == "购置地产") return senses::copper() > 30000 ? 100 : 0.3;
    const ref<place_entity> here = game().now_stay_place();
    for (const auto* offers : {&here->ac_list, &game().team_ac_list, &game().organization_ac_list})
        if (const ac_event* offer = ac_event::find(*offers, row.caption)) return is_new_story(*offer) ? 100 : 3;
    // The first match wins, so a longer start must stand before a shorter one. 修炼情况 gets 0.05 only
    // because it precedes 修炼, which would give it 0.
    for (const auto& [start, appeal] : action_appeals)
        if (row.caption.starts_with(start)) return appeal;
    return 1;
}

double place_appeal(int id, const place_entity& place) {
    // A weight of zero keeps wander from choosing the place it is already in.
    if (id == game().now_place) return 0;
    // The reasons add up: an ordinary place with a new story and one quest pointing to it comes to
    // 1 + 30 + 10 = 41.
    double appeal = 1;
    if (!place.enter_triger.empty() || any_of(place.ac_list, is_new_story)) appeal += 30;
    if (place.beast) appeal += place.beast->can_update ? 3 : 30;
    if (id == place_id::estate) appeal += 20;
    if (const auto sect = team::player_team(); sect && sect->get_place() == id) appeal += 20;
    if (const auto faction = organization::player_organization(); faction && faction->get_place() == id) appeal += 10;
    // Each quest adds its own 10, so two that point to one place give 20. A place in the quest's
    // extra values goes before its fixed one.
    for (const auto* held : {&game().tam->now_task_list, &game().tam->now_tip_task_list})
        for (const ref<task>& quest : *held)
            if (value_or(quest->extra_value, "place", quest->place) == id) appeal += 10;
    return appeal;
}

bool travel_by_map(bot& b, const map_info& place) {
    if (!b.press("地图") || !b.tap(map_area_info::get(place.area).name)) return false;
    // The place is tapped only if the button to set out is not showing yet.
    if (!b.look().find("前往")) b.tap(place.name);
    // True means only that the button was pressed. Whether the bot arrived is for travel_to to
    // find out.
    return b.press("前往");
}

// At once, or the usual visit might sell what was just bought.
void buy_and_leave(bot& b, const std::string& ware, int count) {
    // visit_shop and the choice behind an event can both end without a shop, and then there is
    // nothing to buy or close.
    if (!b.is_at("store_plane")) return;
    buy(b, ware, count);
    b.press("关闭");
}

}  // namespace

bool open_actions(bot& b) {
    return_to(b, "ac_plane");
    if (b.is_time_short()) return false;
    // Looks again after the press, since a press that worked may still have ended on another
    // screen.
    return b.is_at("ac_plane") || (b.press("行动") && b.is_at("ac_plane"));
}

// False covers both a menu that would not open and a row that is not in it.
bool start_action(bot& b, const std::string& caption) { return open_actions(b) && b.tap(caption); }

bool travel_to(bot& b, int place) {
    // No panel is closed in this case, so a caller that needs the main screen has to return to it
    // itself.
    if (game().now_place == place) return true;
    return_to_main_screen(b);
    const map_info target = map_info::get(place);
    if (b.is_time_short() || b.purpose.shuns(target.name)) return false;
    // A button on the main screen is the short way. Failing that, the estate has a button of its
    // own and other places are reached by the map.
    if (!b.press("前往" + target.name)) place == place_id::estate ? b.press("家园") : travel_by_map(b, target);
    // Judged by where the bot now stands and not by the presses, as a journey can be started and
    // not completed.
    return game().now_place == place;
}

// Searches nearest first: this place, the other places, people, then the team. The first offer
// found decides: if the way there fails, the result is false and no other is tried.
bool seek_event(bot& b, int event) {
    // Copies, since a journey may pass months.
    if (const ac_event* offer = ac_event::find(game().now_stay_place()->ac_list, event))
        return start_action(b, std::string(offer->name));
    for (const auto& [id, place] : game().place_entitys) {
        if (const ac_event* offer = ac_event::find(place->ac_list, event)) {
            // Copied before the journey because the offer lives in a list that may change on the
            // way.
            const std::string caption = offer->name;
            return travel_to(b, int{id}) && start_action(b, caption);
        }
    }
    for (const ref<character>& c : game().everybody())
        if (const ac_event* offer = ac_event::find(c->jiaohu_pool, event))
            return start_interaction(b, ref<character>(c), std::string(offer->name));
    const ac_event* offer = ac_event::find(game().team_ac_list, event);
    if (!offer) return false;
    const std::string caption = offer->name;
    // An offer from this list takes for granted that the player has a team, as its place is read
    // without a test.
    return travel_to(b, team::player_team()->get_place()) && start_action(b, caption);
}

bool start_interaction(bot& b, const ref<character>& with, const std::string& caption) {
    // A partner can be met from anywhere, so only others need a journey.
    if (!with->is_partner() && !travel_to(b, with->place)) return false;
    return_to_main_screen(b);
    return b.press("人物") && b.press(with->name) && b.press("交互") && b.tap(caption);
}

bool pass_month(bot& b) {
    return_to_main_screen(b);
    return b.press("过月");
}

void try_actions(bot& b) {
    // One to four actions. A barred row weighs nothing, and health and time are checked again
    // before each, as any action may cost both.
    for (int left = b.luck.between(1, 4); left > 0 && !is_hurt(b) && open_actions(b); --left)
        b.tap_novel("actions", [&](const control& row) { return is_barred(b, row.caption) ? 0 : action_appeal(row); });
}

void persist(bot& b) {
    std::vector<std::string> captions;
    // Only offers are gathered, not the fixed rows of the menu, for those have no story behind
    // them to wait for.
    for (const auto* offers : {&game().now_stay_place()->ac_list, &game().team_ac_list, &game().organization_ac_list})
        for (const ac_event& offer : *offers)
            if (!is_barred(b, offer.name)) captions.push_back(offer.name);
    if (captions.empty()) return;
    const std::string caption = b.pick_novel("persistence", captions);
    // Sixteen times at most. It ends sooner when the bot is hurt or short of time, or when the
    // offer is gone from the menu.
    for (int left = 16; left > 0 && !is_hurt(b) && start_action(b, caption);) --left;
}

void wander(bot& b) {
    std::vector<int> places;
    std::vector<double> weights;
    for (const auto& [id, place] : game().place_entitys) {
        places.push_back(id);
        // Earlier visits wear the appeal down: 31 falls to about 10 after two visits, which still
        // beats an ordinary place not yet seen.
        weights.push_back(place_appeal(id, *place) / (1 + b.notes["visits to " + place->name]));
    }
    const int index = b.luck.weighted(weights);
    // A negative index means that no place had any weight.
    if (index < 0) return;
    // Counted before setting out, so a place that cannot be reached also loses its pull and is not
    // chosen for ever.
    ++b.notes["visits to " + game().place_entitys.at(places[index])->name];
    if (travel_to(b, places[index])) try_actions(b);
}

void explore(bot& b) {
    const std::vector<int> wilds = map_tool::get_maoxian_list(true);
    if (wilds.empty()) return;
    // Stays where it is if this is already one of the wilds, and saves the journey.
    if (contains(wilds, game().now_place) || travel_to(b, b.luck.pick(wilds))) start_action(b, "区域探索");
}

void earn_money(bot& b) {
    constexpr int runs_between_sales = 5;
    // Runs 1 to 4 explore and the fifth sells, then the count goes round again.
    if (++b.notes["runs for money"] % runs_between_sales != 0) return explore(b);
    sell_everything(b);
}

void sell_everything(bot& b) {
    visit_shop(b, "琳琅铺");
    // Without the shop open there is nothing to sell to, and the closing press could hit another
    // panel.
    if (!b.is_at("store_plane")) return;
    sell_all_surplus(b);
    b.press("关闭");
}

void put_to_sea(bot& b) {
    if (!travel_to(b, place_id::harbour)) return;
    // A boat may have to be bought or mended first.
    const int month = senses::month();
    // Up to three taps. A change of month shows that time has passed, and the loop stops there so
    // as not to set out twice.
    for (int left = 3; left > 0 && senses::month() == month; --left) start_action(b, "出海");
}

void visit_shop(bot& b, const std::string& shop) {
    return_to_main_screen(b);
    // A shop already in view needs no journey. The main screen must come first, or an open panel
    // would hide it.
    if ((b.look().find(shop) || travel_to(b, place_id::capital)) && start_action(b, shop)) answer_prompts(b);
}

void buy_in_city(bot& b, const std::string& shop, const std::string& ware, int count) {
    visit_shop(b, shop);
    buy_and_leave(b, ware, count);
    return_to_main_screen(b);
}

// A single one in the bag is enough, whatever the count. The bag is asked again after buying, so a
// failed purchase shows as null.
ref<item> obtain(bot& b, const std::string& shop, item_type type, int id, int count) {
    if (!senses::held(type, id)) buy_in_city(b, shop, item::get_item_by_id(type, id)->_name(), count);
    return senses::held(type, id);
}

void buy_at(bot& b, int door_event, const item& ware, int count) {
    if (seek_event(b, door_event) && take_choice(b, 0)) buy_and_leave(b, ware._name(), count);
}

void meet_somebody(bot& b) {
    const auto others =
        filter(character_sheet::within_reach(), [](const ref<character>& c) { return !c->is_player(); });
    std::vector<double> weights;
    // Those with something to offer come first, and generated characters last. Every weight is
    // above zero, so the draw finds somebody as long as the list is not empty.
    for (const ref<character>& c : others) weights.push_back(!c->jiaohu_pool.empty() ? 30 : c->is_generated() ? 1 : 5);
    if (others.empty() || !b.press("人物")) return;
    const ref<character> met = others.at(b.luck.weighted(weights));
    if (!b.press(met->name)) return;
    if (b.on_whim()) b.press(b.pick_novel("pages", {"近况", "属性"}));

    // What stands on the page before the interactions open. Comparing with it tells the new rows
    // from the buttons that were there all along, which get no weight.
    const std::vector<control> frame = b.look().pressables;
    const auto appeal = [&](const control& each) -> double {
        if (std::ranges::find(frame, each.caption, &control::caption) != frame.end()) return 0;
        // With daring at zero an attack has no weight at all. At 1 it gets 5, still far below the
        // 100 of an offered event.
        if (each.caption == "攻击") return 5 * b.temper.daring;
        return ac_event::contains(met->jiaohu_pool, each.caption) ? 100 : 1;
    };
    // Two rounds at most, and only while the character page is still open, since an interaction
    // may lead to another screen.
    for (int left = 2; left > 0 && b.is_at("character_plane") && b.press("交互"); --left) {
        b.tap_novel("interactions", appeal);
        answer_prompts(b);
    }
}

}  // namespace qingya::playtest
