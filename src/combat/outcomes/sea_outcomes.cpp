/*
 * Settles fights met on a voyage. Wins queue text or a follow-up event and may hand over loot,
 * while most defeats go through a step that wrecks the boat and drops all that was queued. The
 * deep sea beast is the exception: losing to it kills the player unless a lucky charm turns the
 * end into a rescue.
 */
#include <utility>

#include "combat/outcomes/outcome.hpp"

namespace qingya::outcomes {
namespace {

// The voyage is over: its next leg, which is already queued, goes down with the boat.
step losing_the_boat(std::string account) {
    return [account = std::move(account)](outcome& end) {
        end.batch.clear();
        game().em->clear_all_event();
        game().cost_boat_life(1'000'000);
        // Goes straight to the player, outside the batch emptied above.
        end.player->tell(account);
    };
}

// Has to stay above sea_fights, which copies it: globals in one source file are initialised in
// order.
const step lose_the_boat = losing_the_boat("你不敌海上的妖物,船也沉了,只抱着一块船板漂回了岸边");

void pluck_black_bird(outcome& end) {
    const int feathers = rng::between(2, 4);
    end.tell(text::format("黑色的大鸟显然没有想到谁才是猎物,在不断挣扎之中留下了一地的羽毛(获得黑羽*{0})", feathers),
             pen_name::malvock);
    give_item(item_type::wupin, wupin_id::black_feather, feathers);
}

void pick_twin_flowers(outcome& end) {
    end.tell(
        "你斩断最后一根藤蔓,断口里淌出来的汁液还是温的。那朵妖花垂下头,任你连茎折下。并蒂的那朵白花在打斗中始终缩在它的叶子底下,"
        "你一并折了,颜色素净,一滴血也不曾沾过。\n"
        "两朵花一离枝,枯色便从你脚下漫开去,越过山坡,一直漫到海边。满岛的繁花顷刻谢尽,露出花根下层层叠叠的船板与白骨。"
        "你回到船上,衣角的香气过了三天才散。(获得绮花,血绮花)",
        pen_name::malvock);
    give_item(item_type::fight_item, fight_item_id::blood_flower);
    give_item(item_type::lingbao, lingbao_id::qi_flower);
}

void sink_into_the_deep(outcome& end) {
    const ref<item> charm = end.player->this_bag->get_item(item_type::zhuangbei, zhuangbei_id::lucky_charm);
    // Only the charm stands between defeat and death. If it is there, the rescue event is queued,
    // the charm comes off and its bag entry is lowered, and lucky rises by 5.
    if (!charm) {
        return end.die(
            "墨色从四面合拢,像浸了水的布一样缠住你的手脚。触腕一条接一条地卷上来,拖着你往下沉,"
            "头顶的船底渐渐缩成一片柳叶,随即连柳叶也没有了。到了连光也下不来的地方,它们各自朝一个方向,缓缓地用了力。",
            "深海巨兽");
    }
    end.lead_to(event_id::deep_sea_rescue);
    charm->unequip(end.player);
    end.player->this_bag->lower_entry(charm);
    end.player->lucky += 5;
}

}  // namespace

const table sea_fights = {
    {event_id::fish_men, {telling("熄灭油灯,你从暗处突袭,利索的解决掉了它们", pen_name::malvock), lose_the_boat}},
    {event_id::sea_monster, {telling("在你猛烈的攻势之下,海妖负伤狼狈的逃窜了", pen_name::malvock), lose_the_boat}},
    {event_id::black_sea_bird, {pluck_black_bird, lose_the_boat}},
    {event_id::blood_flower,
     {pick_twin_flowers, losing_the_boat("你不敌花妖,船被花藤缠在了滩头,你只抱着一块船板漂回了岸边")}},
    {event_id::fish_men_horde, {leading_to(event_id::sunken_cargo), lose_the_boat}},
    {event_id::deep_sea_beast, {leading_to(event_id::deep_sea_beast_slain), sink_into_the_deep}},
};

}  // namespace qingya::outcomes
