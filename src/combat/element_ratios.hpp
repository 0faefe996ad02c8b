#pragma once

#include "core/enums.hpp"

namespace qingya {

// What one point of an element's power adds to each battle statistic.
struct element_ratios {
    float hp, mp, speed, ma, md, sa, sd;
};

namespace fight_tool {

element_ratios get_element_fight_bili(element e);

}  // namespace fight_tool
}  // namespace qingya
