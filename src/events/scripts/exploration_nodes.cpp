// The stops of an exploration run between its battles.
#include <algorithm>
#include <array>

#include "combat/skill_system.hpp"
#include "core/color_tool.hpp"
#include "core/ids/buff.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/area_scan_map.hpp"

namespace qingya {
namespace {

// Plays the stops of a run: rest, temple, trader, hazards and wayside finds. They share the
// current area_scan_map through run(), which must be set before any stop that uses it opens. Costs
// in action points and herbs earned are only noted there and are settled when the run ends,
// whereas life, qi, strength and money change at once. Choices act on the click and mostly answer
// through tell_next. A stop met before swaps its text for a shorter retelling, where one exists.
area_scan_map& run() { return *game().now_area_scan_map; }

bool has_qi_of_type(mp_type type) { return game().player->find_now_skill_system()->mp_type == type; }

void change_hp_by_share(float share) { game().player->change_hp(game().player->max_hp * share); }

void change_mp_by_share(float share) { game().player->change_mp(game().player->max_mp * share); }

// The rest

std::string step_into_trap() {
    const int realm = game().player->max_rank();
    // The realm only picks the wording, with one text for 5 and up, one for below 3 and one for
    // the two between. The loss is a fifth of maximum life for everyone.
    const std::string trap = realm >= 5 ? "却无意间踩到了不知是何等上仙高人布置的灵力大阵,致使你元气大伤。"
                             : realm < 3 ? "不幸的是你被捕兽夹夹住,废了好大的劲才挣脱出来。"
                                         : "不想得你时运不济,无意间踩到了不知是谁布置的灵力陷阱,元气大伤。";
    change_hp_by_share(-0.2f);
    return trap + "(损失20%最大生命)";
}

std::string take_a_walk() {
    // One draw decides the walk, and the limits are cumulative: 5% herb, 25% food, 40% purse, 20%
    // nothing and 10% trap. A draw of 0.28 passes the first limit and lands on food. Changing one
    // limit shifts the odds of its neighbour too.
    const float draw = rng::value();
    if (draw < 0.05f) {
        // Herbs are noted on the run, while food goes straight to the player through give_item.
        run().get_lingbao(1);
        return "竟然无意间发现了一株灵宝,你将其小心收入背包中(获得一株灵宝)";
    }
    if (draw < 0.3f) {
        return "无意间收获到了一些食材(" + give_item(item_type::food_mate, rng::pick(run().food_mate_pool)) + "*1)";
    }
    if (draw < 0.7f) {
        run().give_purse();
        return "你在路上捡到一包铜钱,荒无人烟的样子也不像有人能认领的样子,你就将其收入包中了。(获得一袋铜钱)";
    }
    if (draw < 0.9f) return "可惜一路上什么都没碰到,只好继续前行了。";
    return step_into_trap();
}

void rest(event_entity& window) {
    // The points are added as the stop opens, so resting costs the same whichever choice follows.
    run().ac_point += 40;
    window.add_new_select_click("恢复生命", [] {
        change_hp_by_share(0.3f);
        tell_next("经过一段时间的调息,你稍微恢复了下自己的体力(恢复30%最大生命)");
    });
    // Qi recovery is offered only to players whose current skill system is of the half type, as
    // receive_curse does with the loss of qi.
    if (has_qi_of_type(mp_type::half)) {
        window.add_new_select_click("恢复真气", [] {
            change_mp_by_share(0.5f);
            tell_next("经过一段时间的调息,你稍微恢复了下自己的真气(恢复50%最大真气)");
        });
    }
    window.add_new_select_click("四处走走",
                                [] { tell_next("难得没有碰到什么妖物,你决定去周围走一走。" + take_a_walk()); });
}

// The temple

void receive_blessing() {
    // The position is the value that the status carries into battle.
    static constexpr std::array blessings = {"(接下来的探索战斗中初始真气自动填充到30%)",
                                             "(接下来的探索战斗中速度+10%)", "(接下来的探索战斗中防御+10%)",
                                             "(接下来的探索战斗中攻击+10%)"};
    // The first blessing fills qi at the start of a battle and is drawn only for the zero type;
    // for everyone else the draw starts at 1.
    const int blessing = rng::between(has_qi_of_type(mp_type::zero) ? 0 : 1, 3);
    tell_next(
        std::string(
            "神像的脸早被风雨磨平了,认不出是哪一位。你拂去供桌上的鸟粪,把翻倒的香炉扶正,没有香,便拈了三撮土堆进炉里权当是香,恭恭敬敬拜了三拜。\n"
            "起身时,那三撮土上竟各自亮起一点火星。一股暖意从头顶浇下来,顺着脊背流到脚跟,像是有只很老的手在你肩上按了一按。它大约也很久没有见过人了。") +
        blessings.at(blessing));
    // The buff stores the index itself, so reordering the texts without the battle side would
    // promise one effect and grant another.
    game().player->add_buff(buff_id::temple_blessing, static_cast<float>(blessing));
}

void lose_qi_to_statue() {
    tell_next(
        "你刚拜下去便觉得不对:满殿积灰,唯独神像的嘴唇是湿的。殿里起了一阵往里吸的风,你的真气丝丝缕缕从口鼻间被抽了出去。你闭住气倒退着跨出门槛,身后传来一声意犹未尽的叹息。(损失20%最大真气)");
    change_mp_by_share(-0.2f);
}

void lose_life_to_statue() {
    tell_next(
        "膝盖一沾蒲团就再也抬不起来。你眼看着自己的手背失了血色,神像那张灰白的泥脸却一点点红润起来,眼珠也慢慢转向了你。你咬破舌尖挣开,蒲团翻了个面,底下尽是细细的根须。(损失10%最大生命)");
    change_hp_by_share(-0.1f);
}

void lose_strength_to_statue() {
    // A tenth of the player's power is lost, but at least 1 and at most 20: power 50 loses 5,
    // power 5 loses 1 and power 900 loses 20.
    const float loss = std::clamp(game().player->get_power() * 0.1f, 1.f, 20.f);
    tell_next(text::format(
        "这尊神像塑得未免太好看了些,眼角含笑,衣带像是随时要滑下来。你不过多看了一眼,再回过神已是次日清晨,人躺在供桌底下,腰腿酸软。神龛空了,后窗外有几条雪白的尾巴一闪而过。(体魄-{0})",
        loss));
    game().player->change_power(-loss, element::strength);
}

void receive_curse() {
    // Pointers are collected first and one is called afterwards, so the curse on qi can be left
    // out for those it does not fit.
    std::vector<void (*)()> curses = {lose_life_to_statue, lose_strength_to_statue};
    if (has_qi_of_type(mp_type::half)) curses.push_back(lose_qi_to_statue);
    rng::pick(curses)();
}

// Each run may find a temple, and not always the same kind of one.
constexpr const char* temple_again =
    "荒野里又见一座小庙,也只一间屋大,匾额上的字也朽得认不全了,门槛却照旧磨得很亮。\n"
    "殿里黑沉沉的,隐约坐着一尊神像。是神还是别的什么,得拜过了才知道:老辈人说,十尊里有六尊还是神,另外四尊就不好说了。";

void find_temple(event_entity& window) {
    if (seen_before(window)) window.this_event.info = temple_again;
    run().ac_point += 40;
    // Blessing or curse is settled when the temple opens, six times in ten for a blessing, and the
    // button merely carries it out.
    window.add_button_click(0, rng::chance(0.6f) ? receive_blessing : receive_curse);
}

// The trader

const char* traders_beast() {
    // The mount suits the area: two places have their own beast and every other one gets the fox.
    if (game().now_place == place_id::cliff_bottom) {
        return "巨大的火焰灵貘,那灵貘全身覆盖着流动的岩浆般的纹理,仿佛是真实流动的岩浆一般。灵貘背上驮着装满各种杂货的包裹,每走一步包裹中的物品都会发出轻微的叮当声。";
    }
    if (game().now_place == place_id::lanzhou_wilds) {
        return "风灵骆驼,它的身体似乎由风沙凝聚而成,轻飘飘地在荒原上行进,不留下任何足迹。它背上的货物袋随风摇曳,仿佛随时都能化作沙尘消失在空中。";
    }
    return "巨大的灵狐坐骑,狐狸的毛发如同翠绿的苔藓,与森林的颜色完美融合。灵狐背上驮着装满各种杂货的包裹,每走一步包裹中的物品都会发出轻微的叮当声。";
}

std::string coloured_rank_name(int rank) {
    // The item exists only to turn a rank into its coloured name and never reaches a bag.
    item sample;
    sample.rank = static_cast<item_rank>(rank);
    return color_tool::process_item_rank_string(sample.get_rank_name(), sample.rank);
}

void trade_shards(int rank, int price) {
    const auto pack = game().player->this_bag;
    // The shards are checked before anything is promised, so a player who is short loses nothing
    // and leaves no mark on the run.
    if (!pack->contains_item(item_type::wupin, wupin_id::stone_peach_shard, price)) {
        return tell_next("你觉得这是一笔划算的买卖,但是自己身上的石桃碎片不怎么够,只能遗憾离开了。");
    }
    tell_next("你将石桃碎片取出给他,他也信守承诺将" + coloured_rank_name(rank) +
              "灵宝,你们友好的分开,不知道以后还能不能再相遇,你这么想着。");
    pack->remove_item(item_type::wupin, wupin_id::stone_peach_shard, price);
    // The herb itself is not chosen here. The run notes one more of this rank, and the count
    // becomes an item when the finds are unpacked at the end.
    run().lingbao_list[rank] += 1;
}

void meet_trader(event_entity& window) {
    run().ac_point += 20;
    const int rank = rng::between(to_int(run().lingbao_range.x), to_int(run().lingbao_range.y) + 1);
    // The price doubles with each rank: 1 shard at rank 0, 2 at rank 1, 8 at rank 3.
    const int price = 1 << rank;
    window.this_event.info = text::format(
        "你正在小心探索时突然遇到了一个“人”,虽说是人但是长得未免有点怪异,他的眼睛比一般人要大上两倍不止,瞳孔中散发着{0}的微光,他还牵着一只{1}\n这个“人”靠近你后主动跟你搭话,询问你是否有石桃碎片,如果你有{2}枚石桃碎片的话,他愿意用自己的{3}灵宝进行交换,你选择：",
        rng::chance(0.5f) ? "金色" : "银色", traders_beast(), price, coloured_rank_name(rank));
    // Rank and price are captured together, so the deal struck is the one the text described.
    window.add_button_click(0, [rank, price] { trade_shards(rank, price); });
    window.add_button_click(1, [] { tell_next("你觉得这笔交易不划算就婉拒了他的请求。"); });
}

// Wayside finds come in every area and every run, so a second meeting is told as one.

constexpr char carving_again[] =
    "又是一块刻着打坐小人的大石,行炁的线路,“此处错了”,“没错,是你笨”,一笔不差。也不知是哪一位抄了过来,"
    "还是那两位一路吵到了这里。\n你照着上回取的折中走法又走了一遍,比上回更顺了些。";

// The retellings handed to retell_when_seen_before are arrays rather than pointers, because a
// template argument may not point at a string literal but may name a constant array.
constexpr char bones_again[] =
    "又是一具靠着石头坐着的白骨,身前也盘着一串铜钱,石片上划着的还是那几个字:“劳驾埋一下,这是工钱。”"
    "看来走这种地方的人,早把身后事算成了一条规矩。\n你照旧给他拢了个坟,让他的头朝着出去的方向,"
    "把铜钱一枚一枚捡起来,留了一枚在他手里。";

// The text breaks off at a comma on purpose: breathe_smoke completes the sentence with either
// outcome.
constexpr char smoke_again[] =
    "身后又有人咳了一声。还是那个披蓑衣的怪人,还是那杆三尺长的烟袋,客客气气地向你借火,像是从没见过你。"
    "他腰里的钱袋又多了几只。你的手还没摸到火折子,他已深深吸了一口,尽数喷在你脸上。那烟是紫的,甜得发腻,才吸进去半口,";

constexpr char lost_way_again[] =
    "地上又有一行新鲜的脚印。你吃过一回亏,偏不跟着走,可绕来绕去,脚下总还是那一行,走着走着成了两行,又成了三行。\n"
    "你叹了口气,照着老法子把外衣反过来穿,闭上眼直走了一百步。睁眼时路已经对了,身后有个细细的声音扫兴地“嘁”了一声。";

constexpr char old_camp_again[] =
    "背风处又见一圈熏黑的石头,底下也压着一只瓦罐,罐盖上刻着同一句“饿了就吃,有余就添”,后面也跟着一串不同笔迹的“谢”字。"
    "看来走这种地方的人,都守着这条规矩。\n罐里的山菌伞盖上还粘着松针。你照旧取了两把,把盐分出一半放进去,也刻了一个。";

// Hazards

void push_through_thorns(event_entity&) { change_hp_by_share(-0.05f); }

void breathe_smoke(event_entity& window) {
    // The retelling replaces the whole text, so it has to come before the outcome is appended.
    if (seen_before(window)) window.this_event.info = smoke_again;
    if (window.player->get_power() >= 2000) {
        window.this_event.info += "你急忙运转元炁抵御烟雾。怪人见状逃之夭夭,你欲追击却见他如泥鳅般滑入密林,消失无踪。";
        return;
    }
    window.this_event.info += "你便昏厥过去了。醒来后你发现身上的财物少了一些。(金钱损失10%)";
    // Money is assigned directly, so the main screen has to be told to redraw it. A purse of 1000
    // drops to 900.
    window.player->this_money = window.player->this_money * 0.9f;
    main_screen().update_player_money();
}

// Rain never reaches the floor of the molten valley: it comes down as steam.
void shelter_from_rain(event_entity& window) {
    // Elsewhere the event keeps the text it came with.
    if (game().now_place != place_id::molten_mountain) return;
    window.this_event.info =
        "谷顶下起了雨,雨点还没落到半空便化成了汽,热雾说来就来。你一头钻进最近的石洞,抹掉脸上的水,才看见洞那头已经趴着一只妖物,毛湿得贴在身上,也正看着你。\n"
        "你们都看了看外面的雾。它把尾巴往里收了收,你把脚往回缩了缩。雾蒸了一个时辰,谁也没有动。雾散后它先走,走的是左边,你便走了右边。";
}

const script_table exploration_nodes = {
    {event_id::exploration_rest, rest},
    {event_id::exploration_temple, find_temple},
    {event_id::exploration_trader, meet_trader},
    {event_id::exploration_thorns, push_through_thorns},
    {event_id::exploration_smoke, breathe_smoke},
    {event_id::exploration_rain_shelter, shelter_from_rain},
    {event_id::exploration_carving, retell_when_seen_before<carving_again>},
    {event_id::exploration_bones, retell_when_seen_before<bones_again>},
    {event_id::exploration_lost_way, retell_when_seen_before<lost_way_again>},
    {event_id::exploration_old_camp, retell_when_seen_before<old_camp_again>},
};

}  // namespace
}  // namespace qingya
