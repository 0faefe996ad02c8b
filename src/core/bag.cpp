/*
 * Keeps a bag's list of items: looks entries up, takes from them, moves them to another bag and
 * drops what does not fit. Lookups go through one filter that skips spent entries, and an entry
 * that is used up or removed is also taken off the bag's master, if it has one. A spent entry
 * stays listed until process_bag_space or process_null_item sweeps it out. Entries are shared
 * references, so a lookup returns a separate list whose items are still the bag's own.
 */
#include "core/bag.hpp"

#include "core/character.hpp"
#include "core/ids/build.hpp"
#include "core/ids/items.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/place_entity.hpp"

namespace qingya {

namespace {

bool is_spent(const ref<item>& entry) { return entry->num <= 0; }

template <class Test>
std::vector<ref<item>> entries_where(const bag& b, Test test) {
    return filter(b.items, [&](const ref<item>& entry) { return !is_spent(entry) && test(*entry); });
}

std::vector<ref<item>> matching(const bag& b, item_type type, int id, item_rank rank) {
    return entries_where(b,
                         [&](const item& i) { return i.is(type, id) && (rank == item_rank::none || i.rank == rank); });
}

ref<item> first_holding(const std::vector<ref<item>>& entries, int num) {
    return find_first(entries, [&](const ref<item>& entry) { return entry->num >= num; });
}

bool is_equipped(const bag& b, const item& entry) { return b.master && entry.is_equip(b.master); }

void take_off(const bag& b, const ref<item>& entry) {
    if (b.master) entry->take_off(b.master);
}

bool holds_swords_freely(const bag& b) {
    if (b.type == bag_type::home) return game().player_home->count_buildings(build_id::sword_pavilion) > 0;
    return b.master && b.master->chest && b.master->chest->id == chest_id::sword_case;
}

bool holds_talismans_freely(const bag& b) {
    return b.master && b.master->zhuangbei && b.master->zhuangbei->id == zhuangbei_id::talisman_pouch;
}

// Swords and talismans are left out only while their holder is there, so losing it can make a bag
// overfull at the next clean-up. Other weapons take a slot in either case.
std::vector<ref<item>> entries_taking_a_slot(const bag& b) {
    const bool free_swords = holds_swords_freely(b);
    const bool free_talismans = holds_talismans_freely(b);
    return entries_where(b, [&](const item& i) {
        if (i.type == item_type::weapon) return !(free_swords && i.is_weapon_type(skill_class::sword));
        return !(free_talismans && i.type == item_type::fulu);
    });
}

// What falls out of a character's bag lands where that character stays; what falls out of the estate's storehouse or of
// a place's bag, where the player stands. Null while a new world has no places yet.
ref<bag> ground_under(const bag& b) {
    const int where = b.master ? b.master->place : game().player->place;
    const ref<place_entity> place = value_or(game().place_entitys, where);
    return place ? place->this_bag : nullptr;
}

}  // namespace

// One sufficient entry is preferred to spreading the cost. With entries of 2 and 5, taking 4
// leaves 2 and 1; with 2 and 3 none suffices, so the first is used up and the second keeps 1. If
// all together hold too little, everything matching is taken and nothing reports the shortfall.
void bag::remove_item(item_type type, int id, int num, item_rank rank) {
    const std::vector<ref<item>> entries = matching(*this, type, id, rank);
    if (const ref<item> enough = first_holding(entries, num)) return lower_entry(enough, num);
    for (const ref<item>& entry : entries) {
        const int taken = std::min(num, entry->num);
        lower_entry(entry, taken);
        num -= taken;
    }
}

void bag::remove_item(const material& m) { remove_item(m.type, m.id, m.num, m.rank); }

void bag::process_null_item() {
    // The filter returns a list of its own, which lets remove_entry shorten items during the walk.
    for (const ref<item>& entry : filter(items, is_spent)) remove_entry(entry);
}

void bag::clear_all_items() {
    for (const ref<item>& entry : items) take_off(*this, entry);
    items.clear();
}

// Clamped at both ends: a negative num takes nothing, and 5 from an entry of 3 leaves 0.
void bag::lower_entry(ref<item> entry, int num) {
    entry->num = std::max(entry->num - std::max(num, 0), 0);
    if (is_spent(entry)) take_off(*this, entry);
}

ref<item> bag::take_from_entry(ref<item> entry, int num) {
    const int before = std::max(entry->num, 0);
    lower_entry(entry, num);
    const ref<item> taken = clone(entry);
    // The count comes from the difference, not from num: asking 5 of an entry of 3 returns an item
    // of 3.
    taken->num = before - entry->num;
    return taken;
}

void bag::give_from_entry(ref<item> entry, int num, ref<bag> to) {
    const ref<item> taken = take_from_entry(entry, num);
    if (!is_spent(taken)) to->add_item(taken);
}

void bag::remove_entry(ref<item> entry) {
    take_off(*this, entry);
    remove_first(items, entry);
}

void bag::move_entry(ref<item> entry, ref<bag> to) {
    // Without this test an entry that has already left this bag would be listed in the other one a
    // second time.
    if (is_spent(entry) || !contains(items, entry)) return;
    remove_entry(entry);
    to->add_item_no_process(entry);
}

bool bag::contains_item(item_type type, int id, int num, item_rank rank) const {
    return first_holding(matching(*this, type, id, rank), num) != nullptr;
}

bool bag::contains_item(const material& m) const { return contains_item(m.type, m.id, m.num, m.rank); }

ref<item> bag::get_item(item_type type, int id, item_rank rank) const {
    return first_holding(matching(*this, type, id, rank), 1);
}

int bag::get_item_num(item_type type, int id, item_rank rank) const {
    const ref<item> entry = get_item(type, id, rank);
    return entry ? entry->num : 0;
}

std::vector<ref<item>> bag::get_list() const {
    return entries_where(*this, [](const item&) { return true; });
}

std::vector<ref<item>> bag::get_all_item(item_type type, int id) const {
    return matching(*this, type, id, item_rank::none);
}

std::vector<ref<item>> bag::get_range_by_type(item_type t) const { return get_range_by_type(std::vector{t}); }

std::vector<ref<item>> bag::get_range_by_type(const std::vector<item_type>& types) const {
    return entries_where(*this, [&](const item& i) { return contains(types, i.type); });
}

std::vector<ref<item>> bag::get_range_by_rank(item_rank r) const { return get_range_by_rank(std::vector{r}); }

std::vector<ref<item>> bag::get_range_by_rank(const std::vector<item_rank>& ranks) const {
    return entries_where(*this, [&](const item& i) { return contains(ranks, i.rank); });
}

std::vector<ref<item>> bag::get_list_no_equip() const {
    return entries_where(*this, [&](const item& i) { return !is_equipped(*this, i); });
}

std::vector<ref<item>> bag::get_no_read_book() const {
    return entries_where(
        *this, [&](const item& i) { return i.type == item_type::book && !contains(master->read_books, i.id); });
}

int bag::get_use_space() const { return count_of(entries_taking_a_slot(*this)); }

// A full bag still takes a stackable thing when an entry of the same type, id and rank is there to
// join.
bool bag::has_room_for(const item& thing) const {
    return get_use_space() < space || (thing.can_add && contains_item(thing.type, thing.id, 1, thing.rank));
}

void bag::process_bag_space() {
    process_null_item();
    std::vector<ref<item>> movable = entries_taking_a_slot(*this);
    // Equipped entries count towards the excess although they cannot fall: with space 4 and six
    // entries two should go, but if five are worn only one does.
    int excess = count_of(movable) - space;
    if (excess <= 0) return;
    const ref<bag> ground = ground_under(*this);
    // A bag that is itself the ground keeps its excess, as there is nowhere else for it to fall.
    if (!ground || ground.get() == this) return;

    std::erase_if(movable, [&](const ref<item>& entry) { return is_equipped(*this, *entry); });
    if (movable.empty()) return;
    for (; excess > 0 && !movable.empty(); --excess) {
        remove_entry(movable.back());
        // Pushed straight into the list, so the ground's own space limit is not applied and no
        // further spill follows.
        ground->items.push_back(movable.back());
        movable.pop_back();
    }
    if (master) master->tell("因为身上储物格子不够,部分物品掉了出来。[有足够格子可以在地点再次拾取]");
}

bag& player_bag() { return *game().player->this_bag; }

}  // namespace qingya
