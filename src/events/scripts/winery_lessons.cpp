// The five techniques that the winery's master teaches as the player's drinking method rises.
#include "core/data_keys.hpp"
#include "core/ids/skill.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// One row of the teaching table. A row that leaves out from_stage is open from the start, and one
// that leaves out intelligence gives no bonus. Designated initialisers must follow the order of
// these fields.
struct lesson {
    const char* name;
    int skill;
    int cost;
    int from_stage = 0;
    int intelligence = 0;
    const char* story;
};

constexpr lesson lessons[] = {
    {.name = "醉拳",
     .skill = skill_ids::drunken_fist,
     .cost = 60,
     .story =
         "酒蘸甲在你头顶搁了一满碗酒,叫你摔倒,酒不许洒。你摔了七八日,洒掉的都记在你账上。末一回你脚下真的一滑,"
         "身子自己拧了过去,一拳撑地,一拳正打在院里一口空缸的腰上,碗还稳稳地顶着。“头一拳是身子打的,第二拳是酒打的,”他取下碗喝了,"
         "“你别插手就行。”"
         "(习得功法：醉拳)"},
    {.name = "醺风醉人",
     .skill = skill_ids::tipsy_wind,
     .cost = 120,
     .story =
         "“独醉是糟蹋东西。”酒蘸甲教你把酒意从毛孔里逼出来,裹在掌风上送人。你对着后院的一群鹅练了半个月,起先只招来一顿好啄。"
         "直到有天傍晚,领头的那只追到半路,忽然走起了横步,把脖子搭在你的靴面上睡着了。你自己倒清醒了几分。(习得功法醺风醉人)"},
    {.name = "酩酊夜行",
     .skill = skill_ids::drunken_night_walk,
     .cost = 180,
     .from_stage = 3,
     .story =
         "没有月亮的夜里,酒蘸甲把你灌得烂醉,丢在十里外的乱石坡上,自己先回去了。头几夜你爬到天亮,满头是包；后来懒得再看路,"
         "由着两条腿自己走,石头反倒一块块让开了。“醉汉都找得着家,”他在门槛上等你,“你几时见过醉汉认路？”(习得功法酩酊夜行)"},
    {.name = "醉眼无疆",
     .skill = skill_ids::drunken_eyes,
     .cost = 240,
     .from_stage = 3,
     .intelligence = 10,
     .story =
         "整整一个月,酒蘸甲只叫你醉着看一口空缸。缸先是变成两口,再变成四口,后来缸沿化开了,同地上的雪、远处的山连成一片,"
         "唯独腰上有一个小点怎么也不肯化。你伸指在那里一弹,缸应手裂成两半。“样样东西都有这么一处,”他说,“清醒的人叫边界挡着,看不见。"
         "缸钱记你账上。”(习得功法醉眼无疆,智慧+10)"},
    {.name = "八仙饮醉",
     .skill = skill_ids::eight_immortals,
     .cost = 480,
     .from_stage = 4,
     .intelligence = 20,
     .story =
         "酒蘸甲摆下八副碗筷,要你一个人轮着坐。坐到瘸子的位上便得瘸,坐到姑娘的位上便得羞,八个人各有各的伤心事,各有各的醉法,"
         "还要彼此劝酒。两个月里你哭哭笑笑,几乎忘了自己原是哪一个。最后一夜,送菜的伙计刚跨进门便醉倒了,事后赌咒说,"
         "他看见满满坐了一桌人。(习得功法八仙饮醉,智慧+20)"},
};

// Shared by all rows: the bonus is applied even when it is 0, which changes nothing for the first
// three techniques.
void learn(const lesson& taught) {
    const auto player = game().player;
    tell_next(taught.story, pen_name::ysmer);
    player->add_skill_library(taught.skill);
    player->change_intelligence(taught.intelligence);
    game().remove_ac_point(taught.cost);
}

void offer_lessons(event_entity& window) {
    const auto master = character_tool::find_character_by_id(npc_id::winery_master);
    // Without the master the stage counts as 0, which leaves only the rows that have no
    // from_stage.
    const int stage = master ? to_int(master->get_data(character_key::pupils_stage)) : 0;
    for (const lesson& offer : lessons) {
        // A technique already in the library is not offered again. At stage 3, a player who knows
        // only the first one is offered the second, third and fourth.
        if (stage < offer.from_stage || contains(window.player->skill_library, offer.skill)) continue;
        // Capturing by reference is sound because the table has static storage and outlives the
        // window.
        window.add_new_select_click(offer.name, [&offer] { learn(offer); });
        window.this_event.add_tips(text::format("{0}需{1}行动力", offer.name, offer.cost));
    }
    // This test has to come before the farewell choice is added, or the list would never be empty.
    if (window.this_event.select.empty()) return refuse(window, "酒蘸甲已经没有什么能教你的了");
    // The hints follow from the from_stage values: below 3, three techniques are still closed; at
    // 3, only the last one is. Changing a stage in the table means changing these bounds and texts
    // too.
    if (stage < 3)
        window.this_event.info += "\n“有几样你如今学不得,等心法到了三阶、四阶再来问。”";
    else if (stage < 4)
        window.this_event.info += "\n“还有一样你如今学不得,等心法到了四阶再来问。”";
    window.add_select("改日再学");
}

const script_table winery_lessons = {{event_id::winery_lessons, offer_lessons}};

}  // namespace
}  // namespace qingya
