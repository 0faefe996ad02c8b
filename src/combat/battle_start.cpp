// What a combatant sets off when the battle begins.

#include <array>

#include "combat/battle_keys.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/fly_sword.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "combat/summoner.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"

namespace qingya {
namespace {

// Compares the id of the combatant's one cultivation method, so at most one branch runs, and a
// method with another id sets off nothing. The method is dereferenced untested, so `fc.method()`
// must not be null here.
void start_method(fight_character& fc) {
    const ref<skill_system> method = fc.method();
    if (method->id == method_id::yaoming && method->level >= 5) {
        // These stacks are not held to the limit of the realm.
        if (const ref<fight_buff> drunk = fc.find_buff(fight_buff_id::drunk)) {
            drunk->value0 += 10;
        } else {
            // `add_buff_16` needs somewhere to write its lines. They are dropped, because the
            // message below already tells of the ten stacks in both cases.
            fight_lines unheard;
            fc.add_buff_16(fc.self(), 10, unheard);
        }
        battle().update_fight_info(fc._name() + "触发" + method->_name() + "效果：获得十层醉意");
    } else if (method->id == method_id::karma_sword) {
        // At level 3 with a `yeli` of 10 this is (2 * 3 + 3) * 10 = 90, added to the sword intent
        // already there.
        const float gained = (2.f * method->level + 3) * fc.base_character->yeli;
        fc.set_data(fighter_key::sword_intent, fc.sword_intent() + gained);
        battle().update_fight_info(text::format("{0}触发{1}效果：剑意+{2}", fc._name(), method->_name(), gained));
    } else if (method->id == method_id::flying_sword) {
        fight_tool::add_fly_sword(fc.self(), fc.base_character->get_yujian_num());
    }
}

void lean_into_wind(fight_character& fc) {
    // The strength is that of the base character, so changes to the combatant's own statistics do
    // not count. At exactly 2000 the gauge keeps its length; below that, a gauge of 100 becomes
    // 120.
    if (fc.place().type == fight_place_type::kuangfengshangu && fc.base_character->strength < 2000)
        fc.gauge_max() *= 1.2f;
}

// The two pieces are tested separately, so a wearer of both sets off both. Either slot may be
// empty, hence the null tests before the ids.
void start_equipment(fight_character& fc) {
    const character& owner = *fc.base_character;
    if (owner.fabao && owner.fabao->id == fabao_id::silk_cocoon) {
        battle().change_place(fight_place_type::zhizhudong, fc.self(), !fc.is_enemy);
        battle().update_fight_info(fc._name() + "触发" + owner.fabao->_name() + "效果：将战斗基础场地变为蜘蛛洞");
    }
    if (owner.zhuangbei && owner.zhuangbei->id == zhuangbei_id::phoenix_robe) {
        fight_lines unheard;
        fc.add_buff_18(fc.self(), 10, unheard);
        battle().update_fight_info(fc._name() + "触发" + owner.zhuangbei->_name() + "效果：获得十层爆炎效果");
    }
}

// Asks one character after another and stops at the first for whom `check_guichen_remove` returns
// true, so a single call takes the sword from one holder at most. The player is asked first,
// unless the player is the claimant.
void take_guichen_from_its_holder(const character& claimant) {
    std::vector<ref<character>> holders;
    if (!claimant.is_player()) holders.push_back(game().player);
    append(holders, game().partners);
    append(holders, game().npcs);
    append(holders, game().player_home->home_npc);
    for (const ref<character>& holder : holders) {
        if (character_tool::check_guichen_remove(holder)) return;
    }
}

// The sword of the sect comes to its master from wherever it is.
void call_guichen(character& owner) {
    // The cheapest source comes first: a sword in hand ends the call, then the own bag is
    // searched, and a new item is made after other holders have been asked to give theirs up.
    if (!owner.contains_buff(buff_id::sword_master) || owner.wields(weapon_id::guichen_sword)) return;
    // The result goes straight into the weapon slot, so a failed search leaves the slot empty
    // until the new sword is put there below.
    owner.weapon = owner.this_bag->get_item(item_type::weapon, weapon_id::guichen_sword);
    if (owner.weapon) return;
    take_guichen_from_its_holder(owner);
    // Wielded first, so that a full bag drops something else.
    owner.weapon = item::get_item_by_id(item_type::weapon, weapon_id::guichen_sword);
    owner.weapon->num = 1;
    owner.this_bag->add_item_no_process(owner.weapon);
}

void call_sword_slaves(fight_character& fc) {
    if (!fc.contains_skill(skill_ids::sword_slaves)) return;
    // The count is written out in the message below, so the two have to change together.
    for (int count = 0; count < 4; ++count) summon_tool::summon(fc.self(), summon_kind::sword_slave);
    battle().update_fight_info(fc._name() + "召唤四个九幽剑奴");
}

// Applies one effect of a passive skill to one statistic of each target. `value()` holds the
// amount and `value(1)` the index of the statistic.
void raise_statistic(fight_character& fc, const skill& passive, const skill_model& model) {
    // The position in this array is the index that skill data uses, from 0 for magic attack to 6
    // for speed. `get_fight_value_type_name` receives the same index, so a new order here would
    // make the message name the wrong statistic.
    static constexpr std::array statistics = {&fight_character::magic_attack,
                                              &fight_character::magic_defence,
                                              &fight_character::strength_attack,
                                              &fight_character::strength_defence,
                                              &fight_character::max_hp,
                                              &fight_character::max_mp,
                                              &fight_character::speed};
    const int index = to_int(model.value(1));
    const bool has_targets =
        model.tt == target_type::me || model.tt == target_type::enemy_all || model.tt == target_type::our_all;
    // Unsupported targets and indexes outside the array are passed over without a message; the
    // range test also protects the array access below.
    if (!has_targets || index < 0 || index >= count_of(statistics)) return;

    const bool is_share = model.cw == calculate_ways::baifenbi;
    for (const ref<fight_character>& target : fight_tool::targets_of(fc, model.tt)) {
        float& value = (*target).*statistics[index];
        // An amount of 0.2 turns 150 into 180 as a share, but into 150.2 as a plain number.
        value = is_share ? value * (1 + model.value()) : value + model.value();
        // A negative amount can push the maximum below zero when `max_mp` is the statistic being
        // changed.
        target->max_mp = std::max(target->max_mp, 0.f);
    }
    battle().update_fight_info(text::format(
        "{0}触发{1}使{2}提升{3}的{4}", fc._name(), passive._name(), skill_model::get_target_string(model.tt),
        is_share ? text::format("{0}%", model.value() * 100) : text::number(model.value()),
        skill_model::get_fight_value_type_name(index)));
}

void start_passive(fight_character& fc, const skill& passive) {
    for (const std::string& effect : passive.models) {
        const skill_model model(effect);
        if (model.id == model_id::passive_raise) raise_statistic(fc, passive, model);
    }
    if (passive.id != skill_ids::burning_mark) return;
    fight_lines unheard;
    fc.add_buff(unheard, fight_buff_id::burning_mark, fc.self(), whole_battle);  // A flaw: it burns its own holder.
}

// The sober cannot find the mirage; the very drunk see through it.
void start_mirage(fight_character& fc) {
    // An empty list has no `front()`. Where there are several players, the drunkenness of the
    // first decides.
    if (battle().players.empty()) return;
    const float drink = battle().players.front()->fc->buff_value(fight_buff_id::drunk);
    // Under 5 stacks the mirage gains a miss value of 0.5, from 10 on it loses both defences, and
    // with 7, for example, nothing changes.
    if (drink < 5) fc.miss_values.push_back(0.5f);
    if (drink >= 10) fc.strength_defence = fc.magic_defence = 0;
}

}  // namespace

// The order matters: `lean_into_wind` looks at the battle place before `start_equipment` can
// replace it, so a cocoon brought by this same combatant does not cost it the longer gauge. Skills
// come last, after sword and summons are in place.
void fight_character::fight_start() {
    start_method(*this);
    lean_into_wind(*this);
    start_equipment(*this);
    call_guichen(*base_character);
    call_sword_slaves(*this);
    for (const ref<skill>& sk : skill_list) {
        if (!sk->can_use) start_passive(*this, *sk);
        if (sk->can_use && sk->id == skill_ids::mirage) start_mirage(*this);
    }
}

}  // namespace qingya
