#pragma once

#include <functional>
#include <string>

namespace qingya::test_tool {

// A development aid: runs `step` and writes the time that it took to the debug log.
void get_run_longtime(const std::function<void()>& step, const std::string& name);

}  // namespace qingya::test_tool
