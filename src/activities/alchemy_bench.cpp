/*
 * Holds the furnace, the herbs in its slots and the slot being edited, and keeps the three
 * consistent. Setting a furnace makes its empty slots; opening one gives five empty positions,
 * which are filled through an element picker and then a herb picker, and confirming closes the
 * gaps and ends the editing. Placed herbs stay in the bag and are merely claimed, so coverage is
 * checked again wherever it matters. Each change of this state ends by running the changed
 * callback.
 */
#include "activities/alchemy_bench.hpp"

#include "activities/ingredient_claims.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/life_skill.hpp"
#include "core/messages.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

int slot_count(const item& furnace) { return to_int(furnace.get_data(item_key::furnace_slots)); }

// The null check comes first because a furnace looked up by id may no longer be in the bag.
bool is_usable_furnace(const ref<item>& entry) {
    return entry && contains(entry->gt, gift_type::danlu) && entry->use_value() > 0;
}

// The picker lists items, so each element goes in as an item that bears its name and has its value as id.
std::vector<ref<item>> element_choices() {
    std::vector<ref<item>> choices;
    for (const element e : element_tool::five_qi) {
        const auto choice = make_ref<item>();
        choice->id = static_cast<int>(e);
        choice->name = color_tool::process_element_string(element_tool::get_name(e), e);
        choices.push_back(choice);
    }
    return choices;
}

}  // namespace

int alchemy_bench::alchemy_level() { return game().player->life_skill_level(life_skill_id::alchemy); }

// The id of the last furnace survives putting it down, so one that was worn out is taken up again
// here once it has been repaired.
void alchemy_bench::start() {
    const ref<item> last = player_bag().get_item(item_type::wupin, old_danlu_);
    set_danlu(is_usable_furnace(last) ? last : nullptr);
}

void alchemy_bench::select_danlu() {
    const std::vector<ref<item>> furnaces = filter(player_bag().get_range_by_type(item_type::wupin), is_usable_furnace);
    if (furnaces.empty()) return global_tips::tips("你没有炼丹炉,无法炼丹");
    dialogs().select_item({.title = "选择炼丹使用的丹炉",
                           .items = furnaces,
                           .picked = [this](ref<item> furnace) { pick_danlu(furnace); },
                           .can_cancle = false});
}

// Each slot asks for one alchemy level: four slots need level 4. The nurturing furnace is exempt.
void alchemy_bench::pick_danlu(const ref<item>& furnace) {
    if (furnace->id != wupin_id::nurturing_furnace && slot_count(*furnace) > alchemy_level())
        return global_tips::tips("你的丹术等级还不足以驾驭此丹炉");
    set_danlu(furnace);
}

void alchemy_bench::set_danlu(const ref<item>& furnace) {
    if (furnace) old_danlu_ = furnace->id;
    // Drops whatever was placed before. A negative slot count is raised to 0, since as an unsigned
    // size it would become enormous.
    solt_materials.assign(furnace ? std::max(slot_count(*furnace), 0) : 0, {});
    now_danlu = furnace;
    now_solt_index = no_slot;
    changed_();
}

void alchemy_bench::open_solt_editor(int slot) {
    // Earlier herbs of this slot are given up at once, which frees their claims for the new
    // selection.
    solt_materials.at(slot) = herb_list(position_count);
    now_solt_index = slot;
    changed_();
}

void alchemy_bench::select_material_element(int position) {
    const auto picked = [this, position](ref<item> choice) {
        select_material_herb(position, static_cast<element>(choice->id));
    };
    dialogs().select_item({.title = "选择作为炼丹材料的灵宝的属性", .items = element_choices(), .picked = picked});
}

// Offers only herbs that are not claimed by any slot, this one included, and that have the wanted
// element. The picker may also return null, which empties the position.
void alchemy_bench::select_material_herb(int position, element wanted) {
    const herb_list herbs = filter(get_can_use_liandan_material_list(),
                                   [&](const ref<item>& herb) { return herb->get_element_point().contains(wanted); });
    if (herbs.empty()) return global_tips::tips("材料不足");
    dialogs().select_item({.title = "选择作为炼丹材料的灵宝",
                           .items = herbs,
                           .picked = [this, position](ref<item> herb) { put_material(position, herb); },
                           .can_null = true,
                           .element_point = true});
}

// Needs a slot being edited: with no_slot as index the lookup throws.
void alchemy_bench::put_material(int position, const ref<item>& herb) {
    solt_materials.at(now_solt_index).at(position) = herb;
    changed_();
}

void alchemy_bench::sure_create_danfang() {
    herb_list& slot = solt_materials.at(now_solt_index);
    // Five positions holding A, nothing, B, nothing, nothing become A, B. A single herb is too
    // few, so the slot is cleared, and the editing ends all the same.
    slot = ingredient_claims::without_gaps(slot);
    if (count_of(slot) < least_herbs) {
        slot.clear();
        global_tips::tips("炼丹材料至少要有两个才能炼丹");
    }
    now_solt_index = no_slot;
    changed_();
}

void alchemy_bench::use_danfang(const default_danfang& recipe) {
    if (!is_editing()) return;
    herb_list& slot = solt_materials.at(now_solt_index);
    slot.clear();
    // A herb that is lacking comes back as null, which the check below catches.
    for (const material& herb : recipe.materials) slot.push_back(player_bag().get_item(herb.type, herb.id, herb.rank));
    // Coverage is tested over all slots together, so herbs already placed elsewhere can make a
    // recipe fail.
    if (count_of(slot) >= least_herbs && !contains(slot, ref<item>()) && material_check_have()) {
        sure_create_danfang();
    } else {
        open_solt_editor(now_solt_index);
        global_tips::tips("材料不足");
    }
}

herb_list alchemy_bench::placed_herbs() const {
    herb_list placed;
    for (const herb_list& slot : solt_materials) append(placed, slot);
    return placed;
}

bool alchemy_bench::material_check_have() const { return ingredient_claims(placed_herbs()).are_covered(); }

herb_list alchemy_bench::get_can_use_liandan_material_list() const {
    return ingredient_claims(placed_herbs()).spare_herbs();
}

// Gives up slots from the last backwards and stops as soon as the rest is covered, so earlier
// slots have priority. With three slots of two equal herbs and four left in the bag, only the
// third is emptied.
void alchemy_bench::empty_uncovered_slots() {
    for (auto slot = solt_materials.rbegin(); slot != solt_materials.rend() && !material_check_have(); ++slot)
        slot->clear();
}

}  // namespace qingya
