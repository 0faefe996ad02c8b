#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qingya {

// Game time. A timer steps it in the game and tests step it by hand, so that none of them sleeps.
// One frame runs: first-frame steps, fixed steps, per-frame steps, waits that are over, end-of-frame steps.
// Each step is guarded on its own: one that throws reaches the log hook and the frame goes on.
class frame_loop {
public:
    using action = std::function<void()>;
    // Keeps a repeating step or a wait alive. Dropping or resetting it cancels that, even from within the step.
    using ticket = std::shared_ptr<void>;

    static constexpr float fixed_step = 0.02f;

    // Scales the fixed steps and the waits; 0 freezes them. Frames go on regardless.
    float time_scale = 1.0f;

    // Runs at the start of the next frame.
    void on_first_frame(action step);
    // Runs at the end of the frame under way, or else of the next one. Steps added by such steps run in the same frame.
    void at_end_of_frame(action step);
    [[nodiscard]] ticket every_fixed_step(action step);
    // The step is given the frame's length in unscaled seconds.
    [[nodiscard]] ticket every_frame(std::function<void(float seconds)> step);
    // Runs once, after `seconds` of scaled time.
    [[nodiscard]] ticket after(float seconds, action step);

    void run_frame(float seconds = fixed_step);
    // Runs frames of one fixed step each.
    void run_for(float seconds);
    // Runs frames that take no time until no first-frame or end-of-frame step is waiting.
    void settle();

    // Drops all waiting work and restores the time scale.
    void reset();

private:
    struct routine {
        std::function<void(float)> step;
        double remaining = 0;
        bool over = false;
    };
    using routine_list = std::vector<std::weak_ptr<routine>>;

    ticket add(routine_list& list, routine added);
    static void run_each(routine_list& list, const std::function<void(routine&)>& run);
    static void run_once(std::vector<action>& steps);

    std::vector<action> first_frame_;
    std::vector<action> end_of_frame_;
    routine_list fixed_;
    routine_list per_frame_;
    routine_list waits_;
    double unstepped_time_ = 0;
};

frame_loop& frames();

}  // namespace qingya
