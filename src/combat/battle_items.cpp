/*
 * Uses one item from the acting combatant's bag on a target. The item's id selects an effect from
 * a table; the effect changes the fighters, adds its own lines to the shared report and returns
 * the end of the main sentence. That sentence is then put in front and the whole report is shown.
 */
#include "combat/battle_items.hpp"

#include <map>

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"

namespace qingya {
namespace {

// Holds references only, so it must not outlive the call to fight_item_run, whose parameters keep
// the item and the target alive.
struct item_use {
    const item& used;
    fight_character& user;
    fight_character& target;
    fight_lines lines{};
};

// Each effect returns the end of the sentence that names the item.

// Throwing is quick: it gives half of the gauge back.
pain_info throw_hidden_weapon(item_use& use, float share) {
    // A share of 0.65 with a strength attack of 200 gives a base hit of 130.
    pain_info hit(share * use.user.strength_attack, element::strength);
    hit.pain_type = {skill_class::hide_weapon};
    use.user._speed += use.user.gauge_max() * 0.5f;
    return hit;
}

std::string throw_knife(item_use& use) {
    pain_info hit = throw_hidden_weapon(use, 0.65f);
    hit.crit_pro += 0.05f;
    if (use.user.run_timer == 1) hit.change_pain(1);
    return fight_tool::strike(use.user, use.target, hit, use.lines);
}

std::string throw_spike(item_use& use) {
    pain_info hit = throw_hidden_weapon(use, 0.85f);
    // The target's gauge is tested before it is cut. With a full gauge of 100, a target at 80
    // drops to 65, while one at exactly 75 is left alone.
    if (use.target._speed > use.target.gauge_max() * 0.75f) {
        hit.change_pain(1);
        use.target._speed -= use.target.gauge_max() * 0.15f;
        use.lines.push_back(use.used._name() + "造成暴击且削减" + use.target._name() + "15%的蓄势");
    }
    return fight_tool::strike(use.user, use.target, hit, use.lines);
}

std::string plant_flower(item_use& use) {
    use.target.add_buff(use.lines, fight_buff_id::blood_flower, use.user.self(), whole_battle);
    return "为其叠加血生绮花状态";
}

std::string restore(item_use& use, float amount) {
    return "为其恢复" + fight_tool::process_pain_num(use.target.recovery_hp_process(amount), element::wood, 1);
}

template <int Amount>
std::string heal(item_use& use) {
    return restore(use, Amount) + "生命";
}

std::string cure_poison(item_use& use) {
    if (const ref<fight_time_buff> poison = use.target.find_time_buff(fight_buff_id::poison)) {
        // Takes 400 off the poison: 550 leaves 150 in place, while 400 or less removes the buff.
        // The healing follows even if the target had no poison.
        poison->value0 -= 400;
        if (poison->value0 <= 0) use.target.remove_time_buff(fight_buff_id::poison);
    }
    return restore(use, 50) + "生命并消除其400毒效果";
}

// A new item needs an entry here. An id that is absent has no effect and no report, though the
// item is still used up.
const std::map<int, std::string (*)(item_use&)> effects = {
    {fight_item_id::throwing_knife, throw_knife}, {fight_item_id::throwing_spike, throw_spike},
    {fight_item_id::blood_flower, plant_flower},  {fight_item_id::wound_salve, heal<50>},
    {fight_item_id::fine_salve, heal<200>},       {fight_item_id::antidote, cure_poison},
};

}  // namespace

void fight_item_run(ref<item> entry, ref<fight_character> target) {
    item_use use{*entry, *battle().now_run_fc, *target};
    // Spent before the effect is looked up; entry still holds the item, so its name can be used in
    // the report below.
    use.user.base_character->this_bag->lower_entry(entry);
    const auto effect = value_or(effects, entry->id);
    if (!effect) return;
    const std::string result = effect(use);
    // The opening sentence ends with the effect's result, so it can be built only after the effect
    // has run. By then the effect may have added lines, hence the insertion at the front.
    use.lines.insert(use.lines.begin(),
                     use.user._name() + "对" + use.user.name_for(*target) + "使用" + entry->_name() + result);
    fight_tool::process_fight_info(use.lines);
}

}  // namespace qingya
