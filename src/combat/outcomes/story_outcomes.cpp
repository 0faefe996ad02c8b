/*
 * Settles the fights of the main story, of encounters and of sect errands. Some are chained: a win
 * only queues the next event, as the giant snake leads to the wind snake, and the task moves on
 * after the last link. The mechanical beast can be tried again, so the step for its win has to
 * clear what an earlier defeat put on the map. Sect membership and the player's gender are read
 * when a step runs, and pick the text and the rewards that go with it.
 */
#include "combat/outcomes/outcome.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "world/map_tool.hpp"

namespace qingya::outcomes {
namespace {

void slay_heart_demon(outcome& end) {
    end.tell("你成功战胜心魔,感觉自身的修为已经更进一步！(获得状态：斩破心魔)");
    end.player->add_buff(buff_id::heart_demon_slain);
    game().tam->process_task(task_id::beat_heart_demon);
    // The counter rises on a win alone; a defeat just tells its line.
    ++game().xinmo_time;
}

void finish_errand(outcome& end) {
    end.tell("你除掉了肆虐此地的妖魔,完成了师门交给你的任务,回去到师门复命吧。");
    // Taken off the current place, so the slain monster is not offered there again.
    withdraw_action(game().now_place, event_id::sect_errand_monster);
    game().tam->process_task(task_id::sect_slay_monster);
}

void bury_physician(outcome& end) {
    end.tell(
        "你与妖物激战一番,终于将它斩杀。你回头继续安葬郎中,却意外地发现他怀中有一本书籍《青华医典·卷三》。"
        "你一眼便认出这是医道的宝典,不禁心动,便暗自收入囊中。(获得《青华医典·卷三》)");
    give_item(item_type::book, book_id::medicine_3);
}

// Defeat is not fatal here: the player leaves with a wound, and the book is handed out only after
// a win.
void run_from_grave(outcome& end) {
    end.tell("你与妖物交手不过几招,便被它重创,只能拼命逃跑(获得状态:重伤)");
    end.player->add_buff(buff_id::heavy_wound, 1);
}

// Shared by both snake fights. It has to be defined before story_fights, which copies it, because
// globals in one source file are initialised in order.
const step killed_by_snake = dying("你败给了巨蛇,最后被它杀了", "被巨蛇击杀");

void scatter_wind_snake(outcome& end) {
    end.tell("随着一声尖啸,显现身影的巨蛇化作青色光芒崩解为碎片。一阵清风吹拂,卷起碎片,融入到了石柱之中。",
             pen_name::malvock);
    // The task is processed here and not after giant_snake, whose win only leads on to this fight.
    game().tam->process_task(task_id::giant_snake);
    game().remove_temp_value(story_key::snake_trail);
}

void stop_mechanical_beast(outcome& end) {
    end.tell(
        "机关凶兽举到一半的前爪停在了空中。它腹中的齿轮一个接一个地慢下来,像更漏滴到了头,随后四膝一折,"
        "把半座洞窟的积尘都震了起来。\n"
        "公输从石头后面爬出来,没有欢呼,只钻进它胸腔里摸索了半晌。出来时他满脸油污,手里托着一颗还在转动的灵核。"
        "“里头刻着先祖的名字,还有一行小字,叫后人记得每十年上一回油。”他用袖子擦了擦眼睛,越擦越黑,"
        "“多谢你让它歇下。这个你拿去,连同它肚里攒下的几株灵物,还有这只盘子。我只留这行字就够了。”"
        "(获得凶兽灵核,四株极品灵宝,填渊盘)",
        pen_name::malvock);
    game().tam->process_task(task_id::mechanical_beast);
    give_item(item_type::lingbao, lingbao_id::beast_core);
    give_item(item_type::fabao, fabao_id::abyss_plate);
    item::get_random_lingbao_by_rank(end.player, item_rank::purple, 4);
    // Both options that offer_rematch may have added go away with the win; a leftover one could
    // still be picked.
    withdraw_action(place_id::yunjie_city, event_id::mechanical_beast_rematch);
    withdraw_action(place_id::yunjie_city, event_id::mechanical_beast_given_up);
}

// Runs after defeat and after flight, and again if the rematch goes the same way, since both fight
// ids share these endings. It tells nothing itself.
void offer_rematch(outcome&) {
    ac_event::add_map(place_id::yunjie_city, "再战", event_id::mechanical_beast_rematch, 5, false);
    ac_event::add_map(place_id::yunjie_city, "放弃", event_id::mechanical_beast_given_up, 0, false);
}

void search_herb_gatherer(outcome& end) {
    end.tell(
        "你战胜了突然袭击的几只妖物,只可惜它们死亡之后就像普通的草药一般,没有了炁的气息,难以回收。"
        "你将尸体连同遗物搜刮了数遍,只有几个人造木灵石还算有价值。(获得人造木灵石*3)",
        pen_name::quellan);
    give_item(item_type::lingbao, lingbao_id::artificial_wood_stone, 3);
}

void feed_grass_monsters(outcome& end) {
    end.tell(
        "你被那几只突然暴起的妖物打了个措手不及,不慎败下阵来,正绝望之际却发现它们似乎没有杀你的意思,"
        "只是吸收了些养分就回到尸体上了。(修为-20)",
        pen_name::quellan);
    end.player->change_power(-20, element::none);
}

void devour_bridegroom(outcome& end) {
    end.tell(
        "他不动了。你俯下身去,腹中有个比你年长得多的东西跟着醒了过来,不由分说地替你张开了口。\n"
        "再清醒时,红烛已烧到了底。喜床上只剩一件叠得整整齐齐的吉服,是你叠的,你却不记得。两杯合卺酒还满着,"
        "你把两杯都喝了,只觉得周身从未有过的暖和,连旧日的伤疤也在一点点平复。\n"
        "消息顺着蛛丝,一夜传遍了各处洞府。从此媒人见了你便绕道,再没有哪家的郎君敢接你的庚帖。"
        "(声望-100,道义-4,获得状态:喜蛛灵赋)");
    character_tool::remove_npc(npc_id::sprite_companion);
    end.player->change_justice(-4);
    end.player->change_wrold_effect(-100);
    end.player->add_buff(buff_id::spider_blessing);
}

void survive_wedding_night(outcome& end) {
    // Only a female player gets the devouring scene with its costs and its buff; otherwise the win
    // just queues an event.
    end.player->gender == gender::female ? devour_bridegroom(end) : end.lead_to(event_id::bride_beaten);
}

void eaten_on_wedding_night(outcome& end) {
    // The player dies on both paths; gender only chooses the text and the cause.
    if (end.player->gender == gender::female) {
        end.die("你和你的“猎物”缠斗许久终究是你较弱一筹,混乱中你被你的“猎物”反杀......", "被新婚郎君反杀");
    } else {
        end.die("你不敌你的新婚妻子最终还是被吃掉了", "被新婚妻子吃掉");
    }
}

// A player the isle has expelled cannot walk back in with the leaf, and sends it on instead.
void bring_ice_leaf_home(outcome& end) {
    // Read once, so that both passages below agree on whether the player is still a disciple.
    const bool disciple = end.player->team == team_type::yaocang;
    end.tell(
        "树妖拦腰折断,缠在洞口的藤蔓一根根松了开来。你在它的残躯里摸到一截温热的木心,敲之有琴音,竟是一段梧桐木。" +
        std::string(
            disciple
                ? "你顾不上细看,摘了冰心叶便往回赶。\n"
                  "师父把叶心那粒冰按在清荷的眉间,守了整整一夜。天亮时她睫毛一颤,睁眼头一句话是问她采的花给师父了没有。"
                  "师父说收到了,很好看。他起身时扶了一下桌角,路过你身边,在你肩上按了很久。(宗门贡献+20,获得梧桐木*1)"
                : "你顾不上细看,摘了冰心叶。遥苍派已经不认你这个弟子了,你把叶子封进一只纸鸢,看着它朝海上飞远了。\n"
                  "半个月后,纸鸢又找到了你,里头只有一行字:“清荷醒了。”(获得梧桐木*1)"));
    give_item(item_type::lingbao, lingbao_id::parasol_wood);
    // Called on both paths: it checks the sect itself, so an expelled player gets nothing, and the
    // text for such a player names no contribution.
    earn_contribution(team_type::yaocang, 20);
    // A second entry in the batch, placed after the first. The cave is unlocked for both kinds of
    // player, so both versions announce it.
    end.tell(disciple ? "过了几日,师兄照你说的方位去查看那个山洞,回来时眉毛上还挂着霜。他说洞底有一眼寒泉,"
                        "水炁浓得能在符纸上凝出露来,难怪养得出冰心叶,也难怪那树妖守着不肯走。"
                        "师父想了想,提笔写了“寒魄洞”三个字,叫他刻在洞口,往后门中弟子都可以去那里修行。"
                        "(解锁地点:寒魄洞,在此修炼水炁+10%)"
                      : "摘叶那天临走前,你又下到洞底看了一眼。那里有一眼寒泉,水炁浓得能在符纸上凝出露来,"
                        "难怪养得出冰心叶,也难怪那树妖守着不肯走。"
                        "后来你听说,遥苍派在洞口刻了“寒魄洞”三个字。(解锁地点:寒魄洞,在此修炼水炁+10%)");
    map_tool::unlock_map(place_id::cold_cave);
    game().tm->add_time_event(false, 6, event_id::foundling_return);
    game().tam->process_task(task_id::find_ice_heart_leaf);
}

// The crevice is lost to whoever runs, so the search ends here rather than at the deadline, which would blame the
// player for never having gone. A player the isle has since expelled hears of the cure from it, not from kin.
void flee_ice_leaf_guardian(outcome& end) {
    end.tell(
        "你一路退到石缝口,藤蔓追着你的脚后跟扎进冰里。滚出洞外再回头,石缝已经合上了,崖上只剩一道结霜的旧痕,"
        "白气还丝丝地从石头里渗出来,手按上去却是实心的。你沿着北崖找了三天,再没找到第二条缝。\n" +
        std::string(end.player->team == team_type::yaocang
                        ? "第四天,一只纸鸢找到了你:一位在外游历的同门路过方丈,已经采回一片冰心叶,清荷的烧退了。"
                          "末尾是师父的字,只有一行:“人没事就好。”"
                        : "第四天,一只纸鸢找到了你:一位遥苍派弟子路过方丈,已经采回一片冰心叶,清荷的烧退了。"
                          "末尾添了一行字,笔迹你认得:“人没事就好。”"));
    // Removed, where the win processes it, because the player did not bring the leaf.
    game().tam->remove_task(task_id::find_ice_heart_leaf);
}

// Winning and losing lead to the same event; fled stays empty.
const endings pursuer = {leading_to(event_id::pursuer_aftermath), leading_to(event_id::pursuer_aftermath)};
const endings mechanical_beast = {stop_mechanical_beast, offer_rematch, offer_rematch};

}  // namespace

// Only the mechanical beast and the ice leaf guardian have a step for flight.
const table story_fights = {
    // The opening allows nothing else yet, so it has to go on after a defeat too.
    {event_id::avatar_trial, {leading_to(event_id::avatar_trial_won), leading_to(event_id::avatar_trial_won)}},
    {event_id::pursuer_faced, pursuer},
    {event_id::pursuer_ambushed, pursuer},
    {event_id::heart_demon, {slay_heart_demon, telling("你斩心魔失败,受了重伤......")}},
    {event_id::sect_errand_monster, {finish_errand, dying("你败给了妖物,最后被它杀了", "妖物攻击")}},
    {event_id::dead_physician_monster, {bury_physician, run_from_grave}},
    {event_id::giant_snake, {leading_to(event_id::wind_snake), killed_by_snake}},
    {event_id::wind_snake, {scatter_wind_snake, killed_by_snake}},
    {event_id::mechanical_beast, mechanical_beast},
    {event_id::mechanical_beast_rematch, mechanical_beast},
    {event_id::grass_monsters, {search_herb_gatherer, feed_grass_monsters}},
    {event_id::spouse_fight, {survive_wedding_night, eaten_on_wedding_night}},
    {event_id::ice_leaf_guardian,
     {bring_ice_leaf_home, dying("你被树妖的藤蔓穿心而死。", "奇形树妖"), flee_ice_leaf_guardian}},
};

}  // namespace qingya::outcomes
