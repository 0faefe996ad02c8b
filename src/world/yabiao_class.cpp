/*
 * Draws the escort jobs on offer and turns a chosen one into a chain of events.
 * process_update_biaoju_task replaces the whole list, and each new offer takes its cargo and price
 * from the row of its rank. creat_event leaves the job's figures in game().yabiao_data and queues
 * the journey in order, ending with the payout. Ranks count from 1, so both tables are read at
 * rank - 1.
 */
#include "world/yabiao_class.hpp"

#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/organization.hpp"

namespace qingya {
namespace {

using cargo = yabiao_class::yabiao_type;

struct pay_range {
    cargo type;
    int low;
    int high;
};

// The cargoes entrusted to each rank of job, with their pay in copper.
const std::array<std::vector<pay_range>, yabiao_class::rank_count> pay_by_rank{{
    {{cargo::food, 50, 100}, {cargo::good, 200, 1500}},
    {{cargo::food, 100, 500}, {cargo::good, 500, 2500}},
    {{cargo::food, 500, 1200}, {cargo::good, 1500, 5000}, {cargo::money, 5000, 35000}},
    {{cargo::food, 1200, 2500}, {cargo::good, 2500, 8000}, {cargo::money, 10000, 80000}, {cargo::lingbao, 2000, 8000}},
    {{cargo::food, 2500, 10000},
     {cargo::good, 10000, 20000},
     {cargo::money, 50000, 200000},
     {cargo::lingbao, 8000, 20000}},
}};

// Needs one entry per rank, as pay_by_rank does; a rank beyond the end makes at() throw when the
// job sets out.
constexpr std::array road_events_by_rank{2, 3, 5, 8, 11};
constexpr float extra_load_chance = 0.25f;

ref<yabiao_class> draw_offer(int rank) {
    const pay_range pay = rng::pick(pay_by_rank.at(rank - 1));
    const auto offer = make_ref<yabiao_class>();
    offer->rank = rank;
    offer->type = pay.type;
    offer->price = rng::range(pay.low, pay.high);
    return offer;
}

std::vector<int> road_events_for(cargo type) {
    using namespace event_id;
    // These two suit any cargo, so the pool is never empty. Food and lingbao each add one of the
    // pairs below, money and goods both.
    std::vector<int> pool = {escort_lost_load, escort_rotten_bridge};
    if (type != cargo::lingbao) pool.insert(pool.end(), {escort_bad_weather, escort_shortcut});
    if (type != cargo::food) pool.insert(pool.end(), {escort_beasts, escort_robbers});
    const auto agency = organization::find(organization_type::weisheng);
    if (agency && value_or(agency->member_rank, character::player_id) <= 3) pool.push_back(escort_call_to_rest);
    return pool;
}

}  // namespace

void organization::process_update_biaoju_task() {
    auto& offers = game().biaoju_task_list;
    offers.clear();
    // Gives 15 offers, three for each rank, in rising order of rank.
    for (int rank = 1; rank <= yabiao_class::rank_count; ++rank) {
        for (int i = 0; i < yabiao_class::offers_per_rank; ++i) offers.push_back(draw_offer(rank));
    }
}

std::string yabiao_class::get_biaoju_task_type_name() const {
    switch (type) {
        case cargo::money: return "银两";
        case cargo::good: return "货物";
        case cargo::lingbao: return "灵宝";
        default: return "粮食";
    }
}

int yabiao_class::calculate_ac() const {
    // Doubles with each rank: 50, 100, 200, 400, 800.
    const int base = 50 << (rank - 1);
    switch (type) {
        case cargo::money: return 2 * base;
        // Multiplying before dividing keeps the fraction in whole numbers: 65 at rank 1, where 13
        // / 10 first would give 1 and leave 50.
        case cargo::good: return base * 13 / 10;
        case cargo::lingbao: return base + base / 2;
        default: return base;
    }
}

// The contract carries the current month each time it is read, since an offer stores no date.
std::string yabiao_class::get_info() const {
    return text::format(
        "今保送{0}去商定地点一票,合计镖力{1}文,在商定地点付讫不缺,言明送到商定地点,交卸专人照收。\n{2}{3}",
        get_biaoju_task_type_name(), price, game().tm->get_dynast_year_string(),
        time_manager::get_month_name(game().tm->now_month));
}

void yabiao_class::creat_event() const {
    game().yabiao_data = doubles(static_cast<float>(calculate_ac()), static_cast<float>(price));
    // The extra load takes the place of the departure and of one event on the road.
    const bool has_extra_load = rng::chance(extra_load_chance);
    // A rank 1 job has the departure, two road events and the payout, or else the extra load, one
    // road event and the payout.
    const int road_events = road_events_by_rank.at(rank - 1) - (has_extra_load ? 1 : 0);
    const auto pool = road_events_for(type);

    event_manager& queue = *game().em;
    queue.add_event(has_extra_load ? event_id::escort_extra_load : event_id::escort_departure);
    // The pool is not used up, so the same event can come more than once on a journey.
    for (int i = 0; i < road_events; ++i) queue.add_event(rng::pick(pool));
    queue.add_event(event_id::escort_payout);
}

}  // namespace qingya
