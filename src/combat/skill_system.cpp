/*
 * Gives characters their cultivation methods and carries those methods from level to level. A
 * learner receives a fresh copy from the data records, which is bound to its master before any
 * skill is taught. Progress then gathers in `now_process` up to the cap of the current level, and
 * `check_can_tupo` tells whether the master's rank allows a breakthrough. `level_up` does not ask
 * that question itself, so callers that want the condition must test it first. Reaching a level
 * opens the slots and teaches the skills tied to exactly that level.
 */
#include "combat/skill_system.hpp"

#include <array>

#include "combat/skill.hpp"
#include "core/character.hpp"
#include "core/color_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/wudao.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "core/textasset_datas.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Their rank follows their level.
constexpr std::array racial_methods = {method_id::poison_spider, method_id::brood_spider, method_id::silk_spider,
                                       method_id::black_rhino, method_id::white_rhino};

void invite_to_winery() {
    constexpr int visit_cost = 40;
    const ref<place_entity> winery = value_or(game().place_entitys, place_id::winery);
    // The place may have no entity yet; the duplicate check is then skipped and the visit is
    // added.
    if (winery && ac_event::contains(winery->ac_list, event_id::winery_master_visit)) return;
    ac_event::add_map(place_id::winery, "拜访酒蘸甲", event_id::winery_master_visit, visit_cost, true);
    game().em->add_event(event_id::winery_visit_hint);
}

// Matches the current level exactly, so it has to run once at each level reached: a skipped level
// would leave its skills untaught. A method without a master teaches nothing.
void teach_skills_of_level(const skill_system& method) {
    if (!method.master) return;
    for (const auto& [skill_id, level] : method.lock_skill) {
        if (level == method.level) method.master->add_skill_library(skill_id);
    }
}

// Level 3 reads `max_process[2]`. A level outside the table has no value, which `add_process`
// takes as unlimited and `is_full_exp` as not full.
std::optional<float> process_cap(const skill_system& method) {
    if (method.level < 1 || method.level > count_of(method.max_process)) return std::nullopt;
    return method.max_process[method.level - 1];
}

// Without the study the factor is 1; study level 1 gives 1.1, level 2 gives 1.25 and level 3 gives
// 1.4. Asking for the factor also shows the tip, so call it once per gain.
float sword_study_factor(const ref<character>& owner) {
    if (!contains(owner->wudao, wudao_id::sword_study)) return 1;
    game_tips::wudao_tip(owner, wudao_id::sword_study);
    return 1.1f + 0.15f * (owner->wudao.at(wudao_id::sword_study) - 1);
}

// Feeds the gain through `add_process` of the other sword methods, where their own factor and cap
// apply. The source's id is left out; since sharing starts from that one id, the calls cannot go
// round in a circle.
void share_with_sword_methods(const skill_system& source, float value) {
    for (const ref<skill_system>& other : source.master->skill_system_library) {
        if (other->need_pr == pr_type::jianyi && other->id != source.id) other->add_process(value);
    }
    source.master->tell("因为" + source._name() + "的缘故你的其他剑一心法修炼也有了进境");
}

bool holds_sword_skill(const skill_slot& slot) {
    return slot.skill_id >= 0 && skill::get_skill_by_id(slot.skill_id)->has_class(skill_class::sword);
}

}  // namespace

// Compares classes alone: whether the slot is locked or already filled is left to the caller.
// Yuanqi works as a group in both directions, so a yuanqi slot takes whatever `is_yuanqi` accepts,
// and a yuanqi skill fits a slot whose classes pass that test. Otherwise one shared class is
// enough.
bool skill_slot::can_add_skill(ref<skill> candidate) const {
    if (contains(s_class, skill_class::yuanqi) && skill::is_yuanqi(candidate->s_class)) return true;
    if (candidate->has_class(skill_class::yuanqi) && skill::is_yuanqi(s_class)) return true;
    return any_of(s_class, [&](skill_class accepted) { return candidate->has_class(accepted); });
}

std::string skill_slot::get_ordinary_info() const {
    const std::string head =
        std::string("功法插槽") + (is_lock ? "(未解锁)" : "") + "\n插槽属性:\n" + skill::get_classes_text(s_class);
    if (skill_id < 0) return head + "\n插槽未装备功法";
    return head + "\n插槽功法:\n" + skill::get_skill_by_id(skill_id)->get_ordinary_info();
}

ref<skill_system> skill_system::get_skill_system_by_id(int id) {
    return textasset_datas::record<ref<skill_system>>("skill_system", id);
}

std::vector<std::string> skill_system::get_skill_system_update_text_by_id(int id) {
    return textasset_datas::record<std::vector<std::string>>("skill_system_update_text", id);
}

void skill_system::add_skill_system(ref<character> learner, int id) {
    if (learner->find_skill_system_by_id(id)) return;
    const ref<skill_system> method = get_skill_system_by_id(id);
    // Must come before the teaching, which returns at once when there is no master.
    method->master = learner;
    teach_skills_of_level(*method);
    learner->skill_system_library.push_back(method);
    if (learner->is_player() && id == method_id::drinking && learner->max_rank() > 1) invite_to_winery();
}

// Takes away the method itself; the skills it has put into the owner's library are not withdrawn
// here.
void skill_system::remove_skill_system(ref<character> owner, int id) {
    remove_first(owner->skill_system_library, owner->find_skill_system_by_id(id));
}

// Climbs one level at a time so that the unlocks of the levels in between also happen. A target
// above `max_level` is cut down to it, and one at or below the current level changes nothing.
void skill_system::make_level_up(ref<skill_system> method, int target_level) {
    while (method->level < std::min(target_level, max_level)) method->level_up();
}

std::string skill_system::_name() const { return color_tool::tagged(name, "001013"); }

std::string skill_system::get_mp_type() const {
    // Indexed by the enum's value, so the order must stay that of `mp_type`: half, zero, full.
    static constexpr std::array names = {"太极", "太阴", "太阳"};
    return names.at(static_cast<std::size_t>(mp_type));
}

std::vector<std::string> skill_system::get_update_text() const {
    std::vector<std::string> texts = get_skill_system_update_text_by_id(id);
    const auto add = [&texts](int stage, const std::string& gain) {
        // Gains of stage 1 are there from the start and have no text. Stage 2 goes to element 0,
        // and `at` throws if the record has too few texts for a stage.
        if (stage < 2) return;
        std::string& stage_text = texts.at(stage - 2);
        stage_text += (stage_text.empty() ? "" : ",") + gain;
    };
    for (const auto& [slot, stage] : lock_skill_slot) add(stage, text::format("解锁第{0}功法槽位", slot + 1));
    for (const auto& [skill_id, stage] : lock_skill) add(stage, "解锁功法:" + skill::get_skill_by_id(skill_id)->name);
    if (shentong.y > 1 && shentong.x >= 0) {
        add(to_int(shentong.y), "解锁神通:" + skill::get_skill_by_id(to_int(shentong.x))->name);
    }
    return texts;
}

// Needs a master, who is asked for the sword study and is told when the cap is reached. With a cap
// of 100, progress of 95 and a gain of 10, progress stops at 100 and the message is sent. Landing
// exactly on the cap is silent.
void skill_system::add_process(float value) {
    if (need_pr == pr_type::jianyi) value *= sword_study_factor(master);
    now_process += value;
    // Shares the whole gain before the cap trims it, so this method still feeds the others when it
    // is full itself.
    if (id == method_id::guichen) share_with_sword_methods(*this, value);

    const std::optional<float> cap = process_cap(*this);
    if (level >= max_level || !cap || now_process <= *cap) return;
    now_process = *cap;
    master->tell(_name() + "已经修炼至当前阶段大成,只有突破后才能继续修炼");
}

// Leaves `now_process` as it is, so progress counts on towards the next level's cap instead of
// starting from zero.
void skill_system::level_up() {
    if (level >= max_level) return;
    ++level;
    for (const auto& [slot, stage] : lock_skill_slot) {
        if (stage == level) skill_slots.at(slot).is_lock = false;
    }
    teach_skills_of_level(*this);
    // The level number becomes the rank's enum value, so level 3 gives the rank numbered 3.
    if (contains(racial_methods, id)) rank = static_cast<item_rank>(level);
    // At the last level all slots, locked ones included, also accept sword and strength skills;
    // `can_add_skill` reads these classes.
    if (id == method_id::sword_body && level == max_level) {
        for (skill_slot& slot : skill_slots) {
            add_unique(slot.s_class, skill_class::sword);
            add_unique(slot.s_class, skill_class::strength);
        }
    }
}

bool skill_system::is_full_exp() const {
    const std::optional<float> cap = process_cap(*this);
    return cap && now_process >= *cap;
}

// The master's rank must be above the method's level: a full method at level 3 needs rank 4 or
// more.
bool skill_system::check_can_tupo() const { return is_full_exp() && level < master->find_power_rank(need_pr)->rank; }

bool skill_system::contains_skill(int skill_id) const {
    return any_of(skill_slots, [skill_id](const skill_slot& slot) { return slot.skill_id == skill_id; });
}

int skill_system::unlocked_slot_count() const {
    return static_cast<int>(std::ranges::count(skill_slots, false, &skill_slot::is_lock));
}

// With four unlocked slots holding sword, sword, other, sword the result is 2. With one unlocked
// slot or none the bound is 0 or less and the result is 0.
int skill_system::sword_run() const {
    int run = 0;
    while (run < unlocked_slot_count() - 1 && holds_sword_skill(skill_slots[run])) ++run;
    return run;
}

}  // namespace qingya
