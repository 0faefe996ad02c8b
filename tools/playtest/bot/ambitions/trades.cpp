// Ambitions of a settled kind: medicine, orders to fill, a homestead.
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/area.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/power_rank.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"
#include "world/team.hpp"

namespace qingya::playtest {
namespace {

using namespace event_id;

// Medicine

bool is_physician() { return game().player->contains_life_skill(life_skill_id::medicine); }

bool take_apprenticeship(bot& b) {
    // Waits for the third realm, and has nothing left to do once the skill is learnt.
    if (is_physician() || game().player->max_rank() < 3) return false;
    // The choice is taken only after arrival and once the action has opened. True is answered in
    // any case, so a journey under way counts as this step's work.
    if (travel_to(b, place_id::capital) && start_action(b, "医馆")) take_choice(b, 0);
    return true;
}

bool collect_medical_books(bot& b) {
    if (!is_physician()) return false;
    for (const int id : {book_id::medicine_1, book_id::medicine_2}) {
        // A book that is read or in the bag is passed over, so a call buys one missing book at
        // most, and the second follows on a later call.
        if (contains(game().player->read_books, id) || senses::held(item_type::book, id)) continue;
        buy_at(b, book_shop, *item::get_item_by_id(item_type::book, id), 1);
        return true;
    }
    // Reached only when neither book is missing. Unlike the purchase it answers whether the action
    // began, so if it did not, reading and the clinic get their turn.
    return !senses::has_seen(dead_physician) && travel_to(b, place_id::xuanzhou_city) && start_action(b, "历世奇遇");
}

bool read_books(bot& b) {
    // Covers any unread book in the bag, not only the two on medicine.
    return is_physician() && !game().player->this_bag->get_no_read_book().empty() && start_action(b, "精研书籍");
}

bool hold_clinic(bot& b) {
    // The clinic goes on until the house call has been seen, and after that only while the task of
    // the unusual patient is open.
    const bool has_more_to_learn = !senses::has_seen(house_call) || game().tam->contains(task_id::cure_unusual_patient);
    // `start_action` and `take_choice` act, so the two conditions are tested before them.
    return is_physician() && has_more_to_learn && start_action(b, "摆摊问诊") && take_choice(b, 0);
}

int right_diagnosis(bot&) {
    // The patient's entry is found by the index the game has stored, and its first field is the
    // position of the right answer. That makes this useful only at the choice of the patient
    // event.
    return std::get<0>(game().yishu_library.at(static_cast<int>(value_or(game().temp_value, "yishu_index"))));
}

// Orders of the alchemy guild and of a sect

bool join_guild(bot& b) {
    if (game().player->organization == organization_type::danchen || game().player->max_rank() < 2) return false;
    // The furnace comes first and the guild is sought only once `obtain` reports it. Either way
    // the turn is used, until membership ends this step.
    if (obtain(b, "琳琅铺", item_type::wupin, wupin_id::basic_furnace, 1)) seek_event(b, join_alchemy_guild);
    return true;
}

bool can_fill(const task& order, item_type goods) {
    // What an order leaves out has a default: one piece, and 0 for id and rank. An order with just
    // id 7 and num 3 asks for three pieces of item 7 at rank 0.
    const auto asked = [&](const char* key, int usual = 0) { return value_or(order.extra_value, key, usual); };
    return game().player->this_bag->contains_item(goods, asked("id"), asked("num", 1),
                                                  static_cast<item_rank>(asked("rank")));
}

// Takes the order only when the goods are at hand already.
template <class Society>
bool take_order(bot& b, const ref<Society>& group, const std::string& hall, int quest, item_type goods) {
    // `group` is null for a player who belongs to none. A quest among the old tasks is not taken a
    // second time.
    if (!group || game().tam->contains_old_task(quest)) return false;
    // While any order from this group's pool is open, no further one is taken.
    if (any_of(group->task_pool(), [](int id) { return game().tam->contains(id); })) return false;
    const auto is_wanted = [=](const ref<task>& order) { return order->id == quest && can_fill(*order, goods); };
    // Looked at before travelling, so the bot does not set out for an order it could not fill.
    if (!any_of(group->now_task_list, is_wanted) || !travel_to(b, group->get_place())) return false;
    // The orders change with the month, which the journey may have seen out.
    const ref<task> order = find_first(group->now_task_list, is_wanted);
    // The choices follow the list of orders, so the index of the order is the position to take.
    // The test for null comes first, since the order may be gone by now.
    return order && start_action(b, hall) && take_choice(b, index_of(group->now_task_list, order));
}

bool supply_pill(bot& b) {
    // The hall named here is shunned by the alchemist's pastimes, which leaves it to this step to
    // take orders there.
    return take_order(b, organization::player_organization(), "势力任务", task_id::guild_pill_order, item_type::danyao);
}

bool supply_sect(bot& b) {
    const ref<team> sect = team::player_team();
    // The order for herbs is looked at only when none for a talisman was taken.
    return take_order(b, sect, "宗门任务", task_id::sect_make_talisman, item_type::fulu) ||
           take_order(b, sect, "宗门任务", task_id::sect_gather_herbs, item_type::lingbao);
}

// A first talisman is of the rank that a novice is asked for, and at the last realm a single herb will do.
bool await_order(bot& b) {
    const ref<team> sect = team::player_team();
    if (!sect) return false;
    const int realm = sect->player_track_rank();
    const auto is_of_the_realm = [=](const ref<item>& herb) { return static_cast<int>(herb->rank) == realm; };
    const auto is_open = [](int quest) { return !game().tam->contains_old_task(quest); };
    // Worth waiting at rank 1 before month 24 while the talisman order is still to do, or at the
    // top rank while the herb order is. In between, this step stays out of the way.
    const bool is_hopeful = (realm == 1 && is_open(task_id::sect_make_talisman) && senses::month() < 24) ||
                            (realm == power_rank_tool::top_rank && is_open(task_id::sect_gather_herbs));
    if (!is_hopeful) return false;
    // At rank 1 the wait needs nothing in hand. At the top rank it needs a herb of that very rank,
    // and without one the bot earns money instead, then looks again on a later call.
    if (realm == 1 || any_of(senses::herbs(), is_of_the_realm)) return travel_to(b, sect->get_place()) && pass_month(b);
    earn_money(b);
    return true;
}

// A homestead in the wild

const std::map<int, int> source_of_goods = {{wupin_id::metal, place_id::qingxiang_city},
                                            {wupin_id::wood, place_id::lingan_city},
                                            {wupin_id::stone, place_id::hanming_city}};

// A home without an area has not been built yet; `build_homestead` and `await_raid` hand over on
// this.
bool has_moved_in() { return game().player_home->area_id != area_id::none; }

bool mark_site(bot& b) {
    // The stored place shows that a site has been marked, and from then on `build_homestead` takes
    // over.
    if (game().temp_value.contains("home_base_place")) return false;
    // The first place with a finished area decides: if it cannot be reached or the site not
    // marked, no other is tried in this call.
    for (const auto& [id, place] : game().place_entitys)
        if (place->contains_data("area_complate"))
            return travel_to(b, int{id}) && start_action(b, "家园选址") && take_choice(b, 1) && take_choice(b, 0);
    return false;
}

bool build_homestead(bot& b) {
    if (has_moved_in() || !game().temp_value.contains("home_base_place")) return false;
    // Deals with the first material that is short and then returns, so several calls gather them
    // one after another.
    for (const material& needed : game().player_home->get_fangyuan_material()) {
        if (game().player->this_bag->contains_item(needed)) continue;
        // `at` throws for a material without a source, so one newly asked for by the home needs an
        // entry in `source_of_goods`.
        if (!travel_to(b, source_of_goods.at(needed.id))) return false;
        // Asks for the full amount needed, even when some of it is in the bag already.
        if (seek_event(b, workplace) && take_choice(b, 0)) answer_number(b, needed.num);
        return true;
    }
    // Reached only when the bag holds enough of each material.
    const int site = static_cast<int>(game().temp_value.at("home_base_place"));
    return travel_to(b, site) && start_action(b, "建造家园") && take_choice(b, 0);
}

bool await_raid(bot& b) {
    // Passes month after month at the estate until the raid has been seen, then answers false for
    // good.
    return has_moved_in() && !senses::has_seen(estate_raid) && travel_to(b, place_id::estate) && pass_month(b);
}

}  // namespace

// The steps hand over to one another in this order. The homesteader's three exclude each other: no
// site yet, a site but no home, a home. For the purveyor `supply_sect` stands before
// `await_order`, so that an order on offer is taken before a month is let go by. The keepsakes
// hold back goods that the orders or the building ask for, and shunned names must match the
// actions they stand for letter by letter.
std::vector<ambition> trade_ambitions() {
    return {
        {.name = "physician",
         .route = {dead_physician_monster, physicians_gift, house_call},
         .quests = {task_id::cure_unusual_patient},
         .achievements = {achievement_id::strange_patient},
         .steps = {take_apprenticeship, collect_medical_books, read_books, hold_clinic},
         .choices = {{patient, right_diagnosis}, {house_call, always<0>}},
         .difficulty = "标准"},
        {.name = "alchemist",
         .quests = {task_id::guild_pill_order},
         .steps = {join_guild, supply_pill},
         .keepsakes = {{item_type::danyao, danyao_id::qi_gathering_pill},
                       {item_type::danyao, danyao_id::strength_pill}},
         .shunned = {"势力任务"}},
        {.name = "purveyor",
         .route = {talisman_path},
         .quests = {task_id::sect_make_talisman, task_id::sect_gather_herbs},
         .steps = {supply_sect, await_order},
         .keepsakes = {{item_type::fulu, fulu_id::basic_ground}, {item_type::fulu, fulu_id::basic_water}},
         .shunned = {"宗门任务"}},
        {.name = "homesteader",
         .route = {estate_raid},
         .steps = {mark_site, build_homestead, await_raid},
         .keepsakes = {{item_type::wupin, wupin_id::metal},
                       {item_type::wupin, wupin_id::wood},
                       {item_type::wupin, wupin_id::stone}},
         .shunned = {"购置地产"}},
    };
}

}  // namespace qingya::playtest
