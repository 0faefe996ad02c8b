/*
 * Keeps a character's bounty and reputation and turns both into levels on one shared scale.
 * change_reward weighs a deed's level against the current bounty level and adjusts the amount;
 * where it calls process_reward, a rise in bounty is taken off reputation through
 * change_wrold_effect. Levels are worked out from the amounts on demand, so there is no stored
 * level to keep in step.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

// One scale serves bounty and reputation: entry k is where bounty level k ends and reputation level k begins.
constexpr std::array thresholds = {100, 1000, 5000, 10000, 50000, 1000000};
constexpr int top_level = thresholds.size();

// Levels 1 to 6 map to entries 0 to 5; a level outside that range gets the first threshold, 100.
int threshold_of(int level) { return thresholds[level >= 1 && level <= top_level ? level - 1 : 0]; }

// The count works as a level because the scale ascends: 1000 reaches two entries, 999 only one.
int thresholds_reached(int amount) {
    return static_cast<int>(std::ranges::count_if(thresholds, [&](int threshold) { return amount >= threshold; }));
}

void report_first_bounty() {
    game().tam->process_task(task_id::bounty_hint);
    game().tam->add_task_once(task_id::bounty_hint);
}

}  // namespace

std::string character::change_reward(int value, int level, const std::string& deed) {
    if (is_player()) report_first_bounty();
    const int old = reward;
    // -1 stands for the character's current level, which makes gravity 0 and applies value
    // unscaled.
    if (level == -1) level = get_reward_level();
    const int gravity = level - get_reward_level();

    if (gravity >= 2) {
        // value plays no part here. A level 3 deed at a bounty of 50 sets it to the level 2 limit,
        // 1000, which get_reward_level then reads as level 3.
        reward = get_reward_limit(level - 1);
        process_reward(old);
        tell(text::format("你因为犯事过大导致悬赏被升到{0}钱", reward));
    } else if (gravity <= -2) {
        tell("你干的这点事对你的悬赏来说微不足道(悬赏未变动)");
    } else if (gravity == 0) {
        reward += value;
    } else {
        // For a value of 100, a deed one level above adds 120 and one level below adds 80.
        reward += to_int(static_cast<float>(value) * (gravity > 0 ? 1.2f : 0.8f));
        process_reward(old);
        tell(gravity > 0 ? "你干的事对你的悬赏等级来说过于恶劣(悬赏额外增加20%)"
                         : "你干的事对你的悬赏等级来说有些轻微(悬赏额外减少20%)");
    }
    reward = std::max(reward, 0);
    return text::format("{0}[悬赏+{1}(第{2}等级)]", deed, value, level);
}

// A bounty of 0 to 99 is level 1 and 100 is level 2; from 1000000 on the sum would be 7, hence the
// cap.
int character::get_reward_level() const { return std::min(thresholds_reached(reward) + 1, top_level); }

int character::get_reward_limit(int level) { return threshold_of(level); }

void character::process_reward(int old) {
    if (old >= reward) return;
    change_wrold_effect(old - reward);
    tell(text::format("因为被悬赏你的声望下降了(声望-{0})", reward - old));
}

void character::change_wrold_effect(int value) {
    // The talent's 2 is added to losses as well, so -120 becomes -118.
    world_effect += value + (has_talent(talent_id::well_spoken_of) ? 2 : 0);
    // The buff holds reputation at 10000 or more, which is level 4.
    if (contains_buff(buff_id::sword_master)) world_effect = std::max(world_effect, 10000);
}

int character::get_world_effect_level() const { return world_effect_level_of(world_effect); }

std::string character::get_world_effect_name() const { return world_effect_name_of(get_world_effect_level()); }

int character::get_world_effect_limit(int level) { return threshold_of(level); }

// There is no level 0: -50 gives 1 just as 50 does, and -1000 gives -2.
int character::world_effect_level_of(int reputation) {
    const int level = thresholds_reached(std::abs(reputation));
    if (level == 0) return 1;
    return reputation < 0 ? -level : level;
}

std::string character::world_effect_name_of(int level) {
    constexpr std::array fame = {"默默无名", "崭露头角", "锋芒毕露", "声名远扬", "显赫一方", "誉满九州"};
    constexpr std::array infamy = {"声名不彰", "无声小恶", "声名狼藉", "恶贯满盈", "小儿止啼", "遗臭万年"};
    // Rules out indexes outside the arrays, such as infamy[-1] for level 0.
    if (level == 0 || std::abs(level) > top_level) return fame[0];
    return level > 0 ? fame[level - 1] : infamy[-level - 1];
}

}  // namespace qingya
