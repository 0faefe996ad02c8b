/*
 * Turns the pieces gathered during an action into one log entry and colours amounts by element.
 */
#include "combat/fight_lines.hpp"

#include "combat/fight_plane.hpp"
#include "core/color_tool.hpp"
#include "platform/text.hpp"

namespace qingya::fight_tool {

void process_fight_info(const fight_lines& lines) {
    constexpr int shortest_entry = 4;
    if (lines.empty()) return;
    std::string entry = lines.front();
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        // Empty pieces are skipped without leaving a stray comma.
        if (!line->empty()) entry += (entry.empty() ? "" : ",") + *line;
    }
    entry += "。";
    // The closing stop counts towards the length, so an entry of nothing else is dropped.
    if (text::length(entry) >= shortest_entry) battle().update_fight_info(entry);
}

std::string process_pain_num(float amount, element e, int decimals) {
    return color_tool::process_element_string(text::fixed(amount, decimals), e);
}

}  // namespace qingya::fight_tool
