/*
 * Reads talents from the data table and selects those that character creation may offer. Both
 * public filters go through offered_talents and differ only in whether they want identity talents.
 */
#include "core/talent.hpp"

#include "core/textasset_datas.hpp"
#include "platform/log.hpp"
#include "world/system_data.hpp"

namespace qingya {

namespace {

std::vector<talent> offered_talents(race r, bool identities) {
    // Unreadable records cost the unlocked talents, not the new life.
    std::vector<int> earned;
    // If loading throws, the list stays empty and only talents with a negative by_achievement
    // pass. One with by_achievement 3 needs a 3 in the list.
    guarded([&] { earned = system_data::load_achievement(); });
    return filter(talent::get_list(), [&](const talent& t) {
        const bool suits_race = contains(t.range, r) || contains(t.range, race::none);
        const bool is_unlocked = t.by_achievement < 0 || contains(earned, t.by_achievement);
        return t.is_id == identities && suits_race && is_unlocked;
    });
}

}  // namespace

talent talent::get_by_id(int id) { return textasset_datas::record<talent>("talent", id); }

std::vector<talent> talent::get_list() { return textasset_datas::records<talent>("talent"); }

std::vector<talent> talent::get_ordinary_race_talent(race r) { return offered_talents(r, false); }

std::vector<talent> talent::get_id_race_talent(race r) { return offered_talents(r, true); }

}  // namespace qingya
