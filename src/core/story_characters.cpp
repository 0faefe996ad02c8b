/*
 * Turns an npc id into a finished character in the world. creat_npc loads a copy of the table
 * record, or builds the sprite companion, and then runs the function that set_ups holds for that
 * id, which adds what the record does not carry: age relative to the player, affinity, team,
 * method, talents and gear. Only afterwards are slotted skills learnt, battle figures worked out
 * and hit points filled, since these steps build on the set-up. The character joins the npcs last.
 */
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/life_skill.hpp"
#include "core/outfitting.hpp"
#include "core/power_rank.hpp"
#include "core/textasset_datas.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"

namespace qingya::character_tool {
namespace {

using outfitting::equip_new;
using outfitting::give_bound_talisman;

// The age is fixed when the character is created: with a player of 16, a difference of 5 gives 21.
// Created later in the player's life, the same character starts out older.
void older_than_player(const ref<character>& c, int years) { c->age = game().player->age + years; }

// This sets how the character feels about the player, not the reverse.
void fond_of_player(const ref<character>& c, int affinity) { c->change_heart_value(game().player, affinity); }

// Skills go into the slots in list order, so the first one lands in slot 0. The list must not be
// longer than the method's slots.
void train(const ref<character>& c, int method, int level, std::vector<int> skills) {
    set_base_skill_system(c, method, level, skills);
}

// The talents and the combo belong together here; sword_demon takes two of these talents by
// itself, without the origin or the combo.
void make_born_swordsman(const ref<character>& c) {
    for (const int id : {talent_id::swordsman_origin, talent_id::sword_bones, talent_id::sword_heart})
        c->add_talent(id);
    c->add_combo(combo_id::born_swordsman);
}

void escort_mistress(const ref<character>& c) {
    train(c, method_id::basic_body, 1, {skill_ids::basic_body_attack});
    c->add_jiaohu("请教镖务", event_id::mulian_advice, 20, true);
    c->change_organization(organization_type::weisheng, 300, 300, 2);
}

void master_smith(const ref<character>& c) { c->add_jiaohu("拜访神匠", event_id::smith_visit, 10, true); }

void wandering_master(const ref<character>& c) {
    using namespace skill_ids;
    train(c, method_id::blood, 6,
          {blood_claw, blood_tide, blood_nourishment, bloodthirst, scent_of_blood, blood_soul_shield});
}

void sword_senior_brother(const ref<character>& c) {
    fond_of_player(c, 10);
    older_than_player(c, 5);
    c->change_team(team_type::jianyi, 210, 400, 2);
    train(c, method_id::flying_sword, 4,
          {skill_ids::spirit_swords, skill_ids::flying_sword_mastery, skill_ids::sword_rain});
    make_born_swordsman(c);
}

void sword_senior_sister(const ref<character>& c) {
    fond_of_player(c, 5);
    older_than_player(c, 2);
    c->change_team(team_type::jianyi, 180, 400, 1);
    train(c, method_id::still_sword, 4, {skill_ids::sword_guard, skill_ids::water_intent});
    c->add_talent(talent_id::swordsman_origin);
}

void sword_master(const ref<character>& c) {
    using namespace skill_ids;
    older_than_player(c, 32);
    c->change_team(team_type::jianyi, 10000, 100000, 5);
    train(c, method_id::guichen, 6, {true_intent, guichen_strikes, gathering_pace, echoing_intent});
    equip_new(c, item_type::weapon, weapon_id::guichen_sword);
    make_born_swordsman(c);
}

void sword_elder(const ref<character>& c) {
    older_than_player(c, 26);
    fond_of_player(c, 20);
    c->add_buff(buff_id::shortened_life);
    c->add_talent(talent_id::gold_root);
    c->change_team(team_type::jianyi, 450, 600, 3);
    train(c, method_id::gold_sword, 5, {skill_ids::molten_edge, skill_ids::gold_mastery});
    equip_new(c, item_type::weapon, weapon_id::molten_gold_sword);
}

void sword_demon(const ref<character>& c) {
    using namespace skill_ids;
    older_than_player(c, rng::between(39, 46));
    train(c, method_id::karma_sword, 6, {demon_slash, slaughter_intent, cursed_edge, sword_slaves});
    equip_new(c, item_type::weapon, weapon_id::demon_sword);
    equip_new(c, item_type::chest, chest_id::sword_case);
    equip_new(c, item_type::zhuangbei, zhuangbei_id::black_gold_armour);
    // The number of swords is drawn once, before the first pass, so the loop adds between 5 and
    // 10. They go into the bag, apart from the demon sword that is already equipped.
    for (int left = rng::between(5, 10); left > 0; --left)
        c->this_bag->add_item(item_type::weapon, weapon_id::heart_sword);
    c->add_talent(talent_id::sword_bones);
    c->add_talent(talent_id::sword_heart);
}

void shanhai_friend(const ref<character>& c) {
    older_than_player(c, rng::between(1, 3));
    c->change_team(team_type::shanhai);
    fond_of_player(c, 50);
}

void winery_master(const ref<character>& c) {
    fond_of_player(c, 50);
    older_than_player(c, rng::between(25, 41));
    c->add_jiaohu("学习功法", event_id::winery_lessons, 0, false);
}

void talisman_master(const ref<character>& c) {
    older_than_player(c, rng::between(28, 31));
    c->change_team(team_type::yaocang, 10000, 100000, 4);
    c->add_talent(talent_id::talisman_affinity);
    c->add_talent(talent_id::ghost_proof);
    // With a chest equipped here, the fallback in creat_npc finds one and adds no second.
    equip_new(c, item_type::chest, chest_id::cloth_bundle);
    for (const int season : {fulu_id::spring, fulu_id::summer, fulu_id::autumn, fulu_id::winter}) {
        give_bound_talisman(c, season, static_cast<int>(item_rank::red), 1);
    }
}

// What the two disciples share; they differ in talisman, skill, age and the elder's talent. The
// pink rank serves as both numbers of the bound talisman, while talisman_master passes red and 1.
void make_talisman_senior(const ref<character>& c, int talisman, int skill) {
    constexpr int rank = static_cast<int>(item_rank::pink);
    c->change_team(team_type::yaocang, 150, 150, 2);
    give_bound_talisman(c, talisman, rank, rank);
    train(c, method_id::basic_qi, 4, {skill});
    equip_new(c, item_type::weapon, weapon_id::talisman_sword);
}

void talisman_elder_disciple(const ref<character>& c) {
    older_than_player(c, rng::between(4, 6));
    c->add_talent(talent_id::talisman_affinity);
    make_talisman_senior(c, fulu_id::mountain, skill_ids::greater_earth_shield);
}

void talisman_younger_disciple(const ref<character>& c) {
    older_than_player(c, rng::between(1, 3));
    make_talisman_senior(c, fulu_id::river, skill_ids::supreme_trickle);
}

void talisman_foundling(const ref<character>& c) {
    fond_of_player(c, 5);
    c->change_team(team_type::yaocang);
}

void teahouse_owner(const ref<character>& c) {
    train(c, method_id::basic_qi, 2, {skill_ids::basic_qi_attack});
    c->add_jiaohu("闲聊", event_id::qinglan_chat, 10, false);
    c->add_jiaohu("拜访", event_id::qinglan_visit, 20, true);
    c->special_gift.push_back(
        material(zhuangbei_id::jade_pendant, item_type::zhuangbei, event_id::qinglan_pendant, item_rank::blue));
}

// An id without a row yields a null function, which creat_npc skips, so a character fully
// described by its record needs no entry. A new set-up function has no effect until it is listed
// here.
const ordered_map<int, void (*)(const ref<character>&)> set_ups = {
    {npc_id::escort_mistress, escort_mistress},
    {npc_id::master_smith, master_smith},
    {npc_id::wandering_master, wandering_master},
    {npc_id::sword_senior_brother, sword_senior_brother},
    {npc_id::sword_senior_sister, sword_senior_sister},
    {npc_id::sword_master, sword_master},
    {npc_id::sword_elder, sword_elder},
    {npc_id::sword_demon, sword_demon},
    {npc_id::shanhai_friend, shanhai_friend},
    {npc_id::winery_master, winery_master},
    {npc_id::talisman_master, talisman_master},
    {npc_id::talisman_elder_disciple, talisman_elder_disciple},
    {npc_id::talisman_younger_disciple, talisman_younger_disciple},
    {npc_id::talisman_foundling, talisman_foundling},
    {npc_id::teahouse_owner, teahouse_owner},
};

// Slots only refer to skills by id, so what a character has slotted must also be put in its
// library. This runs after the set-up, because train may have replaced the method and its slots.
void learn_slotted_skills(character& c) {
    const auto method = c.find_now_skill_system();
    for (const auto& slot : method->skill_slots) {
        // A negative id marks an empty slot and must be ruled out before the lookup. Skills of
        // type shentong stay in their slot but are not added to the library.
        if (slot.skill_id >= 0 && skill::get_skill_by_id(slot.skill_id)->type != skill_type::shentong)
            c.add_skill_library(slot.skill_id);
    }
}

}  // namespace

ref<character> load_npc_by_id(int id) {
    // The record is a clone, so changes to this character never reach the shared table. An id
    // outside the table throws.
    auto c = textasset_datas::record<ref<character>>("npc", id);
    c->move_timer = rng::between(3, 11);
    c->bind_master();
    return c;
}

void creat_npc(int id) {
    // Asking twice for the same character is harmless: the second call leaves the one in the world
    // as it is.
    if (is_in_world(id)) return;
    const auto c = id == npc_id::sprite_companion ? creat_sprite_companion() : load_npc_by_id(id);
    if (const auto set_up = value_or(set_ups, id)) set_up(c);
    // Comes after the set-up so that a chest chosen there, such as the demon's sword case, is
    // kept.
    if (!c->chest) equip_new(c, item_type::chest, chest_id::cloth_bundle);
    // Overrides the life of the record and of any set-up, for the sprite companion too.
    c->life = 200;
    learn_slotted_skills(*c);
    // The table holds no battle figures, and nobody may enter the world without hit points.
    c->get_fc();
    c->recovery_all_hp_mp();
    // Added last, so a step that throws leaves no half-made character in the list.
    game().npcs.push_back(c);
}

// Without a list the character gets one plain attack in slot 0; an empty list changes no slot at
// all. Slots beyond the end of the list keep what they held.
void set_base_skill_system(ref<character> c, int sks_id, int level, const std::optional<std::vector<int>>& skills) {
    skill_system::add_skill_system(c, sks_id);
    c->now_skill_system = sks_id;
    // Looks the method up through now_skill_system, so it must already be added and made current.
    const auto method = c->find_now_skill_system();
    skill_system::make_level_up(method, level);
    // The choice follows the strongest element at this moment, so power has to be given beforehand
    // if it is to count.
    const int plain_attack =
        c->get_max_element(true) == element::strength ? skill_ids::basic_body_attack : skill_ids::basic_qi_attack;
    // at() throws when there are more skills than slots, rather than writing past the end.
    std::size_t slot = 0;
    for (const int skill_id : skills.value_or(std::vector{plain_attack}))
        method->skill_slots.at(slot++).skill_id = skill_id;
}

}  // namespace qingya::character_tool
