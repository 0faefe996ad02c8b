#pragma once

#include <optional>
#include <string_view>

namespace qingya::playtest {

// A temperament. Policies and goals read these figures rather than ask which style is playing.
struct style {
    std::string_view name;
    // Whether lives go through all difficulties and options, or keep to the ordinary ones.
    bool varies_world = false;
    // The chance of doing something only because it is untried: an odd skill, a useless purchase, a change of method.
    double whim = 0;
    // The chance of taking a risk that is plain to see.
    double daring = 0;
    // How much stronger than its opponents it wants to be.
    double wanted_odds = 1;
    // The weight of cultivating, beside about 10 for everything else.
    double diligence = 1;
    // Whether every other whole life is given to an ambition.
    bool is_ambitious = false;

    static std::optional<style> named(std::string_view name);
};

// Sees as much of the game as it can.
inline constexpr style curious_style{"curious", true, 0.25, 0.02, 1.3, 1.6, true};
// Shows the pace at which a careful player gets on.
inline constexpr style sensible_style{"sensible", false, 0, 0, 1.6, 4};

inline std::optional<style> style::named(std::string_view name) {
    for (const style& each : {curious_style, sensible_style})
        if (each.name == name) return each;
    return std::nullopt;
}

}  // namespace qingya::playtest
