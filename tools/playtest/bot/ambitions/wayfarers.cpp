// Ambitions of the road and the sea: the winery, 祁清澜, the deep, a spider's wedding, the wrong side of the law.
#include "activities/character_sheet.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/task.hpp"
#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"
#include "world/time_manager.hpp"

namespace qingya::playtest {
namespace {

using namespace event_id;
using senses::has_seen;

// The winery

constexpr int talks_for_insight = 10, intelligence_for_insight = 100, stage_of_insight = 5;

// The tests come before the journey, so nothing moves outside winter or below a `max_rank` of 2.
// It is true only when both the travel and the drinking action succeed, and it goes quiet once
// `tavern_drink` has been seen.
bool find_winery(bot& b) {
    return !has_seen(tavern_drink) && game().player->max_rank() > 1 && game().tm->now_season == season::winter &&
           travel_to(b, place_id::qingxiang_city) && start_action(b, "酒肆独酌");
}

// The latest that is known; null before the riddle is solved.
ref<skill_system> drinking_method() {
    // Every step built on this method goes through here, so all of them answer false until the
    // riddle has been seen.
    if (!has_seen(riddle_drunkenness)) return nullptr;
    // The order carries the meaning: the first match wins, so `huanghu` hides the other two when
    // several are known.
    for (const int id : {method_id::huanghu, method_id::yaoming, method_id::drinking})
        if (const ref<skill_system> method = game().player->find_skill_system_by_id(id)) return method;
    return nullptr;
}

// As it is sold this month.
ref<item> wine_on_sale(int id) {
    // The store changes only the rank. An id that is not in `wine_store` keeps the rank that
    // `get_item_by_id` gave it.
    const ref<item> wine = item::get_item_by_id(item_type::food, id);
    for (const auto& [sold, rank] : game().wine_store)
        if (sold == id) wine->rank = static_cast<item_rank>(rank);
    return wine;
}

// Does one thing per call, namely buying, drinking or raising the method, and leaves the rest to
// later calls. The goal is the lower of `LastStage` and the player's `max_rank`: with a
// `LastStage` of 4 and a `max_rank` of 3 it stops at level 3. False means that there is nothing
// left to raise for now.
template <int LastStage>
bool drink_up_to(bot& b) {
    const ref<skill_system> method = drinking_method();
    if (!method || method->level >= std::min(LastStage, game().player->max_rank())) return false;
    // One number serves as the drunkenness to reach, the wine to drink and the wine to buy: 15 at
    // level 3.
    const int layers = 5 * method->level;
    const ref<buff> drunk = game().player->find_buff(buff_id::drunk);
    if (drunk && drunk->value0 >= static_cast<float>(layers)) {
        // `raise_method` is not told which method to raise, so the drinking one is taken up first.
        take_up_method(b, *method);
        raise_method(b);
    } else if (const ref<item> wine = senses::held(item_type::food, food_id::house_wine)) {
        use_item(b, wine, layers);
    } else {
        buy_at(b, winery_counter, *wine_on_sale(food_id::house_wine), layers);
    }
    return true;
}

// Follows on from `drink_up_to<4>`: it needs level 4. First come the lessons, until the skill is
// in the library, and only then the talks.
bool study_with_master(bot& b) {
    const ref<skill_system> method = drinking_method();
    const ref<character> master = character_tool::find_character_by_id(npc_id::winery_master);
    if (!method || !master || method->level < stage_of_insight - 1) return false;
    if (!contains(game().player->skill_library, skill_ids::eight_immortals))
        return seek_event(b, winery_lessons) && take_choice(b, 0);
    // The talks stop at a count of 10, the very count from which `fish_for_wisdom` starts, so the
    // two steps do not compete.
    return game().player->get_data("zuilun_timer") < talks_for_insight && master->get_data("zuilun") == 1 &&
           seek_event(b, wine_talk);
}

// No other source of intelligence lasts.
bool fish_for_wisdom(bot& b) {
    // With five free places the bag is cleared first; with six the boat puts out.
    constexpr int room_for_a_catch = 6;
    if (game().player->get_data("zuilun_timer") < talks_for_insight) return false;
    // Calls the drinking step again with the highest cap, which lifts the limit of level 4 that
    // the sage's own drinking step keeps to.
    if (game().player->intelligence >= intelligence_for_insight) return drink_up_to<skill_system::max_level>(b);
    const ref<item> fish = senses::held(item_type::food_mate, food_mate_id::wisdom_fish);
    // The whole stack is eaten before another voyage is thought of, so intelligence is judged anew
    // with nothing left over.
    if (fish) {
        use_item(b, fish, fish->num);
    } else {
        senses::free_bag_space() < room_for_a_catch ? make_room(b) : put_to_sea(b);
    }
    return true;
}

// Answers the voyage menu with the index of an option. Fishing needs all three: more than 60 of
// boat life, fewer than ten fish and a free place. A boat at exactly 60 turns home.
int fish_while_sound(bot&) {
    constexpr int homeward = 1, fishing = 2, margin = 60;
    const bool has_enough = game().player->this_bag->contains_item(item_type::food_mate, food_mate_id::wisdom_fish, 10);
    return game().boat_life > margin && !has_enough && senses::free_bag_space() > 0 ? fishing : homeward;
}

// 祁清澜

ref<character> qinglan() { return character_tool::find_character_by_id(npc_id::teahouse_owner); }

// Waits for a `max_rank` of 3 and ends for good once the meeting has been seen.
bool perform(bot& b) {
    return !has_seen(qinglan_met) && game().player->max_rank() > 2 && seek_event(b, street_performance);
}

// Buying and giving fall into separate calls: wine bought now is found by `senses::held` on a
// later one.
bool grant_his_wish(bot& b) {
    constexpr item_rank affordable = item_rank::blue;
    const ref<character> him = qinglan();
    // The order matters: `him` may be null, and `front()` below is undefined on an empty list.
    if (!him || !has_seen(qinglan_visit) || him->special_gift.empty() || !him->give_gift_cd) return false;
    const material wish = him->special_gift.front();
    if (const ref<item> gift = senses::held(wish.type, wish.id))
        return start_interaction(b, him, "赠送礼物") && b.tap(gift->_name());
    // Looked up with its rank of the month, because the rank decides both whether it is affordable
    // and which wine is asked for at the counter.
    const ref<item> wine = wine_on_sale(food_id::strong_wine);
    if (wish.type != item_type::food || !has_seen(tavern_drink) || wine->rank > affordable) return false;
    buy_at(b, winery_counter, *wine, 1);
    return true;
}

// Each condition guards the next, so the interaction opens only for an unmarried player whom he is
// ready to marry.
bool propose(bot& b) {
    const ref<character> him = qinglan();
    return him && him->can_marry && game().player->spouse == character::nobody && start_interaction(b, him, "缔结婚约");
}

// Wins him as a companion, and then goes on as `sequel` says.
ambition with_qinglan(ambition sequel) {
    append(sequel.route, std::vector{qinglan_visit, qinglan_joins});
    append(sequel.steps, std::vector<ambition::step>{perform, find_winery, grant_his_wish});
    // Sets this one entry and keeps the others, such as the boat choices that `to_the_deep` has
    // already put in.
    sequel.choices[qinglan_visit] = always<0>;
    // Replaces whatever keepsakes the sequel brought. The strong wine is among them because
    // `grant_his_wish` buys it in one call and gives it in another.
    sequel.keepsakes = {{item_type::zhuangbei, zhuangbei_id::jade_pendant},
                        {item_type::zhuangbei, zhuangbei_id::lucky_charm},
                        {item_type::food, food_id::strong_wine}};
    return sequel;
}

// A spider's wedding

int take_a_dangerous_bride(bot&) {
    // Reads the event that is open now, so it may be called only while there is one. Either phrase
    // is enough for option 0.
    const std::string& description = event_entity::current()->this_event.info;
    return text::contains(description, "很会吃人") || text::contains(description, "冷酷") ? 0 : 1;
}

// The sea

bool sail_until_wrecked(bot& b) {
    // Unlike `sail_to_the_deep` this asks for no companion, power or money, only for a `max_rank`
    // of 3.
    if (has_seen(shipwreck) || game().player->max_rank() < 3) return false;
    put_to_sea(b);
    return true;
}

// `Power` sets the strength to sail with: 3000 for the diver, who is meant to lose to the beast,
// and 40000 for the harpooner, whose route needs it slain.
template <int Power>
bool sail_to_the_deep(bot& b) {
    constexpr int price_of_a_stout_boat = 12000;
    if (has_seen(fish_men_horde) || game().partners.empty() || game().player->get_power() < Power) return false;
    // Somebody who already has a boat sails whatever the purse holds. Without one, exactly 12000
    // copper is not yet enough and the call goes to earning more.
    const bool can_sail = game().boat_id != data_manager::no_boat || senses::copper() > price_of_a_stout_boat;
    can_sail ? put_to_sea(b) : earn_money(b);
    return true;
}

int sail_out_until_horde(bot&) {
    constexpr int outward = 0, homeward = 1, wear_homeward = 15;
    // The reserve grows with `boat_length`: at 10 it is 15 * 15 = 225, so a boat life of 226 still
    // goes outward and 225 turns back. Once the horde has been seen the way is homeward in any
    // case.
    const bool can_go_on = !has_seen(fish_men_horde) && game().boat_life > wear_homeward * (game().boat_length + 5);
    return can_go_on ? outward : homeward;
}

// With the second boat of the yard, the first that lasts so far.
ambition to_the_deep(ambition voyage) {
    append(voyage.route, std::vector{fish_men_horde, deep_sea_lure, deep_sea_beast});
    // Assigned whole, so it has to happen before `with_qinglan` adds its own choice; the other way
    // round that choice would be lost.
    voyage.choices = {{boat_yard, always<1>}, {voyage_menu, sail_out_until_horde}};
    // Gives the pastime of putting to sea a weight of 0, which leaves setting out to
    // `sail_to_the_deep` and its conditions.
    voyage.shunned = {"出海"};
    return with_qinglan(voyage);
}

// The hunting office and the law

bool read_task_board(bot& b) { return game().task_list.contains(mechanical_beast_offer) && seek_event(b, task_board); }

// One threshold for the whole road of crime: the murder, the attack choice, the confession and the
// waiting all hold off below it.
bool is_match_for_the_law() { return game().player->get_power() >= 70000; }

int strike_when_strong(bot&) { return is_match_for_the_law() ? 0 : 1; }

// A killing counts only where it is seen.
bool commit_murder(bot& b) {
    // From this level on the step answers false, which leaves the turn to `confess` or
    // `await_the_law`.
    constexpr int level_of_a_murderer = 4;
    if (!is_match_for_the_law() || game().player->get_reward_level() >= level_of_a_murderer) return false;
    const auto crowd = character_tool::find_npc_by_place(game().now_place);
    const ref<character> victim = find_first(crowd, [](const ref<character>& c) { return c->is_generated(); });
    // The victim is counted in the crowd, so a size of 2 means one other person. Otherwise the bot
    // wanders, and a later call looks at the new place.
    if (victim && crowd.size() > 1) return start_interaction(b, victim, "攻击");
    wander(b);
    return true;
}

// Giving oneself up takes as much as a fifth off the bounty, and the rest must still be a murderer's.
bool confess(bot& b) {
    // A fifth off 6500 still leaves 5200.
    constexpr int enough_for_death = 6500;
    if (!is_match_for_the_law() || has_seen(death_row_month)) return false;
    if (game().player->reward < enough_for_death) return pass_month(b);
    return travel_to(b, place_id::capital) && start_action(b, "自首");
}

// A retreat would let the bounty fade. One life ends under the phoenix, the next under the axe.
bool await_the_law(bot& b) {
    constexpr int beyond_pardon = 6;
    if (!is_match_for_the_law()) return false;
    // `fights_seen` is kept from life to life, while `purpose` is chosen afresh in `begin_life`,
    // so the change below lasts for this life only.
    if (game().player->get_reward_level() == beyond_pardon && contains(b.findings.fights_seen, phoenix_guard))
        b.purpose.fights_to_lose = {arrest};
    return pass_month(b);
}

}  // namespace

// Convict and outlaw share the murder and the attack choices and part at the last step. Both shun
// 自首, yet `confess` starts that action itself once its own test of the bounty is met.
std::vector<ambition> wayfarer_ambitions() {
    return {
        {.name = "drunkard",
         .route = {winery_master_visit, dim_drinking_path, deep_drinking_path, snow_mountain_journey,
                   snow_mountain_pass, snow_mountain_shadow},
         .steps = {find_winery, drink_up_to<skill_system::max_level - 1>}},
        {.name = "sage",
         .route = {winery_master_visit, wine_talk, winery_last_lesson, winery_farewell},
         .steps = {find_winery, drink_up_to<stage_of_insight - 1>, study_with_master, fish_for_wisdom},
         .choices = {{voyage_menu, fish_while_sound}}},
        with_qinglan({.name = "bride",
                      .route = {qinglan_grandfather, qinglan_first_drink, qinglan_second_drink, qinglan_confession},
                      .quests = {task_id::return_jade_pendant},
                      .achievements = {achievement_id::married_qi_qinglan},
                      .steps = {propose},
                      .difficulty = "标准"}),
        to_the_deep({.name = "diver",
                     .route = {mermaid_gift, deep_sea_ashore},
                     .steps = {sail_to_the_deep<3000>},
                     .fights_to_lose = {deep_sea_beast}}),
        to_the_deep({.name = "harpooner", .route = {deep_sea_beast_slain}, .steps = {sail_to_the_deep<40000>}}),
        {.name = "bridegroom",
         .route = {spider_wedding, spouse_fight, bride_beaten},
         .choices = {{spouse_search, take_a_dangerous_bride}},
         .gender = "男",
         .sprite_kind = {"蛛妖", "盘丝蛛"}},
        {.name = "castaway",
         .route = {shipwreck},
         .steps = {sail_until_wrecked},
         .choices = {{boat_yard, always<0>}, {voyage_menu, always<0>}}},
        {.name = "hunter",
         .route = {mechanical_beast_offer, mechanical_beast_accepted, mechanical_beast_client, mechanical_beast,
                   mechanical_beast_rematch},
         .steps = {read_task_board},
         .fights_to_lose = {mechanical_beast}},
        {.name = "convict",
         .route = {arrest, death_row_month},
         .steps = {commit_murder, confess},
         .choices = {{attack, strike_when_strong}, {attack_won, always<1>}},
         .shunned = {"自首"}},
        {.name = "outlaw",
         .route = {arrest, great_bird, phoenix_guard, execution},
         .steps = {commit_murder, await_the_law},
         .choices = {{attack, strike_when_strong}, {attack_won, always<1>}},
         .shunned = {"自首"}},
    };
}

}  // namespace qingya::playtest
