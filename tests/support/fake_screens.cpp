/*
 * Searches the recorded toasts and log lines for a fragment, with one helper behind both queries.
 */
#include "support/fake_screens.hpp"

#include "platform/containers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// Line feeds are dropped from both sides, so a fragment matches across a wrapped line.
bool any_holds(const std::vector<std::string>& lines, const std::string& part) {
    const auto flat = [](const std::string& s) { return text::replace_all(s, "\n", ""); };
    return any_of(lines, [&](const std::string& line) { return text::contains(flat(line), flat(part)); });
}

}  // namespace

bool fake_screens::toasted(const std::string& part) const { return any_holds(toasts, part); }

bool fake_screens::logged(const std::string& part) const { return any_holds(log, part); }

}  // namespace qingya
