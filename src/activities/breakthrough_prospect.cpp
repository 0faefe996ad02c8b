// Weighing a breakthrough: its condition, its chance and the words for both.
#include <optional>

#include "activities/breakthrough.hpp"
#include "activities/breakthrough_terms.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/wudao.hpp"
#include "core/power_rank.hpp"
#include "core/scene_state.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::breakthrough {
namespace {

// Track and mode must be tested together, because the same number means a different mode on each
// track: 1 is the talisman on one and the heart sword on the other.
bool is_mode(pr_type type, int tupo_mode) { return scene().now_tupo_type == type && scene().tupo_mode == tupo_mode; }

// Tells which of two quantities counts: sword intent in these modes, cultivation power in the
// others.
bool measures_intent() {
    return is_mode(pr_type::jianyi, mode::heart_sword) || is_mode(pr_type::jianyi, mode::spirit_infusion);
}

// Names the realm `above` steps over the present one; 0 is the present realm and 1 the goal.
std::string realm_name(int above = 0) {
    return power_rank::get_rank_name(scene().now_tupo_type, chosen_track()->rank + above);
}

bool owns_sword() {
    return any_of(player_bag().get_range_by_type(item_type::weapon),
                  [](const ref<item>& weapon) { return weapon->is_weapon_type(skill_class::sword); });
}

// Why the mode's own condition is not met.
std::optional<std::string> mode_obstacle() {
    const bool by_talisman = is_mode(pr_type::yaocang, mode::talisman);
    // A mode that does not belong to the chosen track. The empty text is still an obstacle and
    // blocks the attempt; only `nullopt` means that nothing stands in the way.
    if (scene().tupo_mode != mode::ordinary && !by_talisman && !measures_intent()) return "";
    if (is_mode(pr_type::jianyi, mode::spirit_infusion) && !owns_sword()) return "想要进行注灵突破至少需要拥有一把剑";

    // With a cap of 1000 and a required share of 0.8, 799 is refused and 800 passes.
    if (const measure held = now_measure(); held.value < held.required()) {
        const char* words = measures_intent() ? "当前剑意未满足{0}境界的突破要求,无法从{1}境界突破到{2}境界({3}/{4})"
                                              : "当前修为未满足{0}境界的突破要求,无法从{1}境界突破到{2}境界({3}/{4})";
        return text::format(words, realm_name(), realm_name(), realm_name(1), text::approximate(held.value),
                            text::approximate(held.required()));
    }
    if (const int rank = chosen_track()->rank; by_talisman && !talisman_for(rank)) {
        // Fetched only for its name, and given the needed rank so that the message names the right
        // talisman.
        const ref<item> wanted = item::get_item_by_id(item_type::fulu, fulu_id::breakthrough);
        wanted->rank = static_cast<item_rank>(rank);
        return "未持有" + wanted->_name() + "无法进行符箓突破";
    }
    return std::nullopt;
}

// Joins the mode's obstacle with the missing guarding status, so the player reads both at once.
// Below the first guarded rank only the mode's own obstacle counts.
std::optional<std::string> obstacle() {
    const std::optional<std::string> of_mode = mode_obstacle();
    const ref<power_rank> track = chosen_track();
    if (track->rank < first_guarded_rank || game().player->contains_buff(required_buff(*track))) return of_mode;
    return of_mode.value_or("") + "\n没有" + buff::get_by_id(required_buff(*track))->name + "无法进行突破";
}

// Keeps the chance and its explanation in step; a chance of 0 adds words only.
void add(prospect& sum, float chance, const std::string& line) {
    sum.now_tupo_pro += chance;
    sum.tupo_text += line;
}

// Each status held is worth 10%, and they add up. A heart demon not yet slain costs nothing but
// still earns a warning.
void weigh_statuses(prospect& sum, const character& player) {
    if (player.contains_buff(buff_id::heart_demon_slain)) {
        add(sum, 0.1f,
            "你已经斩除自己在当前境界的心魔,想来本次突破走火入魔的可能性一定会减少。(斩破心魔：增加10%突破成功率)\n");
    } else {
        add(sum, 0, "你并未斩除你的心魔,可能心魔会在此次突破时作乱致使突破失败。\n");
    }
    if (player.contains_buff(buff_id::learned_from_failure))
        add(sum, 0.1f, "你因为上次失败的经验对这次突破更有把握。(败而后成：增加10%突破成功率)\n");
    if (player.contains_buff(buff_id::well_prepared))
        add(sum, 0.1f, "你有着充实的基础,对这次突破势在必得。(厚积薄发：增加10%突破成功率)\n");
}

// The limits are tried from the highest down, so the first match is the right one. A power of 860
// under a cap of 1000, with 800 required, gives (860 - 800) / 200 = 0.3 and the best line.
const char* readiness_line(float readiness) {
    if (readiness >= 0.2f) {
        return measures_intent() ? "你为此次突破做了充足的准备,积累了相当足够的剑意\n"
                                 : "你为此次突破做了充足的准备,积累了相当足够的修为\n";
    }
    if (readiness >= 0.15f) return "你做了较为充足的准备,这次突破应该难不倒你\n";
    if (readiness >= 0.1f) return "你对自己能不能突破也不是很有把握,只能放手一搏了\n";
    if (readiness >= 0.05f) return "对这次突破你心里也没底,只能硬着头皮试一试了\n";
    return "此次突破你几乎毫无准备,贸然突破恐怕会失败\n";
}

// The loss line has no sign of its own because the negative number brings it. The neutral line has
// no placeholder and ignores the number.
const char* formation_line(int ranks_above_realm) {
    if (ranks_above_realm > 0)
        return "护道大阵中的灵宝提供的灵力充盈,你觉得周身元炁运行流畅,或许这是一次好的突破时机。(突破成功率+{0}%)\n";
    if (ranks_above_realm < 0)
        return "护道大阵中的灵宝感觉不仅没给你提供助力,反而还带着一种紊乱元炁的扰力。(突破成功率{0}%)\n";
    return "组成护道大阵的灵宝与你的境界相辅相成,既没有增益也没有减损。(没有任何变化)\n";
}

void weigh_formation(prospect& sum, const std::vector<ref<item>>& herbs) {
    int ranks = 0;
    for (const ref<item>& herb : herbs) ranks += static_cast<int>(herb->rank);
    // Whole division drops the remainder: ranks 4, 4, 5, 5 and 5 sum to 23 and count as 4. In
    // realm 4 that changes nothing, while a sum of 25 would add 10%.
    const int above = ranks / formation_size - chosen_track()->rank;
    add(sum, static_cast<float>(above) * 0.1f, text::format(formation_line(above), above * 10));
    sum.tupo_text += "突破大阵当前的灵宝为：" + item::get_list_string(herbs, false);
}

}  // namespace

// Looked up anew on each call, so a caller sees the rank as it is at that moment, also after a
// rise.
ref<power_rank> chosen_track() { return game().player->find_power_rank(scene().now_tupo_type); }

// The statuses have consecutive ids, starting with the first guarded rank: rank 4 gives the
// track's base id and rank 5 the one after. Only meaningful from that rank on.
int required_buff(const power_rank& track) {
    return power_rank_tool::get_base_buff_id(track.type) + track.rank - first_guarded_rank;
}

ref<item> talisman_for(int rank) {
    return player_bag().get_item(item_type::fulu, fulu_id::breakthrough, static_cast<item_rank>(rank));
}

// The two shares must add up to 1, or readiness would not reach 1 at the cap. Spirit infusion asks
// for only 60% of the cap, the other modes for 80%.
measure now_measure() {
    const ref<power_rank> track = chosen_track();
    const auto cap = static_cast<float>(power_rank_tool::get_base_rank_limit(track->rank));
    if (!measures_intent()) return {"修为", game().player->get_power(), cap, 0.8f, 0.2f};
    if (scene().tupo_mode == mode::spirit_infusion) return {"剑意", track->get_jianyi(), cap, 0.6f, 0.4f};
    return {"剑意", track->get_jianyi(), cap, 0.8f, 0.2f};
}

prospect process_tupo_text() {
    if (const std::optional<std::string> reason = obstacle()) return {false, 0, *reason};
    const std::vector<ref<item>> herbs = formation();
    // The condition is met but there is nothing to weigh yet, so the check is true and the chance
    // stays 0.
    if (herbs.empty()) return {true, 0, no_formation_text};

    const character& player = *game().player;
    prospect sum{true, 0, "确定要突破" + realm_name() + "境界到" + realm_name(1) + "境界吗？\n"};
    weigh_statuses(sum, player);
    const float readiness = now_measure().readiness();
    // Readiness counts one for one: 0.3 adds 30% to the chance.
    add(sum, readiness, readiness_line(readiness));
    weigh_formation(sum, herbs);
    // This and the wine's clarity raise the chance without adding a line to the text.
    if (contains(player.wudao, wudao_id::steady_breakthrough)) sum.now_tupo_pro += 0.1f;
    if (player.contains_buff(buff_id::wine_clarity)) sum.now_tupo_pro += 0.15f;
    return sum;
}

}  // namespace qingya::breakthrough
