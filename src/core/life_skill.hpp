#pragma once

#include <string>
#include <vector>

#include "platform/containers.hpp"
#include "platform/record.hpp"

namespace qingya {

struct life_skill_data {
    int id = 0;
    std::string name;
    // One text a level.
    std::vector<std::string> info;
    // Entry k - 1 must be exceeded to leave level k.
    std::vector<int> level_up_exp;

    QINGYA_FIELDS(life_skill_data, id, name, info, level_up_exp)

    static life_skill_data get_by_id(int id);
    static std::vector<life_skill_data> get_list();
};

// A character's progress in a life skill.
struct life_skill {
    int id = 0;
    std::string name;
    int exp = 0;
    int level = 1;

    QINGYA_FIELDS(life_skill, id, name, exp, level)

    // The illnesses that a physician of this level meets, with their symptoms.
    ordered_map<std::string, std::string> get_yishu_library() const;
    // Puts three new questions into the game state's medicine quiz.
    void creat_yishu_library() const;
};

}  // namespace qingya
