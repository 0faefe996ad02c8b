/*
 * Works out when a drinking method may rise a stage and plays out what follows once it has. The
 * two path records hold the texts and the insight buff by which the branches differ, and path_of
 * picks between them by method id. next_stage_condition only reads the game state, while
 * enter_stage expects the level to have been raised already and then tells the scene or queues
 * events. The two meet at stage five: the insight buff that entering it may grant is what the
 * condition for leaving it asks for.
 */
#include "events/scripts/drinking_methods.hpp"

#include "combat/skill_system.hpp"
#include "core/buff.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/method.hpp"
#include "core/num_tool.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya::drinking_methods {
namespace {

// The first method shares the path 杳冥 with its successor of that name.
struct path {
    // Granted by enter_fifth_stage and required by next_stage_condition to leave stage five, so
    // both must read the same field.
    int insight_buff;
    const char* insight_name;
    const char* third_stage;
    const char* fourth_stage;
    const char* fifth_stage_insight;
    const char* fifth_stage_forced;
    const char* sixth_stage;
};

constexpr path huanghu = {
    .insight_buff = buff_id::qiwulun,
    .insight_name = "齐物论(于明灵本性中踏上自己的路)",
    .third_stage =
        "酒蘸甲说过:“先坐,后喝。坐到心里那盏灯不晃了,再拿酒去泼它。泼不灭,反倒满屋子都是光影,那就对了。”"
        "你依言静坐半日,才饮下第一口。四下的物事、你自己的手,轮廓都轻轻荡开了。\n“似有似无,其中有象。这条路,叫作恍惚。”",
    .fourth_stage =
        "这一醉,你没有往下沉,反而飘了起来。先是离了地,再是越过屋脊和树梢,身下的地方缩成了一粒芝麻。\n"
        "从高处看,人人身上都牵着线。掌柜的线拴在算盘上,剑客的线拴在剑上,九罗城里最粗的一捆拴着一把椅子,千万根线织成一张网,"
        "把九州兜在里面。你低头找自己的,也有不少,正被风一根一根地吹松。你越飞越高,高到分不清哪是山、哪是土块,哪是一生、哪是一顿饭的工夫。\n"
        "醒来时你还躺在原处,衣角上挂着一缕没化尽的云。梦里那片醉乡,头一回有了方向。",
    .fifth_stage_insight =
        "关隘纹丝不动。你一坛接一坛地灌下去,想凭酒力硬撞,撞得经脉寸寸作响,眼前的东西都裂成了两个:两只碗,两片天,两个你。"
        "一个你说,再撞就死了；另一个你说,不撞也是白活。两个吵得不可开交,你夹在中间,忽然想起与酒蘸甲的那许多场醉论。"
        "他每回都驳倒你,下一回又拿你的话来驳他自己。\n那么,究竟哪一个是对的？\n"
        "你笑出了声。碗里的天与头顶的天,醉里的你与醒着的你,关隘的这一边与那一边,是谁先把它们分开的？"
        "念头到处,两只碗合成了一只,两片天合成了一片。你没有撞开那道关,只是再也找不到它了。\n"
        "碗里的酒轻轻一晃。你心里从未这样亮堂过,照见什么,什么便与你一般大小。远处有人朝你走来,脚步难得是直的。"
        "(获得状态：齐物论)",
    .fifth_stage_forced =
        "你仗着酒力硬生生撞开了关隘,吐出来的半是酒,半是血。境界是上去了,满眼的光影却乱作一团,哪一个都像真的,哪一个都抓不住。"
        "再往前该怎么走,你全无头绪。\n你想起天吴酒庄背后那座雪山,月下白得晃眼。庄主七岁那年,就在里面丢过三天。",
    .sixth_stage =
        "最后一碗,你没有喝,只端着看。\n看着看着,你绕到了碗的背面。不是碗底,是它之所以为碗的那一面。原来万物都有这样一个背面:"
        "山的背面不高,火的背面不烫,生的背面也并不是死。它们正面千差万别,背面却连成一整片,像一幅绣品翻过来,只有同一根线在来来去去。"
        "你伸手捏住那根线,轻轻一提,千里之外有一朵花开了,檐下的冰棱落了一滴水,酒蘸甲在梦里打了个喷嚏。\n"
        "你松开手,把酒慢慢喝完。从今往后,醉与不醉,都由得你了。",
};

constexpr path yaoming = {
    .insight_buff = buff_id::yangshengzhu,
    .insight_name = "养生主(于初始真性中踏上自己的路)",
    .third_stage =
        "酒蘸甲说过:“先坐,后喝。心里的泥沙沉到了底,酒下去才是清的,不然只是和稀泥。”"
        "你依言静坐半日,才饮下第一口。酒意没有上头,却笔直地往下落,像石子落进深井,许久听不见回声。\n“又深又暗,其中有精。这条路,叫作杳冥。”",
    .fourth_stage =
        "你又梦见了那个地方。从前每回大醉都到过,醒来只记得一团雾,这一次,雾散了。\n"
        "那里的地是平的,没有丘陵,也没有城郭；天不阴不晴,不分昼夜。人们慢吞吞地走,饿了吸一口风,困了就地躺下,与鸟兽鱼鳖睡在一处。"
        "没有人问你姓名,因为谁也没有姓名。你在一条河边坐了很久,掬起来尝,河里淌的是极淡的酒,淡得像你出生前尝过的什么东西。\n"
        "醒来时天刚亮。你的呼吸不知何时变得又细又长,一口气吸进去,直落到脚后跟。鞋底上沾着一点湿泥,可你一整夜都不曾挪过地方。",
    .fifth_stage_insight =
        "关隘纹丝不动。你一坛接一坛地灌下去,想凭酒力硬撞,撞得经脉寸寸作响,像一把钝刀砍在牛骨上,刃口都卷了。"
        "剧痛里,你忽然想起与酒蘸甲的那许多场醉论。有一回他从房顶上滚下来,拍拍土接着喝,你问他怎么不疼,他说:我又没跟地较劲。\n"
        "你于是不撞了。\n先放下突破的念头,再放下疼,最后连“我在放下”也放下。眼睛不看了,耳朵不听了,只剩一缕酒意自己在身子里走。"
        "它走得极慢,遇见硬处便绕,遇见窄处便等。原来那道铁板似的关隘上到处是缝,缝里宽绰得可以跑马。不知过了多久,哗啦一声,它像一堆土那样散在了地上。\n"
        "你睁开眼,浑身没有一处用力,也没有一处不妥帖,像刚刚出生。远处有人朝你走来,脚步难得是直的。"
        "(获得状态：养生主)",
    .fifth_stage_forced =
        "你仗着酒力硬生生撞开了关隘,吐出来的半是酒,半是血。境界是上去了,那口深井却被你搅浑了,再怎么静坐也望不见底。"
        "再往前该怎么走,你全无头绪。\n你想起天吴酒庄背后那座雪山,黑沉沉地压着天。庄主七岁那年,就在里面丢过三天。",
    .sixth_stage =
        "你最后一次走进醉乡,一直走到那条酒河的源头。源头什么也没有,只有一个人伏在桌上睡着,手边一只空碗。你绕过去看他的脸,是你自己,还是初见上仙那天的模样,衣襟上还沾着青崖下的桃花。\n原来没有什么醉乡。那片无寒无暑、无名无姓的地方,是人生下来本就带着的,后来学会一样,便丢掉一块,"
        "只好借着酒,一回一回地偷偷回去看。你没有叫醒他,只在对面坐下,把自己这些年得来的东西一件件解下来,放在桌上。放完了,桌边便只剩一个人。\n"
        "你醒了。碗里是清水,你喝了一口,醺然欲醉。",
};

// Everything that is not huanghu falls to yaoming, the first method included, so callers should
// pass only ids that includes accepts.
const path& path_of(const skill_system& method) { return method.id == method_id::huanghu ? huanghu : yaoming; }

// Insight takes both ten debates and 100 intelligence; with ten debates and 99 intelligence the
// breakthrough is still forced. The stage is reached either way, but the forced branch gives no
// buff, so the next condition stays unmet until the player has it.
void enter_fifth_stage(const path& taken) {
    const auto player = game().player;
    if (player->get_data(character_key::debates_held) >= 10 && player->intelligence >= 100) {
        tell_next(taken.fifth_stage_insight, pen_name::ysmer);
        player->add_buff(taken.insight_buff);
        game().em->add_event(event_id::winery_last_lesson);
    } else {
        tell_next(taken.fifth_stage_forced, pen_name::ysmer);
        game().em->add_event(event_id::snow_mountain_calls);
    }
}

}  // namespace

bool includes(int method) {
    return method == method_id::drinking || method == method_id::huanghu || method == method_id::yaoming;
}

condition next_stage_condition(const skill_system& method) {
    const auto player = game().player;
    const int stage = method.level;
    // The empty result means no text and is_met false, since there is no further stage to ask for.
    if (stage >= skill_system::max_level) return {};
    // Until the riddle is in the event history, the real requirement stays hidden and the rise is
    // barred, however drunk the player is.
    if (stage == 1 && !contains(game().event_history, event_id::riddle_drunkenness)) return {"突破方式还未解明"};

    const int layers = 5 * stage;
    const auto drunk = player->find_buff(buff_id::drunk);
    // The pointer is tested before value0 is read because a sober player has no such buff. At
    // stage 3 this asks for a max rank of at least 4 and 15 layers.
    const bool is_ready = player->max_rank() > stage && drunk && drunk->value0 >= static_cast<float>(layers);
    if (stage == 1) return {"任意最大境界达到二阶,拥有5层及以上的醉意", is_ready};

    const std::string realm = num_tool::NumberToChineseByRecursion(stage + 1);
    if (stage < 5) return {text::format("任意最大境界达到{0}阶,拥有{1}层及以上的醉意", realm, layers), is_ready};

    const path& taken = path_of(method);
    // The buff is checked on top of is_ready: at stage 5 that means rank 6, 25 layers and the
    // insight of the taken path.
    return {
        text::format("任意最大境界达到{0}阶,拥有{1}层及以上的醉意,带有状态：{2}", realm, layers, taken.insight_name),
        is_ready && player->contains_buff(taken.insight_buff)};
}

void enter_stage(const skill_system& method) {
    const path& taken = path_of(method);
    switch (method.level) {
        case 2:
            game().em->add_event(event_id::drinking_paths);
            game().em->add_event(event_id::wine_talks_offered);
            break;
        case 3: tell_next(taken.third_stage, pen_name::ysmer); break;
        case 4: tell_next(taken.fourth_stage, pen_name::ysmer); break;
        case 5: enter_fifth_stage(taken); break;
        case 6: tell_next(taken.sixth_stage, pen_name::ysmer); break;
    }
    // Runs for every level, also those without a case above, and is skipped when the master cannot
    // be found.
    if (const auto master = character_tool::find_character_by_id(npc_id::winery_master)) {
        master->set_data(character_key::pupils_stage, static_cast<float>(method.level));
    }
}

}  // namespace qingya::drinking_methods
