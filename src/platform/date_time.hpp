#pragma once

#include <string>

// Moments are kept as ISO 8601 text with fractional seconds and the local offset.
namespace qingya::date_time {

std::string now();
// "2026/12/26 17:05:17", on the clock of the place where the moment was taken.
std::string display(const std::string& moment);

}  // namespace qingya::date_time
