/*
 * Turns the things an ending can do into entries of its batch, text or follow-up event told apart
 * by the leading flag, and wraps the same calls as steps that a table can store.
 */
#include "combat/outcomes/outcome.hpp"

#include "world/place_entity.hpp"
#include "world/team.hpp"

namespace qingya::outcomes {

void outcome::tell(const std::string& text, const std::string& author) { batch.emplace_back(false, text, author); }

void outcome::lead_to(int event) { batch.emplace_back(true, std::to_string(event), ""); }

void outcome::die(const std::string& text, const std::string& cause) {
    // Written at once, while the death event only joins the batch behind whatever was told before
    // it.
    event_entity::dead_event_info = text;
    event_entity::dead_info = cause;
    lead_to(event_id::death);
}

step telling(std::string text, std::string author) {
    // Copies the strings, since the step outlives this call.
    return [=](outcome& end) { end.tell(text, author); };
}

step leading_to(int event) {
    return [=](outcome& end) { end.lead_to(event); };
}

step dying(std::string text, std::string cause) {
    return [=](outcome& end) { end.die(text, cause); };
}

void withdraw_action(int place, int event) {
    if (const ref<place_entity> there = value_or(game().place_entitys, place)) there->remove_event_by_id(event);
}

void earn_contribution(team_type sect, int amount) {
    if (game().player->team == sect) team::player_team()->change_member_gongxian(character::player_id, amount);
}

}  // namespace qingya::outcomes
