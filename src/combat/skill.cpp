/*
 * Answers what a skill costs, whether it is ready and whom its user has to pick, and builds the
 * texts that describe it. Skills come from the data records or from the one the player has made,
 * and keep their counters in `datas`. The cost has two paths: stacks of a status raise it for an
 * ordinary skill in battle, while a talisman's skill keeps its outside price there too.
 */
#include "combat/skill.hpp"

#include <array>

#include "combat/battle_keys.hpp"
#include "combat/fight_character.hpp"
#include "core/character.hpp"
#include "core/color_tool.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/wudao.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// A cooldown of this size or more is described as a single use instead of a number of turns.
constexpr float once_per_battle = 1'000'000;

float cost_outside_battle(const skill& sk, const ref<character>& owner) {
    if (!owner || !sk.has_class(skill_class::fulu)) return sk.mp;
    // Each level takes 5% off: at level 4 a cost of 10 becomes 8. An owner without the insight
    // pays in full.
    return sk.mp * (1 - 0.05f * value_or(owner->wudao, wudao_id::thrifty_talismans));
}

std::string cooldown_note(float cd) {
    if (cd <= 0) return "";
    return cd >= once_per_battle ? "[该功法仅能使用一次]" : text::format("[该功法每{0}次行动内只能使用一次]", cd);
}

bool hits_one_enemy(const std::string& effect) {
    const skill_model model(effect);
    return model.id == model_id::damage && model.tt == target_type::enemy;
}

}  // namespace

ref<skill> skill::get_skill_by_id(int id) {
    // Without a self-made ability the id falls through to the ordinary record. The clone keeps the
    // caller's changes away from the stored one.
    if (id == skill_ids::self_made_ability && game().sprite_creat_shentong) {
        const ref<skill> made = clone(game().sprite_creat_shentong);
        // Left at its default, the id would bring the scripted effect of skill 0 with it.
        made->id = id;
        return made;
    }
    return textasset_datas::record<ref<skill>>("skill", id);
}

std::string skill::get_skill_class_name(skill_class value) {
    static constexpr std::array names = {"金系", "木系", "水系", "火系", "土系", "体魄", "剑系", "通用元炁",
                                         "剑意", "炁界", "暗器", "棍类", "指类", "刀类", "鞭类", "枪类",
                                         "狩猎", "召唤", "飞剑", "基础", "医术", "符箓", "血系", "锤类",
                                         "毒炁", "瘟炁", "步法", "拳系", "罪业", "巫术", "酒系", "弓系"};
    // The value is the index, so the names must stay in the order of the enum. A negative value
    // turns into a huge index and also ends at the fallback.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "错误";
}

std::string skill::get_classes_text(const std::vector<skill_class>& classes) {
    std::string names;
    for (const skill_class each : classes) names += "[" + get_skill_class_name(each) + "]";
    return names;
}

bool skill::is_yuanqi(const std::vector<skill_class>& classes) {
    static constexpr std::array elemental = {skill_class::gold,  skill_class::wood,   skill_class::water,
                                             skill_class::fire,  skill_class::ground, skill_class::poison,
                                             skill_class::plague};
    return any_of(classes, [](skill_class each) { return contains(elemental, each); });
}

void skill::remove_skill(std::vector<ref<skill>>& skills, int id) {
    // Removes the first match only; a second copy with the same id would stay.
    remove_first(skills, find_first(skills, [id](const ref<skill>& each) { return each->id == id; }));
}

std::string skill::_name() const { return color_tool::tagged(name, "89a4c5"); }

bool skill::has_class(skill_class value) const { return contains(s_class, value); }

std::string skill::get_ordinary_info(ref<character> reader) const {
    return text::format("{0}(真气消耗:{1})\n{2}\n{3}\n<color=#898c85>{4}</color>", _name(),
                        cost_outside_battle(*this, master ? master.lock() : reader), get_classes_text(s_class),
                        info + cooldown_note(cd), describe);
}

float skill::get_mp(ref<fight_character> fc) const {
    if (!fc || has_class(skill_class::fulu)) return cost_outside_battle(*this, master);
    // Each stack adds the full base cost once more: with 2 stacks a cost of 10 becomes 30.
    return mp * (fc->stacks(fight_buff_id::ink) + 1.f);
}

void skill::set_data(const std::string& key, float value) { datas[key] = value; }

float skill::get_data(const std::string& key) const { return value_or(datas, key); }

bool skill::contains_data(const std::string& key) const { return contains(datas, key); }

void skill::remove_data(const std::string& key) { datas.erase(key); }

void skill::set_runing(int turns) { set_data(skill_key::running, static_cast<float>(turns)); }

// A missing counter reads as 0, so a skill that was never put on cooldown is ready.
bool skill::is_ready() const { return can_use && get_data(skill_key::cooldown) <= 0; }

target_type skill::aim() const {
    // A skill without effect strings still asks for an enemy.
    if (models.empty()) return target_type::enemy;
    const target_type first = skill_model::get_target(models.front());
    // A shield on oneself needs no pick, but the blow that follows it does.
    const bool needs_no_pick =
        first == target_type::me || first == target_type::enemy_all || first == target_type::our_all;
    // With a shield on oneself first and a blow at one enemy after it, `first` is `me` but the
    // answer is `enemy`. Without such a blow the first effect decides alone.
    return needs_no_pick && any_of(models, hits_one_enemy) ? target_type::enemy : first;
}

}  // namespace qingya
