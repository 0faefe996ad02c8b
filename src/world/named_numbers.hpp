#pragma once

#include "platform/containers.hpp"

#include <string>

namespace qingya {

// Open-ended state kept by text key. A missing key reads as 0.
struct named_numbers {
    ordered_map<std::string, float> datas;

    void set_data(const std::string& n, float v) { datas[n] = v; }
    float get_data(const std::string& n) const { return value_or(datas, n); }
    bool contains_data(const std::string& n) const { return contains(datas, n); }
    void remove_data(const std::string& n) { datas.erase(n); }
};

}  // namespace qingya
