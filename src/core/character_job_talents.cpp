/*
 * Applies a worker's job talents at home: one method tops up the stock of a block, the other adds
 * up the bonus for a job.
 */
#include "core/character.hpp"
#include "core/ids/build.hpp"
#include "core/ids/job_tal.hpp"
#include "core/ids/talent.hpp"
#include "world/home_block.hpp"
#include "world/job.hpp"

namespace qingya {

namespace {

// One building that a job talent refills; the stock is what a single call adds.
struct replenishment {
    int job_talent;
    int building;
    float stock;
};

constexpr replenishment replenishments[] = {
    {job_tal_id::gold_affinity, build_id::ore_mine, 100},
    {job_tal_id::wood_affinity, build_id::lumber_camp, 50},
    {job_tal_id::ground_affinity, build_id::quarry, 25},
};

}  // namespace

void character::process_job_tal_by_do_job(ref<home_block> block) {
    for (const auto& [job_talent, building, stock] : replenishments) {
        if (block->build.id == building && contains(job_tals, job_talent)) block->change_stock(stock);
    }
}

float character::job_zengyi_process(ref<home_block>, ref<job> work) {
    const auto has = [&](int job_talent) { return contains(job_tals, job_talent); };
    const job_type type = work->type;
    // Builder and wrecker mirror each other: building gives them +0.15 and -0.15, removing the
    // reverse, so holding both cancels out.
    const float builders_edge = type == job_type::build ? 0.15f : type == job_type::remove ? -0.15f : 0.f;

    // Bonuses are summed, not multiplied: a meticulous worker with the builder talent builds at
    // 0.5 + 0.25 = 0.75.
    float bonus = 0;
    if (type == job_type::smelting && has(job_tal_id::fire_affinity)) bonus += 0.15f;
    if ((type == job_type::lumbering || type == job_type::mining) && has(job_tal_id::gatherer)) bonus += 0.15f;
    if (has(job_tal_id::meticulous)) bonus += 0.5f;
    if (has(job_tal_id::builder)) bonus += builders_edge;
    if (has(job_tal_id::wrecker)) bonus -= builders_edge;
    if (type == job_type::build && has_talent(talent_id::builder)) bonus += 0.25f;
    return bonus;
}

}  // namespace qingya
