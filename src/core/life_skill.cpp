/*
 * Reads life skill records from the data tables and sets up a medicine quiz. The skill level
 * selects the known illnesses, creat_yishu_library draws from their names, and make_question mixes
 * each answer with three wrong names. The result replaces the quiz held in the game state.
 */
#include "core/life_skill.hpp"

#include "core/textasset_datas.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"

namespace qingya {

namespace {

struct illness {
    // Lowest level at which the illness is known: level 1 knows six, level 5 all twelve.
    int from_level;
    const char* name;
    const char* symptoms;
};

constexpr illness illnesses[] = {
    {1, "痹症", "关节疼痛、肿胀、活动受限"},
    {1, "中风", "突然昏倒、不省人事、半身不遂、口眼歪斜、语言不利"},
    {1, "消渴", "口渴多饮、多食易饥、尿频量多、形体消瘦"},
    {1, "喘症", "呼吸急促、困难、喘息有声"},
    {1, "小儿惊风", "小儿四肢抽搐、颈项强直、角弓反张"},
    {1, "心悸", "心跳不安、心慌不宁"},
    {2, "鼻渊", "鼻塞流脓鼻涕头痛"},
    {2, "风疹", "皮肤出现红色斑丘疹瘙痒异常挠破后流出滋水"},
    {3, "肺痨", "咳嗽、咯血、潮热、盗汗、消瘦"},
    {3, "疟疾", "寒战、高热、出汗"},
    {4, "失眠", "入睡困难、多梦易醒"},
    {5, "癫痫", "突然昏倒、不省人事、四肢抽搐、口吐涎沫"},
};

constexpr int question_count = 3;
constexpr int wrong_option_count = 3;

// (position of the answer, four options)
auto make_question(const std::string& answer, std::vector<std::string> names) {
    // Keeps the answer from also being drawn as a wrong option. The list is a copy, so the
    // caller's stays whole. It needs three other names; level 1 leaves five.
    remove_first(names, answer);
    std::vector<std::string> options;
    for (int i = 0; i < wrong_option_count; ++i) options.push_back(rng::take(names));
    const int position = rng::range(0, wrong_option_count);
    options.insert(options.begin() + position, answer);
    return std::tuple(position, options.at(0), options.at(1), options.at(2), options.at(3));
}

}  // namespace

life_skill_data life_skill_data::get_by_id(int id) {
    return textasset_datas::record<life_skill_data>("life_skill", id);
}

std::vector<life_skill_data> life_skill_data::get_list() {
    return textasset_datas::records<life_skill_data>("life_skill");
}

ordered_map<std::string, std::string> life_skill::get_yishu_library() const {
    ordered_map<std::string, std::string> library;
    for (const illness& known : illnesses) {
        if (level >= known.from_level) library[known.name] = known.symptoms;
    }
    return library;
}

void life_skill::creat_yishu_library() const {
    std::vector<std::string> names;
    for (const auto& known : get_yishu_library()) names.push_back(known.first);
    // Drawing takes names out of this copy, so no illness is asked twice, while wrong options
    // still come from the full list.
    std::vector<std::string> unasked = names;
    game().yishu_library.clear();
    for (int i = 0; i < question_count; ++i) game().yishu_library.push_back(make_question(rng::take(unasked), names));
}

}  // namespace qingya
