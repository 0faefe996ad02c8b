/*
 * Adds talents and combos to a character and hands out the one-time gift that some of them bring.
 * add_talent and add_combo record the id, attach a marker buff that carries it, then look the id
 * up in a table of functions that change such things as power, skills, money, items or luck. The
 * recorded id is also the guard against a second gift, so putting an id straight into the list
 * would skip its gift for good.
 */
#include <array>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/element_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/sprite_origins.hpp"
#include "world/data_manager.hpp"

namespace qingya {

namespace {

using birth_gifts = ordered_map<int, void (*)(character&)>;

// Serves both ways: rich_family pays it in and self_made takes it out.
constexpr money family_gold{1, 0, 0};
// awaken indexes this by the numeric value of the element, so the order must match the
// enumeration; an element past the fifth makes at() throw.
constexpr std::array first_techniques = {skill_ids::gold_technique, skill_ids::wood_technique,
                                         skill_ids::water_technique, skill_ids::fire_technique,
                                         skill_ids::ground_technique};

// Talents

void awaken(character& c, element e) {
    c.change_power(10, e);
    c.add_skill_library(first_techniques.at(static_cast<int>(e)));
    c.job_tals.push_back(static_cast<int>(e));
}

// Makes a plain function for each element, so that the table can hold it as a void
// (*)(character&).
template <element Root>
void awaken_root(character& c) {
    awaken(c, Root);
}

void awaken_all_roots(character& c) {
    for (const element e : element_tool::five_qi) awaken(c, e);
}

void be_tireless(character& c) {
    // Action points belong to the game and not to a character, so anyone else with this talent
    // must leave them alone.
    if (!c.is_player()) return;
    // Raised before the refill, which takes its value from get_max_ac_point().
    game().max_ac_point += 60;
    game().now_ac_point = game().get_max_ac_point().points;
}

void start_as_alchemist(character& c) {
    c.add_life_skill(life_skill_id::alchemy, 1);
    c.this_bag->add_item(item_type::wupin, wupin_id::basic_furnace);
}

void start_as_scholar(character& c) {
    c.change_intelligence(10);
    c.this_bag->add_item(item_type::book, book_id::thousand_characters);
}

void start_as_physician(character& c) {
    c.add_life_skill(life_skill_id::medicine, 1);
    c.this_bag->add_item(item_type::book, book_id::medicine_1);
    c.this_bag->add_item(item_type::book, book_id::medicine_2);
}

// The strength is the same 10 that sword_bones gives, and a character with both talents receives
// both gifts.
void start_as_swordsman(character& c) {
    c.change_power(10, element::strength);
    c.this_bag->add_item(item_type::weapon, weapon_id::iron_sword);
}

// Talents without an entry are still recorded and marked by add_talent. The lambdas capture
// nothing, which lets them convert to the plain function pointers stored here.
const birth_gifts talent_gifts = {
    {talent_id::gold_root, awaken_root<element::gold>},
    {talent_id::wood_root, awaken_root<element::wood>},
    {talent_id::water_root, awaken_root<element::water>},
    {talent_id::fire_root, awaken_root<element::fire>},
    {talent_id::ground_root, awaken_root<element::ground>},
    {talent_id::blessed, [](character& c) { c.lucky += 25; }},
    {talent_id::ill_starred, [](character& c) { c.lucky -= 20; }},
    {talent_id::tireless, be_tireless},
    {talent_id::rich_family, [](character& c) { c.change_money(family_gold); }},
    {talent_id::alchemist_apprentice, start_as_alchemist},
    {talent_id::scholar, start_as_scholar},
    {talent_id::physician, start_as_physician},
    {talent_id::spider_origin, sprite_origins::born_as_spider},
    {talent_id::sword_bones, [](character& c) { c.change_power(10, element::strength); }},
    {talent_id::swordsman_origin, start_as_swordsman},
    {talent_id::fleet_footed, [](character& c) { c.add_skill_library(skill_ids::escape); }},
    {talent_id::rhino_origin, sprite_origins::born_as_rhino},
    {talent_id::five_elements, awaken_all_roots},
};

// Combos

void perfect_escape(character& c) {
    // Takes out a copy of escape that is in the library at this moment, such as the one from
    // fleet_footed; one added later would stand beside sure_escape.
    remove_first(c.skill_library, skill_ids::escape);
    c.add_skill_library(skill_ids::sure_escape);
}

// The technique is an argument of its own because first_techniques has no entry for poison or
// plague. Unlike awaken, this adds nothing to job_tals.
template <element Qi, int Technique>
void awaken_rare_qi(character& c) {
    c.change_power(10, Qi);
    c.add_skill_library(Technique);
}

// For self_made, change_money turns down a loss that the player can't cover, so a player with less
// than family_gold keeps what he has.
const birth_gifts combo_gifts = {
    {combo_id::self_made, [](character& c) { c.change_money(-family_gold); }},
    {combo_id::escape_artist, perfect_escape},
    {combo_id::poison_body, awaken_rare_qi<element::poison, skill_ids::poison_technique>},
    {combo_id::plague_body, awaken_rare_qi<element::plague, skill_ids::plague_technique>},
};

}  // namespace

void character::add_talent(int id) {
    // add_unique reports false for an id already held, which stops a repeat from adding a second
    // buff and gift.
    if (!add_unique(talents, id)) return;
    add_buff(buff_id::talent_marker, static_cast<float>(id));
    // An id outside the table gives a null pointer, hence the test before the call.
    if (const auto gift = value_or(talent_gifts, id)) gift(*this);
}

void character::add_combo(int id) {
    if (!add_unique(combos, id)) return;
    add_buff(buff_id::combo_marker, static_cast<float>(id));
    if (const auto gift = value_or(combo_gifts, id)) gift(*this);
    // The game keeps a list of the combos the player has gained; those of other characters stay
    // out of it.
    if (is_player()) game().combo_data.push_back(id);
}

}  // namespace qingya
