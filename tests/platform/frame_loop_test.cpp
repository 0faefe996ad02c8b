/*
 * Checks the order in which a frame runs its callbacks, what becomes of callbacks added while it
 * runs, and how fixed steps depend on the time scale. Each test owns its loop and advances it by
 * hand, so no real time passes.
 */
#include "platform/frame_loop.hpp"

#include <gtest/gtest.h>

#include "platform/log.hpp"

namespace qingya {
namespace {

TEST(frame_loop, runs_its_phases_in_order_and_survives_a_step_that_throws) {
    frame_loop loop;
    std::string seen;
    // The hook writes logged errors into the same string as the callbacks, which shows where in
    // the frame the exception fell. It refers to a local string, so the old hook must be put back
    // before the test returns.
    const log_hook before = set_log_hook([&](log_kind, const std::string& message) { seen += message; });
    loop.at_end_of_frame([&] {
        seen += "end ";
        // Work queued at the end of a frame still runs in that frame, while first-frame work
        // queued there waits for the next.
        loop.at_end_of_frame([&] { seen += "chained "; });
        loop.on_first_frame([&] { seen += "next "; });
    });
    const auto wait = loop.after(0.02f, [&] { seen += "wait "; });
    auto fixed = loop.every_fixed_step([] { throw std::runtime_error("thrown "); });
    loop.on_first_frame([&] { seen += "first "; });

    loop.run_frame();
    EXPECT_EQ(seen, "first thrown wait end chained ");
    // Giving up the ticket ends the repetition; otherwise the second frame would log the exception
    // again.
    fixed.reset();
    loop.run_frame();
    EXPECT_EQ(seen, "first thrown wait end chained next ");
    loop.run_frame();
    EXPECT_EQ(seen, "first thrown wait end chained next ") << "nothing was left to run";
    set_log_hook(before);
}

TEST(frame_loop, fixed_steps_follow_the_time_scale_and_stop_when_one_freezes_it) {
    frame_loop loop;
    int steps = 0;
    const auto ticket = loop.every_fixed_step([&] {
        // One second at double speed gives 100 steps. The next long frame would bring more, but
        // the 103rd step freezes time, and the remaining steps are dropped at once.
        if (++steps == 103) loop.time_scale = 0;
    });
    loop.time_scale = 2;
    loop.run_for(1);
    EXPECT_EQ(steps, 100);
    loop.run_frame(1);
    loop.run_for(1);
    EXPECT_EQ(steps, 103);
}

}  // namespace
}  // namespace qingya
