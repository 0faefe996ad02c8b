// A spider sprite spins silk, sells it, and looks for a spouse who may be eaten or do the eating.
#include <algorithm>

#include "combat/skill_system.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/nature.hpp"
#include "core/life_skill.hpp"
#include "core/random_tool.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Runs a spider's silk trade and its courtship. Spinning turns skill into bolts, and selling turns
// ten bolts into money. Courtship is a chain of events linked by the ids given to `add_select`:
// `meet_candidate` repeats until one is accepted or the search ends, then come the wedding, the
// pounce and, for a beaten bride, the judgement. The chain shares `yishu_library` for the present
// candidate, `spider_spous_pool` for those not yet met, and a mark in the player's data that a
// search is under way. The wedding has to create the spouse before that state is cleared.
constexpr int bolts_in_a_sale = 10;
constexpr int most_candidates = 3;
constexpr const char* searching_key = "is_reset_sprite_spouse";
constexpr const char* sales_key = "silk_sales";  // how many times the player has sold silk

int level_in(int life_skill_id) {
    const auto trade = game().player->find_life_skill(life_skill_id);
    // An unlearned skill counts as level 1, so the formulas below need no special case.
    return trade ? trade->level : 1;
}

void cultivate_by_spinning(character& player) {
    const auto method = player.find_now_skill_system();
    if (method->id != method_id::silk_spider) return;
    static const ordered_map<int, int> gain_by_stage = {{2, 6}, {3, 8}, {4, 10}, {5, 15}, {6, 20}};
    // Stages outside 2 to 6 fall back to 4: stage 1 gives 4, stage 5 gives 15.
    const int gain = value_or(gain_by_stage, method->level, 4);
    player.change_power(static_cast<float>(gain), element::none);
    player.tell(text::format("因为{0}效果增加{1}修为", method->name, gain));
}

void spin_silk(event_entity& window) {
    const auto player = window.player;
    game_event& event = window.this_event;
    const int level = level_in(life_skill_id::silk_spinning);
    // Skill raises the yield only up to three bolts; beyond that it only improves the bonus chance
    // below.
    const int bolts = std::min(level, 3);
    // Nothing at level 1, then five points more per level. At level 4 the player makes 3 bolts
    // with a 15% chance of a bonus, which adds 2 bolts, 5 cultivation and 1 extra experience.
    const bool has_bonus = rng::chance(static_cast<float>(level - 1) * 0.05f);
    const int experience = has_bonus ? 3 : 2;

    event.info =
        text::format("你经过数日的吐丝编织出了{0}匹蛛丝{1}", bolts, has_bonus ? "并额外产生了一大团蛛丝。" : "。");
    if (has_bonus) player->change_power(5, element::none);
    player->add_life_skill_exp(life_skill_id::silk_spinning, experience);
    event.add_tips((has_bonus ? "修为+5," : "") + text::format("吐丝熟练度+{0}", experience));
    event.reward.emplace_back(event_reward_type::item, std::to_string(static_cast<int>(item_type::lingbao)),
                              text::format("{0}={1}=0=0", lingbao_id::spider_silk, has_bonus ? bolts + 2 : bolts));
    cultivate_by_spinning(*player);
}

void discover_silk_trade(event_entity& window) {
    const auto player = window.player;
    player->change_intelligence(2);
    window.this_event.add_tips("解锁行动：贩丝");
    // Intelligence and the tip come either way; a player who already trades keeps the present
    // level instead of having the skill added again at 1.
    if (player->contains_life_skill(life_skill_id::trade)) return;
    player->add_life_skill(life_skill_id::trade, 1);
    window.this_event.tips += ",解锁生活技能：经商";
}

void sell_silk(event_entity& window) {
    const auto player = window.player;
    // Both refusals stand before any change, so a failed attempt costs no silk and does not count
    // as a sale.
    if (!game().is_in_city()) {
        return refuse(window, "你觉得此处不适合贩丝,还是去城区摆摊更好一些。");
    }
    if (!player->this_bag->contains_item(item_type::lingbao, lingbao_id::spider_silk, bolts_in_a_sale)) {
        return refuse(window, "你觉得自己身上的蛛丝还不足以贩卖,产多一些再说吧。");
    }
    game_event& event = window.this_event;
    // The record tells the first stall; later ones do without the aunt who asked what the silkworms eat.
    if (player->get_data(sales_key) > 0) {
        event.info =
            "你又在街角铺开那块蓝布,把十匹蛛丝码好,插上“家传冰蚕丝”的草标。这回再有人问蚕是吃什么长的,"
            "你眼也不眨便说桑叶。料子还是那样好,不到半日便卖空了。";
    }
    // Raised only after the text was chosen, so the first sale still tells the record's own story.
    player->set_data(sales_key, player->get_data(sales_key) + 1);
    const int level = level_in(life_skill_id::trade);
    // The spread moves with the level: level 1 earns between 36 and 46 copper, level 5 between 56
    // and 66.
    const money earnings = money::from_copper(rng::between(level - 5, level + 5) + 4 * level + 36);
    player->change_money(earnings);
    event.add_tips("获得" + earnings.get_string());
    event.add_tips("经商熟练度+2");
    // Comes after the earnings were worked out, so a level gained here pays only from the next
    // sale on.
    player->add_life_skill_exp(life_skill_id::trade, 2);
    // Being noticed does not undo the sale: the money stays and the silk is still used up below.
    if (random_tool::random_value(player, 0.25f, false)) {
        event.add_tips(player->change_reward(
            5, 1, "你贩蛛丝假冒丝绸又被山海司的斩妖卫发现端倪,不过你并不慌张,轻车熟路地收起自己的小摊从容溜走"));
    }
    // The stock was checked at the top and nothing in between returns early. The tip below and the
    // retold text both spell out ten, so they must follow `bolts_in_a_sale`.
    player->this_bag->remove_item(item_type::lingbao, lingbao_id::spider_silk, bolts_in_a_sale);
    event.add_tips("消耗蛛丝*10");
}

// Serves both as the script for giving up and as the last step of a wedding. Erasing the mark
// makes the next search count from one again.
void end_search(event_entity& window) {
    window.player->datas.erase(searching_key);
    game().yishu_library.clear();
}

// The record's warning about a spouse's temper is for a groom: on a bride's wedding night the danger is her own hunger.
void warn_the_bride(std::string& info) {
    const std::string for_a_groom = "性子是顶要紧的,太凶狠太孤僻的,洞房里容易出事。";
    // The passage must match the record character for character; otherwise the text is left alone.
    if (const auto at = info.find(for_a_groom); at != std::string::npos) {
        info.replace(at, for_a_groom.size(), "又说族里的新娘子进了洞房,顶要紧的是管住自己的嘴。");
    }
}

// The candidate waits in `yishu_library` as (how many have been met, description, race), where `creat_npc` finds it.
void meet_candidate(event_entity& window) {
    const auto player = window.player;
    if (player->spouse >= 1 || game().spider_spous_pool.empty()) {
        return refuse(window, "你觉得自己在这个世界生活得很充实。");
    }
    auto& candidates = game().yishu_library;
    // No mark means a new search, so whatever the library still holds must go, or its first entry
    // would be read as a count of candidates.
    if (player->get_data(searching_key) == 0) candidates.clear();
    player->set_data(searching_key, 1);

    static const std::vector<race> spiders = {race::poison_spider_sprite, race::summon_spider_sprite,
                                              race::silk_spider_sprite};
    // The count survives between windows only in the stored entry: a stored 2 makes this candidate
    // the third.
    const int met = candidates.empty() ? 1 : std::get<0>(candidates.front()) + 1;
    const std::string description = rng::take(game().spider_spous_pool);
    const race kind = rng::pick(spiders);
    // Replaces the entry instead of adding to it, so accepting at the next window means the
    // candidate shown last.
    candidates = {{met, description, std::string(enum_name(kind)), "", ""}};

    // The record tells how the matchmaker comes; the later candidates find her already there.
    std::string& info = window.this_event.info;
    if (met == 1 && player->gender == gender::female) warn_the_bride(info);
    // Tested after this candidate has been drawn, so an empty pool means nobody follows. With one
    // name in the pool, the first candidate is also the last, and the record's text is kept
    // because `met` is 1.
    const bool is_last = met >= most_candidates || game().spider_spous_pool.empty();
    if (met > 1) {
        info = is_last ? "媒婆把剩下的庚帖拢成一叠,抽出最底下那张:“这是末一位了,再往后,我也没处找去。”她又扯了扯丝:"
                       : "媒婆也不多劝,把那张庚帖塞回袖里,又扯了扯丝,丝的那一头便另走过来一位:";
    }
    // Every description ends in 的 already.
    info += "\n" + description + character::get_race_name(kind);
    window.add_select("就这个", event_id::spider_wedding);
    if (is_last) {
        window.add_select("算了,不结婚了", event_id::spouse_search_ended);
    } else {
        window.add_select("下一个", event_id::spouse_search);
    }
}

ref<character> betrothed() { return character_tool::find_character_by_id(npc_id::sprite_companion); }

// The peaceful ending shared by the wedding, the pounce and the judgement. It does nothing when
// the spouse cannot be found.
void live_together() {
    const auto spouse = betrothed();
    if (!spouse) return;
    character_tool::become_partner(spouse);
    spouse->change_heart_value(game().player, character::max_affinity);
    character_tool::become_spouse(spouse);
}

void hold_wedding(event_entity& window) {
    // Must run before `end_search`, which clears the library this reads the candidate from.
    character_tool::creat_npc(npc_id::sprite_companion);
    end_search(window);
    if (window.player->gender == gender::male) {
        window.this_event.info =
            "喜帐是你们两个一道织的,她织经,你织纬。宾客散尽,帐前只剩一对红烛,你忽然想起一件事:今日来贺喜的长辈全是女眷,"
            "竟没有一位叔伯。照族里的旧俗,新郎过了今夜,便是新娘的第一顿饭。都说如今不兴这个了,可她方才在席上一口也没有吃。"
            "此刻她背对着你卸钗环,铜镜里的八只眼睛,有六只在看你。";
        window.add_select("算了吧,相信自己的爱人", event_id::spouse_fight);
        return;
    }
    window.this_event.info =
        "喜帐是你们两个一道织的,你织经,他织纬。宾客散尽,他坐在帐子那头替你剥莲子,剥一颗,手抖一下。烛火一跳,照见他颈侧薄薄的一层皮,"
        "底下有东西在一起一伏。你忽然饿了。那不是肚子里的饿,它从母亲、从母亲的母亲那里一路传下来,在你耳边细声细气地说:"
        "历来都是这样的,吃了他,他的修为便都是你的。等你回过神,毒牙已经抵住了下唇,而他正把那碗莲子递过来。";
    window.add_select("吃掉它", event_id::spouse_fight);
    // Restraint skips the fight event altogether and settles the marriage on the spot.
    window.add_new_select_click("压下本能", [] {
        tell_later("你摇了摇头散去脑中想要吃掉自己夫君的本能欲望,打算和你的夫君好好过日子。");
        live_together();
    });
}

void pounce(event_entity& window) {
    std::string& info = window.this_event.info;
    if (window.player->gender == gender::female) {
        info =
            "这么想着的你一下趴到“猎物”身上轻声道:“夫君,你马上就要被我吃掉了,你怕不怕。”"
            "一样知道旧俗一直精神紧绷的夫君也不知道你是在开玩笑还是认真的立马挣扎起来。你怕他跑掉立马向其攻击而去。";
        window.add_select("开始战斗", choice::fight);
        return;
    }
    info =
        "突然你的妻子一下趴到你的身上轻声道:“夫君,你马上就要被我吃掉了,你怕不怕。”"
        "一直精神紧绷的你也不知道妻子是在开玩笑还是认真的立马挣扎起来。";
    const auto bride = betrothed();
    // Only a cruel or aloof bride fights. A bride who cannot be found also takes the gentle
    // branch, where `live_together` then changes nothing.
    if (bride && (bride->has_nature(nature_id::cruel) || bride->has_nature(nature_id::aloof))) {
        info += "\n你的妻子见你挣扎起来立马凶相毕露向你袭来,幸好你早有准备从容迎战。";
        window.add_select("开始战斗", choice::fight);
        return;
    }
    info += "\n妻子见你惊慌失措的样子哈哈大笑起来,直言道自己也是摈弃恶习的人,不会对你动心思的。见状你才安心下来。";
    live_together();
}

void judge_bride(event_entity& window) {
    const auto player = window.player;
    // Captures the player and not the window, since the callback runs once the window has closed.
    window.add_button_click(0, [player] {
        tell_later(
            "你在新婚之夜杀害妻子的事情很快就被传开了,虽然不少妖觉得可以理解,但还是有一些搬弄是非的人对你指指点点,"
            "到处谣传你的不是。(声望-100,道义-2)");
        player->change_justice(-2);
        player->change_wrold_effect(-100);
        character_tool::end_in_story(npc_id::sprite_companion, player);
    });
    window.add_button_click(1, [player] {
        tell_later("你的妻子为你精湛的妖力折服,决定以后跟你一起闯荡世界一起变强。(修为+10,智慧+5)");
        player->change_power(10, element::none);
        player->change_intelligence(5);
        live_together();
    });
}

const script_table spider_life = {
    {event_id::spin_silk, spin_silk},
    {event_id::silk_trade_found, discover_silk_trade},
    {event_id::sell_silk, sell_silk},
    {event_id::spouse_search, meet_candidate},
    {event_id::spouse_search_ended, end_search},
    {event_id::spider_wedding, hold_wedding},
    {event_id::spouse_fight, pounce},
    {event_id::bride_beaten, judge_bride},
};

}  // namespace
}  // namespace qingya
