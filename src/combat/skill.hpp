#pragma once

#include <string>
#include <vector>

#include "combat/skill_model.hpp"
#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

enum class skill_type { none, shentong, gongfa };

// A technique or divine ability: an action in battle, or a passive when `can_use` is false.
struct skill : self_ref<skill> {
    int id = 0;
    std::string name;
    std::string author;
    item_rank rank = item_rank::none;
    skill_type type = skill_type::none;
    std::string info;
    std::string describe;
    bool can_use = true;
    float mp = 0;  // Qi per use; talisman power for a talisman's skill.
    float cd = 0;  // Cooldown, in turns of the user.
    element e = element::gold;
    std::vector<skill_class> s_class;
    int slot_index = -1;
    ordered_map<std::string, float> datas;  // Counters of one battle, see `skill_key`.
    back_ref<character> master;
    std::vector<std::string> models;  // Effect strings, see `skill_model`.

    QINGYA_FIELDS(skill, id, name, author, rank, type, info, describe, can_use, mp, cd, e, s_class, slot_index, datas,
                  models)

    // A fresh copy that the caller may change.
    static ref<skill> get_skill_by_id(int id);
    static std::string get_skill_class_name(skill_class value);
    // Each class name in brackets.
    static std::string get_classes_text(const std::vector<skill_class>& classes);
    // Whether any of the classes is an elemental one.
    static bool is_yuanqi(const std::vector<skill_class>& classes);
    static void remove_skill(std::vector<ref<skill>>& skills, int id);

    std::string _name() const;
    bool has_class(skill_class value) const;
    // `reader` stands in for the owner of a skill that has none; it can lower a talisman's cost.
    std::string get_ordinary_info(ref<character> reader = nullptr) const;
    // The cost of one use; without a combatant, the cost outside battle.
    float get_mp(ref<fight_character> fc = nullptr) const;

    void set_data(const std::string& key, float value);
    float get_data(const std::string& key) const;
    bool contains_data(const std::string& key) const;
    void remove_data(const std::string& key);
    void set_runing(int turns);

    // Usable and not cooling down. Says nothing of the cost.
    bool is_ready() const;
    // Whom the user has to pick for this skill.
    target_type aim() const;
    // One use by the acting combatant. `target` may be null or stand for a whole side.
    // The caller checks the qi beforehand and ends the turn afterwards.
    void run(ref<fight_character> target);
};

}  // namespace qingya
