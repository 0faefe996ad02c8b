#pragma once

// The writers credited under free texts.
namespace qingya::pen_name {

inline constexpr const char* malvock = "Malvock";
inline constexpr const char* pelwyn = "Pelwyn";
inline constexpr const char* quellan = "Quellan";
inline constexpr const char* tovrik = "Tovrik";
inline constexpr const char* ysmer = "Ysmer";

}  // namespace qingya::pen_name
