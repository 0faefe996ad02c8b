// From a character's element powers to the statistics of a combatant.

#include <algorithm>
#include <array>
#include <map>

#include "combat/battle_keys.hpp"
#include "combat/element_ratios.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/wudao.hpp"
#include "core/power_rank.hpp"
#include "core/screens.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// Every field starts at 1, so a table entry names only what it changes and a default-constructed
// set changes nothing.
struct factors {
    float hp = 1, mp = 1, speed = 1, ma = 1, md = 1, sa = 1, sd = 1;
};

// Factors compound with whatever was applied before: 1.1 twice gives 1.21. Only the maxima are
// scaled here, not the current hp and mp.
void scale(fight_character& fc, const factors& by) {
    fc.max_hp *= by.hp;
    fc.max_mp *= by.mp;
    fc.speed *= by.speed;
    fc.magic_attack *= by.ma;
    fc.magic_defence *= by.md;
    fc.strength_attack *= by.sa;
    fc.strength_defence *= by.sd;
}

factors all_seven(float by) { return {by, by, by, by, by, by, by}; }
factors attacks(float by) { return {.ma = by, .sa = by}; }

const std::map<element, factors> element_factors = {
    {element::gold, {.ma = 1.05f, .md = 1.05f, .sa = 1.05f, .sd = 1.05f}},
    {element::water, {.hp = 1.15f}},
    {element::fire, {.ma = 1.15f}},
    {element::ground, {.md = 1.1f, .sd = 1.1f}},
    {element::strength, {.speed = 1.5f}},
    {element::poison, {.hp = 1.5f, .ma = 0.65f}},
    {element::plague, {.hp = 1.2f, .ma = 0.8f}},
};

// These multiply on top of element_factors. A man whose main element is fire gets 1.15 × 1.1 =
// 1.265 times the magic attack.
const std::map<race, factors> race_factors = {
    {race::none, {.ma = 1.1f, .md = 1.1f, .sa = 0.85f, .sd = 0.85f}},
    {race::man, {.ma = 1.1f, .md = 1.1f, .sa = 0.85f, .sd = 0.85f}},
    {race::sprite, {.ma = 0.9f, .md = 0.9f, .sa = 1.15f, .sd = 1.15f}},
    {race::poison_spider_sprite, {.speed = 1.05f, .ma = 0.9f, .sa = 0.9f}},
    {race::summon_spider_sprite, {.hp = 1.2f, .speed = 1.05f, .md = 0.8f, .sa = 0.8f, .sd = 0.8f}},
    {race::silk_spider_sprite, {.speed = 1.05f, .md = 0.9f, .sa = 0.8f}},
    {race::black_rhino_sprite, {.speed = 0.85f, .sa = 1.05f}},
    {race::white_rhino_sprite, {.speed = 0.85f, .sd = 1.05f}},
    {race::machine, {.md = 1.1f, .sd = 1.1f}},
    {race::dragon, {.hp = 1.5f, .ma = 2, .md = 1.8f, .sa = 2, .sd = 1.8f}},
    {race::garuda, {.hp = 1.5f, .ma = 1.75f, .md = 1.8f, .sa = 1.75f, .sd = 1.8f}},
};

// Both bonuses add to the same factor and each stops at 0.1, so the result lies between 1 and 1.2.
// With 12 talismans only 10 count: level 1 gives 1.05, a higher level 1.1.
float power_factor(const character& c) {
    float factor = 1;
    if (const int level = value_or(c.wudao, wudao_id::talisman_resonance)) {
        const int talismans = std::min(count_of(c.this_bag->get_range_by_type(item_type::fulu)), 10);
        factor += (level == 1 ? 0.005f : 0.01f) * talismans;
    }
    if (c.fabao && c.fabao->id == fabao_id::pill_gourd) {
        // Energy counts from 30 upwards: 80 adds 0.05, and 130 or more adds the full 0.1. The
        // lower bound keeps energy below 30 from reducing the factor.
        factor += std::clamp((c.fabao->get_data(item_key::energy) - 30) * 0.001f, 0.f, 0.1f);
    }
    return factor;
}

// The scaled powers go to the combatant only. The character keeps its own, so repeated
// calculations do not compound the factor.
void set_base_element(fight_character& fc) {
    const character& c = *fc.base_character;
    const float factor = power_factor(c);
    fc.gold = c.gold * factor;
    fc.wood = c.wood * factor;
    fc.water = c.water * factor;
    fc.fire = c.fire * factor;
    fc.ground = c.ground * factor;
    fc.strength = c.strength * factor;
}

// Has to run between set_base_element, which would overwrite the gold gained here, and
// sum_elements, which turns that gold into statistics. Without a jianyi track nothing is set.
void before_team_process(fight_character& fc, const skill_system& method) {
    const ref<power_rank> track = fc.base_character->get_power_rank(pr_type::jianyi);
    if (!track) return;
    fc.set_data(fighter_key::sword_intent, track->get_jianyi());
    if (method.id != method_id::gold_sword) return;

    // The share grows by 0.025 a level, with one more 0.025 at the maximum. At level 3, below the
    // maximum, it is 0.15, so 200 sword intent become 30 gold.
    const float share = 0.075f + 0.025f * method.level + (method.level == skill_system::max_level ? 0.025f : 0);
    const float gained = fc.sword_intent() * share;
    fc.gold += gained;
    // The intent has been converted, so it is zeroed after gained was worked out from it.
    fc.set_data(fighter_key::sword_intent, 0);
    if (fc.block) {
        battle().update_fight_info(
            text::format("触发{0}效果：金炁额外增加{1}", method._name(), text::fixed(gained, 1)));
    }
}

// Everything is reset first, so a recalculation starts afresh. The maxima begin at 10 hp and 1 mp
// before any power is counted.
void sum_elements(fight_character& fc) {
    fc.magic_attack = fc.magic_defence = fc.strength_attack = fc.strength_defence = fc.speed = 0;
    fc.max_hp = 10;
    fc.max_mp = 1;
    for (const element kind : element_tool::six_powers) {
        const float power = fc.get_element_value(kind);
        const element_ratios ratio = fight_tool::get_element_fight_bili(kind);
        fc.max_hp += power * ratio.hp;
        fc.max_mp += power * ratio.mp;
        fc.speed += power * ratio.speed;
        fc.magic_attack += power * ratio.ma;
        fc.magic_defence += power * ratio.md;
        fc.strength_attack += power * ratio.sa;
        fc.strength_defence += power * ratio.sd;
    }
    // These floors hold for the sums only. The factors come later and can go below them: a speed
    // of 5 becomes 4.25 for a rhino sprite.
    fc.speed = std::max(fc.speed, 5.f);
    fc.max_mp = std::max(fc.max_mp, 0.f);
    fc.max_hp = std::max(fc.max_hp, 0.5f);
}

// The flat additions here come after the element and race factors and are not multiplied by them,
// but the rank factors in apply_traits_and_realm do multiply them.
void apply_method(fight_character& fc, const skill_system& method) {
    // The level becomes an index into the tables below, each of six entries. The clamp keeps level
    // 0 or less on the first entry; raising max_level above six needs longer tables.
    const int stage = std::clamp(method.level, 1, skill_system::max_level) - 1;
    if (method.id == method_id::sword_body) {
        // Intent still counts here because before_team_process empties it only for gold_sword. At
        // level 3, 100 intent add 6 attack and 3 defence.
        fc.strength_attack += fc.sword_intent() * 0.02f * method.level;
        fc.strength_defence += fc.sword_intent() * 0.01f * method.level;
    } else if (method.id == method_id::black_rhino && fc.e == element::water) {
        constexpr std::array attack = {1.f, 1.f, 1.f, 1.03f, 1.06f, 1.09f};
        constexpr std::array defence = {1.03f, 1.06f, 1.06f, 1.09f, 1.09f, 1.12f};
        scale(fc, {.sa = attack[stage], .sd = defence[stage]});
    } else if (method.id == method_id::white_rhino && fc.is_body_cultivator()) {
        constexpr std::array both = {1.02f, 1.04f, 1.04f, 1.06f, 1.06f, 1.08f};
        scale(fc, {.sa = both[stage], .sd = both[stage]});
    } else if (method.id == method_id::phoenix) {
        fc.max_hp += fc.fire * 0.3f;
        for (float* value : {&fc.max_mp, &fc.speed, &fc.magic_defence, &fc.strength_defence}) *value += fc.fire * 0.1f;
    }
}

// The traits are independent and multiply if a character has both: the hp factor is then 1.075 ×
// 0.875, about 0.94.
void apply_traits_and_realm(fight_character& fc) {
    const character& c = *fc.base_character;
    if (contains(c.wudao, wudao_id::sturdy)) scale(fc, {.hp = 1.075f, .ma = 0.95f, .sa = 0.95f});
    if (contains(c.wudao, wudao_id::reckless)) scale(fc, {.hp = 0.875f, .ma = 1.075f, .sa = 1.075f});
    if (c.has_talent(talent_id::deep_reserves)) scale(fc, {.mp = 1.1f});
    // Each rank above the first multiplies by 1.5, so rank 1 changes nothing and rank 3 gives
    // 2.25. Speed and qi do not grow with rank.
    for (int rank = c.max_rank(); rank > 1; --rank) {
        scale(fc, {.hp = 1.5f, .ma = 1.5f, .md = 1.5f, .sa = 1.5f, .sd = 1.5f});
    }
}

// The kinds exclude each other, and a value other than 0 to 3 has no effect. Kind 0 raises the
// current qi, not its maximum.
void apply_temple_blessing(fight_character& fc, float kind) {
    if (kind == 0) fc.mp += fc.max_mp * 0.3f;
    if (kind == 1) scale(fc, {.speed = 1.1f});
    if (kind == 2) scale(fc, {.md = 1.1f, .sd = 1.1f});
    if (kind == 3) scale(fc, attacks(1.1f));
}

// Wounds multiply like the other factors, so a light and a heavy one together leave 0.12 of each
// statistic.
void later_calculate_buff_process(fight_character& fc) {
    for (const ref<buff>& status : fc.base_character->buffs) {
        if (status->id == buff_id::light_wound) scale(fc, all_seven(0.6f));
        if (status->id == buff_id::heavy_wound) scale(fc, all_seven(0.2f));
        if (status->id == buff_id::temple_blessing) apply_temple_blessing(fc, status->value0);
        if (status->id == buff_id::food && status->value0 == food_id::qi_attack_dish) scale(fc, {.ma = 1.1f});
        if (status->id == buff_id::drunk) {
            // Drink carried by the character becomes a battle status, which apply_drinking_method
            // and the skills read afterwards. The lines it produces are dropped.
            fight_lines unheard;
            fc.add_buff_16(fc.self(), to_int(status->value0), unheard);
        }
    }
    // Only a real battle uses the drink up.
    if (fc.block) fc.base_character->remove_buff(buff_id::drunk);
}

// Without the drunk status buff_value gives 0 and nothing changes. Otherwise the stacks count by
// method: 5 under huanghu give a bonus of 0.1, or 0.25 at the maximum level, and 5 under yaoming
// multiply the attacks by 1.2.
void apply_drinking_method(fight_character& fc, const skill_system& method) {
    const float drink = fc.buff_value(fight_buff_id::drunk);
    if (drink <= 0) return;
    if (method.id == method_id::huanghu) {
        const float bonus = drink * (method.level == skill_system::max_level ? 2.5f : 1) * 0.02f;
        // Only the dodge chance stops at 0.5. The attacks take the whole bonus.
        fc.miss_values.push_back(std::min(bonus, 0.5f));
        scale(fc, attacks(1 + bonus));
    } else if (method.id == method_id::yaoming) {
        scale(fc, attacks(1 + 0.04f * drink));
    }
}

// Skills act in list order, so each works on the statistics as the ones before it left them; the
// speed noted for storm_wings is the one reached at that point.
void later_calculate_skill_process(fight_character& fc) {
    for (const ref<skill>& sk : fc.skill_list) {
        if (sk->id == skill_ids::golden_scales) {
            fc.strength_remove.push_back(-0.2f);
            fc.magic_remove.push_back(-0.3f);
        } else if (sk->id == skill_ids::giant_body) {
            fc.max_hp *= 1.09f;
        } else if (sk->id == skill_ids::spirit_hide) {
            // The order matters: after the halving, what remains equals what was taken away, so
            // 100 strength defence becomes 50 and magic defence gains the other 50.
            fc.strength_defence *= 0.5f;
            fc.magic_defence += fc.strength_defence;
        } else if (sk->id == skill_ids::drunken_night_walk && fc.find_buff(fight_buff_id::drunk)) {
            // The clamp gives a held status at least one stack's worth and stops the bonus at 0.2.
            // Eight stacks add 0.08 dodge and multiply speed by 1.08.
            const float bonus = std::clamp(fc.stacks(fight_buff_id::drunk), 1, 20) * 0.01f;
            fc.miss_values.push_back(bonus);
            fc.speed *= 1 + bonus;
        } else if (sk->id == skill_ids::storm_wings) {
            sk->set_data(skill_key::starting_speed, fc.speed);
        }
    }
}

// The character's hit points and qi move with its maxima, but shrinking maxima never kill.
void write_back(fight_character& fc, const skill_system& method) {
    character& c = *fc.base_character;
    // Read before hp changes, so that a character already at 0 is not lifted to 1 below.
    const bool was_alive = c.hp > 0;
    // Summed as floats, full health could come out a hair below the new maximum.
    c.hp = c.hp == c.max_hp ? fc.max_hp : c.hp + (fc.max_hp - c.max_hp);
    // With 20 of 100 hp and a new maximum of 70, the shift gives -10, which becomes 1. The min
    // matters when the maximum itself is below 1.
    if (was_alive && c.hp <= 0) c.hp = std::min(1.f, fc.max_hp);
    c.mp = c.mp == c.max_mp ? fc.max_mp : std::max(c.mp + (fc.max_mp - c.max_mp), 0.f);
    // The maxima are stored only after the differences were taken from the old ones. A later
    // calculation with equal maxima therefore leaves hp and qi where they are.
    c.max_hp = fc.max_hp;
    c.max_mp = fc.max_mp;
    if (c.is_player()) main_screen().update_hp_mp_slider();
    fc.hp = c.hp;
    // Such a method starts from the character's own qi, replacing what calculate_base_value set
    // earlier.
    if (method.mp_type == mp_type::half) fc.mp = c.mp;
}

}  // namespace

// The order is part of the result. The tile is stored first because later steps use it to tell a
// real battle from a mere calculation. Sums come before factors, flat method bonuses before rank
// factors, and drink must become a status before the steps that read it. write_back closes the
// sequence, since the character takes over the final maxima. skill_list has to be filled
// beforehand.
void fight_character::calculate_base_value(ref<fight_block> tile) {
    block = tile;
    e = base_character->main_element();
    const ref<skill_system> current = method();

    set_base_element(*this);
    before_team_process(*this, *current);
    sum_elements(*this);
    mp = current->mp_type == mp_type::full ? max_mp : 0;
    scale(*this, value_or(element_factors, e));
    scale(*this, value_or(race_factors, base_character->this_race));
    apply_method(*this, *current);
    apply_traits_and_realm(*this);
    later_calculate_buff_process(*this);
    apply_drinking_method(*this, *current);
    later_calculate_skill_process(*this);
    write_back(*this, *current);
}

}  // namespace qingya
