/*
 * Sets spare swords from a combatant's bag flying and spends them for its attacks. Each combatant
 * has a list of flying swords held by the battle: add_fly_sword appends to it, best ranks first,
 * and cost_fly_sword takes from its front. Spending can then return some swords to the list,
 * restore hp and qi, and loose extra strikes, in that order.
 */
#include "combat/fly_sword.hpp"

#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/items.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/wudao.hpp"
#include "core/wudao_class.hpp"
#include "platform/random.hpp"

namespace qingya::fight_tool {
namespace {

// The key is the combatant's address, so a copy of a fight_character would not share its swords.
std::vector<material>& swords_of(const fight_character& fc) { return battle().fly_sword_dic[&fc]; }

void call_back_swords(const fight_character& fc, const std::vector<material>& spent, fight_lines& lines) {
    const int level = value_or(fc.base_character->wudao, wudao_id::returning_swords);
    if (level == 0) return;
    // Every sword is rolled on its own, at 20% on level 1 and 50% above it. Those that come back
    // join the end of the list but remain in spent as well.
    const auto returned = filter(spent, [level](const material&) { return rng::chance(level == 1 ? 0.2f : 0.5f); });
    if (returned.empty()) return;
    append(swords_of(fc), returned);
    lines.push_back(fc._name() + "因为" + wudao_class::get_by_id(wudao_id::returning_swords).get_name(level) +
                    "效果使得" + item::get_list_string(returned, true) + "免于消耗");
}

// Three swords of numeric rank 2 make 6 ranks: 30 qi, and 150 passed to recovery_hp_process, whose
// result is the amount reported.
void feed_on_swords(fight_character& fc, int ranks, fight_lines& lines) {
    const float healed = fc.recovery_hp_process(25.f * ranks);
    const float qi = 5.f * ranks;
    fc.change_mp(qi);
    lines.push_back("触发御剑归返效果：恢复" + process_pain_num(qi, element::water) + "真气和" +
                    process_pain_num(healed, element::wood) + "生命");
}

void loose_sword_spirit(fight_character& fc, fight_lines& lines) {
    const ref<fight_character> foe = random_opponent(fc);
    if (!foe) return;
    pain_info hit(fc.magic_attack * 0.1f, fc.e);
    // is_pojia makes all_pain_process skip the defence stage.
    hit.is_pojia = true;
    hit.pain_type = {skill_class::fly_sword};
    lines.push_back(fc._name() + "因为附灵御剑效果对" + foe->_name() + strike(fc, *foe, hit, lines));
}

}  // namespace

void add_fly_sword(ref<fight_character> target, int num) {
    const character& owner = *target->base_character;
    auto spare = filter(owner.this_bag->get_range_by_type(item_type::weapon), [&](const ref<item>& weapon) {
        return weapon != owner.weapon && weapon->is_weapon_type(skill_class::sword);
    });
    if (spare.empty()) return battle().update_fight_info("已经没有足够的剑武器来做飞剑了");

    std::vector<material>& flying = swords_of(*target);
    // Flying swords stay in the bag, so those already in the air are taken out of the choice;
    // otherwise one weapon could be called twice.
    for (const material& sword : flying) remove_first(spare, sword.base_item);
    item::sort_item_by_rank(spare);
    // The clamp turns a negative num into 0 and a num beyond the supply into all there is.
    spare.resize(std::clamp(num, 0, count_of(spare)));
    for (const ref<item>& weapon : spare) {
        const material sword(weapon->id, weapon->type, 1, weapon->rank);
        flying.push_back(sword);
        flying.back().base_item = weapon;
        // The twin is copied from sword, on which base_item was never set, so only the first of
        // the pair refers to the weapon. It does not count towards num: two weapons can give three
        // flying swords.
        if (weapon->id == weapon_id::twin_fish_sword) flying.push_back(sword);
    }
    battle().update_fight_info("召唤以下武器作为飞剑：" + item::get_list_string(spare, false));
}

std::vector<material> cost_fly_sword(ref<fight_character> target, int num, fight_lines& fight_info) {
    std::vector<material>& flying = swords_of(*target);
    const auto first_kept = flying.begin() + std::clamp(num, 0, count_of(flying));
    const std::vector<material> spent(flying.begin(), first_kept);
    // The spent swords were copied out before this, and they leave the list before
    // call_back_swords adds to it, so returned swords line up behind the unspent ones.
    flying.erase(flying.begin(), first_kept);
    if (spent.empty()) return spent;

    call_back_swords(*target, spent, fight_info);
    const ref<skill_system> method = target->method();
    if (method->contains_skill(skill_ids::returning_swords)) feed_on_swords(*target, rank_sum(spent), fight_info);
    if (method->contains_skill(skill_ids::spirit_swords)) {
        // One strike for each sword spent, returned ones included. Each picks its own foe.
        for (int left = count_of(spent); left > 0; --left) loose_sword_spirit(*target, fight_info);
    }
    return spent;
}

int rank_sum(const std::vector<material>& swords) {
    int sum = 0;
    for (const material& sword : swords) sum += static_cast<int>(sword.rank);
    return sum;
}

}  // namespace qingya::fight_tool
