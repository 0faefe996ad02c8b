#include "core/daily_lines.hpp"

#include <array>
#include <map>
#include <vector>

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "world/data_manager.hpp"
#include "world/task_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

using lines_by_person = std::map<int, std::vector<const char*>>;

struct circumstance {
    bool (*holds)(const character&);
    lines_by_person lines;
};

// From the poison flower until the ice-heart leaf comes, the foundling lies in a fever that nothing wakes her from.
bool is_in_fever(const character&) { return game().tam->contains(task_id::find_ice_heart_leaf); }

// The two seniors can marry the player and go along or live on the estate, away from the sect's halls and steps.
bool goes_along(const character& c) { return c.is_partner(); }

// While the demon holds the sword sect's mountain, the masters he keeps there live his captives' days. The thunder
// that ends his hold sets them free, even where it leaves him in the world; and one who walks with the player is not
// kept there, even while standing on the mountain beside the player.
bool is_held_by_sword_demon(const character& c) {
    return !c.is_partner() && game().setting->jianyi_is_destory && c.place == place_id::sword_sect &&
           character_tool::find_character_by_id(npc_id::sword_demon) != nullptr &&
           !contains(game().event_history, event_id::sword_demon_end);
}

// The first that holds for the character is told.
const std::array<circumstance, 3> circumstances{{
    {is_in_fever,
     {{npc_id::talisman_foundling,
       {"额上的湿帕子一个时辰换一回,换下来的都是烫的", "昏睡着,帐子外头的人来来去去,脚步都放得极轻",
        "皮肤干得一片片翘起来,只有拿海水擦过的地方才软和些", "昏睡中的呼吸渐渐和着潮声一起一落"}}}},
    // These hold on the road and at home alike.
    {goes_along,
     {{npc_id::sword_senior_brother,
       {"替人担下了一桩不是他闯的祸,事后谁也没告诉", "把住处松动的门闩和板凳一一修稳",
        "御剑到天明,八柄剑没有一柄碰着另一柄", "背着一个扭了脚的路人,走完了人家剩下的路"}},
      {npc_id::sword_senior_sister,
       {"拦下几个寻衅的地痞,只说了三遍“再来”,人便倒了一地", "夜里往几个白天挨了她训的人枕边各放了一瓶伤药",
        "在水边看了一天的水,没有拔剑", "天没亮便把住处里外扫了一遍,连石缝里的沙都没放过"}}}},
    {is_held_by_sword_demon,
     {{npc_id::sword_senior_brother,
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
        "朝着荒原的方向,空着手做了一个斟酒的样子", "在心里把一册旧剑谱从头默了一遍,又添了一行批注"}}}},
}};

}  // namespace

std::string daily_line(const character& c, std::size_t activity) {
    const std::string& own = c.oa_list.at(activity).info;
    for (const circumstance& now : circumstances) {
        const auto lines = now.lines.find(c.id);
        if (lines == now.lines.end() || !now.holds(c)) continue;
        return activity < lines->second.size() ? lines->second.at(activity) : own;
    }
    return own;
}

}  // namespace qingya
