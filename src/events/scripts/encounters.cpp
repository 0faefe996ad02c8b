// What the player meets by chance. The records tell the scenes; these give what depends on a roll or a choice.
#include "core/ids/buff.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// Prices below are written in silver and multiplied by this, because pay_copper takes copper.
constexpr int copper_in_silver = money_tool::s_c;

void find_something_afterwards(event_entity& window) { window.ordinary_random_event_reward(); }

// The tale of the blood master ends with him in the audience, which needs him alive.
void end_tale_without_its_villain(std::string& tale) {
    if (character_tool::is_in_world(npc_id::wandering_master)) return;
    // Everything from the marker to the end of the text gives way to the other ending; a tale
    // without the marker is left as it is.
    if (const auto aside = tale.find("\n角落里"); aside != std::string::npos) {
        tale.replace(aside, std::string::npos,
                     "\n满堂都笑,说哪有这样客气的魔头。说书人也笑,笑完了却不接赏钱,收起醒木,"
                     "朝角落那张空桌拱了拱手,才从后门走了。");
    }
}

// Serves all five storyteller events. The opening goes in front of the tale, and its wording
// depends on whether the key that the five share is already set.
void hear_storyteller(event_entity& window) {
    const std::string met_key = "is_shuoshuren";
    if (window.this_event.id == event_id::storyteller_1) end_tale_without_its_villain(window.this_event.info);
    window.this_event.info.insert(
        0, game().temp_value.contains(met_key)
               ? "你居然又遇见到那个说书人了,你心中一喜,便随意找了个座位坐下,准备听听他的故事。只听得那个说书人说道："
               : "你在街上闲逛,忽见一处茶楼门前人声鼎沸,走近一瞧,原来是一位说书人在说着什么魔头的故事,你心中好奇,"
                 "便随意找了个座位坐下,准备听听他的故事。只听得那个说书人说道：");
    // Set only after the opening has been chosen; set earlier, the first meeting would read as a
    // repeated one.
    game().set_temp_value(met_key, 1);
    window.ordinary_random_event_reward();
}

void finish_game_of_go(event_entity& window) { window.player->change_intelligence(1); }

void stand_under_waterfall(event_entity& window) {
    // The gain waits for the click, and the lambda holds the player itself so that it needs
    // nothing from the window by then.
    window.add_button_click(0, [player = window.player] {
        tell_later("经过淬炼之后你觉得你的身体更加坚韧(体魄+5)");
        player->change_power(5, element::strength);
    });
}

void watch_sunrise(event_entity& window) { window.player->change_power(10, element::none); }

void meet_monk(event_entity& window) {
    window.add_button_click(0, [player = window.player] {
        tell_later(
            "你聆听高僧讲佛法,高僧深入浅出的讲演虽然不一定符合你的道路,但你仍然从中获得了些许裨益,"
            "思考良久以致未察觉高僧是何时离开的。(智力+1,道义+2)");
        player->change_intelligence(1);
        player->change_justice(2);
    });
}

void meet_refugees(event_entity& window) {
    const auto player = window.player;
    window.add_button_click(0, [player] {
        tell_later("你决定倾囊相助,将自己的金钱用来接济灾民。州府官员听说后上报朝廷嘉奖了你。(道义+5,悬赏-5)");
        player->change_justice(5);
        player->change_reward(-5, -1, "");
    });
    window.add_button_click(1, [] { tell_later("你也无暇顾及他们的苦痛,你选择视而不见。"); });
    window.add_button_click(2, [player] {
        tell_later("你想趁火打劫来填充自己的钱囊。(获得2两银子,道义-5)");
        player->change_justice(-5);
        player->change_money(money(0, 2, 0));
    });
}

void face_old_mans_claim(event_entity& window) {
    const auto player = window.player;
    window.add_button_click(0, [player] {
        tell_later("你和老者一起见官,审案的官员也觉得此事难断就判你挨了几大板。(体魄-1)");
        player->change_power(-1, element::strength);
    });
    window.add_button_click(1, [player] {
        // pay_copper both attempts the payment and picks the text. Only the chosen branch is
        // evaluated, so the bounty rises only when the five silver cannot be paid.
        tell_later(pay_copper(5 * copper_in_silver)
                       ? "你当时就跟老者进行了一番讨价还价,成功地将损失降低到了最小。(损失5两银子)"
                       : player->change_reward(1, 1, "你本来想乖乖认命,但是发现自己带的钱不够,只好跑开。"));
    });
    window.add_button_click(
        2, [player] { tell_later(player->change_reward(1, 1, "你虽然跑掉了但是被山海司通缉在榜。")); });
}

void watch_patrol(event_entity& window) {
    window.ordinary_random_event_reward();
    // The usual reward goes to everyone; a sprite also has a questioning added to the random
    // events of zhongzhou, which the table below answers with find_something_afterwards.
    if (window.player->is_sprite()) {
        game().add_random_event(event_id::sprite_questioned, static_cast<int>(map_type::zhongzhou));
    }
}

void bribe_guard(event_entity& window) {
    // Comes before the payment, so the player gains it whether or not the bribe is paid.
    window.player->change_intelligence(2);
    // On success the recorded text and tips stand; otherwise both are replaced, so that the tips
    // name nothing but the gain above.
    if (pay_copper(20)) return;
    window.this_event.info =
        "你把袖袋翻了个底朝天,也没凑出二十文。斩妖卫看看你掌心那点家当,又看看你,竟叹了口气:“混成这样,想来也没害过人。”"
        "他在册子上画了个圈,挥手叫你快走。原来穷到了家,也算一张路引。";
    window.this_event.tips = "智慧+2";
}

void suffer_haunting(event_entity& window) {
    const auto player = window.player;
    // A roll of 0 costs health, 1 wounds, and every other result lands in the loss of action
    // points.
    switch (rng::range(0, 3)) {
        case 0:
            window.this_event.add_tips("减少10%生命");
            // Taken from maximum health, not from what is left: with a maximum of 200 the loss is
            // 20 even at 50 health.
            player->change_hp(-0.1f * player->max_hp);
            break;
        case 1:
            window.this_event.add_tips("获得轻伤");
            player->add_buff(buff_id::light_wound);
            break;
        default:
            window.this_event.add_tips("体力减少60点");
            // An overdraft waits for the next action: no month passes in a nightmare.
            game().now_ac_point -= 60;
            main_screen().update_time_text();
    }
}

void meet_treasure_seller(event_entity& window) {
    window.add_button_click(1, [] {
        tell_next(
            "秉承着不能让卖家利益最大化的理念,你掏出了拦腰砍一半的神技,可惜对方让你麻利地滚蛋,哎,俗话说漫天要价,"
            "就地还钱,这人真是不知好歹,活该卖不出去,不过你只好撇撇嘴走了。",
            pen_name::quellan);
    });
    window.add_button_click(2, [] {
        tell_next(
            "嗯,非常出色的演技,你如此想着。但是不去玄宝阁鉴定灵宝并当场出手,却在闹市到处宣扬自己知道仙家府邸的位置？"
            "哄傻子吗？走也走也。",
            pen_name::quellan);
    });
}

// Builds a new artificial gold stone on each call and covers its name and description, so the
// player cannot tell from the text what it is. The id underneath stays that of the stone.
ref<item> false_treasure() {
    const auto jade = item::creat_jianding_lingbao(lingbao_id::artificial_gold_stone, item_rank::pink);
    jade->num = 1;
    jade->name = "古怪的金色宝玉";
    jade->info =
        "从天鸾城收购的灵宝,据说来自仙人府邸,购买时其中有道道雷光闪烁,神异非常,现在雷光已经沉寂下来,"
        "如果要售卖的话或许卖不到当初的好价格了。想知道这究竟是什么东西或许要到玄宝阁去一趟,或者直接使用会有什么效果？";
    return jade;
}

void buy_false_treasure(event_entity& window) {
    // Payment comes first: a failed one ends the scene before any tips or items are added.
    if (!pay_copper(10 * copper_in_silver)) {
        return refuse(window,
                      "仙家珍宝十两银子就能换自然是好的,可惜你两袖空空,掏不出这么多钱来,"
                      "你只能在“穷鬼还学人家逛天鸾城？”的讥讽中烦闷地离开了。");
    }
    window.this_event.add_tips("花费10两银子,获得古怪的金色宝玉*5");
    // Five separate items of one piece each, since false_treasure makes a new object with num 1
    // every time.
    for (int piece = 0; piece < 5; ++piece) window.player->this_bag->add_item_no_process(false_treasure());
}

void find_battle_remains(event_entity& window) {
    window.add_button_click(0, [] {
        tell_next(
            "你屏住气翻检起来。那邪修的储物袋烧穿了底,几块灵石滚在灰里,还烫手；妖兽的后腿倒是完好,你顺手割了两条。"
            "正要去掰他攥紧的左拳,指缝里忽然透出一线红光,嗤嗤地响。你扭头便扑进近旁的土沟,身后轰的一声,泥土和碎骨落了你一背。"
            "耳朵里的嗡鸣还没停,你已经抱着东西跑出了二里地。(获得火灵石*2,人造火灵石*1,兽肉*2)",
            pen_name::quellan);
        // These three gifts must match the list at the end of the text: two spirit stones, one
        // artificial stone, two pieces of meat. The middle call names no count or rank and relies
        // on the defaults.
        give_item(item_type::lingbao, lingbao_id::fire_spirit_stone, 2, item_rank::blue);
        give_item(item_type::lingbao, lingbao_id::artificial_fire_stone);
        give_item(item_type::food_mate, food_mate_id::beast_meat, 2);
    });
    window.add_button_click(1, [] {
        tell_next(
            "你担心有人闻声赶来,自己精疲力竭,恐不能打胜,又担心那爆炸物还有剩余,想趁你探索时来个亲密接触。于是快速离开了。",
            pen_name::quellan);
    });
}

void find_dead_herb_gatherer(event_entity& window) {
    window.add_button_click(1, [player = window.player] {
        tell_next(
            "你没有碰他的东西,借他的药锄在旁边掘了个坑,连人带身下那片草皮一并挪了进去。填土时,那几株小草似乎朝你偏了偏,"
            "终究没有动。你不知他的姓名,便把药篓挂在坟前的树枝上,篓口朝着出林子的方向。家里人若来寻,总认得自家编的篓。(道义+3)",
            pen_name::quellan);
        player->change_justice(3);
    });
    window.add_button_click(2, [] {
        tell_next(
            "这事实在蹊跷,你如此想道。迷失森林本来就危险重重,现在遇到这种事情更是该小心为上,你谨慎的撤了出去,"
            "可在一切准备妥当之后却发现那具尸体消失不见了,地上只有几株青绿色的小草随风摇摆",
            pen_name::quellan);
    });
}

void meet_pearl_craze(event_entity& window) {
    // These options are added by the script rather than bound to existing ones. The money is taken
    // while the text is being chosen, so only a player who could pay reads of the loss.
    window.add_new_select_click("跟风购入[需要五两银子]", [] {
        tell_next(pay_copper(5 * copper_in_silver)
                      ? "没想到后来胤皇下令将鲛人地位下降为奴隶,你当初的珍珠全砸在了手里"
                      : "你也想跟风购入但是发现自己的本金不够只能悻悻而归。没想到后来胤皇下令将鲛人地位下降为奴隶,"
                        "当初买珍珠的那些人珍珠全砸在了手里了。你不禁感觉有些庆幸。");
    });
    window.add_new_select_click("算了吧", [player = window.player] {
        tell_next(
            "后来胤皇下令将鲛人地位下降为奴隶, 其他人先前抢购的珍珠全部砸在了手里。你庆幸自己比较明智,"
            "没有跟随众人盲目购入,免得竹篮打水一场空(智慧+2)");
        player->change_intelligence(2);
    });
}

// Scales with the player's present maximum: with a maximum of 100 the cost is 300 points.
void master_guichen_sword(event_entity&) { game().remove_ac_point(3 * game().get_max_ac_point().points); }

// Ties each event id to its script. The five storyteller ids share one function, which tells the
// first of them apart by id.
const script_table encounters = {
    {event_id::storyteller_1, hear_storyteller},
    {event_id::storyteller_2, hear_storyteller},
    {event_id::storyteller_3, hear_storyteller},
    {event_id::storyteller_4, hear_storyteller},
    {event_id::storyteller_5, hear_storyteller},
    {event_id::lantern_fair, find_something_afterwards},
    {event_id::ferry_crossing, find_something_afterwards},
    {event_id::village_wedding, find_something_afterwards},
    {event_id::night_inn, find_something_afterwards},
    {event_id::sprite_questioned, find_something_afterwards},
    {event_id::chess_ending, finish_game_of_go},
    {event_id::waterfall_tempering, stand_under_waterfall},
    {event_id::sunrise_insight, watch_sunrise},
    {event_id::monk_sermon, meet_monk},
    {event_id::refugees, meet_refugees},
    {event_id::old_mans_claim, face_old_mans_claim},
    {event_id::capital_patrol, watch_patrol},
    {event_id::sprite_bribes_guard, bribe_guard},
    {event_id::haunting, suffer_haunting},
    {event_id::dubious_treasure, meet_treasure_seller},
    {event_id::dubious_treasure_bought, buy_false_treasure},
    {event_id::battle_remains, find_battle_remains},
    {event_id::dead_herb_gatherer, find_dead_herb_gatherer},
    {event_id::pearl_speculation, meet_pearl_craze},
    {event_id::guichen_backlash, master_guichen_sword},
};

}  // namespace
}  // namespace qingya
