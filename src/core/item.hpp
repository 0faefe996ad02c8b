#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/material.hpp"
#include "core/money.hpp"
#include "core/pairs.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

enum class item_income { none, good, bad };

using item_datas = ordered_map<std::string, float>;

// So many herbs of one id and rank.
struct herb_draw {
    int id = 0;
    item_rank rank = item_rank::none;
    int num = 0;
};

// Anything a character can own. The same record is a row of an item table and an entry of a bag.
struct item : self_ref<item> {
    int id = 0;
    std::string name;
    std::string author;
    int num = 0;
    std::string info;
    std::string use_info;
    money price;
    bool can_use = false;
    item_income income = item_income::none;
    std::string from;
    item_type type = item_type::danyao;
    std::vector<gift_type> gt;
    item_datas datas;
    bool can_add = true;
    bool can_discard = true;
    bool can_thief = true;
    bool can_give = true;
    item_rank rank = item_rank::none;
    doubles rank_range;
    int creat_num = 0;
    std::vector<material> materials;

    QINGYA_FIELDS(item, id, name, author, num, info, use_info, price, can_use, income, from, type, gt, datas, can_add,
                  can_discard, can_thief, can_give, rank, rank_range, creat_num, materials)

    // Talismans that cannot be used in battle.
    static const std::vector<int> dis_use_fulu;

    // Tables. Every lookup hands out fresh copies.
    static std::string table_name(item_type type);
    static ref<item> get_item_by_id(item_type type, int id);
    static std::vector<ref<item>> get_item_all_list(item_type type);

    bool is(item_type other_type, int other_id) const { return type == other_type && id == other_id; }

    // Named values; a missing one reads as 0.
    void set_data(const std::string& n, float v);
    float get_data(const std::string& n) const;
    bool contains_data(const std::string& n) const;
    void remove_data(const std::string& n);
    float use_value() const;

    // Names and texts.
    std::string _name() const;
    // Items of the highest rank keep their name.
    void set_name(const std::string& new_name);
    std::string get_rank_name() const;
    std::string get_type_name() const;
    // `viewer` may be null.
    std::string get_use_info(ref<character> viewer);
    std::string get_danyao_use_info() const;
    static std::string get_gift_type_name(gift_type gt);
    static std::string get_gt_list_string(const std::vector<gift_type>& kinds);
    static std::string get_list_string(const std::vector<ref<item>>& list, bool dis_num);
    static std::string get_list_string(const std::vector<material>& list, bool dis_num);
    static void sort_item_by_rank(std::vector<ref<item>>& list);

    // Herbs.
    // The named value that stands for so many points of an element.
    static float element_entry(element e, int points);
    ordered_map<element, int> get_element_point() const;
    std::string get_element_point_string() const;
    element get_lingbao_element() const;
    // The rank that an unappraised herb will turn out to have.
    item_rank true_rank() const;
    static ref<item> creat_jianding_lingbao(int id, item_rank rank);
    static ref<item> creat_shiyuan(ref<character> c);
    static ordered_map<int, std::vector<int>> get_lingbao_place();
    static std::vector<int> get_zhou_lingbao_list(map_type zhou);
    // Draws `num` herbs of the ids in `pool` at ranks within `range` (both ends included), grouped in the order first
    // drawn. When no herb grows at such a rank, each takes the nearest rank it has; an empty pool yields nothing.
    static std::vector<herb_draw> get_lingbao_by_pool(const std::vector<int>& pool, int num, std::pair<int, int> range);
    static void get_random_lingbao_by_rank(ref<character> c, item_rank rank, int num);

    // Uses `n` of this entry. Equipment and books are not consumed, and of what acts once only one is.
    void use_item(ref<character> target, int n = 1);

    // Equipment.
    bool is_equipment() const;
    void equip(ref<character> target);
    // What the player may do: a mount is only ever replaced.
    void unequip(ref<character> target);
    // Empties the slot if this very item is in it, whatever its kind.
    void take_off(ref<character> target);
    bool is_equip(ref<character> c) const;
    bool check_can_equip(ref<character> target) const;
    int get_weapon_type() const;
    bool is_weapon_type(skill_class sc) const;

    // In battle: the combatant takes this talisman up in place of its own actions, or puts it down again.
    void fulu_process(ref<fight_character> holder);
    void return_fulu(ref<fight_character> holder);

    // Books; these act on the player.
    void read_book() const;
    void end_book() const;
    std::string get_book_effect() const;
    static void check_qinghuayidian();

    // Whether `c` holds the paper and sand for talisman `id`; a toast names them if not.
    static bool can_lianzhi_fulu(ref<character> c, int id);
};

// The display name of a table item; the rank `none` keeps the table's rank.
std::string item_name(item_type type, int id, item_rank rank = item_rank::none);

namespace player_tool {

// One spell of the player's study of `book`. The caller pays the action points.
void read_book_process(ref<item> book);

}  // namespace player_tool

}  // namespace qingya
