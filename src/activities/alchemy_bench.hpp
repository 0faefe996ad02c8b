#pragma once

#include <string>
#include <vector>

#include "core/item.hpp"
#include "core/screens.hpp"
#include "world/default_danfang.hpp"

namespace qingya {

// The bag's own herb entries, one for each piece; null is an empty position of the slot being edited.
using herb_list = std::vector<ref<item>>;

// What a list of herbs adds up to.
struct herb_mix {
    ordered_map<element, int> points;
    // Herb id to pieces.
    ordered_map<int, int> counts;
};

// The furnace in use, what its slots hold, and the brew.
class alchemy_bench {
public:
    static constexpr int position_count = 5;
    static constexpr int least_herbs = 2;
    static constexpr int no_slot = -1;

    // `changed` runs whenever the furnace, a slot or the slot being edited may be another.
    explicit alchemy_bench(action changed = [] {}) : changed_(std::move(changed)) {}

    ref<item> now_danlu;
    std::vector<herb_list> solt_materials;
    int now_solt_index = no_slot;

    // Choosing a furnace and filling it (alchemy_bench.cpp)
    static int alchemy_level();
    // Empties the bench, and takes the furnace used last if it is still usable.
    void start();
    void select_danlu();
    void pick_danlu(const ref<item>& furnace);
    // Null puts the furnace down.
    void set_danlu(const ref<item>& furnace);

    bool is_editing() const { return now_solt_index >= 0 && now_solt_index < count_of(solt_materials); }
    const herb_list& edited_slot() const { return solt_materials.at(now_solt_index); }
    void open_solt_editor(int slot);
    // Asks for an element and then for a herb of it.
    void select_material_element(int position);
    void put_material(int position, const ref<item>& herb);
    void sure_create_danfang();
    // Fills the slot being edited and ends the editing; when herbs are lacking, the editing goes on from scratch.
    void use_danfang(const default_danfang& recipe);

    bool material_check_have() const;
    herb_list get_can_use_liandan_material_list() const;

    // Chances, cost and the brew (alchemy_brew.cpp)
    static herb_mix get_material_liandan_data(const herb_list& herbs);
    static herb_mix get_material_liandan_data(const std::vector<material>& herbs);
    // 0 when no recipe matches.
    static int get_liandan_target_id(const herb_list& slot);
    static int get_liandan_agv_rank(const herb_list& slot);
    float get_pro(int recipe_id, int rank) const;
    std::string get_pro_string(const herb_list& slot) const;
    int get_liandan_ac_point() const;

    void ask_liandan();
    // The fills stay for another brew as far as the herbs last. A history file that fails is only reported.
    void process_liandan();

private:
    void select_material_herb(int position, element wanted);
    herb_list placed_herbs() const;
    void empty_uncovered_slots();
    // Gives up whatever has left the bag since it was placed. False, with a toast, when nothing is left to brew.
    bool check_still_ready();
    bool has_filled_slot() const;

    action changed_;
    int old_danlu_ = -1;
};

}  // namespace qingya
