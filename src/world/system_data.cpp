/*
 * Keeps the achievement ids, the combo ids and the soul fragment total in three files of one
 * store. A merge loads all three, adds to them in memory and commits them together, so a load that
 * throws leaves the files as they were. The process functions are a merge with one list empty,
 * while the save functions replace a single file.
 */
#include "world/system_data.hpp"

#include "core/achievement.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "world/save_store.hpp"

namespace qingya::system_data {
namespace {

const std::string achievement_file = "achievement.bin";
const std::string combo_file = "combo.bin";
const std::string data_file = "data.bin";

save_store base() { return save_store("base"); }

// An id outside the table is worth nothing, yet the merge still records it.
int fragments_of(int id) {
    const auto& all = textasset_datas::records<achievement>("achievement");
    return id >= 0 && id < count_of(all) ? all[id].fragment_num : 0;
}

}  // namespace

std::vector<int> load_achievement() { return base().load_data<std::vector<int>>(achievement_file); }

std::vector<int> load_combo() { return base().load_data<std::vector<int>>(combo_file); }

game_base_data load_base() { return base().load_data<game_base_data>(data_file); }

void save_achievement(const std::vector<int>& ids) { base().save_data(ids, achievement_file); }
void save_combo(const std::vector<int>& ids) { base().save_data(ids, combo_file); }
void save_base(const game_base_data& totals) { base().save_data(totals, data_file); }

void process_achievement(const std::vector<int>& ids) { merge_life(ids, {}); }
void process_combo(const std::vector<int>& ids) { merge_life({}, ids); }

void merge_life(const std::vector<int>& achievements, const std::vector<int>& combos) {
    auto all_achievements = load_achievement();
    auto all_combos = load_combo();
    auto totals = load_base();
    for (const int id : achievements) {
        // Only an id new to the list pays, so a repeat within the same life brings nothing more.
        // The sum stops at its limit instead of overflowing.
        if (add_unique(all_achievements, id))
            totals.soul_fragment = saturating_add(totals.soul_fragment, fragments_of(id));
    }
    for (const int id : combos) add_unique(all_combos, id);
    base().commit({save_store::pack(data_file, totals), save_store::pack(achievement_file, all_achievements),
                   save_store::pack(combo_file, all_combos)});
}

}  // namespace qingya::system_data
