// How the estate's orders are supplied and worked off.

#include <algorithm>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/items.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

// Added to the work factor, not multiplied with it.
constexpr float training_bonus = 0.1f;

ref<job> first_open_job(const home& estate) {
    return find_first(estate.jobs, [](const auto& order) { return !order->is_completed; });
}

ref<job> preferred_job(const home& estate, const character& worker) {
    // The oldest open order the worker is trained for wins; without one, the oldest open order of
    // any type is taken.
    const ref<job> trained_for = find_first(estate.jobs, [&](const auto& order) {
        return !order->is_completed && contains(worker.job_types, order->type);
    });
    return trained_for ? trained_for : first_open_job(estate);
}

}  // namespace

bool home::take_materials(const std::vector<material>& materials) {
    // Everything is checked before anything is removed, so a shortage leaves the storage
    // untouched. Each entry is checked by itself, so the same goods should not be listed twice.
    if (any_of(materials, [this](const material& m) { return !this_bag->contains_item(m); })) return false;
    for (const material& m : materials) this_bag->remove_item(m);
    return true;
}

ref<job> home::next_smelting_job(doubles p) const {
    if (this_bag->contains_item(item_type::wupin, wupin_id::iron_ore, job::ore_batch, item_rank::white))
        return job::smelting_job(p, job::ore_batch, true);
    // For dark iron the order is given the item's rank where iron ore has the batch size.
    if (const ref<item> dark_iron = this_bag->get_item(item_type::lingbao, lingbao_id::dark_iron))
        return job::smelting_job(p, static_cast<int>(dark_iron->rank), false);
    return nullptr;
}

void home::add_job(ref<job> j) { jobs.push_back(j); }

ref<job> home::get_job_by_position(doubles p) const {
    return find_first(jobs, [p](const auto& order) { return order->position == p; });
}

void home::process_job() {
    for (const ref<character>& resident : home_npc) {
        // Residents take turns in list order, and one without points left is skipped.
        if (resident->job_point <= 0) continue;
        if (const ref<job> order = preferred_job(*this, *resident)) character_do_job(resident, order);
    }
}

float home::work_factor(ref<character> c, ref<job> j) const {
    // Without any bonus from the character the factor is 1, or 1.1 for a trained worker.
    const float factor = 1 + c->job_zengyi_process(get_block_by_position(j->position), j);
    return contains(c->job_types, j->type) ? factor + training_bonus : factor;
}

void home::character_do_job(ref<character> c, ref<job> j) {
    const float factor = work_factor(c, j);
    // Points are turned into effort and the rest back again. With factor 1.1, 10 points make 11
    // effort; an order needing 4 leaves 7, which is 6 points after rounding.
    const int effort = to_int(factor * c->job_point);
    const int done = std::min(effort, j->job_points);
    j->job_points -= done;
    add_unique(j->npc_names, c->_name());
    c->job_point = to_int((effort - done) / factor);
    if (j->job_points <= 0) {
        // Marked before anything else happens, so the search for the next order below already
        // passes over it.
        j->is_completed = true;
        j->complete_job();
    }
    // Points remain only if this order was finished, so each further call closes one order or uses
    // the worker up. Here the queue order decides, not the worker's training.
    if (const ref<job> next = first_open_job(*this); next && c->job_point >= 1) character_do_job(c, next);
    // Runs after the nested calls return, so the last order worked on is handled first.
    c->process_job_tal_by_do_job(get_block_by_position(j->position));
}

void home::add_news(const std::string& line) { home_near.push_back(game().tm->get_date_string() + " " + line); }

}  // namespace qingya
