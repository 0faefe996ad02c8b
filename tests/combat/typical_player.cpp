/*
 * Stands in for a person at the controls: it builds a player of a given career and power, prepares
 * the world around him and fights battles to their end. become comes first, since it starts the
 * new game the other calls work in. play then runs frames until the menu asks for a choice, lets
 * act make it and closes the round. Skills are chosen by the damage they promise against one
 * target, so the same state leads to the same choice. play resets the battle when it is done, so
 * several can follow one another.
 */
#include "combat/typical_player.hpp"

#include "core/character_tool.hpp"
#include "core/element_tool.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/skill.hpp"
#include "core/outfitting.hpp"
#include "core/power_rank.hpp"
#include "world/area_scan_map.hpp"
#include "world/area_scan_map_tool.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

using namespace skill_ids;

struct training {
    // Takes whatever power is left once the six powers have had their small shares.
    element main;
    int method;
    std::vector<std::pair<int, int>> skills;  // each with the realm that brings it, the better ones first
    race kind = race::man;
    // With none the character joins no sect and gets neither its rank nor its gear.
    pr_type track = pr_type::none;
};

training qi_training(element e, int technique, int mastery) {
    return {e, method_id::basic_qi, {{mastery, 3}, {basic_qi_attack, 1}, {technique, 1}}};
}

// train looks careers up with at, which throws for one without an entry, so a new career needs its
// plan here.
const std::map<career, training> trainings = {
    {career::gold, qi_training(element::gold, gold_technique, gold_mastery)},
    {career::wood, qi_training(element::wood, wood_technique, wood_mastery)},
    {career::water, qi_training(element::water, water_technique, water_mastery)},
    {career::fire, qi_training(element::fire, fire_technique, fire_mastery)},
    {career::ground, qi_training(element::ground, ground_technique, ground_mastery)},
    {career::body,
     {element::strength, method_id::basic_body, {{mountain_charge, 4}, {fresh_charge, 2}, {basic_body_attack, 1}}}},
    {career::sword,
     {element::strength,
      method_id::keen_sword,
      {{falling_star_sword, 4}, {peak_cleaver, 3}, {wind_cutter, 1}},
      race::man,
      pr_type::jianyi}},
    {career::talisman,
     {element::water, method_id::basic_qi, {{basic_qi_attack, 1}, {talisman_sword, 2}}, race::man, pr_type::yaocang}},
    {career::spider,
     {element::poison,
      method_id::poison_spider,
      {{venom_spray, 2}, {spider_silk, 1}, {venom_mist, 4}, {venom_fang, 1}, {eight_spears, 5}, {spider_step, 2}},
      race::poison_spider_sprite}},
    {career::rhino,
     {element::strength,
      method_id::white_rhino,
      {{horn_charge, 1}, {mountain_charge, 5}, {crushing_horn, 3}, {fresh_charge, 2}, {trample, 3}, {thick_hide, 1}},
      race::white_rhino_sprite}},
};

// Goes through the plan in its order and puts each skill into the first open slot that accepts it,
// a negative skill_id marking an empty one. Earlier skills therefore get the pick of the slots,
// and one that finds none is left out. In realm 1 the talisman career gets basic_qi_attack, while
// talisman_sword waits for realm 2.
void fill_slots(skill_system& method, const training& plan, int realm) {
    for (const auto& [id, from_realm] : plan.skills) {
        const auto slot = std::ranges::find_if(method.skill_slots, [&](const skill_slot& each) {
            return !each.is_lock && each.skill_id < 0 && each.can_add_skill(skill::get_skill_by_id(id));
        });
        if (from_realm <= realm && slot != method.skill_slots.end()) slot->skill_id = id;
    }
}

void join_sect(const ref<character>& c, pr_type track, int realm) {
    c->power_ranks.push_back(make_ref<power_rank>(track));
    c->power_ranks.back()->rank = realm;
    // The new rank was made without its owner, so the binding has to follow the push.
    c->bind_master();
    // The talisman sect ends here, with neither a value for its rank nor a weapon.
    if (track == pr_type::yaocang) {
        return outfitting::give_bound_talisman(c, realm < 2 ? fulu_id::basic_water : fulu_id::river, realm, 1);
    }
    // Sword intent comes a few points a month, so it falls ever further behind.
    c->power_ranks.back()->value = std::min(0.5f * c->get_power(), 300.f * realm);
    outfitting::equip_new(c, item_type::weapon, realm < 3 ? weapon_id::iron_sword : weapon_id::flame_sword);
}

void train(const ref<character>& c, career path, float power) {
    constexpr float stray_share = 0.03f;
    const training& plan = trainings.at(path);
    // Climbs to the lowest realm whose limit is not below the power; a power exactly at the limit
    // still belongs to that realm.
    int realm = 1;
    while (power > power_rank_tool::get_base_rank_limit(realm)) ++realm;

    c->this_race = plan.kind;
    c->this_bag->space = 50;
    c->get_power_rank(pr_type::none)->rank = realm;
    // For a power of 1000 each of the six gets 30. The next line measures what is still missing
    // from 1000 and gives it to the main element, so the total comes out right whatever these
    // shares add up to.
    for (const element e : element_tool::six_powers) c->set_element_value(e, stray_share * power);
    c->change_power(power - c->get_power(), plan.main);
    character_tool::set_base_skill_system(c, plan.method, realm, std::vector<int>{});
    fill_slots(*c->find_now_skill_system(), plan, realm);
    if (plan.track != pr_type::none) join_sect(c, plan.track, realm);
    c->get_fc();
    // Filling up comes last, when power, method, skills and gear are settled, so that it goes by
    // the final maxima.
    c->recovery_all_hp_mp();
}

// Summons first, since they may shield their master.
ref<fight_character> weakest_enemy() {
    // False sorts before true, so the negated flag puts summons in front and hit points decide
    // among equals: a summon with 500 is picked before an enemy with 10. The minimum of an empty
    // range is undefined, so at least one enemy has to stand.
    return std::ranges::min(fight_tool::side_members(false), {},
                            [](const ref<fight_character>& each) { return std::pair(!each->is_summon, each->hp); });
}

// Adds up the damage effects of a skill, each less the defence that suits its element. An effect
// on all enemies counts once for each of them, taking the given target's defence for the rest: 30
// against a defence of 12 with three enemies is worth 54.
float expected_damage(const fight_character& actor, const skill& sk, const fight_character& target) {
    float damage = 0;
    for (const std::string& effect : sk.models) {
        const skill_model model(effect);
        // Other effects add nothing, so a skill that deals no damage is worth 0 and act passes it
        // over.
        if (model.id != model_id::damage) continue;
        const float defence = sk.e == element::strength ? target.strength_defence : target.magic_defence;
        const int struck = model.tt == target_type::enemy_all ? count_of(battle().enemys) : 1;
        // The floor keeps an attack that cannot get through above 0, so it stays a candidate when
        // there is nothing better.
        damage += std::max(model.calculate_value(actor) - defence, 0.1f) * struck;
    }
    return damage;
}

// Does one thing per turn: puts a talisman to use if none is in use, else strikes with the most
// promising attack, else falls back on tiaoxi.
void act(fight_character& actor) {
    const std::vector<ref<item>> talismans = actor.get_can_use_fulu();
    if (!actor.now_fulu && !talismans.empty()) return actor.use_fulu(talismans.front());
    const ref<fight_character> target = weakest_enemy();
    const auto worth = [&](const ref<skill>& sk) { return expected_damage(actor, *sk, *target); };
    const auto attacks = filter(actor.skill_list, [&](const ref<skill>& sk) {
        // Skills of the talisman class are let through without a look at the mana.
        const bool can_pay = sk->has_class(skill_class::fulu) || sk->get_mp(actor.self()) <= actor.mp;
        return sk->is_ready() && can_pay && worth(sk) > 0;
    });
    // Besides giving the turn a use, this keeps an empty list from max below, which needs at least
    // one element.
    if (attacks.empty()) return actor.tiaoxi();
    const ref<skill> best = std::ranges::max(attacks, {}, worth);
    // A skill aimed at the whole side is run with a placeholder named for it instead of a single
    // combatant.
    best->run(best->aim() == target_type::enemy_all ? fight_character::placeholder("敌方全体") : target);
}

}  // namespace

void typical_player::become(career path, float power) {
    begin_life();
    train(player, path, power);
}

void typical_player::enter_area(int place, int depth) {
    map_tool::unlock_map(place);
    game().set_place(place, false);
    game().now_area_scan_map = area_scan_map::get_list_by_id(place);
    // The scan starts on the current map, so the place and its scan map are set before it.
    area_scan_map_tool::start_area_scan(depth);
}

void typical_player::raise_sword_demon(bool has_taken_villa) {
    constexpr int months_until_the_war = 20 * 12;
    // Relies on the ids from the senior brother to the demon being consecutive. Each one lives
    // through 240 monthly steps, so he has the growth of twenty years behind him.
    for (int id = npc_id::sword_senior_brother; id <= npc_id::sword_demon; ++id) {
        character_tool::creat_npc(id);
        const ref<character> swordsman = character_tool::find_character_by_id(id);
        for (int month = 0; month < months_until_the_war; ++month) swordsman->ac_run();
    }
    if (!has_taken_villa) return;
    const ref<character> demon = character_tool::find_character_by_id(npc_id::sword_demon);
    outfitting::equip_new(demon, item_type::weapon, weapon_id::cursed_sword);
    demon->change_power(50000, element::none);
}

// Gives up after 60 of the player's own turns or 30000 frames, whichever comes first; the second
// limit ends a battle in which the player hardly gets a turn. The result then stays empty.
bout typical_player::play(int fight_id) {
    constexpr int patience = 60, most_frames = 30000;
    fight_tool::creat_enemy(fight_id);
    battle().start_fight(fight_id);
    // Held here because a lost battle empties the list of players, while turns and health are
    // still read from him afterwards.
    const ref<fight_character> me = battle().players.front()->fc;
    for (int frame = 0; frame < most_frames && battle().is_open() && me->run_timer < patience; ++frame) {
        frames().run_frame();
        // Without a menu the frame merely moved the clock or someone else's turn.
        if (!menu().is_shown()) continue;
        // The choice bypasses the menu, so it is hidden by hand, and the round is closed by hand
        // once the action is done.
        battle().run_plane.hide();
        act(*battle().now_run_fc);
        battle().end_round();
    }
    // A killing blow can push the points below zero, so the share is cut off at 0.
    bout played{std::nullopt, me->run_timer, std::max(me->hp, 0.f) / me->max_hp};
    if (!battle().is_open()) played.result = battle().players.empty() ? battle_result::lost : battle_result::won;
    // Comes after the result is read, since that depends on the battle's state and its list of
    // players.
    battle().reset();
    return played;
}

}  // namespace qingya
