#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ac_event.hpp"
#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/material.hpp"
#include "core/money.hpp"
#include "core/pairs.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"
#include "world/event_manager.hpp"
#include "world/task_manager.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {

struct yabiao_class;

// A month's action points, and how far the player's duties pushed them below the guaranteed minimum.
struct ac_budget {
    int points = 0;
    int cha = 0;
};

// The whole state of one running game. Replacing it discards the old game completely.
struct data_manager {
    static constexpr int province_count = 10;
    // Stands for a province in `add_random_event`: the pool that all provinces share.
    static constexpr int every_province = -1;
    static constexpr int no_boat = -1;
    static constexpr int pleasure_boat = 2;

    // The current game; rules reach it through `game()`.
    static inline ref<data_manager> data;

    data_manager();

    int save_id = 0;
    // Non-zero only in the automatic slot's copy: the slot that the game belongs to.
    int origon_id = 0;
    ref<character> player;
    ref<world_setting> setting;
    // Story flags and counters. A flag that is absent is "not set", which is not always the same as 0.
    ordered_map<std::string, float> temp_value;
    ref<event_manager> em;
    ref<time_manager> tm;
    ref<task_manager> tam;
    int now_ac_point = 0;
    int max_ac_point = 0;

    std::vector<ref<character>> partners;
    std::vector<ref<character>> npcs;
    // Characters taken out of the world for a while.
    std::vector<ref<character>> hides;
    // Ids of the player's correspondents, and their letters as (sender, dated text).
    std::vector<int> zhiyuan;
    std::vector<std::pair<std::string, std::string>> zhiyuan_liuyan;
    int random_npc_index = 10000;
    // Who has sparred with the player this month.
    std::vector<int> qiecuo_hsitory;
    bool can_get_qiecuo_xiuwei = true;

    // Per province, the ids of its unlocked places.
    std::vector<std::vector<int>> big_map_data;
    ordered_map<int, ref<place_entity>> place_entitys;
    map_type now_zhou = map_type::zhongzhou;
    int now_place = 0;
    // (place, month) of the auction last entered.
    doubles near_paimai;
    // Price index per province.
    std::array<float, province_count> zhou_wujia{1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
    doubles sanxiandao_position{1810.f, 490.f};

    std::vector<int> qibingge_zhuangbei;
    std::vector<int> qibingge_weapon;
    std::vector<doubles> linglangpu;
    std::vector<int> wenyuanzhai;
    ordered_map<int, int> lingjuan_skill;
    ordered_map<int, int> lingjuan_skill_system;

    ref<fight_data> f_data;
    std::vector<int> event_history;
    bool can_run_time = true;
    bool can_ac = true;
    bool can_move_map = true;
    // The player is in secluded cultivation.
    bool xiulianing = false;
    // Never null, even while the player has no estate.
    ref<home> player_home;

    std::vector<int> danshu;
    std::vector<int> fulu_book;
    std::vector<int> food_book;
    std::vector<material> creat_item_book;
    std::vector<material> shenjiang_store;
    std::vector<ref<good>> map_store;
    // (food id, rank)
    std::vector<std::pair<int, int>> wine_store;
    ordered_map<int, std::string> task_list;
    bool can_zhizuo = false;
    // Items consigned to the auction, settled every month.
    std::vector<ref<item>> jipai;
    int xinmo_time = 0;
    std::vector<std::string> spider_spous_pool;
    std::vector<int> achievement_data;
    std::vector<int> combo_data;
    ref<skill> sprite_creat_shentong;
    std::array<std::vector<int>, province_count> random_event_pool;
    std::vector<int> all_random_event_pool;

    ordered_map<organization_type, ref<organization>> organizations;
    std::vector<ac_event> organization_ac_list;
    std::vector<ref<good>> organization_shop;
    int organization_shop_num = -1;
    std::vector<ref<yabiao_class>> biaoju_task_list;
    ref<yabiao_class> now_biaoju_task;
    // (action-point cost, pay) of the escort job under way.
    doubles yabiao_data;

    ordered_map<team_type, ref<team>> teams;
    std::vector<ac_event> team_ac_list;
    std::vector<ref<good>> team_shop;
    int team_shop_num = -1;

    int xinjian_level = 0;
    int fudao_level = 0;
    bool is_zuolao = false;
    int zuolao_time = 0;
    int silao_timer = 0;
    int goujue_timer = 0;
    int boat_id = no_boat;
    int boat_life = 0;
    std::array<bool, 4> main_red_point{};
    std::array<bool, 5> character_plane_point{};
    bool is_fight_jiaocheng = false;

    // The state of an activity under way. It is never saved: each activity sets it up when it begins.
    std::vector<ref<item>> temp_item_list;
    std::vector<std::tuple<int, std::string, std::string, std::string, std::string>> yishu_library;
    std::vector<std::string> old_event_string_list;
    ref<skill> creat_temp_skill;
    int boat_length = 0;
    int boat_count = 0;
    std::vector<int> boat_list;
    ref<area_scan_map> now_area_scan_map;
    ref<home_block> now_hb;

    QINGYA_FIELDS(data_manager, save_id, origon_id, player, setting, temp_value, em, tm, tam, now_ac_point,
                  max_ac_point, partners, npcs, hides, zhiyuan, zhiyuan_liuyan, random_npc_index, qiecuo_hsitory,
                  can_get_qiecuo_xiuwei, big_map_data, place_entitys, now_zhou, now_place, near_paimai, zhou_wujia,
                  sanxiandao_position, qibingge_zhuangbei, qibingge_weapon, linglangpu, wenyuanzhai, lingjuan_skill,
                  lingjuan_skill_system, f_data, event_history, can_run_time, can_ac, can_move_map, xiulianing,
                  player_home, danshu, fulu_book, food_book, creat_item_book, shenjiang_store, map_store, wine_store,
                  task_list, can_zhizuo, jipai, xinmo_time, spider_spous_pool, achievement_data, combo_data,
                  sprite_creat_shentong, random_event_pool, all_random_event_pool, organizations, organization_ac_list,
                  organization_shop, organization_shop_num, biaoju_task_list, now_biaoju_task, yabiao_data, teams,
                  team_ac_list, team_shop, team_shop_num, xinjian_level, fudao_level, is_zuolao, zuolao_time,
                  silao_timer, goujue_timer, boat_id, boat_life, main_red_point, character_plane_point,
                  is_fight_jiaocheng)

    // Spends action points. An overdraft passes whole months, with their deaths and removals, before this returns.
    void remove_ac_point(int point);
    ac_budget get_max_ac_point() const;

    void set_temp_value(const std::string& s, float v);
    void remove_temp_value(const std::string& s);
    int get_a_npc_index();
    // The player, the partners, the other characters, the estate's residents and the hidden ones.
    std::vector<ref<character>> everybody() const;

    ref<place_entity> now_stay_place() const;
    bool is_in_city() const;
    float now_zhou_wujia() const;
    // Puts the player and the partners at `place`; the province is the traveller's to set.
    void set_place(int place, bool open_place_ac = true);
    bool can_enter_paimai() const;
    bool has_estate() const;
    void set_home(ref<home> h);
    void remove_organization_ac(int id);
    void remove_team_ac(int id);

    void liuyan_process();
    void update_wine_store();

    void random_event_system_start();
    bool check_have_random_event() const;
    // Draws one encounter out of the pools for good and opens it.
    void get_random_event();
    void add_random_event(int id, int zhou = every_province);
    // The encounters that membership of a sect adds to the pools. No sect has any of its own.
    static std::vector<std::pair<map_type, int>> get_team_random_list(team_type type);

    static int get_boat_max_life(int id);
    // (name, description)
    static std::pair<std::string, std::string> get_boat_info(int id);
    static money get_boat_price(int id);
    void boat_list_start(bool is_first = false);
    // When the boat breaks up, the window `ee` turns into the wreck; without one the boat is lost silently.
    void cost_boat_life(int value, event_entity* ee = nullptr);
};

// The running game. Throws when there is none.
inline data_manager& game() { return *data_manager::data; }

}  // namespace qingya
