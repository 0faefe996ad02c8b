// Learning medicine and living by it.
#include <array>

#include "core/data_keys.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/life_skill.hpp"
#include "core/life_skill.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

// Runs a day at a street clinic, along with a house call, an apprenticeship, an infirmary errand
// and the list of life skills. open_clinic resets two counters, draws the questions and queues the
// patients, then the closing event. Each see_patient asks the question at the patient counter,
// prescribe moves the counters on, and close_clinic turns the number cured into fee, renown and
// experience. The questions sit in game().yishu_library, which the making of an ability also
// fills, so both clear it when done.
constexpr int patients_a_day = 3;
constexpr const char* cured_key = "yishu_result";
constexpr const char* patient_key = "yishu_index";

int counter(const char* key) { return to_int(value_or(game().temp_value, key)); }

void count_up(const char* key) { game().set_temp_value(key, static_cast<float>(counter(key) + 1)); }

// The result can be null, which help_at_sect_infirmary tests for. The clinic scripts dereference
// it directly and so need a player who has the skill.
ref<life_skill> medicine() { return game().player->find_life_skill(life_skill_id::medicine); }

// Few pass by in the wilds where exploring is done, nor at an estate out there, in the ravine, on the empty isle or in
// its cave.
bool is_lonely(int place) {
    return contains(map_tool::get_maoxian_list(false), place) || place == place_id::estate ||
           place == place_id::toad_ravine || place == place_id::fangzhang_island || place == place_id::cold_cave;
}

void open_clinic(event_entity& window) {
    // A lonely place changes only the opening text; the number of patients and the pay stay the
    // same.
    if (is_lonely(game().now_place)) {
        window.this_event.info =
            "你寻了块背风的地方摆好脉枕,研开了墨。这一带人烟稀少,等到日头偏西,才有个赶路的人在摊前放下担子,"
            "犹豫了半晌,挨着凳子边坐下。";
    }
    // The counters must start at 0: after a full day the patient counter stands at 3, past the
    // last of the three questions.
    game().set_temp_value(cured_key, 0);
    game().set_temp_value(patient_key, 0);
    medicine()->creat_yishu_library();
    // The closing event is queued after the patients, since it settles the counters they fill.
    for (int patient = 0; patient < patients_a_day; ++patient) window.em->add_event(event_id::patient);
    window.em->add_event(event_id::street_clinic_close);
    game().remove_ac_point(60);
}

void prescribe(const std::string& illness, bool is_right) {
    tell_next("你觉得这可能是" + illness +
              (is_right ? "的症状就开出了相关的药方,后面患者的情况确实有了好转,患者也对你的医术赞不绝口。"
                        : "的症状就开出了相关的药方,没成想后来患者的病情不见好转还加重了,你险些遭到一顿毒打。"));
    if (is_right) count_up(cured_key);
    // The patient counter moves on for a wrong answer too; otherwise the next patient would bring
    // the same question.
    count_up(patient_key);
}

void see_patient(event_entity& window) {
    // The queue is saved and the questions are not: a game saved as the clinic opened comes back without them.
    if (count_of(game().yishu_library) != patients_a_day) medicine()->creat_yishu_library();
    const auto [answer, first, second, third, fourth] = game().yishu_library.at(counter(patient_key));
    // The answer is a zero-based index into the four options, so 2 means the third. From here on
    // the illness is compared by name.
    const std::array options = {first, second, third, fourth};
    const std::string illness = options.at(answer);

    window.this_event.info = "有一患者的症状是：" + medicine()->get_yishu_library().at(illness) + ",你觉得是：";
    for (const std::string& option : options) {
        window.add_new_select_click(option, [option, illness] { prescribe(option, option == illness); });
    }
}

// The fee is in copper; renown may be negative.
struct clinic_day {
    int fee;
    int renown;
    const char* verdict;
};

// The level deepens the loss of renown on a bad day and raises fee and renown on a good one. At
// level 2, none cured gives 1 copper and -20, one gives 10 and -11, two give 2 * 14 = 28 and +11,
// and three give 3 * 25 = 75 and +20.
clinic_day judge_day(int cured, int level) {
    switch (cured) {
        case 0:
            return {1, -10 - 5 * level, "你问诊的几个患者都被你医得病情加重,所幸没有闹出人命来要不然一定会吃官司的"};
        case 1:
            return {10, -5 - 3 * level,
                    "你凭着你半生不熟的医术医治好了为数不多的幸运者,然而大部分被你医坏的人还是对你相当不满"};
        case 2:
            return {2 * (3 * level + 8), 3 * level + 5,
                    "你凭着你较为高超的医术医治好了不少人,然而小部分被你医术耽误的人还是对你颇有微词"};
        default:
            return {3 * (5 * level + 15), 5 * level + 10, "你问诊的几个患者都被你高超的医术治好,一时之间你的名声大震"};
    }
}

void cure_unusual_patient() {
    tell_later(
        "布幌卷到一半,又来了个穿青袍的病人。他的脉一时浮一时沉,寒热虚实缠作一团,五卷医典里哪一页都像,哪一页都不是。"
        "你把了三遍,才敢落笔。他读完方子,笑说一声“好了”,脸上的病容果真褪得干干净净。你再抬头,凳上只剩一阵带着药香的清风。");
    game().tam->process_task(task_id::cure_unusual_patient);
    game().achievement_data.push_back(achievement_id::strange_patient);
}

void close_clinic(event_entity& window) {
    const auto player = window.player;
    game().yishu_library.clear();
    const int cured = counter(cured_key);
    // Judged before the experience is added below, so a level gained today cannot change today's
    // pay.
    const clinic_day day = judge_day(cured, medicine()->level);
    const money fee = money::from_copper(day.fee);

    player->add_life_skill_exp(life_skill_id::medicine, cured);
    // Only a gain needs its sign added, because std::to_string already writes the minus of a loss.
    window.this_event.info =
        text::format("摆摊一段时间后你觉得差不多了就打算收摊,{0}(声望{1},获得诊金：{2},医术熟练度+{3})", day.verdict,
                     (day.renown > 0 ? "+" : "") + std::to_string(day.renown), fee.get_string(), cured);
    player->change_wrold_effect(day.renown);
    player->change_money(fee);
    // The unusual patient comes only after a day without a mistake, and only once the story key is
    // set.
    if (cured == patients_a_day && game().temp_value.contains(story_key::medical_classic_read)) cure_unusual_patient();
}

void cure_wasting_thirst() {
    tell_next(
        "“是消渴。”你撤了他的参汤和蜜饯,另开一张清热养阴的方子,又盯着厨房改了半个月的伙食。半月后,老员外夜里只起一回,"
        "脸上也见了肉。他亲自捧出一只樟木匣:“先父花半副家当换来的,我家三代没人看得懂,搁着是糟蹋。”匣里是一册手抄的医书,"
        "底下压着诊金。(获得《青华医典·卷五》,5两银子,声望+150)");
    // Book, silver and renown repeat what the text above announces, so the two have to be changed
    // together.
    give_item(item_type::book, book_id::medicine_5);
    game().player->change_money(money(0, 5, 0));
    game().player->change_wrold_effect(150);
}

void misjudge_wasting_thirst() {
    const auto player = game().player;
    // Rank 3 and above gets away with the loss of renown alone; rank 2 and below also takes the
    // light wound.
    const bool escapes = player->max_rank() > 2;
    tell_next(
        std::string(
            "你提笔开了方子。三剂药下去,老员外渴得更凶,第四日竟一头栽在茶缸边上,怎么也叫不醒。府里连夜另请了人,那郎中只看了一眼"
            "你的方子,便把它拍在桌上。大公子的脸由白转青,指着你的鼻子骂道:“什么名医,分明是个谋财害命的庸医！关门！”") +
        (escapes ? "你见形势不妙,便立刻运转元炁逃之夭夭。但是你的名声却大损。(声望-100)"
                 : "你被他的家仆们围攻,打得遍体鳞伤,被扔到了街上,不仅受了轻伤,还名声大损。(获得状态：轻伤,声望-100)"));
    player->change_wrold_effect(-100);
    if (!escapes) player->add_buff(buff_id::light_wound);
}

// Choices are bound by position: the first in the event's record is the right diagnosis and the
// next three are wrong. Reordering the record would reward a wrong one.
void make_house_call(event_entity& window) {
    window.add_button_click(0, cure_wasting_thirst);
    for (const int wrong : {1, 2, 3}) window.add_button_click(wrong, misjudge_wasting_thirst);
}

void offer_apprenticeship(event_entity& window) {
    // Two years are 24 times the maximum action points, so a maximum of 100 makes 2400. They are
    // spent only when the choice is taken.
    const int two_years = 24 * game().get_max_ac_point().points;
    window.add_new_select_click(text::format("学习({0}[两年])", two_years), [two_years] {
        tell_next("你决心在医馆修习医术,经过两年的修习和实战你终于是掌握了基础医术(习得生活技能:医术)");
        game().player->add_life_skill(life_skill_id::medicine, 1);
        game().remove_ac_point(two_years);
    });
    window.add_select("再想想");
}

// After the first day at the infirmary the disciple knows her trick and only half falls for it.
constexpr const char* infirmary_again =
    "江小满又把药箱往你怀里一塞:“今日还是我只管动嘴。”\n"
    "岛上的渔户照旧排了一溜,她也照旧在你背后“哦？”个不停。你已不大理会了,只是哦到要紧处,手指头还会顿一顿。"
    "看到最后一位,她才化开一道水符,替他敷上。\n"
    "今日你改了几回口,她都记着,回去的路上一回一回地数给你听。";

void help_at_sect_infirmary(event_entity& window) {
    if (seen_before(window)) window.this_event.info = infirmary_again;
    if (medicine()) {
        window.player->add_life_skill_exp(life_skill_id::medicine, 6);
        window.this_event.add_tips("医术熟练度+6");
    }
    // The points are spent whether or not the player knows medicine; only the experience depends
    // on it.
    game().remove_ac_point(60);
}

std::string describe(const life_skill& trade) {
    const life_skill_data table = life_skill_data::get_by_id(trade.id);
    // Levels count from 1 and the tables from 0, so level 3 reads entry 2. At the top level the
    // progress figures are skipped, and level_up_exp is not read.
    const std::string level =
        trade.level < count_of(table.info)
            ? text::format("LV{0}({1}/{2})", trade.level, trade.exp, table.level_up_exp.at(trade.level - 1))
            : "(满级)";
    return trade.name + level + ":\n" + table.info.at(trade.level - 1) + "\n";
}

void list_life_skills(event_entity& window) {
    const auto& trades = window.player->life_skills;
    window.this_event.info = trades.empty() ? "当前没有生活技能" : "当前生活技能：";
    for (const auto& trade : trades) window.this_event.info += describe(*trade);
}

const script_table medicine_scripts = {
    {event_id::street_clinic, open_clinic},           {event_id::patient, see_patient},
    {event_id::street_clinic_close, close_clinic},    {event_id::house_call, make_house_call},
    {event_id::learn_medicine, offer_apprenticeship}, {event_id::talisman_healing_errand, help_at_sect_infirmary},
    {event_id::life_skills, list_life_skills},
};

}  // namespace
}  // namespace qingya
