/*
 * Spells numbers from 1 to 99999 in Chinese numerals, taking off the highest unit and recursing on
 * the remainder, which ends at one digit or at an empty string for 0.
 */
#include "core/num_tool.hpp"

#include <utility>

#include "platform/text.hpp"

namespace qingya::num_tool {

std::string OneBitNumberToChinese(int n) {
    static const auto numerals = text::characters("一二三四五六七八九");
    return n >= 1 && n <= 9 ? numerals[n - 1] : "";
}

std::string NumberToChineseByRecursion(int num) {
    if (num < 10 || num > 99999) return OneBitNumberToChinese(num);
    if (num < 100) return (num < 20 ? "" : OneBitNumberToChinese(num / 10)) + "十" + OneBitNumberToChinese(num % 10);

    const auto [unit, unit_name] = num < 1000    ? std::pair(100, "百")
                                   : num < 10000 ? std::pair(1000, "千")
                                                 : std::pair(10000, "万");
    const int rest = num % unit;
    // A remainder below a tenth of the unit has an empty place before it: 105 leaves 5, under 10,
    // and gives 一百零五, while 150 leaves 50 and gets no 零.
    const bool skips_a_digit = rest != 0 && rest < unit / 10;
    return OneBitNumberToChinese(num / unit) + unit_name + (skips_a_digit ? "零" : "") +
           NumberToChineseByRecursion(rest);
}

}  // namespace qingya::num_tool
