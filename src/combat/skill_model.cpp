/*
 * Parses "="-separated effect strings into skill_model objects, works out how much an effect is
 * worth to a given combatant, and builds the Chinese description of an effect. The constructor
 * splits the string through effect_fields, reads the five common fields and leaves the rest to
 * read_extras, which picks them by id. get_editor_info does not rely on the parsed values alone:
 * it splits data_string again inside a wording and hands that to the describer registered for the
 * id. The string and the parsed members must therefore stay in step, or a description will mix old
 * and new data.
 */
#include "combat/skill_model.hpp"

#include <array>
#include <map>
#include <stdexcept>

#include "combat/fight_character.hpp"
#include "combat/fight_place.hpp"
#include "core/element_tool.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// The fields of one effect string, read by position.
class effect_fields {
public:
    static constexpr std::size_t id_at = 0, target_at = 1, way_at = 2, value_at = 3, type_at = 4;
    static constexpr std::size_t first_extra = 5, second_extra = 6;

    // Keeps the whole string beside its pieces so that refuse can quote it in the error.
    explicit effect_fields(const std::string& effect) : effect_(effect), fields_(skill_model::spilt_model(effect)) {}

    std::size_t size() const { return fields_.size(); }
    // A missing field raises the same exception as one that is not a number, so callers have a
    // single failure to handle.
    const std::string& written(std::size_t at) const {
        if (at >= fields_.size()) refuse(at);
        return fields_[at];
    }
    int whole(std::size_t at) const { return checked(text::try_parse_int(written(at)), at); }
    float decimal(std::size_t at) const { return checked(text::try_parse_float(written(at)), at); }
    template <class Enum>
    Enum as(std::size_t at) const {
        // The number is cast without comparing it with the enumerators. The order of the
        // enumerators in the header is thus part of the string format: inserting one in the middle
        // would change what existing strings mean.
        return static_cast<Enum>(whole(at));
    }

private:
    [[noreturn]] void refuse(std::size_t at) const {
        throw std::invalid_argument(text::format("effect \"{0}\" has no number in field {1}", effect_, at));
    }
    template <class Number>
    Number checked(std::optional<Number> number, std::size_t at) const {
        if (!number) refuse(at);
        return *number;
    }

    std::string effect_;
    std::vector<std::string> fields_;
};

// Runs after the constructor has stored the main value, so whatever is pushed here starts at
// values[1]. Ids that fall to the default accept extra fields without reading them.
void read_extras(skill_model& model, const effect_fields& fields) {
    switch (model.id) {
        case model_id::damage: model.elements = fields.as<element>(fields.first_extra); break;
        case model_id::add_status:
            // The status and its duration are needed; its two values are not.
            for (std::size_t at = fields.first_extra; at <= fields.second_extra || at < fields.size(); ++at) {
                // "8=0=0=0.5=0=12=3=7" leaves values as {0.5, 12, 3, 7}. If the string ended after
                // 12, the loop would still ask for field 6 and throw; fields past 6 are read only
                // as far as they exist.
                model.values.push_back(fields.decimal(at));
            }
            break;
        case model_id::summon:
        case model_id::passive_raise: model.values.push_back(fields.decimal(fields.first_extra)); break;
        case model_id::flying_swords:
            model.values.push_back(fields.decimal(fields.second_extra));
            model.elements = fields.as<element>(fields.first_extra);
            break;
        // This model uses the way field for the kind of status to remove, so the same number lands
        // both in cw and in values[1].
        case model_id::remove_statuses: model.values.push_back(fields.decimal(fields.way_at)); break;
        default: break;
    }
}

// An effect with the phrases that its descriptions share.
struct wording : effect_fields {
    // The base is built first, which lets the members call written(). The members follow in the
    // order they are declared, and amount needs is_share, value and percent before it. A main
    // value written as 1.5 gives a percent made from 150; amount is that percent for a share and
    // "1.5*" otherwise.
    explicit wording(const skill_model& model)
        : effect_fields(model.data_string),
          is_share(model.cw == calculate_ways::baifenbi),
          value(written(value_at)),
          percent(text::format("{0}%", model.value() * 100)),
          amount(is_share ? percent : value + "*"),
          target(skill_model::get_target_string(model.tt)),
          type(skill_model::get_value_type_string(model.vt)) {}

    bool is_share;
    std::string value, percent, amount, target, type;
};

std::string describe_damage(const wording& w) {
    const auto kind = w.as<element>(w.first_extra);
    return "对" + w.target + "造成" + w.amount + w.type + "的" + element_tool::get_power_name(kind) + "伤害";
}

std::string describe_status(const wording& w) {
    std::string parameters = "附加";
    // Starts at field 7, the first one after the duration, and numbers from 1: field 7 is
    // parameter 1. With no such fields the brackets hold only the leading word.
    for (std::size_t at = w.second_extra + 1; at < w.size(); ++at) {
        parameters += text::format("参数{0}:{1},", at - w.second_extra, w.decimal(at));
    }
    return text::format("{0}概率造成 持续时间为{1} 序号为{2}的状态({3})", w.percent, w.decimal(w.second_extra),
                        w.decimal(w.first_extra), parameters);
}

std::string describe_realm(const wording& w) {
    return "展开炁界" + fight_place::get_fight_place_by_id(to_int(w.decimal(w.value_at))).name;
}

std::string describe_summon(const wording& w) {
    return "召唤 " + w.written(w.first_extra) + "号 召唤物" + w.value + "个";
}

std::string describe_flying_swords(const wording& w) {
    return text::format("消耗{0}把飞剑对{1}造成{2}伤害,数值为{3}的{4}乘以飞剑稀有度伤害", w.whole(w.second_extra),
                        w.target, element_tool::get_name(w.as<element>(w.first_extra)), w.amount, w.type);
}

std::string describe_removal(const wording& w) {
    // Here the way field selects the statuses: 0 for all of them, 1 for the helpful ones, anything
    // else for the harmful ones.
    const int which = w.whole(w.way_at);
    return "随机移除 " + w.target + " " + w.value + "个 " +
           (which == 0   ? "所有"
            : which == 1 ? "增益"
                         : "负面") +
           "状态";
}

std::string describe_shield(const wording& w) {
    return "使" + w.target + "获得" + (w.is_share ? w.percent + w.type : w.value) + "的罡气";
}

std::string describe_drain(const wording& w) {
    // The value type field has another meaning for this model: 0 takes the share from maximum
    // life, other numbers from current life.
    return "移除" + w.target + w.percent + (w.whole(w.type_at) == 0 ? "最大" : "当前") + "生命";
}

std::string describe_passive(const wording& w) {
    return "使" + w.target + "提升" + (w.is_share ? w.percent : w.value) + "的" +
           skill_model::get_fight_value_type_name(w.whole(w.first_extra));
}

// Every other model is described as damage.
const std::map<int, std::string (*)(const wording&)> descriptions = {
    {model_id::raise_attack, [](const wording& w) { return "提升" + w.target + w.amount + w.type; }},
    {model_id::regain_qi, [](const wording& w) { return "回复自身" + w.percent + "真气"; }},
    {model_id::ignore_defence, [](const wording& w) { return "无视目标" + w.percent + "防御"; }},
    {model_id::lower_attack, [](const wording& w) { return "降低目标" + w.percent + "体魄攻击"; }},
    {model_id::heal_by_attack, [](const wording& w) { return "恢复" + w.percent + w.type + "的生命"; }},
    {model_id::raise_defence, [](const wording& w) { return "+" + w.percent + w.type + "的体魄防御"; }},
    {model_id::add_status, describe_status},
    {model_id::open_realm, describe_realm},
    {model_id::critical_chance, [](const wording& w) { return "增加" + w.percent + "暴击率"; }},
    {model_id::shorten_gauge, [](const wording& w) { return "缩短" + w.percent + "蓄势上限"; }},
    {model_id::summon, describe_summon},
    {model_id::flying_swords, describe_flying_swords},
    {model_id::remove_statuses, describe_removal},
    {model_id::shield, describe_shield},
    {model_id::drain_hp, describe_drain},
    {model_id::lower_defence, [](const wording& w) { return "降低目标" + w.percent + "体魄防御"; }},
    {model_id::true_damage, [](const wording&) { return std::string("造成真实伤害"); }},
    {model_id::passive_raise, describe_passive},
    {model_id::cannot_miss, [](const wording&) { return std::string("无法被闪避"); }},
    {model_id::heal, [](const wording& w) { return "使" + w.target + "回复" + w.value + "的生命"; }},
};

}  // namespace

// All five leading fields are required whatever the id. "1=2=0=0.5=1" becomes id 1, target me, way
// baifenbi, main value 0.5 and type tishu. The id must be set and the main value pushed before
// read_extras, which switches on the one and appends behind the other.
skill_model::skill_model(const std::string& effect) : data_string(effect) {
    const effect_fields fields(effect);
    id = fields.whole(fields.id_at);
    tt = fields.as<target_type>(fields.target_at);
    cw = fields.as<calculate_ways>(fields.way_at);
    values.push_back(fields.decimal(fields.value_at));
    vt = fields.as<value_type>(fields.type_at);
    read_extras(*this, fields);
}

std::vector<std::string> skill_model::spilt_model(const std::string& effect) { return text::split(effect, "="); }

// Converts only the target field, so a string whose other fields are malformed still yields its
// target.
target_type skill_model::get_target(const std::string& effect) {
    return effect_fields(effect).as<target_type>(effect_fields::target_at);
}

std::string skill_model::get_target_string(target_type target) {
    switch (target) {
        case target_type::our: return "我方单体";
        case target_type::me: return "自身";
        case target_type::enemy_all: return "敌方全体";
        case target_type::our_all: return "我方全体";
        // Takes in enemy as well as none, all_single, all and numbers outside the enum.
        default: return "敌方单体";
    }
}

std::string skill_model::get_value_type_string(value_type type) {
    return type == value_type::tishu ? "体魄攻击" : "灵力攻击";
}

std::string skill_model::get_fight_value_type_name(int index) {
    static constexpr std::array names = {"灵力攻击", "灵力防御", "体魄攻击", "体魄防御", "血量", "真气", "速度"};
    // An index outside 0 to 6 falls back to the first name instead of reading past the array.
    return names[index >= 0 && index < count_of(names) ? index : 0];
}

float skill_model::value(std::size_t index) const { return index < values.size() ? values[index] : 0; }

float skill_model::attack_of(const fight_character& actor) const {
    if (vt == value_type::lingli) return actor.magic_attack;
    return vt == value_type::tishu ? actor.strength_attack : 0;
}

// A share multiplies the attack chosen by vt: value 1.5, attack 200 and factor 1.2 give 360. A
// fixed amount leaves the attack out: 50 at factor 1.2 gives 60. raise_attack and any other way
// yield 0.
float skill_model::calculate_value(const fight_character& actor, float factor) const {
    if (id == model_id::raise_attack) return 0;
    if (cw == calculate_ways::baifenbi) return value() * attack_of(actor) * factor;
    return cw == calculate_ways::guding ? value() * factor : 0;
}

// Throws std::invalid_argument when data_string lacks a field that the describer needs. Ids
// without an entry in the table go to describe_damage, which reads the first extra as an element.
std::string skill_model::get_editor_info() const { return value_or(descriptions, id, describe_damage)(wording(*this)); }

}  // namespace qingya
