#pragma once

#include <string>

namespace qingya::num_tool {

// 一 to 九; empty for any other number.
std::string OneBitNumberToChinese(int n);
// For 1 to 99999; empty for any other number.
std::string NumberToChineseByRecursion(int num);

}  // namespace qingya::num_tool
