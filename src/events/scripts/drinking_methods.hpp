#pragma once

#include <string>

#include "core/fwd.hpp"

// The winery's three methods rise by drunkenness and insight, not by progress.
namespace qingya::drinking_methods {

struct condition {
    std::string text;
    bool is_met = false;
};

bool includes(int method);

// What the player needs to raise this method from its present stage.
condition next_stage_condition(const skill_system& method);

// Tells the story of the stage that the method has just reached.
void enter_stage(const skill_system& method);

}  // namespace qingya::drinking_methods
