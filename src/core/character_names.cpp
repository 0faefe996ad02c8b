/*
 * Makes up names and natures for characters, and remakes generated NPCs. Names are put together
 * from pools and checked against the slot's list of used names and against everybody in the game;
 * the new ones then join that list. Natures are drawn so that no two of them clash.
 * rebirth_random_npc() builds on both, giving a copied character a new gender, name and set of
 * natures.
 */
#include <algorithm>

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/nature.hpp"
#include "core/nature.hpp"
#include "core/textasset_datas.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"

namespace qingya::character_tool {
namespace {

// A character that stands twice in a pool is twice as likely.
const std::string surnames =
    "李,王,张,刘,陈,杨,黄,赵,周,吴,徐,孙,朱,马,胡,郭,林,何,高,梁,郑,罗,宋,谢,唐,韩,曹,许,邓,萧,冯,曾,程,蔡,彭,潘,袁,於,董,余,苏,叶,吕,魏,蒋,田,杜,丁,沈,姜,范,江,傅,钟,卢,汪,戴,崔,任,陆,廖,姚,方,金,邱,夏,谭,韦,贾,邹,石,熊,孟,秦,阎,薛,侯,雷,白,龙,段,郝,孔,邵,史,毛,常,万,顾,赖,武,康,贺,严,尹,钱,施,牛,洪,龚";
// 轩 stands twice here and once more among the men's, so it is three times as likely as a single
// entry for a man and twice for a woman.
const std::string first_of_both =
    "玉,意,泽,彦,轩,景,正,程,诚,宇,澄,安,青,轩,旭,恒,思,玮,桦,达,韵,磊,博,昌,信,逸,柏,新,鸿,文,恩,远,家,林,行,律,本,乐,麦,冬,才,飞,明,天,亦";
const std::string first_of_men = "嘉,昊,军,景,豪,言,皓,宏,成,劲,翰,圣,哲,康,武,茂,伦,峰,志,轩,宇,辰";
const std::string first_of_women = "欣,丽,茹,蕊,芸,雪,佳,彤,怡,颖,馨,玥,妍,萱,灵,艺,婷,淑,雅,慧,烟,晴";
const std::string second_of_both =
    "自,宸,微,思,纾,元,凡,桑,宛,文,柏,以,如,言,青,安,昕,云,艺,忻,梓,江,沁,思,羽,访,忆,嘉,幻,辰,雨";
const std::string second_of_men = "泽";
const std::string second_of_women = "欣,丽,梦,娅,茹,蕊,芸,雪,璐,佳,彤,怡,颖,馨,玥,宁,蕾,妍,萱,灵,艺,婷,淑,雅,慧,烟,晴";

// Names that are not yet in `taken`, which gains them.
std::vector<std::string> draw_names(int count, gender of, std::vector<std::string>& taken) {
    const bool woman = of == gender::female;
    const auto families = text::split(surnames, ",");
    // The comma in the middle keeps the last entry of one pool and the first of the next from
    // running together.
    const auto firsts = text::split(first_of_both + "," + (woman ? first_of_women : first_of_men), ",");
    const auto seconds = text::split(second_of_both + "," + (woman ? second_of_women : second_of_men), ",");
    std::vector<std::string> names;
    // A name that is already taken costs another draw and does not count, so the result has
    // exactly the number asked for.
    while (count_of(names) < count) {
        std::string name = rng::pick(families);
        name += rng::pick(firsts);
        // About half of the names get a second character after the family name and first one.
        if (rng::between(0, 1) == 0) name += rng::pick(seconds);
        if (add_unique(taken, name)) names.push_back(name);
    }
    return names;
}

// Trouble with the slot's list of used names is reported but stops nothing, and a damaged list is left as it is.
// The names of the living are avoided in any case.
std::vector<std::string> give_out_names(int men, int women) {
    std::vector<std::string> used;
    const bool is_readable = guarded([&] { used = save_info::random_name_load(game().save_id); });

    // Kept apart from the used list, because the names of the living are to be avoided here but
    // not written to the slot.
    std::vector<std::string> taken = used;
    for (const ref<character>& person : game().everybody()) taken.push_back(person->name);
    std::vector<std::string> names = draw_names(men, gender::male, taken);
    // The men's names are in the taken list by now, so a woman cannot be given one of them.
    append(names, draw_names(women, gender::female, taken));

    append(used, names);
    if (is_readable) guarded([&] { save_info::random_name_save(used, game().save_id); });
    return names;
}

// Nobody has both natures of a pair.
constexpr std::pair<int, int> clashing_natures[] = {
    {nature_id::irritable, nature_id::timid},  {nature_id::irritable, nature_id::tolerant},
    {nature_id::timid, nature_id::haughty},    {nature_id::cruel, nature_id::merciful},
    {nature_id::tolerant, nature_id::haughty}, {nature_id::aloof, nature_id::warm},
    {nature_id::warm, nature_id::cold},        {nature_id::generous, nature_id::stingy},
};

// The natures that can be drawn end at the first nameless record of the table.
std::vector<int> drawable_natures() {
    const auto& table = textasset_datas::records<nature>("nature");
    const auto end = std::ranges::find_if(table, [](const nature& n) { return n.name.empty(); });
    // Relies on ids that run from 0 without gaps in table order: if the first nameless record has
    // id 12, then 0 to 11 can be drawn.
    const int last = end == table.end() ? 0 : end->id - 1;
    std::vector<int> ids;
    for (int id = 0; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

std::vector<std::string> get_random_name(int count, gender of) {
    return of == gender::female ? give_out_names(0, count) : give_out_names(count, 0);
}

// The men come first: a count of 3 gives six names, with the men at 0 to 2 and the women at 3 to
// 5.
std::vector<std::string> get_random_names_of_both(int count_each) { return give_out_names(count_each, count_each); }

std::vector<int> random_nature() {
    auto candidates = drawable_natures();
    std::vector<int> natures;
    // Asks for one to three natures, but ends early if the clashes have used up the candidates.
    for (int left = rng::between(1, 3); left > 0 && !candidates.empty(); --left) {
        // Taking the nature out of the candidates keeps it from being drawn twice.
        const int drawn = rng::take(candidates);
        natures.push_back(drawn);
        for (const auto& [one, other] : clashing_natures) {
            // Either side of a pair may be the one drawn, so both are tested. After irritable, for
            // instance, timid and tolerant are both gone.
            if (drawn == one) remove_first(candidates, other);
            if (drawn == other) remove_first(candidates, one);
        }
    }
    return natures;
}

// Gives null for a character that was not generated, so the caller has to check. The new traits
// are set on the copy, and this function does not enter it in the game's lists.
ref<character> rebirth_random_npc(ref<character> c) {
    if (!c->is_generated()) return nullptr;
    auto reborn = c->copy();
    reborn->gender = rng::chance(0.5f) ? gender::female : gender::male;
    // The gender has to be settled first, as it decides which pools the name comes from.
    reborn->name = get_random_name(1, reborn->gender).at(0);
    reborn->this_nature = random_nature();
    // Keeps the newcomer from dying of age almost at once: at 60 with get_life() at 65, fewer than
    // ten years are left, so life grows by 8 to 14.
    if (reborn->get_life() < reborn->age + 10) reborn->life += rng::between(8, 14);
    return reborn;
}

}  // namespace qingya::character_tool
