/*
 * Settles practice and shadow fights around a winery. A player who has the huanghu skill system
 * gets other text, and after the snow mountains another buff, than one who has not. Defeat is
 * fatal only in the snow mountains; elsewhere the story goes on.
 */
#include "combat/outcomes/outcome.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/method.hpp"

namespace qingya::outcomes {
namespace {

bool follows_huanghu(const outcome& end) { return end.player->find_skill_system_by_id(method_id::huanghu) != nullptr; }

// The power is what a win adds; a defeat shows the same sentence without the gain.
void win_practice(outcome& end) {
    end.player->change_power(10, element::none);
    end.tell("你感觉武学又精进了一分。(修为+10)");
}

// Serves both win and defeat, so the story reaches the farewell whichever way the lesson ends. The
// skill system changes the text alone.
void wake_from_last_lesson(outcome& end) {
    end.tell(
        follows_huanghu(end)
            ? "那黑影时而是你,时而是庄主,时而只是一团晃动的酒气。你打到后来,已记不得哪一招是自己出的,"
              "哪一招是自己挨的,索性不再去分。\n"
              "黑影忽然站住了。它发出一声长长的叫喊,听不出是痛还是快活,身形从边上开始化开,像一滴墨落进了酒里。"
              "山谷也跟着它一道淡下去,先是远处的峰,再是脚下的石。等四下里什么都不剩了,你才觉出自己还扶着那半缸酒,缸里的酒纹尚未平复。"
            : "那黑影没有定形,你进一尺,它便深一丈。打到后来,你听不见自己的喘息,也看不见自己的手,"
              "只剩一点念头还醒着,在无边的黑里与它相持。\n"
              "头顶传来极细的一声响。冰窟裂了,天光连着碎冰一齐砸下来。你在雪地里醒转,身上积雪盈寸,"
              "回头再找那个洞口,只有一面囫囵的冰崖。你躺着看了一会儿天,爬起来,循着风里的酒香走回了酒庄。",
        pen_name::ysmer);
    end.lead_to(event_id::winery_farewell);
}

void cross_the_snow_mountains(outcome& end) {
    if (follows_huanghu(end)) {
        end.tell(
            "象罔散了,风雪却更大。你摸出最后一口酒喝下,醉眼望出去,忽然笑出了声:哪里有什么风雪,不过是天地在吐气,"
            "吹过山是山的声音,吹过你是你的声音。雪片与你,山口与酒碗,原没有哪个更大,哪个更久。\n"
            "你不再低头顶风,摇摇晃晃地往前走,风往哪边倒,你也往哪边倒。不知走了多久,脚下踩到了青草。"
            "回头看时,那座从没有人翻过的雪岭,小得可以搁在碗沿上。(获得状态:齐物论)",
            pen_name::ysmer);
        // The two paths are exclusive: qiwulun here, yangshengzhu for a player without the skill
        // system.
        end.player->add_buff(buff_id::qiwulun);
    } else {
        end.tell(
            "象罔散了。你先是听不见风,继而看不见雪,最后连冷也不觉得了。耳目一样一样地歇下,"
            "像酒庄打烊时一盏一盏吹熄的灯。\n"
            "寂静里另有什么替你看着。山石有缝,风雪有隙,万物都顺着各自的纹理缓缓化开,中间空出一条宽宽绰绰的路来。"
            "你以无厚入有间,一步也不曾勉强。再睁眼时已在山的那一边,衣上没有沾一片雪。(获得状态:养生主)",
            pen_name::ysmer);
        end.player->add_buff(buff_id::yangshengzhu);
    }
}

// Shared by both dummy fights. Losing leads to winery_dummy_drunk, which is itself a fight here,
// so another defeat queues it again.
const endings dummy = {leading_to(event_id::winery_dummy_beaten), leading_to(event_id::winery_dummy_drunk)};

}  // namespace

const table winery_fights = {
    {event_id::winery_dummy, dummy},
    {event_id::winery_dummy_drunk, dummy},
    {event_id::winery_practice, {win_practice, telling("你感觉武学又精进了一分。")}},
    {event_id::winery_last_lesson, {wake_from_last_lesson, wake_from_last_lesson}},
    {event_id::snow_mountain_shadow,
     {cross_the_snow_mountains,
      dying("你仰面倒在雪里,雪一层一层地盖上来。你拨开一层,它便落下两层；你想喊,它便填进你的嘴里。"
            "象罔蹲在一旁,用你的脸看着你挣扎,直到你的手指不再动弹。风停了,雪地平整如初,像是从来没有人来过。",
            "被象罔击杀")}},
};

}  // namespace qingya::outcomes
