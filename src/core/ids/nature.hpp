/*
 * Gives the numbers 0 to 11 names, without a gap or a repeat, so that code can test a temperament
 * without spelling out a bare integer.
 */
#pragma once

// Personalities of the other characters.
namespace qingya::nature_id {

inline constexpr int irritable = 0;
inline constexpr int timid = 1;
inline constexpr int cruel = 2;
inline constexpr int merciful = 3;
inline constexpr int tolerant = 4;
inline constexpr int haughty = 5;
inline constexpr int aloof = 6;
inline constexpr int warm = 7;
inline constexpr int generous = 8;
inline constexpr int stingy = 9;
inline constexpr int cold = 10;
inline constexpr int refuses_gifts = 11;

}  // namespace qingya::nature_id
