/*
 * Brings summoned creatures into battle and settles what they owe their master. `summon` picks a
 * maker by kind, builds a character from the master's powers, places it on the master's side
 * through `join_battle` and then applies what is special to that kind. The round hooks let a sword
 * slave take over a harmful status and a young spider grow. On death a summon may return a
 * borrowed weapon or heal its master, and it leaves the master's `summon_list`. A sword spirit
 * holds the weapon and sword intent in the meantime, so its maker must read them before they are
 * moved.
 */
#include "combat/summoner.hpp"

#include <map>

#include "combat/battle_keys.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/fight_tool.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

using fight_tool::creat_a_enemy;
using fight_tool::process_pain_num;

ref<character> tree_sprite(const fight_character& master) {
    const float wood = master.base_character->wood;
    return creat_a_enemy("小树妖", {{element::wood, wood * 0.3f}, {element::water, wood * 0.1f}},
                         {skill_ids::root_lash}, race::sprite);
}

// Takes weapon and intent as arguments because a twin is built from another spirit, after the
// master has given both up. An intent of 200, a sword spirit value of 2 and a weapon of rank 3
// give 200 * 0.05 * 2 * 3 = 60; no weapon gives 0. The flame sword changes the element, but the
// attack still follows the master's element.
ref<character> spirit_of(const ref<item>& weapon, float intent, element master_element) {
    const bool is_flame = weapon && weapon->id == weapon_id::flame_sword;
    const float power =
        weapon ? intent * 0.05f * to_int(weapon->get_data(item_key::sword_spirit)) * static_cast<int>(weapon->rank) : 0;
    const int attack = master_element == element::strength ? skill_ids::basic_body_attack : skill_ids::basic_qi_attack;
    return creat_a_enemy((weapon ? weapon->name : "") + "剑灵", is_flame ? element::fire : master_element, power,
                         {attack}, race::sprite);
}

ref<character> sword_spirit(const fight_character& master) {
    return spirit_of(master.base_character->weapon, master.sword_intent(), master.e);
}

ref<character> young_boar(const fight_character&) {
    return creat_a_enemy("小野猪", {{element::ground, 100.f}, {element::strength, 100.f}},
                         {skill_ids::basic_qi_attack, skill_ids::basic_body_attack}, race::sprite);
}

// Inherits a tenth of the master's six powers and leaves out those at zero: 300 wood becomes 30.
ref<character> young_spider(const fight_character& master) {
    ordered_map<element, float> powers;
    for (const element e : element_tool::six_powers) {
        const float power = master.base_character->get_element_value(e);
        if (power != 0) powers[e] = power * 0.1f;
    }
    return creat_a_enemy("幼蛛", powers, {skill_ids::basic_qi_attack, skill_ids::bite}, race::summon_spider_sprite);
}

// 100 sword intent and 300 power give 20 + 150 = 170.
ref<character> sword_slave(const fight_character& master) {
    return creat_a_enemy("九幽剑奴", element::water, master.sword_intent() * 0.2f + master.get_power() * 0.5f,
                         {skill_ids::basic_qi_attack}, race::man);
}

ref<character> flower(const fight_character&) {
    return creat_a_enemy("绮花", element::wood, 1, {skill_ids::basic_qi_attack}, race::sprite);
}

// Lookup goes through `at`, so a kind missing from this table throws. A new kind needs an entry
// here, and its maker must have this signature even if it ignores the master.
const std::map<int, ref<character> (*)(const fight_character&)> makers = {
    {summon_kind::tree_sprite, tree_sprite}, {summon_kind::sword_spirit, sword_spirit},
    {summon_kind::young_boar, young_boar},   {summon_kind::young_spider, young_spider},
    {summon_kind::sword_slave, sword_slave}, {summon_kind::flower, flower},
};

// Shared by first summons and twins. The wood bonus and the kind go onto the character before it
// is placed on the field, while the health bonus needs the finished combatant.
ref<summoner> join_battle(const ref<fight_character>& master, const ref<character>& made, int kind) {
    const character& owner = *master->base_character;
    if (owner.has_combo(combo_id::wood_summons)) made->change_power(owner.wood * 0.2f, element::wood);
    made->id = kind;

    const ref<fight_block> tile = battle().add_new_fb(made, !master->is_enemy, true);
    // The cast is not checked at run time, so the block must really hold a `summoner`.
    const ref<summoner> called(std::static_pointer_cast<summoner>(tile->fc.shared()));
    called->master = master;
    if (owner.has_talent(talent_id::summoner)) called->set_max_hp(called->max_hp * 1.2f);
    master->summon_list.push_back(called);
    return called;
}

void hatch(summoner& spider, const fight_character& mother) {
    if (mother.contains_skill(skill_ids::brood_guard)) spider.set_data(fighter_key::taunt, 1);
    // Zero starts the count: `round_end` tests whether the key exists, not its value.
    if (mother.contains_skill(skill_ids::brood_growth)) spider.set_data(fighter_key::growth, 0);
}

// Moves the weapon and the intent from master to spirit. The intent has to be copied before the
// master's is set to zero. The skill leaves the list too, which may happen while it is still
// running; `skill::run` keeps its own reference for that case.
void take_sword(summoner& spirit, fight_character& master) {
    spirit.by_item = std::exchange(master.base_character->weapon, nullptr);
    spirit.set_data(fighter_key::sword_intent, master.sword_intent());
    master.set_data(fighter_key::sword_intent, 0);
    skill::remove_skill(master.skill_list, skill_ids::sword_spirit);
}

// The weapon and the spirit's current intent go back even to a dead master. The backlash is
// skipped for a dead master or when `side_members(false)` is empty; otherwise a master with 1000
// maximum health is charged 200.
void return_sword(const summoner& spirit, fight_character& master) {
    master.base_character->weapon = spirit.by_item;
    master.set_data(fighter_key::sword_intent, spirit.sword_intent());
    if (master.is_dead() || fight_tool::side_members(false).empty()) return;
    master.change_hp(-master.max_hp * 0.2f, spirit.self());
    battle().update_fight_info(master._name() + "因为剑灵反噬受到20%最大生命值的伤害");
}

void nourish_master(const summoner& fallen, fight_character& master) {
    if (master.is_dead()) return;
    // Logs what `recovery_hp_process` returns, not the amount asked for.
    const auto heal = [&](float amount, int decimals) {
        return process_pain_num(master.recovery_hp_process(amount), element::wood, decimals);
    };
    const auto tell = [&](const std::string& line) { battle().update_fight_info(master._name() + line); };
    const int brood_level = master.method_level(method_id::brood_spider);
    if (fallen.is_summon_of_kind(summon_kind::young_spider) && brood_level > 0) {
        // The share is 5% of the spider's maximum health at method level 1, 10% at level 3 and
        // 17.5% at level 6.
        tell("因为" + master.method()->_name() + "回复" + heal(fallen.max_hp * (0.025f * brood_level + 0.025f), 2) +
             "生命");
    }
    if (fallen.is_summon_of_kind(summon_kind::sword_slave))
        tell("因为九幽剑奴回复" + heal(master.max_hp * 0.2f, 1) + "血量");
    if (fallen.is_summon_of_kind(summon_kind::flower)) tell("因为绮花凋落回复" + heal(500, 1) + "生命");
}

// Moves one harmful status, picked at random, from master to slave. It is ended and removed on the
// master first, then added anew to the slave with the same attacker, duration and values. The
// lines from adding it are dropped in favour of the single message below.
void take_over_status(summoner& slave, fight_character& master) {
    const auto harmful = filter(master.buff_list, [](const ref<fight_buff>& status) { return !status->is_gain; });
    if (harmful.empty()) return;
    const ref<fight_buff> status = rng::pick(harmful);
    status->remove_run();
    remove_first(master.buff_list, status);
    fight_lines unheard;
    slave.add_buff(unheard, status->id, status->attacker, status->during, status->value0, status->value1);
    battle().update_fight_info(slave._name() + "将召唤者的" + status->name + "状态转移到自身");
}

// Counts 1, 2, 3 over successive round ends and grows on the third. Removing the key stops
// `round_end` from calling this again, so the increase by half happens once.
void grow(summoner& spider) {
    constexpr float turns_to_grow = 3;
    spider.set_data(fighter_key::growth, spider.get_data(fighter_key::growth) + 1);
    if (spider.get_data(fighter_key::growth) < turns_to_grow) return;
    spider.remove_data(fighter_key::growth);
    battle().update_fight_info("幼蛛成长为蜘蛛了");
    spider.name = text::replace_all(spider.name, "幼蛛", "蜘蛛");
    spider.change_all_value(1.5f);
}

}  // namespace

bool summoner::process_skill_start_round() {
    // Done before the base step, so the status moves even if that step then reports that the slave
    // cannot act.
    if (is_summon_of_kind(summon_kind::sword_slave)) take_over_status(*this, *master);
    return fight_character::process_skill_start_round();
}

void summoner::round_end(fight_lines& fight_info) {
    fight_character::round_end(fight_info);
    if (contains_data(fighter_key::growth)) grow(*this);
}

// Relies on the master still existing, alive or dead. A twin is of the sword spirit kind as well,
// so its death also returns the weapon.
void summoner::after_death() {
    if (is_summon_of_kind(summon_kind::sword_spirit)) return_sword(*this, *master);
    nourish_master(*this, *master);
    remove_first(master->summon_list, self());
    if (const ref<skill> harvest = master->find_skill(skill_ids::summon_harvest)) {
        harvest->set_data(skill_key::fallen_summons, 1);  // One point a battle, however many fall.
    }
}

ref<summoner> summon_tool::summon(ref<fight_character> master, int kind) {
    const ref<summoner> called = join_battle(master, makers.at(kind)(*master), kind);
    // Set after `join_battle`, so the summoner talent's health bonus does not apply to the flower.
    if (kind == summon_kind::flower) called->max_hp = called->hp = 1;
    if (kind == summon_kind::young_spider) hatch(*called, *master);
    if (kind == summon_kind::sword_spirit) take_sword(*called, *master);
    return called;
}

// Reads weapon and intent from the first spirit because the master no longer holds them. For the
// same reason `take_sword` is not used: both spirits point to the same item, and the master is
// left untouched.
ref<summoner> summon_tool::summon_twin(ref<summoner> spirit) {
    const ref<fight_character> master = spirit->master;
    const ref<summoner> twin =
        join_battle(master, spirit_of(spirit->by_item, spirit->sword_intent(), master->e), summon_kind::sword_spirit);
    twin->by_item = spirit->by_item;
    twin->set_data(fighter_key::sword_intent, spirit->sword_intent());
    return twin;
}

}  // namespace qingya
