/*
 * Converts amounts between three coins and a copper total, through which scaling and display both
 * pass.
 */
#include "core/money.hpp"

#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {

using money_tool::g_s;
using money_tool::s_c;

money money::from_copper(std::int64_t total) {
    // Splitting a debt would leave a minus sign on several coins, so it stays in copper.
    if (total <= 0) return {0, 0, total};
    // 12345 copper become 1 gold, 2 silver and 345 copper.
    return {total / s_c / g_s, total / s_c % g_s, total % s_c};
}

std::int64_t money::get_all_copper() const { return copper + s_c * (silver + g_s * gold); }

void money::simple() { *this = from_copper(get_all_copper()); }

std::string money::get_string() const {
    const money tidy = from_copper(get_all_copper());
    std::string written;
    if (tidy.gold != 0) written += text::format("{0}两黄金", tidy.gold);
    if (tidy.silver != 0) written += text::format("{0}两白银", tidy.silver);
    // An amount of zero still needs text and reads "0文钱".
    if (tidy.copper != 0 || written.empty()) written += text::format("{0}文钱", tidy.copper);
    return written;
}

money money::operator*(float factor) const {
    return from_copper(to_int<std::int64_t>(static_cast<float>(get_all_copper()) * factor));
}

money money::operator/(float divisor) const {
    return from_copper(to_int<std::int64_t>(static_cast<float>(get_all_copper()) / divisor));
}

}  // namespace qingya
