/*
 * Turns a choice in the player's menu into an action that uses up the turn. Candidates become list
 * entries whose callbacks run later, and the final pick goes through spend_turn, which hides the
 * menu, runs the deed and ends the round. Ammunition is chosen before the target: the picked
 * rounds wait in the battle's bullet_list, which the main menu empties whenever it is shown again.
 */
#include "combat/player_targets.hpp"

#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fighter_sheet.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/item_picker.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::player_turn {
namespace {

constexpr const char* target_prompt = "选择目标";

// Each element of the picker's list counts as one round, so repeats are folded into counts: A, A,
// B becomes A with 2 and B with 1.
void load_picked_rounds() {
    auto& loaded = battle().bullet_list;
    for (const ref<item>& round : game().temp_item_list) {
        const auto kind = std::ranges::find(loaded, round, &std::pair<ref<item>, int>::first);
        if (kind == loaded.end()) {
            loaded.emplace_back(round, 1);
        } else {
            ++kind->second;
        }
    }
}

}  // namespace

void spend_turn(const std::function<void()>& deed) {
    battle().run_plane.hide();
    guarded(deed);
    battle().end_round();
}

void display_list(const std::string& prompt, std::vector<battle_menu::entry> entries) {
    // Going back also drops a stored sacrifice and any loaded rounds, because the main menu clears
    // both.
    entries.push_back({battle_menu::back_caption, [] { battle().display_run_plane(); }});
    battle().run_plane.show(prompt, std::move(entries));
}

void pick_fighter(const std::string& prompt, const fight_tool::fighters& candidates, aimed_action picked) {
    std::vector<battle_menu::entry> entries;
    for (const ref<fight_character>& fc : candidates) {
        // Captured by copy, since the entry is picked after this function has returned.
        entries.push_back({fc->name, [=] { picked(fc); }, "生命" + fighter_sheet::brief_number(fc->hp), fc});
    }
    display_list(candidates.empty() ? "没有可选的目标" : prompt, std::move(entries));
}

void display_target_plane(target_type type, aimed_action deed) {
    // With nobody to pick, no list appears and the turn is spent at once on a null target.
    if (type == target_type::none) return spend_turn([&] { deed(nullptr); });
    if (type != target_type::enemy_all && type != target_type::our_all) {
        return display_target_plane_2(fight_tool::targets_of(*battle().now_run_fc, type), deed);
    }
    const std::string side = type == target_type::enemy_all ? "敌方全体" : "我方全体";
    display_list(target_prompt, {{side, [=] { spend_turn([&] { deed(fight_character::placeholder(side)); }); }}});
}

void display_target_plane_2(const fight_tool::fighters& candidates, aimed_action deed) {
    pick_fighter(target_prompt, candidates, [deed](ref<fight_character> target) { spend_turn([&] { deed(target); }); });
}

void open_bullet_select(float kind, int rounds, std::function<void()> loaded) {
    // load_picked_rounds adds to whatever the list holds, so an earlier load has to go first.
    battle().bullet_list.clear();
    const auto candidates =
        filter(battle().now_run_fc->base_character->this_bag->get_range_by_type(item_type::bullet),
               [kind](const ref<item>& each) { return each->get_data(item_key::ammunition_kind) == kind; });
    int stock = 0;
    for (const ref<item>& each : candidates) stock += each->num;
    // Stacks count together: 2 and 1 are enough for 3 rounds. A refusal leaves the turn unspent.
    if (stock < rounds) return battle().update_fight_info("弹药不足");
    const auto done = [loaded] {
        load_picked_rounds();
        loaded();
    };
    item_picker::more_item_select("选择弹药", rounds, candidates, done, true, false, false);
}

}  // namespace qingya::player_turn
