/*
 * Carries out the use of an item. use_item sends equipment, books and the sword sect's letter
 * their own ways and passes the rest to consume. That function looks up a rule by type and id,
 * limits the count, takes the pieces off the stack and then calls the rule's effect with a dose.
 * The effects change the target's power, health, buffs or money, scaled by the item's use_value
 * and often its rank.
 */
#include <cmath>

#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "core/screens.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {

namespace {

// One use of an item that is consumed.
struct dose {
    // Refers to the live entry, whose num has already been reduced when an effect runs. Effects
    // must take the amount from n, not from used.num.
    const item& used;
    ref<character> target;
    int n;

    float count() const { return static_cast<float>(n); }
    float rank() const { return static_cast<float>(used.rank); }
    // Zero at the base rank and negative below it. A use_value of 2 at rank 5 with base 4 gives 2,
    // at rank 6 it gives 4.
    float strength_above_rank(float base) const { return used.use_value() * (rank() - base); }
};

// Pills

void after_pill(const dose& d) {
    // A red pill adds no dandu; a dose of another rank adds the number of that rank, so 3 at rank
    // 3.
    if (d.used.rank != item_rank::red) d.target->dandu += static_cast<int>(d.used.rank);
    if (d.target->is_player()) game().tam->advance_if_held(task_id::take_pill);
}

template <element Raised>
void take_pill(const dose& d) {
    // Doubles with each rank above 1, then scales with the count: use_value 10 at rank 3, two
    // pills, gives 10 * 4 * 2 = 80.
    d.target->change_power(std::ldexp(d.used.use_value(), static_cast<int>(d.used.rank) - 1) * d.count(), Raised);
    after_pill(d);
}

void take_disguise_pill(const dose& d) {
    d.target->reward = 0;
    // The count is left out because the rule for this pill allows one piece per use.
    d.target->remove_power(d.used.use_value() * d.rank());
    // Has to follow the loss of power, or the slider would show the old amount.
    if (d.target->is_player()) main_screen().update_power_slider();
    after_pill(d);
}

// Herbs

float herb_gain(const dose& d) { return d.count() * std::trunc(d.used.use_value()) * d.rank(); }

// herb_gain drops the fraction of use_value before multiplying: two herbs with 2.5 at rank 3 give
// 2 * 2 * 3 = 12.
template <element Raised>
void eat_herb(const dose& d) {
    d.target->change_power(herb_gain(d), Raised);
}

void absorb_own_element(const dose& d) { d.target->change_power(herb_gain(d), d.used.get_lingbao_element()); }

// A flat 3 per piece; neither rank nor use_value counts, unlike for the natural stones.
void absorb_artificial_stone(const dose& d) { d.target->change_power(3 * d.count(), d.used.get_lingbao_element()); }

void absorb_beast_core(const dose& d) {
    // The amounts are fixed: from rank 6 up the target gains 150 of gold, at rank 5 or lower it
    // loses 200.
    if (d.target->max_rank() > 5) {
        d.target->change_power(150, element::gold);
    } else {
        d.target->change_power(-200, element::none);
    }
}

void eat_qi_flower(const dose& d) {
    d.target->remove_buff(buff_id::light_wound);
    d.target->remove_buff(buff_id::heavy_wound);
    d.target->recovery_hp_mp();
}

// Wines

void heal_share(const dose& d, float share) { d.target->change_hp(d.target->max_hp * share); }

// 2 for a drinker with one of the statuses, else 1.
float doubled_by(const dose& d, std::initializer_list<int> statuses) {
    // Several matching statuses do not stack; the factor stays 2.
    return any_of(statuses, [&](int status) { return d.target->contains_buff(status); }) ? 2.f : 1.f;
}

// The buff is added first so that find_buff has one to return. Its duration is then overwritten,
// not extended, so a longer time left from an earlier drink is replaced too.
void get_drunk_for(const dose& d, float layers, int months) {
    d.target->add_buff(buff_id::drunk, layers);
    d.target->find_buff(buff_id::drunk)->during = months;
}

void drink_light_wine(const dose& d) { heal_share(d, 0.05f); }

void drink_house_wine(const dose& d) {
    heal_share(d, 0.1f);
    d.target->add_buff(buff_id::drunk, 1);
}

// With use_value 2 at rank 6 and either status this gives 2 * 2 * (6 - 4) = 8 layers. The 12 and
// 36 months are the one and three years that food_use_info promises, so change both places
// together.
void drink_aged_wine(const dose& d) {
    get_drunk_for(d, doubled_by(d, {buff_id::qiwulun, buff_id::yangshengzhu}) * d.strength_above_rank(4),
                  d.used.rank == item_rank::purple ? 12 : 36);
    d.target->add_buff(buff_id::wine_clarity);
}

void drink_strong_wine(const dose& d) {
    d.target->add_buff(buff_id::drunk,
                       doubled_by(d, {buff_id::qiwulun, buff_id::yangshengzhu}) * d.strength_above_rank(1));
}

void drink_fierce_wine(const dose& d) {
    get_drunk_for(d, doubled_by(d, {buff_id::yangshengzhu}) * d.strength_above_rank(2), 2);
}

void drink_heady_wine(const dose& d) {
    // The remaining time must be read before get_drunk_for overwrites it. It is halved, rounding
    // down: 7 months become 3. A sober drinker, or one with less than 2 months left, is counted as
    // having 2 and so ends with 1.
    const ref<buff> drunk = d.target->find_buff(buff_id::drunk);
    const int months_left = std::max(drunk ? drunk->during : 0, 2);
    get_drunk_for(d, 3 * doubled_by(d, {buff_id::qiwulun}) * d.strength_above_rank(2), months_left / 2);
}

void drink_taochan_wine(const dose& d) {
    // Rank alone sets the layers, and use_value plays no part: rank 4 gives 4, or 8 with the
    // status.
    d.target->add_buff(buff_id::taochan_wine, d.rank() * doubled_by(d, {buff_id::yangshengzhu}));
}

// Dishes and raw ingredients

void eat_healing_dish(const dose& d) {
    d.target->remove_buff(buff_id::light_wound);
    // Five percent of max_hp for each piece, so three dishes restore 15 percent.
    heal_share(d, d.count() * 0.05f);
}

template <int Months>
void eat_lasting_dish(const dose& d) {
    // The dish's id takes the place of a strength, which lets the one food buff tell which dish
    // was eaten.
    d.target->add_buff(buff_id::food, static_cast<float>(d.used.id), Months);
}

void eat_fire_fish(const dose& d) { d.target->change_power(3, element::fire); }

void eat_five_colour_fish(const dose& d) {
    for (const element e : element_tool::five_qi) d.target->change_power(1, e);
}

void eat_wisdom_fish(const dose& d) { d.target->change_intelligence(1); }

// Goods

void open_purse(const dose& d) {
    // The value of a purse is cut to whole copper before the count multiplies it: two purses of
    // 150.7 pay 300, which from_copper turns into larger coins where it can.
    d.target->change_money(money::from_copper(d.n * to_int<std::int64_t>(d.used.use_value())));
}

bool is_sword_sect_letter(const item& i) {
    // Sect 0 has to be recorded explicitly; a letter that lacks the key does not qualify.
    return i.is(item_type::wupin, wupin_id::letter) && i.contains_data(item_key::letter_sect) &&
           i.get_data(item_key::letter_sect) == 0;
}

bool sword_sect_admits(const character& c) {
    const bool has_sword = any_of(c.this_bag->get_range_by_type(item_type::weapon),
                                  [](const ref<item>& weapon) { return weapon->is_weapon_type(skill_class::sword); });
    // The talent stands in for intelligence only. A bearer with strength 10 and intelligence 12
    // passes with it, while one with strength 9 fails in either case.
    const bool is_apt = c.strength >= 10 && (c.intelligence >= 15 || c.has_talent(talent_id::swordsman_origin));
    return has_sword && is_apt && c.place == place_id::sword_sect && c.max_rank() < 2;
}

void present_letter(item& letter, ref<character> bearer) {
    if (!bearer->is_player()) return;
    if (!sword_sect_admits(*bearer)) return global_tips::tips("未满足进入门派的条件");
    // The letter is spent only after all conditions hold, so a refused player keeps it and can try
    // again. For other characters nothing happens at all.
    --letter.num;
    bearer->change_team(team_type::jianyi);
    game().tam->process_task(task_id::join_sword_sect);
    game().em->add_event(event_id::sword_sect_admission);
}

// Whether the effect grows with the number used. Of what acts once, only one is consumed.
enum class acts { once, per_piece };

struct use_rule {
    item_type type;
    // None for every id of the type that no earlier rule names.
    std::vector<int> ids;
    acts how;
    void (*effect)(const dose&);
};

// Searched from the top, and the first match wins. A row with an empty id list catches its whole
// type, so it must come after the rows that name ids of that type; a row placed below it would
// never be reached. The pills and herbs end in such a row, while goods, food and raw ingredients
// have none, so their unlisted ids find no rule.
const std::vector<use_rule> use_rules = {
    {item_type::danyao, {danyao_id::gold_pill}, acts::per_piece, take_pill<element::gold>},
    {item_type::danyao, {danyao_id::wood_pill}, acts::per_piece, take_pill<element::wood>},
    {item_type::danyao, {danyao_id::water_pill}, acts::per_piece, take_pill<element::water>},
    {item_type::danyao, {danyao_id::fire_pill}, acts::per_piece, take_pill<element::fire>},
    {item_type::danyao, {danyao_id::ground_pill}, acts::per_piece, take_pill<element::ground>},
    {item_type::danyao, {danyao_id::strength_pill}, acts::per_piece, take_pill<element::strength>},
    {item_type::danyao, {danyao_id::disguise_pill}, acts::once, take_disguise_pill},
    {item_type::danyao, {}, acts::per_piece, take_pill<element::none>},

    {item_type::lingbao,
     {lingbao_id::spring_pearl, lingbao_id::gold_spirit_stone, lingbao_id::wood_spirit_stone,
      lingbao_id::water_spirit_stone, lingbao_id::fire_spirit_stone, lingbao_id::ground_spirit_stone,
      lingbao_id::gold_marrow, lingbao_id::wood_marrow, lingbao_id::water_marrow, lingbao_id::ground_marrow,
      lingbao_id::phoenix_remains},
     acts::per_piece,
     absorb_own_element},
    {item_type::lingbao,
     {lingbao_id::artificial_gold_stone, lingbao_id::artificial_wood_stone, lingbao_id::artificial_water_stone,
      lingbao_id::artificial_fire_stone, lingbao_id::artificial_ground_stone},
     acts::per_piece,
     absorb_artificial_stone},
    {item_type::lingbao, {lingbao_id::beast_core}, acts::once, absorb_beast_core},
    {item_type::lingbao, {lingbao_id::qi_flower}, acts::once, eat_qi_flower},
    {item_type::lingbao, {lingbao_id::poison_herb}, acts::per_piece, eat_herb<element::poison>},
    {item_type::lingbao, {}, acts::per_piece, eat_herb<element::none>},

    {item_type::wupin, {wupin_id::purse}, acts::per_piece, open_purse},

    {item_type::food, {food_id::light_wine}, acts::once, drink_light_wine},
    {item_type::food, {food_id::house_wine}, acts::once, drink_house_wine},
    {item_type::food, {food_id::aged_wine}, acts::once, drink_aged_wine},
    {item_type::food, {food_id::strong_wine}, acts::once, drink_strong_wine},
    {item_type::food, {food_id::fierce_wine}, acts::once, drink_fierce_wine},
    {item_type::food, {food_id::heady_wine}, acts::once, drink_heady_wine},
    {item_type::food, {food_id::taochan_wine}, acts::once, drink_taochan_wine},
    {item_type::food, {food_id::healing_dish}, acts::per_piece, eat_healing_dish},
    {item_type::food, {food_id::qi_attack_dish}, acts::once, eat_lasting_dish<3>},
    {item_type::food,
     {food_id::water_dish, food_id::strength_dish, food_id::water_ground_dish},
     acts::once,
     eat_lasting_dish<6>},

    {item_type::food_mate, {food_mate_id::fire_fish}, acts::once, eat_fire_fish},
    {item_type::food_mate, {food_mate_id::five_colour_fish}, acts::once, eat_five_colour_fish},
    {item_type::food_mate, {food_mate_id::wisdom_fish}, acts::once, eat_wisdom_fish},
};

// Returns null if no rule fits. The pointer leads into the constant table, so the caller owns
// nothing.
const use_rule* find_rule(const item& i) {
    for (const use_rule& rule : use_rules) {
        if (rule.type == i.type && (rule.ids.empty() || contains(rule.ids, i.id))) return &rule;
    }
    return nullptr;
}

// The request is cut down in steps. Asking for 5 from a stack of 3 uses 3 if the rule is per_piece
// and 1 if it is once. An item without a rule is still taken off the stack, but has no effect.
void consume(item& used, ref<character> target, int n) {
    const use_rule* rule = find_rule(used);
    if (rule && rule->how == acts::once) n = std::min(n, 1);
    // A record fresh from the table has no count and stands for as many as are asked for.
    if (used.num > 0) n = std::min(n, used.num);
    // Stops an empty request; a negative n would otherwise add pieces to the stack.
    if (n <= 0) return;
    // Comes before the effect, so that a bag cleanup during the effect already sees the reduced
    // count. A record that started at 0 goes negative here.
    used.num -= n;
    if (rule) rule->effect({used, target, n});
}

}  // namespace

void item::use_item(ref<character> target, int n) {
    // An effect may clean up the bag that holds this entry.
    const ref<item> held = self();
    // The order of the branches decides: the letter is itself of type wupin and would be used up
    // like ordinary goods if it reached consume. Only consume looks at n; the other branches act
    // once whatever it is.
    if (is_equipment()) {
        if (check_can_equip(target)) equip(target);
    } else if (type == item_type::book) {
        if (target->is_player()) read_book();
    } else if (is_sword_sect_letter(*this)) {
        present_letter(*this, target);
    } else {
        consume(*this, target, n);
    }
}

}  // namespace qingya
