/*
 * Keeps the feelings between two people and judges gifts by taste. change_heart_value writes the
 * same shift into both sides' heart_value maps, then lets the new figure end a correspondence or
 * set off events when the target is the player. get_heart_value starts from the stored figure and
 * adds sect, sword and enmity effects for that one answer, so the stored and the reported affinity
 * can differ.
 */
#include <algorithm>

#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/nature.hpp"
#include "core/messages.hpp"
#include "platform/numbers.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"

namespace qingya {
namespace {

constexpr int aloof_max_affinity = 199;

void end_soured_correspondence(const character& c, int affinity) {
    // At -20 the correspondence still holds; at -21 it ends. Somebody who is not in zhiyuan is
    // passed over, so the message appears once.
    if (affinity >= -20 || !contains(game().zhiyuan, c.id)) return;
    remove_first(game().zhiyuan, c.id);
    game_tips::update_text("由于你和" + c._name() + "关系恶化," + c.gender_name() + "断绝了与你的纸鸢联系",
                           tips_type::character);
}

// The sign of the threshold gives the direction: 100 fires from 101 up, -50 from -51 down, and 0
// never fires. The due events are gathered first because erasing from the map while walking it
// would upset the loop. Each is erased before it is queued, so it fires once.
void fire_affinity_events(character& c, int affinity) {
    std::vector<int> due;
    for (const auto& [event, threshold] : c.heart_value_event) {
        if ((threshold > 0 && affinity > threshold) || (threshold < 0 && affinity < threshold)) due.push_back(event);
    }
    for (const int event : due) {
        c.heart_value_event.erase(event);
        game().em->add_event(event);
    }
}

// How the sword sect regards whoever bears its master's sword or title.
int sword_sect_regard(const character& other) {
    // The two parts add up: title and sword together give 400, or 100 - 300 = -200 for a bearer
    // whose reputation is below zero.
    int regard = other.contains_buff(buff_id::sword_master) ? 100 : 0;
    if (other.wields(weapon_id::guichen_sword)) regard += other.world_effect < 0 ? -300 : 300;
    return regard;
}

int against_sworn_enemy(int affinity, team_type sect, const character& player) {
    for (const auto& status : player.buffs) {
        if (status->id == buff_id::sworn_enemy && to_int(status->value0) == static_cast<int>(sect)) {
            // Takes off 150 and never leaves more than 0, so 100 becomes -50 and 200 becomes 0.
            affinity = std::min(affinity - 150, 0);
        }
    }
    return affinity;
}

bool share_a_kind(const std::vector<gift_type>& kinds, const std::vector<gift_type>& tastes) {
    return any_of(kinds, [&](gift_type kind) { return contains(tastes, kind); });
}

}  // namespace

// Only this person's natures count, not the target's. A tolerant one ignores losses of 1 to 10 on
// both sides; a warm one turns a gain of 5 into 5 + 2 = 7. The aloof cap of 199 also holds for the
// target's side. Correspondence and events are handled only when the player is the target, so call
// it on the other person.
void character::change_heart_value(ref<character> target, int value) {
    if (has_nature(nature_id::tolerant) && value >= -10 && value < 0) return;
    if (has_nature(nature_id::warm) && value > 0) value += value / 2;

    const int most = has_nature(nature_id::aloof) ? aloof_max_affinity : max_affinity;
    const auto shift = [&](int& affinity) { affinity = std::clamp(affinity + value, -max_affinity, most); };
    shift(heart_value[target->id]);
    shift(target->heart_value[id]);

    if (!target->is_player()) return;
    // The entry is sure to exist, since the shift above has just written it.
    const int toward_player = heart_value.at(player_id);
    end_soured_correspondence(*this, toward_player);
    fire_affinity_events(*this, toward_player);
}

int character::get_heart_value(int other_id) const {
    int affinity = value_or(heart_value, other_id);
    if (const auto other = character_tool::find_character_by_id(other_id)) {
        if (team == team_type::jianyi) affinity += sword_sect_regard(*other);
        // A shared team comes first, so the enmity check is only reached when the player belongs
        // to a different one.
        if (other->team == team) {
            affinity += 10;
        } else if (other->is_player()) {
            affinity = against_sworn_enemy(affinity, team, *other);
        }
    }
    // The additions can pass the limits, for instance 395 + 10 = 405, which is reported as 400.
    return std::clamp(affinity, -max_affinity, max_affinity);
}

std::string character::heart_value_name(int heart_value) {
    constexpr std::pair<int, const char*> titles[] = {{320, "莫逆之交"}, {150, "情深意重"},  {50, "知心之交"},
                                                      {-50, "形同陌路"}, {-150, "颇有微词"}, {-320, "势不两立"}};
    // The first title whose bound is exceeded wins, so the bounds must run from high to low. The
    // bound itself belongs to the next title: 320 gets the one for 150.
    for (const auto& [above, title] : titles) {
        if (heart_value > above) return title;
    }
    return "不共戴天";
}

bool character::is_like(const std::vector<gift_type>& kinds) const { return share_a_kind(kinds, like_gift); }

bool character::is_dislike(const std::vector<gift_type>& kinds) const { return share_a_kind(kinds, dislike_gift); }

}  // namespace qingya
