#include "core/character_ac.hpp"

#include <array>
#include <exception>
#include <map>
#include <vector>

#include "core/base_tool.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/power_rank.hpp"
#include "core/social_actions.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

void cultivate(ref<character> c) {
    const int gain = c->process_xiulian(power_rank_tool::get_base_xiulian(c->max_rank()));
    c->change_power(static_cast<float>(gain), element::none);
    const element e = c->main_element();
    c->add_near_list(text::format("{0}这个月在修炼({1}{2}+{3})", c->_name(), element_tool::get_name(e),
                                  e == element::strength ? "" : "炁", gain));
}

// Somebody else at the character's place who passes the test, or null.
template <class Test>
ref<character> draw_company(const ref<character>& c, Test suits) {
    const auto company = filter(character_tool::ac_find_character_by_place(c->place),
                                [&](const ref<character>& other) { return other != c && suits(*other); });
    if (company.empty()) return nullptr;
    return rng::pick(company);
}

void socialise(ref<character> c) {
    character_ac(c->spouse == character::nobody ? routine_id::propose : routine_id::divorce, c).run();
    const auto other = draw_company(c, [](const character& o) {
        return !o.is_player() || !(o.contains_buff(buff_id::qiwulun) || o.contains_buff(buff_id::yangshengzhu));
    });
    if (other) social_actions::meet(c, other);
}

// While the demon holds the sword sect's mountain, the masters he keeps there live his captives' days. Each line stands
// for the activity of the same place in the character's own list, whose rewards it keeps.
const std::map<int, std::vector<const char*>> captives_days = {
    {npc_id::sword_senior_brother,
     {"坐在殿前的石阶上,整整一个月没有开口", "趁剑魔去敲钟,把殿前几块松动的石阶悄悄垫稳了",
      "在石阶上坐了一夜,剑意在经脉里自己走了三十六周天", "天不亮便在殿前的石阶下扎了一个时辰的马步,又坐了回去"}},
    {npc_id::sword_senior_sister,
     {"一动不动地坐在殿前的石阶上,膝上横着出鞘的剑,剑身结了一层薄霜", "把剑魔放在她面前的饭食原封不动地推了回去",
      "朝着寒涧的方向望了一天,没有拔剑", "天没亮便把自己坐着的那几级石阶扫了一遍"}},
    {npc_id::sword_master,
     {"坐在殿前的石阶上,归尘剑横在膝头,一个月里谁也没有看一眼", "剑魔每天清早来问他一句话,他一回也没有答",
      "剑魔敲了一个月的钟,他一下一下地数,从没有数错过", "被剑魔领到后山一间空了多年的屋子前,站了很久"}},
    {npc_id::sword_elder,
     {"这个月一声也没有咳,脸色却一天比一天灰", "靠着殿前的廊柱坐了一个月,喘气很轻,像是怕吵醒了谁",
      "朝着荒原的方向,空着手做了一个斟酒的样子", "在心里把一册旧剑谱从头默了一遍,又添了一行批注"}},
};

// The thunder that ends his hold sets them free, even where it leaves him in the world.
bool is_held_by_sword_demon(const character& c) {
    return game().setting->jianyi_is_destory && c.place == place_id::sword_sect &&
           character_tool::find_character_by_id(npc_id::sword_demon) != nullptr &&
           !contains(game().event_history, event_id::sword_demon_end);
}

// The two seniors can marry the player and go along or live on the estate, away from the sect's halls and steps.
const std::map<int, std::vector<const char*>> days_away_from_the_sect = {
    {npc_id::sword_senior_brother,
     {"替人担下了一桩不是他闯的祸,事后谁也没告诉", "每到一处歇脚,先把松动的门闩和板凳一一修稳",
      "御剑到天明,八柄剑没有一柄碰着另一柄", "背着一个扭了脚的路人,走完了人家剩下的路"}},
    {npc_id::sword_senior_sister,
     {"拦下几个寻衅的地痞,只说了三遍“再来”,人便倒了一地", "夜里往几个白天挨了她训的人枕边各放了一瓶伤药",
      "在水边看了一天的水,没有拔剑", "天没亮便把歇脚的地方扫了一遍,连石缝里的沙都没放过"}},
};

// From the poison flower until the ice-heart leaf comes, the foundling lies in a fever that nothing wakes her from.
constexpr std::array<const char*, 4> foundlings_fever = {
    "额上的湿帕子一个时辰换一回,换下来的都是烫的", "昏睡着,帐子外头的人来来去去,脚步都放得极轻",
    "皮肤干得一片片翘起来,只有拿海水擦过的地方才软和些", "昏睡中的呼吸渐渐和着潮声一起一落"};

bool is_in_fever(const character& c) {
    return c.id == npc_id::talisman_foundling && game().tam->contains(task_id::find_ice_heart_leaf);
}

std::string daily_line(const character& c, std::size_t activity) {
    const std::string& own = c.oa_list.at(activity).info;
    if (is_in_fever(c) && activity < foundlings_fever.size()) return foundlings_fever.at(activity);
    const bool is_held = is_held_by_sword_demon(c);
    if (!is_held && !c.is_partner()) return own;
    const auto& other_days = is_held ? captives_days : days_away_from_the_sect;
    const auto lines = other_days.find(c.id);
    return lines != other_days.end() && activity < lines->second.size() ? lines->second[activity] : own;
}

void do_daily_activity(ref<character> c) {
    if (c->oa_list.empty()) return;
    // Drawn as `rng::pick` draws.
    const auto drawn = static_cast<std::size_t>(rng::range(0, count_of(c->oa_list)));
    const ordinary_ac& activity = c->oa_list.at(drawn);
    base_tool::process_rewards(c, activity.rewards);
    const std::string line = daily_line(*c, drawn);
    c->add_near_list(activity.rewards.empty() ? line
                                              : line + "(" + base_tool::get_reward_string(activity.rewards) + ")");
}

void exchange_sword_insights(ref<character> c) {
    const auto other = draw_company(c, [](const character& o) {
        return o.team == team_type::jianyi &&
               (!o.is_player() || o.get_data(character_key::has_exchanged_insights) == 0);
    });
    if (!other) return;

    const int affinity = rng::between(5, 9);
    c->change_heart_value(other, affinity);
    c->find_power_rank(pr_type::jianyi)->change_jianyi(5);
    other->find_power_rank(pr_type::jianyi)->change_jianyi(5);
    if (other->is_player()) {
        tell_later(text::format(
            "{0}与你一起探讨了剑意之道。你们谈论了各自对剑意的心得,互相赞叹对方的才华和气度。彼此的好感增加了{1}点，剑意增加5点。",
            c->_name(), affinity));
        other->set_data(character_key::has_exchanged_insights, 1);
    }
    c->add_near_list(text::format(
        "{0}和{1}一起探讨了剑意之道。他们谈论了各自对剑意的心得,互相赞叹对方的才华和气度。两人的好感增加了{2}点，剑意增加5点。",
        c->_name(), other->_name(), affinity));
}

void idle(ref<character> c) { c->add_near_list(""); }

struct routine {
    const char* name;
    void (*perform)(ref<character>);
};

// In the order of routine_id.
constexpr std::array<routine, 6> actions = {{
    {"修炼", cultivate},
    {"结交", socialise},
    {"离婚", social_actions::consider_divorce},
    {"结婚", social_actions::consider_proposal},
    {"日常事件", do_daily_activity},
    {"剑一弟子交流剑术", exchange_sword_insights},
}};

routine action_of(int id) { return id >= 0 && id < std::ssize(actions) ? actions[id] : routine{"", idle}; }

}  // namespace

character_ac::character_ac(int action_id, ref<character> actor)
    : id(action_id), name(action_of(action_id).name), this_character(std::move(actor)) {}

void character_ac::run() {
    try {
        action_of(id).perform(this_character);
    } catch (const std::exception& error) {
        // One person's spoilt afternoon must not stop the month for everybody else.
        log_message(log_kind::info, error.what());
    }
}

}  // namespace qingya
