#pragma once

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/ids/area.hpp"
#include "core/material.hpp"
#include "core/money.hpp"
#include "core/pairs.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"
#include "world/home_block.hpp"
#include "world/job.hpp"

#include <string>
#include <vector>

namespace qingya {

// An estate: a grid of plots with a storage, residents and work orders.
struct home {
    std::string name;
    std::vector<ref<home_block>> blocks;
    doubles home_limit;       // width and height now
    doubles expansion_limit;  // the most they may grow to
    ref<bag> this_bag;
    int expansion_timer = 0;  // plots added so far
    std::string info;
    map_type zhou = map_type::zhongzhou;
    int area_id = qingya::area_id::none;  // `none` while the player has no estate
    std::vector<std::string> home_near;   // news, oldest first
    int timer = -1;                       // months until the next raid
    bool have_monster_attack = false;
    std::vector<ref<job>> jobs;
    std::vector<ref<character>> home_npc;

    QINGYA_FIELDS(home, name, blocks, home_limit, expansion_limit, this_bag, expansion_timer, info, zhou, area_id,
                  home_near, timer, have_monster_attack, jobs, home_npc)

    home();

    // Land (home.cpp)
    std::string get_fangyuan_info() const;
    money get_fangyuan_price() const;
    std::vector<material> get_fangyuan_material() const;
    ref<home_block> get_block_by_position(doubles d) const;
    // The first free neighbour of `v`, which is also appended to `pl`; (-1, -1) when there is none.
    doubles find_null_blocks(std::vector<doubles>& pl, doubles v) const;
    void add_new_block();
    int count_buildings(int id) const;
    int get_reside_num() const;
    // Lays out connected ordinary plots over the share `bili` of the extent.
    void random_home_block(float bili);
    // Id 0 gives the player a small trial estate.
    static void get_home(int id);

    // Storage and work (home_work.cpp)
    // Takes all the materials out of the storage, or none and returns false when one is short.
    bool take_materials(const std::vector<material>& materials);
    // An order to smelt iron ore or, failing that, dark iron; null when the storage holds neither.
    ref<job> next_smelting_job(doubles p) const;
    void add_job(ref<job> j);
    ref<job> get_job_by_position(doubles p) const;
    void process_job();
    // The work that one of the worker's points does on this order.
    float work_factor(ref<character> c, ref<job> j) const;
    void character_do_job(ref<character> c, ref<job> j);
    // Appends a dated line to the news.
    void add_news(const std::string& line);

    // The month (home_month.cpp, home_raid.cpp)
    void home_month_run();
    void monster_attack_process();
};

home& player_estate();

}  // namespace qingya
