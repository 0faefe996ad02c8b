/*
 * Counts tries under a key made of context and caption, and turns the counts into a weight that
 * falls with repetition. A new life clears one of the two counts, so old things regain part of
 * their appeal.
 */
#include "playtest/bot/novelty.hpp"

namespace qingya::playtest {
namespace {

std::string key(const std::string& context, const std::string& caption) {
    std::string joined = context + '/';
    // Digits go from the caption but stay in the context, which may be an event's number: "12" and
    // "药槽1" give "12/药槽".
    for (const char byte : caption)
        if (byte < '0' || byte > '9') joined += byte;
    return joined;
}

}  // namespace

double novelty::of(const std::string& context, const std::string& caption) const {
    const auto found = tried_.find(key(context, caption));
    // One try in this life gives 1 / (2 * 2) = 0.25; in the next life the same thing stands at 1 /
    // (1 * 2) = 0.5.
    return found == tried_.end() ? 1 : 1 / ((1.0 + found->second.this_life) * (1.0 + found->second.ever));
}

void novelty::note(const std::string& context, const std::string& caption) {
    tries& count = tried_[key(context, caption)];
    ++count.this_life;
    ++count.ever;
}

void novelty::begin_life() {
    for (auto& [thing, count] : tried_) count.this_life = 0;
}

}  // namespace qingya::playtest
