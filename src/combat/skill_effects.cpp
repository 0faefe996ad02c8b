// What each effect model does when its skill is used.

#include <map>

#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/fly_sword.hpp"
#include "combat/skill_system.hpp"
#include "combat/skill_use.hpp"
#include "combat/summoner.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/item.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using namespace fight_tool;
using text::format;

bool is_for_a_side(const skill_model& model) {
    return model.tt == target_type::enemy_all || model.tt == target_type::our_all;
}

fighters side_or_target(const skill_use& use, const skill_model& model) {
    // Seen from the user: for an enemy fighter, `enemy_all` means the player's side.
    if (is_for_a_side(model)) return targets_of(use.actor, model.tt);
    // A null target gives an empty list, so the loops over it simply do nothing.
    return use.target ? fighters{use.target} : fighters{};
}

fighters receivers(const skill_use& use, const skill_model& model) {
    return model.tt == target_type::me ? fighters{use.actor.self()} : side_or_target(use, model);
}

std::string deal(skill_use& use, const skill_model& model, float amount) {
    // Resets only the amounts. Flags, ignored defence and critical chance already gathered in the
    // hit stay, and apply to this blow too.
    use.hit.set_base_pain(amount);
    // An effect without an element of its own takes that of the user.
    use.hit.e = model.elements == element::none ? use.actor.e : model.elements;
    if (model.tt == target_type::enemy_all) {
        strike_opponents(use.actor, use.hit, use.lines);
        // The hit is dealt to several opponents, so no single amount is given here.
        return "造成伤害";
    }
    if (model.tt != target_type::enemy || !use.target) return "";
    // Not a copy: the critical chance that one hit gathers carries over to the next of the same use.
    use.target->all_pain_process(use.hit, use.actor.self(), use.lines);
    // Read after the hit is resolved, so the text shows what the defences left of it and not the
    // amount passed in.
    return "造成" + use.hit.get_pain_string() + "伤害";
}

std::string damage(skill_use& use, const skill_model& model) {
    return deal(use, model, model.calculate_value(use.actor, use.factor));
}

std::string flying_swords(skill_use& use, const skill_model& model) {
    // The swords are paid before anything is dealt, and without them there is no blow.
    const std::vector<material> spent = cost_fly_sword(use.actor.self(), to_int(model.value(1)), use.lines);
    if (spent.empty()) return "";
    // The ranks of the spent swords multiply the amount, in place of the use's factor: a value of
    // 10 with a rank sum of 6 deals 60.
    const std::string result = deal(use, model, model.calculate_value(use.actor) * rank_sum(spent));
    return result + "(消耗飞剑：" + item::get_list_string(spent, true) + ")";
}

std::string raise_attack(skill_use& use, const skill_model& model) {
    const bool is_share = model.cw == calculate_ways::baifenbi;
    const std::string amount = is_share ? format("{0}%", model.value() * 100) : format("{0}*", model.value());
    for (const ref<fight_character>& each : receivers(use, model)) {
        // A reference, so the assignment below changes the fighter directly. Any type other than
        // `tishu` raises the magic attack.
        float& attack = model.vt == value_type::tishu ? each->strength_attack : each->magic_attack;
        // On an attack of 50, a share of 0.2 gives 60, while a flat value of 5 gives 55.
        attack = is_share ? attack * (1 + model.value()) : attack + model.value();
        use.say("提升" + use.actor.name_for(*each) + amount + skill_model::get_value_type_string(model.vt));
    }
    // Empty because every receiver has already had a line of its own.
    return "";
}

std::string regain_qi(skill_use& use, const skill_model& model) {
    const float amount = use.actor.max_hp * model.value();  // Measured in hit points, not in qi.
    use.actor.change_mp(amount);
    return format("回复自身{0}({1}%)真气", amount, model.value() * 100);
}

std::string lower_attack(skill_use& use, const skill_model& model) {
    if (!use.target) return "";
    // Repeated uses compound instead of adding up: at 0.2, an attack of 100 falls to 80 and then
    // to 64.
    use.target->strength_attack *= 1 - model.value();
    return format("降低目标{0}%体魄攻击", model.value() * 100);
}

std::string lower_defence(skill_use& use, const skill_model& model) {
    if (!use.target) return "";
    use.target->strength_defence *= 1 - model.value();
    return format("降低目标{0}%体魄防御", model.value() * 100);
}

std::string heal_by_attack(skill_use& use, const skill_model& model) {
    // The text reports what the recovery returns, which may differ from the share of the attack
    // that was passed in.
    const float healed = use.actor.recovery_hp_process(model.value() * model.attack_of(use.actor));
    return format("恢复{0}({1}%{2})的生命", process_pain_num(healed, element::wood), model.value() * 100,
                  skill_model::get_value_type_string(model.vt));
}

std::string raise_defence(skill_use& use, const skill_model& model) {
    // The share is taken from an attack but added to the defence as a flat amount: 0.5 of 80 adds
    // 40.
    const float amount = model.value() * model.attack_of(use.actor);
    use.actor.strength_defence += amount;
    return format("增加自身{0}({1}%{2})的体魄防御", amount, model.value() * 100,
                  skill_model::get_value_type_string(model.vt));
}

fighters status_receivers(const skill_use& use, const skill_model& model) {
    if (model.tt == target_type::our || model.tt == target_type::me) {
        // A helpful status goes to the picked fighter only if both are on the same side. When the
        // skill is aimed at an opponent, or at nobody, the user receives it.
        const bool is_ally = use.target && use.target->is_enemy == use.actor.is_enemy;
        return {is_ally ? use.target : use.actor.self()};
    }
    // What a skill adds to its hit goes with that hit to every opponent.
    if (model.tt == target_type::enemy && use.sk.aim() == target_type::enemy_all) return opponents_of(use.actor);
    // Any other kind of target receives nothing.
    return model.tt == target_type::enemy || is_for_a_side(model) ? side_or_target(use, model) : fighters{};
}

std::string add_status(skill_use& use, const skill_model& model) {
    // Rolled once for the whole effect, so with several receivers either all of them get the
    // status or none does.
    if (!rng::chance(model.value())) return "";
    // The first value was the chance; this one is the id, and the next three go to add_buff as
    // they are. The fourth is also the amount shown in the text.
    const int id = to_int(model.value(1));
    for (const ref<fight_character>& each : status_receivers(use, model)) {
        each->add_buff(use.lines, id, use.actor.self(), model.value(2), model.value(3), model.value(4));
    }
    const std::string name = fight_buff::get_buff_data_by_id(id).name;
    // These are announced by name alone, without an amount.
    if (id == fight_buff_id::burn || id == fight_buff_id::stun || id == fight_buff_id::undying) {
        return "附加" + name + "效果";
    }
    const bool is_points = id == fight_buff_id::poison || id == fight_buff_id::plague;
    return format(is_points ? "附加{0}点{1}效果" : "附加{0}层{1}效果", to_int(model.value(3)), name);
}

std::string open_realm(skill_use& use, const skill_model& model) {
    battle().change_place(static_cast<fight_place_type>(to_int(model.value())), use.actor.self(), !use.actor.is_enemy);
    // Built after the change of place, so `place` already names the new realm.
    return use.actor._name() + "施展" + use.sk._name() + "展开炁界-" + use.actor.place().name;
}

std::string shorten_gauge(skill_use& use, const skill_model& model) {
    // The accessor gives access to the stored limit itself, so the cut lasts and compounds: at
    // 0.1, 100 becomes 90 and then 81.
    use.actor.gauge_max() *= 1 - model.value();
    return "缩短自身" + text::fixed(model.value() * 100, 0) + "%蓄势上限";
}

void summon_companion(skill_use& use, const ref<summoner>& first) {
    // Not every summon comes from an item, so `by_item` has to be checked before its id is read.
    if (first->by_item && first->by_item->id == weapon_id::twin_fish_sword) {
        first->name = "双鱼·阴";
        summon_tool::summon_twin(first)->name = "双鱼·阳";
        use.say("触发" + first->by_item->_name() + "效果,额外召唤一个剑灵");
    }
    if (first->is_summon_of_kind(summon_kind::young_spider) &&
        use.actor.method_level(method_id::brood_spider) == skill_system::max_level) {
        // Calls the tool directly and not through the effect, so the extra spider does not bring
        // another one with it.
        summon_tool::summon(use.actor.self(), summon_kind::young_spider);
        use.say("触发" + use.actor.method()->_name() + "效果,额外召唤一个幼蛛");
    }
}

std::string summon(skill_use& use, const skill_model& model) {
    ref<summoner> called;
    // The count is a float: 2 gives two summons, 2.5 gives three, and 0 leaves `called` null and
    // the text empty.
    for (int count = 0; count < model.value(); ++count) {
        called = summon_tool::summon(use.actor.self(), to_int(model.value(1)));
        summon_companion(use, called);
    }
    // Companions are not counted here, having been announced already. The name is that of the last
    // one called.
    return called ? format("召唤{0}只{1}", model.value(), called->_name()) : "";
}

// `which` is 0 for any status, 1 for the helpful ones and anything else for the harmful ones.
std::string cleanse(fight_character& holder, int which, float count) {
    // Starts with the helpful statuses for 1 and with the harmful ones otherwise; 0 then adds the
    // helpful ones as well.
    std::vector<ref<fight_buff>> candidates = holder.get_buff(which == 1, true);
    if (which == 0) append(candidates, holder.get_buff(true, true));
    std::vector<std::string> names;
    // Ends early when the pool runs dry: asked for 3 with only 2 present, it removes 2.
    while (count_of(names) < count && !candidates.empty()) {
        // Taking a status out of the pool keeps it from being drawn twice.
        const ref<fight_buff> status = rng::take(candidates);
        // Timed statuses have a removal of their own, so the kind has to be checked for each.
        status->is_time ? holder.remove_time_buff(status->id) : holder.remove_buff(status->id);
        names.push_back(status->name);
    }
    return names.empty() ? "没有产生任何效果" : "移除状态：" + text::join(names, ",");
}

std::string remove_statuses(skill_use& use, const skill_model& model) {
    // The first value is how many to remove and the second which kind. Every receiver gets a
    // separate draw with the full count.
    for (const auto& each : receivers(use, model)) use.say(cleanse(*each, to_int(model.value(1)), model.value()));
    return "";
}

std::string shield(skill_use& use, const skill_model& model) {
    // Worked out once from the user, so each receiver gets the same amount, on top of any shield
    // it already has.
    const float amount = model.calculate_value(use.actor, use.factor);
    for (const ref<fight_character>& each : receivers(use, model)) {
        each->gangqi += amount;
        if (is_for_a_side(model)) use.say(format("使{0}获得{1}罡气", each->_name(), amount));
    }
    if (is_for_a_side(model)) return "使其获得罡气";
    return format(model.tt == target_type::me ? "使自身获得{0}罡气" : "使其获得{0}罡气", amount);
}

std::string heal(skill_use& use, const skill_model& model) {
    const float amount = model.calculate_value(use.actor, use.factor);
    std::string healed;
    for (const ref<fight_character>& each : receivers(use, model)) {
        // Kept for the closing text, which with a single receiver shows that fighter's own
        // recovered amount.
        healed = process_pain_num(each->recovery_hp_process(amount), element::wood);
        if (is_for_a_side(model)) use.say("使" + each->_name() + "回复" + healed + "生命");
    }
    if (is_for_a_side(model)) return "使其回复生命";
    return (model.tt == target_type::me ? "使自身回复" : "使其回复") + healed + "生命";
}

std::string drain_hp(skill_use& use, const skill_model& model) {
    // Relies on the order of the enum: kinds of target declared after `our_all` drain nobody.
    const fighters victims = model.tt <= target_type::our_all ? receivers(use, model) : fighters{};
    if (victims.empty()) return "";
    const bool is_of_maximum = model.vt == value_type::lingli;
    for (const ref<fight_character>& each : victims) {
        // Taken from the hit points directly, without the shared hit, so its modifiers play no
        // part. At 0.25, a fighter with 80 of 200 loses 50 by the maximum or 20 by the current
        // value.
        each->change_hp(-model.value() * (is_of_maximum ? each->max_hp : each->hp), use.actor.self());
    }
    return format("移除{0}{1}%{2}生命值的生命",
                  is_for_a_side(model) ? skill_model::get_target_string(model.tt) : victims.front()->_name(),
                  model.value() * 100, is_of_maximum ? "最大" : "当前");
}

// The other models modify the hit or act at the start of the battle.
const std::map<int, std::string (*)(skill_use&, const skill_model&)> effects = {
    {model_id::damage, damage},
    {model_id::raise_attack, raise_attack},
    {model_id::regain_qi, regain_qi},
    {model_id::lower_attack, lower_attack},
    {model_id::heal_by_attack, heal_by_attack},
    {model_id::raise_defence, raise_defence},
    {model_id::add_status, add_status},
    {model_id::ammunition, [](skill_use& use, const skill_model&) { return shoot_ammunition(use); }},
    {model_id::open_realm, open_realm},
    {model_id::shorten_gauge, shorten_gauge},
    {model_id::summon, summon},
    {model_id::flying_swords, flying_swords},
    {model_id::remove_statuses, remove_statuses},
    {model_id::shield, shield},
    {model_id::drain_hp, drain_hp},
    {model_id::lower_defence, lower_defence},
    {model_id::heal, heal},
};

}  // namespace

// The result is a phrase for the summary of the use; it is empty when nothing happened or the
// effect has already reported through `say`.
std::string apply_effect(skill_use& use, const skill_model& model) {
    const auto effect = value_or(effects, model.id);
    // An id missing from the table gives a null pointer and so an empty text, which lets a caller
    // pass models that act elsewhere.
    return effect ? effect(use, model) : "";
}

}  // namespace qingya
