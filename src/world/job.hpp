#pragma once

#include "core/enums.hpp"
#include "core/pairs.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"
#include "world/named_numbers.hpp"

#include <string>
#include <vector>

namespace qingya {

// A work order on a plot of the player's estate.
struct job : named_numbers {
    // The units that one production order handles.
    static constexpr int wood_batch = 50;
    static constexpr int stone_batch = 50;
    static constexpr int ore_batch = 100;

    std::string name;
    job_type type = job_type::build;
    int job_points = 0;  // work still needed
    int max_job_points = 0;
    bool is_completed = false;
    doubles position;
    std::vector<std::string> npc_names;  // who has worked on it

    QINGYA_FIELDS(job, name, type, job_points, max_job_points, is_completed, position, npc_names, datas)

    job() = default;
    job(job_type type, int points) : type(type), job_points(points), max_job_points(points) {}

    static ref<job> build_job(int target_id, doubles po, int p);
    static ref<job> remove_job(doubles p);

    // These three take their input from the plot or the storage at once.
    static ref<job> lumbering_job(doubles p, int num);
    static ref<job> mining_job(doubles p, int num, bool is_stone);
    // `num` is the amount of iron ore, or else the rank of the one piece of dark iron.
    static ref<job> smelting_job(doubles p, int num, bool is_tiekuang);

    // Changes the plot or fills the storage, and writes the news line.
    void complete_job();
    // Gives back the input of a cancelled order.
    void return_job();
};

}  // namespace qingya
