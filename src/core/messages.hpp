#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/log.hpp"

// How the game speaks to the player outside the story windows.
namespace qingya {

namespace global_tips {

// A toast: the answer to a refused action, or a short explanation.
void tips(const std::string& text, float time = 6.0f);

// What the error panel says about a message that reached the log hook.
std::string error_text(log_kind kind, const std::string& message);

}  // namespace global_tips

// The message log.
namespace game_tips {

void update_text(const std::string& s, tips_type type);
// Notes that an insight took effect; silent for anybody but the player.
void wudao_tip(const ref<character>& c, int id, const std::vector<float>& values = {});
std::string get_type_string(int type);

}  // namespace game_tips
}  // namespace qingya
