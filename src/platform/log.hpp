#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace qingya {

enum class log_kind {
    info,
    // A bug.
    error,
    // Something outside the game went wrong, such as a full disk. The message is written for the player.
    failure,
};

// Thrown for a failure, as opposed to a bug. `what()` is for the player, in the player's language; `detail()` says
// what a developer would need besides, and goes only to the log.
class failure : public std::runtime_error {
public:
    explicit failure(const std::string& message, std::string detail = "")
        : std::runtime_error(message), detail_(std::move(detail)) {}

    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

using log_hook = std::function<void(log_kind kind, const std::string& message)>;

// Returns the hook that was set before. Without a hook, messages go to the standard error stream.
log_hook set_log_hook(log_hook hook);

void log_message(log_kind kind, const std::string& message);
inline void log_error(const std::string& message) { log_message(log_kind::error, message); }

// Runs a step and hands whatever it throws to the log hook. Returns whether the step ran to its end.
template <class Step>
bool guarded(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const failure& error) {
        log_message(log_kind::failure, error.what());
        if (!error.detail().empty()) log_message(log_kind::info, error.detail());
    } catch (const std::exception& error) {
        log_error(error.what());
    }
    return false;
}

}  // namespace qingya
