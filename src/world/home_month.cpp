// The estate's month.

#include "core/character.hpp"
#include "core/ids/build.hpp"
#include "core/ids/place.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "core/rich_text.hpp"
#include "core/screens.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

constexpr int affinity_per_garden = 3;
constexpr int intent_per_pavilion = 5;
// The news line in vex_the_homeless spells this number out, so the two must change together.
constexpr int homeless_grudge = -50;
// Residents leave below this value; one at exactly -20 stays.
constexpr int leaving_affinity = -20;

// A workplace's stock grows by `amount` a month on rich land and shrinks by as much on poor land.
struct land_effect {
    int workplace;
    block_type rich;
    block_type poor;
    float amount;
};

// Land that is neither rich nor poor for a workplace leaves its stock alone. An ore mine on fire
// land with 150 left drops to 0, since change_stock stops there.
constexpr land_effect land_effects[] = {
    {build_id::lumber_camp, block_type::wood, block_type::gold, 100},
    {build_id::quarry, block_type::ground, block_type::wood, 50},
    {build_id::ore_mine, block_type::gold, block_type::fire, 200},
};

void renew_stock(home_block& plot) {
    for (const land_effect& effect : land_effects) {
        if (effect.workplace != plot.build.id) continue;
        if (plot.type == effect.rich) plot.change_stock(effect.amount);
        if (plot.type == effect.poor) plot.change_stock(-effect.amount);
    }
}

void enjoy_gardens(const home& estate) {
    // Gardens add up: two of them give each resident 6.
    const int gain = affinity_per_garden * estate.count_buildings(build_id::garden);
    if (gain == 0 || estate.home_npc.empty()) return;
    // Walks a copy, so the loop holds even if the change of affinity alters the resident list.
    for (const ref<character>& resident : std::vector(estate.home_npc))
        resident->change_heart_value(game().player, gain);
    global_tips::tips(text::format("家园里的伙伴在园林里放松感到十分轻松(好感+{0})", gain));
}

void study_in_pavilions(const home& estate) {
    const int gain = intent_per_pavilion * estate.count_buildings(build_id::sword_pavilion);
    if (gain == 0) return;
    // A copy, because the player and the companions join the lesson below without becoming
    // residents.
    std::vector<ref<character>> students = estate.home_npc;
    if (game().now_place == place_id::estate) {
        students.push_back(game().player);
        append(students, game().npcs);
    }
    // A student without a jianyi rank is passed over.
    for (const ref<character>& student : students)
        if (const ref<power_rank> track = student->get_power_rank(pr_type::jianyi)) track->change_jianyi(gain);
    global_tips::tips(text::format("家园里的伙伴受到束剑阁的浸润对剑道的感悟更深了(剑意+{0})", gain));
}

void work_off_orders(home& estate) {
    // Finished orders are only marked during the work and erased afterwards, so the list keeps its
    // length while residents go through it.
    estate.process_job();
    std::erase_if(estate.jobs, [](const auto& order) { return order->is_completed; });
}

void cancel_untouched_orders(home& estate) {
    // Runs backwards because erasing shifts the later entries, which have been visited by then.
    for (int index = count_of(estate.jobs) - 1; index >= 0; --index) {
        const ref<job> order = estate.jobs.at(index);
        // An order that somebody has worked on stays for next month with its remaining points.
        if (!order->npc_names.empty()) continue;
        order->return_job();
        estate.jobs.erase(estate.jobs.begin() + index);
    }
}

// Goes on for as long as the residents finish everything they are given.
void work_automatic_orders(home& estate, const std::vector<ref<home_block>>& workplaces) {
    // Automatic work starts only once the estate's other orders are finished, and needs someone to
    // do it.
    if (!estate.jobs.empty() || estate.home_npc.empty()) return;
    // Each round asks every workplace for a new order. It ends when none has anything to give, or
    // when orders are left over because the residents have run out of points.
    do {
        for (const ref<home_block>& plot : workplaces) plot->build.add_temp_job(plot);
        if (estate.jobs.empty()) return;
        work_off_orders(estate);
    } while (estate.jobs.empty());
    cancel_untouched_orders(estate);
}

void run_away(home& estate, ref<character> resident) {
    using namespace place_id;
    // Keeps those of the six places that exist in the current world. The pick below needs at least
    // one of them.
    const auto refuges =
        filter(std::vector{capital, yunjie_city, hanming_city, xuanzhou_city, sword_villa, qianzhou_city},
               [](int place) { return contains(game().place_entitys, place); });
    remove_first(estate.home_npc, resident);
    game().npcs.push_back(resident);
    remove_first(game().zhiyuan, resident->id);
    resident->place = rng::pick(refuges);
    estate.add_news(resident->_name() + "因为对你很失望离家出走");
}

void vex_the_homeless(home& estate) {
    const int beds = estate.get_reside_num();
    // The residents last in the list go without a bed: with one villa and 6 residents, those at
    // index 5 and 4. Going backwards matters because run_away removes the current entry, and that
    // must not shift one still to be visited.
    for (int index = count_of(estate.home_npc) - 1; index >= beds; --index) {
        const ref<character> resident = estate.home_npc.at(index);
        resident->change_heart_value(game().player, homeless_grudge);
        estate.add_news(resident->_name() + "因为没有住的地方对你心生不悦(好感-50)");
        // Tested after the grudge has been applied, so a resident can be vexed and leave in the
        // same month.
        if (resident->get_heart_value(character::player_id) < leaving_affinity) run_away(estate, resident);
    }
}

}  // namespace

void home::home_month_run() {
    // Renewal comes first, since the automatic orders compare the stock with their batch size.
    for (const ref<home_block>& plot : blocks) renew_stock(*plot);
    // Chosen before any work is done: a workplace finished this month starts next month.
    const auto workplaces = filter(blocks, [](const auto& plot) { return plot->build.is_auto && plot->build.open; });
    enjoy_gardens(*this);
    study_in_pavilions(*this);
    // Existing orders get the residents' points before the automatic ones do.
    work_off_orders(*this);
    work_automatic_orders(*this, workplaces);
    // Comes before the raid, so a resident who runs away no longer counts among the defenders.
    vex_the_homeless(*this);
    monster_attack_process();
    // Cut to length after the steps that add lines, so this month's news is counted too.
    ui_tool::limit_near_list_count(home_near, ui_tool::news_kept);
    panels().update_home();
}

}  // namespace qingya
