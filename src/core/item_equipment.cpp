/*
 * Puts equipment on a character and takes it off again. The item type selects one of five slots on
 * the character, and the item in that slot is the worn one; no flag on the item repeats this.
 * Bonuses are applied in equip and undone in take_off, so slots should be changed through these
 * methods.
 */
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/item.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"

namespace qingya {

namespace {

constexpr float charm_luck = 5;
constexpr float heavy_bow_strength = 100;

using equipment_slot = ref<item> character::*;

// Null for the kinds that cannot be equipped.
equipment_slot slot_of(item_type type) {
    switch (type) {
        case item_type::fabao: return &character::fabao;
        case item_type::zhuangbei: return &character::zhuangbei;
        case item_type::weapon: return &character::weapon;
        case item_type::chest: return &character::chest;
        case item_type::mounts: return &character::mounts;
        default: return nullptr;
    }
}

}  // namespace

bool item::is_equipment() const { return slot_of(type) != nullptr; }

// Compares addresses, so a second sword of the same id does not count as worn. The type test comes
// first because a null member pointer must not be dereferenced.
bool item::is_equip(ref<character> c) const { return is_equipment() && ((*c).*slot_of(type)).get() == this; }

// A question for the caller to ask beforehand: equip does not repeat it.
bool item::check_can_equip(ref<character> target) const {
    return !is(item_type::weapon, weapon_id::heavy_bow) || target->strength >= heavy_bow_strength;
}

void item::equip(ref<character> target) {
    if (!is_equipment() || is_equip(target)) return;
    ref<item>& slot = (*target).*slot_of(type);
    // The local ref keeps the old item alive while take_off clears the slot. It calls take_off and
    // not unequip, which would leave a mount in place.
    if (const ref<item> worn = slot) worn->take_off(target);
    slot = self();

    // Assigned and not added, so changing chests needs no subtraction.
    if (type == item_type::chest) target->this_bag->space = to_int(use_value());
    if (is(item_type::zhuangbei, zhuangbei_id::lucky_charm)) target->lucky += charm_luck;
    if (is(item_type::weapon, weapon_id::guichen_sword) && target->is_player() &&
        !target->find_skill_system_by_id(method_id::guichen))
        game().em->add_event(event_id::guichen_backlash);
}

void item::unequip(ref<character> target) {
    if (type != item_type::mounts) take_off(target);
}

void item::take_off(ref<character> target) {
    if (!is_equip(target)) return;
    if (is(item_type::fabao, fabao_id::pill_gourd)) set_data(item_key::energy, 0);
    if (is(item_type::zhuangbei, zhuangbei_id::lucky_charm)) target->lucky -= charm_luck;
    // Last, as the slot may be this item's only holder.
    (*target).*slot_of(type) = nullptr;
}

int item::get_weapon_type() const {
    // An item without a weapon class reads as yuanqi.
    return to_int(value_or(datas, item_key::weapon_class, static_cast<float>(skill_class::yuanqi)));
}

bool item::is_weapon_type(skill_class sc) const {
    // The presence test keeps classless items from matching yuanqi through that default.
    return contains_data(item_key::weapon_class) && get_weapon_type() == static_cast<int>(sc);
}

}  // namespace qingya
