/*
 * Settles the toad hunt and three fights with the sword demon, and passes on the lead of the sword
 * sect. Either end of the villa battle puts the senior brother in charge, while winning the sword
 * demon battle puts the player there; winning the duel instead takes the sect's place off the map.
 * The demon is ended through end_in_story by the lost villa battle and by the other two wins, but
 * survives when the villa is held.
 */
#include "combat/outcomes/outcome.hpp"
#include "core/ids/buff.hpp"
#include "world/map_tool.hpp"
#include "world/team.hpp"

namespace qingya::outcomes {
namespace {

constexpr int sect_master_rank = 5;

void subdue_toad(outcome& end) {
    // Only the telling depends on whether the senior sister can be found; task and iron are the
    // same.
    if (character_tool::find_character_by_id(npc_id::sword_senior_sister)) {
        end.tell(
            "蟾妖的左腮刚鼓起来,师姐的剑已经等在那里。你趁它一口寒气噎在喉中,抢上去补了最后一击。"
            "它翻倒在冰面上,滑出去老远,肚里有什么东西一路叮当作响。\n"
            "师姐剖开来看,是一块拳头大的乌铁,才离了蟾腹,四周便结起白霜。“寒心铁。长老说的,是它。”"
            "她解下袖口的剑穗把铁缠了几道,这才递给你,“别空手拿。”\n"
            "回山的路上她照旧一言不发,只是走得比来时慢,恰好是你跟得上的快慢。(获得寒心铁)");
    } else {
        end.tell(
            "蟾妖的左腮刚鼓起来,你已抢在它前头,趁它一口寒气噎在喉中,补上了最后一击。"
            "它翻倒在冰面上,滑出去老远,肚里有什么东西一路叮当作响。\n"
            "剖开来看,是一块拳头大的乌铁,才离了蟾腹,四周便结起白霜。长老说过它肚里多半有东西,想来就是这个。"
            "你解下剑穗把铁缠了几道,这才敢拿在手里,慢慢走出了涧口。(获得寒心铁)");
    }
    game().tam->process_task(task_id::toad_demon);
    give_item(item_type::lingbao, lingbao_id::cold_heart_iron);
}

void retreat_from_toad(outcome& end) {
    end.tell(
        "面对不利的局势,师姐果断决定带你撤离战场,幸运的是,蟾妖并未追击。你们找到一处隐蔽之地稍作休息,准备伺机再战。");
    // Defeat and flight both put the rematch on the map, and since the rematch has the same
    // endings, it comes back until the toad falls.
    ac_event::add_map(place_id::toad_ravine, "再战", event_id::toad_demon_rematch, 60, true);
}

// Whoever is dead already, or has left the sect, is passed over.
void enthrone(int id) {
    // Rank and buff are looked up separately, so a missing sect entry does not keep the heir from
    // the buff.
    if (const ref<team> sect = value_or(game().teams, team_type::jianyi))
        sect->change_member_rank(id, sect_master_rank);
    if (const ref<character> heir = character_tool::find_character_by_id(id)) heir->add_buff(buff_id::sword_master);
}

void earn_fame(outcome& end, int reputation) {
    end.player->change_wrold_effect(reputation);
    // Goes to the player directly, not into the ending's batch.
    end.player->tell("你因为击杀剑魔的壮举使得自己闻名九州");
}

void hold_the_villa(outcome& end) {
    end.tell(
        "剑魔的剑上添了一道缺口。他用拇指试了试那道口子,随即还剑入鞘,整个人化作一缕黑气,"
        "顺着铸剑炉的地火道遁了下去。被他撇下的邪修没了主心骨,不到一炷香便被尽数擒住。\n"
        "剑主追到地道口,只要再递一剑便够得着,那一剑却没有递出去。他在那里站到炉火熄尽,回身走到大师兄面前,"
        "按着腰间的归尘剑说:“我说过不放的。同一个人,这是第三回了。承渊,这把剑不该再由我拿着了。"
        "往后你拔剑的时候,它自会到你手里。”\n"
        "大师兄跪了很久才应声。归尘剑在鞘中轻轻一鸣,满庄的剑都跟着低低地应了一声。(宗门贡献+40)");
    earn_contribution(team_type::jianyi, 40);
    enthrone(npc_id::sword_senior_brother);
    // The old master lives on after this win and only changes title.
    if (const auto retired = character_tool::find_character_by_id(npc_id::sword_master)) retired->identity = "前任剑主";
}

void lose_the_master(outcome& end) {
    end.tell(
        "剑魔比试剑大会那日又强了一大截。你倒在剑炉的残砖里,眼看同门一个个被扫落,最后还站着的只剩剑主。\n"
        "他回头看了大师兄一眼,松手让归尘剑落在脚边,空着手迎上去,任那柄黑剑穿胸而过,就势抱住了对方。“师兄,”他说,"
        "“那年我该留你的。”一生的剑意从他骨头里迸出来,白得叫人睁不开眼。光散之后,地上只有两道并排的焦痕,"
        "像两个少年并肩练剑时落下的影子。归尘剑不见了。\n"
        "大师兄在灰里找了一夜,空着手一步一步走回了天岚山。莫长老说不必找,剑主在哪里,它便会到哪里。"
        "从那天起,众人改口叫他剑主。(宗门贡献+20)");
    // A defeat still earns contribution, half of what holding the villa brings: 20 against 40.
    earn_contribution(team_type::jianyi, 20);
    character_tool::end_in_story(npc_id::sword_master);
    character_tool::end_in_story(npc_id::sword_demon);
    enthrone(npc_id::sword_senior_brother);
}

void save_the_sect(outcome& end) {
    end.tell(
        "你最后这一击递出去时,已经分不清是自己在出手,还是身后倒下的那些人在推着你的手肘。这一击正中心口。剑魔没有看伤口,只抬头望了望阁顶,那里供归尘剑的剑架已经空了多年。他轻声问了一句“为什么不是我”,便散成了一地黑灰。\n"
        "大师兄靠在断柱上,血已经流不出多少了。他把还能走动的弟子都叫到跟前,一个一个点过名,最后点到你。"
        "“从今日起,这是你们的剑主。”他喘了口气,又低声对你说,“往后再有什么错处,可没人替你担了。"
        "归尘剑不必去找,它认得剑主,到你临阵的时候,自会回到你手里。”\n"
        "那柄浸透业力的黑剑犹在地上嗡鸣。你用自己的外袍将它裹了,亲手封进后山。"
        "(成为剑一阁剑主,宗门贡献+2000,声望+40000)");
    earn_contribution(team_type::jianyi, 2000);
    character_tool::end_in_story(npc_id::sword_demon);
    // enthrone finds its heir by id, so the player can be passed like any other character.
    enthrone(character::player_id);
    earn_fame(end, 40000);
}

// Where the sect's masters still sit on the mountain, his threads hold them as well as the graves.
constexpr const char* threads_to_the_graves = "根根连着山上的一座新坟,";
constexpr const char* threads_to_the_masters = "有的连着山上的新坟,有的连着殿前那几个不言不动的人,";

void end_the_sword_demon(outcome& end) {
    // Looked up before the sect's place is removed, and used further down to choose the line about
    // the threads.
    const bool masters_held = character_tool::find_character_by_id(npc_id::sword_master) != nullptr;
    game().tam->process_task(task_id::defeat_sword_demon);
    // The player is moved to the city before the sect's place is removed, so as not to be left
    // standing in a place that is gone.
    map_tool::unlock_map(place_id::hanming_city);
    map_tool::move_to_place(place_id::hanming_city, false, false);
    map_tool::remove_place(place_id::sword_sect);
    end.tell(
        std::string("剑魔倒下了,却没有死。他胸前的伤口里伸出千百根黑线,") +
        (masters_held ? threads_to_the_masters : threads_to_the_graves) +
        "每抽动一下,伤口便合拢一分。"
        "“缚魂咒。”他心平气和地向你解释,“剑一阁上下的魂魄都系在我身上。你杀我一回,不过是替我杀他们一个。还要再试么？”\n"
        "你僵在那里,进退不得。就在这时,那些黑线忽然一齐绷直了,不是被他抽取,而是自己在往回拽,"
        "把他连同藏了几十年的业力一寸寸拖到了青天底下。他的脸色第一次变了。\n"
        "万里无云,雷却落了下来。第一道劈断黑线,第二道点着了他的身躯,第三道落下时,整座山头连同殿宇一并塌进了云海。"
        "你被气浪掀下山去,恍惚看见许多白衣人影立在火光里,朝你遥遥还了一个剑礼。\n"
        "醒来已在寒明城的客栈。抬你回来的樵夫说,灰烬里只有两样东西没烧化,他不敢留,都搁在你床头了。"
        "(获得乌金剑玉甲,天黯剑匣,声望+25000)");
    give_item(item_type::zhuangbei, zhuangbei_id::black_gold_armour);
    give_item(item_type::chest, chest_id::sword_case);
    // Cancels the timed ending, which could otherwise still come due after the demon's death.
    game().tm->remove_time_event(event_id::sword_demon_end);
    earn_fame(end, 25000);
    character_tool::end_in_story(npc_id::sword_demon);
    // The scarcity that he brought on his province ends with him.
    game().zhou_wujia.at(static_cast<int>(map_type::lanzhou)) -= 0.2f;
}

const endings toad_demon = {subdue_toad, retreat_from_toad, retreat_from_toad};

}  // namespace

// Losing the battle leads to an event of its own, while losing the duel queues death at once.
const table sword_sect_fights = {
    {event_id::toad_demon, toad_demon},
    {event_id::toad_demon_rematch, toad_demon},
    {event_id::villa_battle, {hold_the_villa, lose_the_master}},
    {event_id::sword_demon_battle, {save_the_sect, leading_to(event_id::slain_by_sword_demon)}},
    {event_id::sword_demon_duel,
     {end_the_sword_demon,
      dying("你与剑魔激战,每一招每一式都显露出力量的差距。在一番激烈的交锋后,剑魔的致命一击终结了战斗,"
            "你也失去生机倒在了剑下。",
            "被剑魔击杀")}},
};

}  // namespace qingya::outcomes
