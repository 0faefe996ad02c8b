/*
 * Times a single call on the steady clock, which changes to the system time do not disturb; a step
 * that throws logs nothing.
 */
#include "core/test_tool.hpp"

#include <chrono>

#include "platform/log.hpp"
#include "platform/text.hpp"

namespace qingya::test_tool {

void get_run_longtime(const std::function<void()>& step, const std::string& name) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    log_message(log_kind::info, text::format("{0}-运行时间: {1} 毫秒", name, taken.count()));
}

}  // namespace qingya::test_tool
