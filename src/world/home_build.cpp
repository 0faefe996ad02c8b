/*
 * Reads the building records and turns a working building into an order for the player's estate.
 * The building's id picks the kind of order, while the plot supplies the position and, except for
 * smelting, the stock to work on.
 */
#include "world/home_build.hpp"

#include "core/ids/build.hpp"
#include "core/textasset_datas.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

ref<job> automatic_order(int building, const home_block& plot) {
    const doubles at = plot.position;
    // The stock must exceed the batch: a plot holding exactly one batch gives no order. The quarry
    // and the mine follow the same rule.
    if (building == build_id::lumber_camp && plot.stock() > job::wood_batch)
        return job::lumbering_job(at, job::wood_batch);
    if (building == build_id::quarry && plot.stock() > job::stone_batch)
        return job::mining_job(at, job::stone_batch, true);
    if (building == build_id::ore_mine && plot.stock() > job::ore_batch)
        return job::mining_job(at, job::ore_batch, false);
    // A smelter draws on the estate's storage, so the plot's own stock plays no part.
    if (building == build_id::smelter) return game().player_home->next_smelting_job(at);
    return nullptr;
}

}  // namespace

home_build home_build::get_home_build_by_id(int id) { return textasset_datas::record<home_build>("home_build", id); }

std::vector<home_build> home_build::get_all_list() {
    std::vector<home_build> catalogue;
    for (const home_build& record : textasset_datas::records<home_build>("home_build")) {
        // The first record without a description ends the catalogue. Records after it can still be
        // fetched by id, but are not offered for building.
        if (record.info.empty()) break;
        catalogue.push_back(record);
    }
    return catalogue;
}

void home_build::add_temp_job(ref<home_block> block) const {
    // A null order means there is nothing to work, and the queue stays as it was.
    if (const ref<job> order = automatic_order(id, *block)) game().player_home->add_job(order);
}

}  // namespace qingya
