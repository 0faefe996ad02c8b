/*
 * Names the realm tracks and grows a character's sword intent. change_jianyi is the main path:
 * practice_of works out gain and toll from talents, equipment and wudao, apply_method adjusts them
 * for the current method, the result goes into value and temp, and pay_toll takes body strength
 * once temp has filled a whole step. The tables are read through row_or, so an index outside them
 * yields a fixed row instead of a read past the end.
 */
#include "core/power_rank.hpp"

#include <array>
#include <cmath>

#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/wudao.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

struct track_names {
    const char* track;
    std::array<const char*, power_rank_tool::top_rank> realms;  // from realm 1
};

// In the order of the enumeration.
constexpr std::array<track_names, 5> tracks = {{
    {"通用", {"黄阶", "下玄", "上玄", "地阶", "下天", "上天"}},
    {"剑一", {"剑侍", "剑侠", "剑宗", "剑尊", "剑圣", "天剑"}},
    {"遥苍", {"白符", "术符", "灵符", "明符", "玄符", "天符"}},
    {"迦楼罗", {"初生", "落羽", "紫翼", "金翅", "玄翎", "大乘"}},
    {"龙族", {"虬龙", "虺龙", "蛟龙", "行龙", "真龙", "古龙"}},
}};

// The fallback is not checked itself, so it must be a valid index of every table it is used with.
template <class T, std::size_t N>
const T& row_or(const std::array<T, N>& rows, int index, int fallback) {
    return rows[index >= 0 && index < std::ssize(rows) ? index : fallback];
}

// The enumeration's number is the row index, so the two orders must match; a type without a row
// takes the general names.
const track_names& names_of(pr_type type) { return row_or(tracks, static_cast<int>(type), 0); }

// A gain of sword intent, and the body strength that every `toll_step` of it costs.
struct sword_practice {
    float gain;
    int toll_step;
    float toll;
};

sword_practice practice_of(const character& owner, float gain) {
    sword_practice practice{gain, 10, owner.has_talent(talent_id::sword_bones) ? 1.f : 3.f};
    if (owner.has_talent(talent_id::sword_heart)) practice.gain += 1;
    // The tassel assigns the step while the wudao below adds to it, so this must come first:
    // together at wudao level 1 they give 11 + 2 = 13.
    if (owner.zhuangbei && owner.zhuangbei->id == zhuangbei_id::sword_tassel) practice.toll_step = 11;
    if (contains(owner.wudao, wudao_id::sword_tempered_body)) {
        practice.toll_step += owner.wudao.at(wudao_id::sword_tempered_body) == 1 ? 2 : 4;
    }
    return practice;
}

// Changes the gain and toll in place before they are booked; the strength from sword_body is the
// exception and is paid out at once. For keen_sword at level 3, a toll of 3 becomes 3.9.
void apply_method(character& owner, const skill_system& method, sword_practice& practice) {
    if (method.id == method_id::still_sword) {
        practice.gain += 2;
        owner.tell("触发" + method._name() + "效果:剑意额外+2");
    } else if (method.id == method_id::sword_body) {
        const float strength = method.level >= 4 ? 1.f : 0.5f;
        owner.change_power(strength, element::strength);
        owner.tell(text::format("触发{0}效果:体魄额外+{1}", method._name(), strength));
    } else if (method.id == method_id::keen_sword) {
        owner.tell("触发" + method._name() + "效果:剑意额外+1");
        practice.gain += 1;
        practice.toll *= 1 + 0.1f * static_cast<float>(method.level);
    }
}

void pay_toll(const ref<character>& owner, float toll) {
    owner->change_power(-toll, element::strength);
    owner->tell(text::format("{0}因为剑意使得体魄下降了{1}点", owner->_name(), toll));
    if (!contains(owner->wudao, wudao_id::sword_nourishes_qi)) return;
    // The strength lost comes back as the same amount of the element that get_max_element picks.
    owner->change_power(toll, owner->get_max_element(false));
    game_tips::wudao_tip(owner, wudao_id::sword_nourishes_qi, {toll});
}

}  // namespace

power_rank::power_rank(pr_type track) : type(track), name(get_type_name(track)) {}

std::string power_rank::get_type_name(pr_type type) { return names_of(type).track; }

std::string power_rank::get_value_name(pr_type type) { return type == pr_type::jianyi ? "剑意" : "修为"; }

// Realms count from 1 and rows from 0; a rank outside the row reads as realm 1.
std::string power_rank::get_rank_name(pr_type type, int rank) { return row_or(names_of(type).realms, rank - 1, 0); }

// The bonus exists only in what is read. The stored value stays plain, and the realm limit is
// applied to that, so 200 stored reads as 220.
float power_rank::get_jianyi() const { return master->has_combo(combo_id::born_swordsman) ? value * 1.1f : value; }

// Needs master to be set and the owner to have a current method, as both are dereferenced.
void power_rank::change_jianyi(float gain) {
    const ref<character> owner = master;
    const auto method = owner->find_now_skill_system();
    sword_practice practice = practice_of(*owner, gain);
    apply_method(*owner, *method, practice);

    value += practice.gain;
    temp += practice.gain;
    if (method->need_pr == pr_type::jianyi) method->add_process(2 * practice.gain);

    const auto limit = static_cast<float>(power_rank_tool::get_base_rank_limit(rank));
    // Landing exactly on the limit passes without a message. The method has already received its
    // share of the full gain, including any part cut off here.
    if (value > limit) {
        value = limit;
        owner->tell("你的剑意已经达到你当前境界的极限");
    }

    // One toll falls due for each full step in temp: 23 with a step of 10 makes two, which at 3
    // each cost 6 strength. Below one step, temp is kept for the next gain.
    const int tolls = to_int(temp) / practice.toll_step;
    if (tolls < 1) return;
    temp = std::fmod(practice.gain, static_cast<float>(practice.toll_step));
    pay_toll(owner, practice.toll * static_cast<float>(tolls));
}

namespace power_rank_tool {

int get_base_rank_limit(int rank) {
    static constexpr std::array limits = {0, 200, 600, 1600, 6500, 25000, 100000, 1000000};
    return row_or(limits, rank, 1);
}

int get_base_xiulian(int rank) {
    static constexpr std::array monthly = {8, 8, 10, 15, 20, 40, 80};
    return row_or(monthly, rank, 1);
}

int get_base_buff_id(pr_type type) {
    if (type == pr_type::jianyi) return buff_id::jianyi_realm_4;
    return type == pr_type::yaocang ? buff_id::yaocang_realm_4 : buff_id::general_realm_4;
}

}  // namespace power_rank_tool

}  // namespace qingya
