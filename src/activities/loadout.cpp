/*
 * Answers what the player has equipped, what could replace it, and carries out the change. Nothing
 * is cached: the equipped method is looked up by its id each time, and the skills are read from
 * the slots of that method, so a change shows in the next query. The functions that take a slot
 * number need an equipped method and a slot that exists. can_exit_equip_skill is the last step,
 * which checks the result before the player leaves.
 */
#include "activities/loadout.hpp"

#include "combat/fight_character.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "core/num_tool.hpp"
#include "core/power_rank.hpp"
#include "core/screens.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::loadout {
namespace {

constexpr float single_use_cooldown = 1000000;

// Makes the player the master before the skill is asked for its cost or text. The id has to be a
// known one.
ref<skill> players_skill(int id) {
    const ref<skill> found = skill::get_skill_by_id(id);
    found->master = game().player;
    return found;
}

std::vector<ref<skill>> equipped_skills() {
    std::vector<ref<skill>> skills;
    if (!method()) return skills;
    // A negative id marks an empty slot.
    for (const skill_slot& slot : method()->skill_slots)
        if (slot.skill_id >= 0) skills.push_back(players_skill(slot.skill_id));
    return skills;
}

bool follows_track_of(const skill_system& m) {
    // `none` opens the method to everyone; otherwise the player needs a rank on the track that it
    // names.
    return m.need_pr == pr_type::none || game().player->get_power_rank(m.need_pr);
}

std::vector<std::string> class_names(const std::vector<skill_class>& classes) {
    std::vector<std::string> names;
    for (const skill_class each : classes) names.push_back(skill::get_skill_class_name(each));
    return names;
}

// A cooldown of 0 or less gives no note, 3 gives "once in every 3 actions", and one at or above
// the limit reads as usable a single time.
std::string cooldown_note(const skill& s) {
    if (s.cd <= 0) return "";
    return s.cd >= single_use_cooldown ? "[该功法仅能使用一次]"
                                       : text::format("[该功法每{0}次行动内只能使用一次]", s.cd);
}

std::string progress_note(const skill_system& m) {
    if (m.level >= skill_system::max_level) return "(圆满)";
    // Level 1 reads the first threshold, at index 0. The highest level has returned above, so it
    // never looks for a further one.
    return m.max_process.empty()
               ? "[-/-]"
               : text::format("[{0}/{1}]", text::approximate(m.now_process), m.max_process.at(m.level - 1));
}

// A player whom no skill could help must not be held in the loadout for ever.
bool some_slot_takes(auto is_affordable) {
    // Needs an equipped method. The one caller gets here only with a skill in some slot, which
    // implies that.
    for (int slot = 0; slot < count_of(method()->skill_slots); ++slot)
        if (any_of(spare_skills_for(slot), is_affordable)) return true;
    return false;
}

}  // namespace

ref<skill_system> method() { return game().player->find_skill_system_by_id(game().player->now_skill_system); }

ref<skill> divine_ability() {
    const ref<skill_system> m = method();
    return m && m->shentong.x >= 0 ? players_skill(static_cast<int>(m->shentong.x)) : nullptr;
}

std::vector<ref<skill>> spare_skills() {
    const ref<skill_system> m = method();
    std::vector<ref<skill>> skills;
    // Without a method nothing is in use, so the whole library counts as spare.
    for (const int id : game().player->skill_library)
        if (!m || !m->contains_skill(id)) skills.push_back(players_skill(id));
    // Divine abilities belong to the method itself and cannot go in a slot; equip_skill takes
    // `gongfa` only.
    return filter(skills, [](const ref<skill>& s) { return s->type != skill_type::shentong; });
}

std::vector<ref<skill>> spare_skills_for(int slot) {
    const skill_slot place = method()->skill_slots.at(slot);
    // A locked slot yields an empty list, whatever the player knows.
    return filter(spare_skills(), [&](const ref<skill>& s) { return !place.is_lock && place.can_add_skill(s); });
}

std::vector<ref<skill_system>> spare_methods(bool only_within_tracks) {
    return filter(game().player->skill_system_library, [&](const ref<skill_system>& m) {
        return m != method() && (!only_within_tracks || follows_track_of(*m));
    });
}

std::string slot_caption(int slot) {
    const skill_slot place = method()->skill_slots.at(slot);
    if (place.is_lock) return "未解锁";
    return place.skill_id < 0 ? "空" : ranked_name(*players_skill(place.skill_id));
}

info skill_info(const ref<skill>& s) {
    return {ranked_name(*s), "真气消耗", text::number(s->get_mp()), class_names(s->s_class),
            s->info + cooldown_note(*s) + "\n" + s->describe};
}

info divine_ability_info() {
    const ref<skill> ability = divine_ability();
    return ability ? skill_info(ability) : info{"无", "真气消耗", "0", {}, ""};
}

info method_info(const skill_system& m) {
    std::string description = m.info + "\n" + m.describe + "\n心法升阶效果\n";
    // The first effect text belongs to stage 2, as stage 1 is where a method starts. At level 3,
    // stages 2 and 3 are shown in yellow and stage 4 onwards in grey.
    for (int stage = 2; const std::string& effect : m.get_update_text()) {
        description +=
            text::format("<color=#{0}>第{1}阶:{2}</color>\n", m.level < stage ? "747474" : "ffff00", stage, effect);
        ++stage;
    }
    return {ranked_name(m) + progress_note(m), "真气类型", m.get_mp_type(), {}, description};
}

info slot_info(int slot) {
    const skill_slot place = method()->skill_slots.at(slot);
    const auto page = [&](const std::string& content, const std::string& description) {
        // Slots count from 0 in the code and from 1 on screen.
        return info{"功法插槽·" + num_tool::OneBitNumberToChinese(slot + 1), "装备功法", content,
                    class_names(place.s_class), description};
    };
    if (place.is_lock) return page("未解锁", "此功法槽未解锁");
    if (place.skill_id < 0) return page("未装备", "此处未装备功法");
    const ref<skill> held = players_skill(place.skill_id);
    return page(ranked_name(*held), held->get_ordinary_info());
}

// An empty result does not always mean that the method was changed: a sprite is refused by toast
// and also returns nothing. Picking the current method ends before that test, so it stays silent
// even for a sprite.
std::string equip_method(int method_id) {
    const ref<character> player = game().player;
    const ref<skill_system> wanted = player->find_skill_system_by_id(method_id);
    if (wanted == method()) return "";
    if (player->is_sprite()) {
        global_tips::tips("妖族无法更换心法");
        return "";
    }
    if (!follows_track_of(*wanted))
        return "<color=#ff0000>无法装备该心法,需要有" + power_rank::get_type_name(wanted->need_pr) +
               "修为境界才可装备</color>";
    // Only the id changes. The slots are part of each method, so the former one keeps its skills
    // for when it is taken up again.
    player->now_skill_system = method_id;
    return "";
}

std::string equip_skill(int skill_id, int slot) {
    const ref<skill_system> m = method();
    const ref<skill> wanted = players_skill(skill_id);
    // Must be a reference, unlike the copies that the captions use, or the new skill would never
    // reach the method.
    skill_slot& place = m->skill_slots.at(slot);
    if (wanted->type != skill_type::gongfa) return "";
    if (place.is_lock) return "<color=#ff0000>该功法槽未解锁</color>";
    if (!place.can_add_skill(wanted)) return "<color=#ff0000>功法不符合该槽位条件</color>";
    // Looks through the whole method, so a skill in one slot cannot be put in a second.
    if (m->contains_skill(skill_id)) return "<color=#ff0000>功法不能重复装备</color>";
    // Replaces whatever the slot held. The former skill turns up in spare_skills again, since that
    // list is worked out from the slots.
    place.skill_id = skill_id;
    return "";
}

bool can_exit_equip_skill() {
    const ref<fight_character> fc = game().player->get_fc();
    const auto is_affordable = [&](const ref<skill>& s) { return s->get_mp(fc) <= fc->max_mp; };
    const std::vector<ref<skill>> equipped = equipped_skills();
    // Warns when none of the equipped skills is within the limit of qi, though at least one can be
    // used actively. With a limit of 50 and skills costing 60 and 80, the player is held back only
    // if a spare skill of 50 or less fits an open slot; otherwise the toast appears and leaving is
    // still allowed.
    if (!any_of(equipped, is_affordable) && any_of(equipped, [](const ref<skill>& s) { return s->can_use; })) {
        global_tips::tips(
            text::format("你当前配置的功法中没有任何主动功法可以被充足的真气释放,再去调整一下吧(当前你的真气上限为{0})",
                         fc->max_mp));
        if (some_slot_takes(is_affordable)) return false;
    }
    // The method and its skills bear on the limits of health and qi.
    main_screen().update_hp_mp_slider();
    // Leaving with empty slots is allowed, but does not move the quest on.
    if (!equipped.empty()) game().tam->advance_if_held(task_id::equip_skill);
    return true;
}

}  // namespace qingya::loadout
