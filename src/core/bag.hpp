#pragma once

#include <optional>
#include <vector>

#include "core/item.hpp"

namespace qingya {

enum class bag_type { character, home };

// The items of a character, the estate or a place. An entry whose count has fallen to 0 is spent: it stays in `items`
// until the next clean-up, so lowering never disturbs a walk over the list, but no operation here sees it any more.
// In lookups the rank `none` matches every rank.
struct bag {
    int space = 4;
    std::vector<ref<item>> items;
    bag_type type = bag_type::character;
    back_ref<character> master;

    QINGYA_FIELDS(bag, space, items, type)

    // Adding may overflow into the player's place and advance the player's quests.
    void add_item(item_type type, int id, int num = 1, item_rank rank = item_rank::none,
                  const std::optional<item_datas>& datas = std::nullopt);
    // Stores a fresh table record with the count and rank of `i`, and its named values unless it stacks.
    void add_item(ref<item> i);
    // Stores `i` itself, without stacking or quests.
    void add_item_no_process(ref<item> i);

    // Takes from an entry that holds enough, or else from one matching entry after another.
    void remove_item(item_type type, int id, int num = 1, item_rank rank = item_rank::none);
    void remove_item(const material& m);
    void process_null_item();
    void clear_all_items();

    // For a caller that has picked one of this bag's entries. None takes more than the entry holds, and an entry that
    // is used up or leaves is unequipped.
    void lower_entry(ref<item> entry, int num = 1);
    // Lowers the entry and returns the pieces taken as an item of their own.
    ref<item> take_from_entry(ref<item> entry, int num = 1);
    // Lowers the entry; `to` gains the pieces through `add_item`.
    void give_from_entry(ref<item> entry, int num, ref<bag> to);
    // Takes the whole entry out of the list, unchanged.
    void remove_entry(ref<item> entry);
    // Hands the whole entry to `to` unchanged, through `add_item_no_process`.
    void move_entry(ref<item> entry, ref<bag> to);

    // True when a single entry holds `num`.
    bool contains_item(item_type type, int id, int num = 1, item_rank rank = item_rank::none) const;
    bool contains_item(const material& m) const;
    // The first matching entry, or null.
    ref<item> get_item(item_type type, int id, item_rank rank = item_rank::none) const;
    // The count of that entry, or 0.
    int get_item_num(item_type type, int id, item_rank rank = item_rank::none) const;
    // Every entry that is not spent.
    std::vector<ref<item>> get_list() const;
    std::vector<ref<item>> get_all_item(item_type type, int id) const;
    std::vector<ref<item>> get_range_by_type(item_type t) const;
    std::vector<ref<item>> get_range_by_type(const std::vector<item_type>& types) const;
    std::vector<ref<item>> get_range_by_rank(item_rank r) const;
    std::vector<ref<item>> get_range_by_rank(const std::vector<item_rank>& ranks) const;
    std::vector<ref<item>> get_list_no_equip() const;
    std::vector<ref<item>> get_no_read_book() const;

    int get_use_space() const;
    // Whether a slot is free, or `thing` would join a stack.
    bool has_room_for(const item& thing) const;
    // Drops the newest entries that do not fit where the owner stays (the player, for the estate or a place); equipped
    // ones stay.
    void process_bag_space();
};

bag& player_bag();

}  // namespace qingya
