/*
 * Sends messages to one process-wide hook. No lock guards it, so replace it only while no other
 * thread logs.
 */
#include "platform/log.hpp"

#include <fmt/core.h>

namespace qingya {
namespace {
log_hook current_hook;
}

log_hook set_log_hook(log_hook hook) { return std::exchange(current_hook, std::move(hook)); }

void log_message(log_kind kind, const std::string& message) {
    if (current_hook) {
        current_hook(kind, message);
    } else {
        fmt::print(stderr, "{}\n", message);
    }
}

}  // namespace qingya
