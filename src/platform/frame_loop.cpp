#include "platform/frame_loop.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.hpp"

namespace qingya {
namespace {

// Sums of float frame lengths fall just short of the round numbers that they stand for.
constexpr double time_tolerance = 1e-5;
// Steps that keep adding each other are a bug; the limit keeps it from freezing the window.
constexpr int max_chained_rounds = 10000;

}  // namespace

frame_loop& frames() {
    // Never destroyed: screen objects still hand it work while the program shuts down.
    static frame_loop* const instance = new frame_loop;
    return *instance;
}

void frame_loop::on_first_frame(action step) { first_frame_.push_back(std::move(step)); }

void frame_loop::at_end_of_frame(action step) { end_of_frame_.push_back(std::move(step)); }

frame_loop::ticket frame_loop::every_fixed_step(action step) {
    return add(fixed_, {[step = std::move(step)](float) { step(); }});
}

frame_loop::ticket frame_loop::every_frame(std::function<void(float)> step) {
    return add(per_frame_, {std::move(step)});
}

frame_loop::ticket frame_loop::after(float seconds, action step) {
    return add(waits_, {[step = std::move(step)](float) { step(); }, seconds});
}

void frame_loop::run_frame(float seconds) {
    run_once(first_frame_);

    const double scaled = static_cast<double>(seconds) * time_scale;
    unstepped_time_ += scaled;
    // A step that freezes time also stops the steps that were still due in its frame.
    while (time_scale > 0 && unstepped_time_ + time_tolerance >= fixed_step) {
        unstepped_time_ -= fixed_step;
        run_each(fixed_, [](routine& each) { each.step(fixed_step); });
    }
    if (time_scale <= 0) unstepped_time_ = 0;

    run_each(per_frame_, [seconds](routine& each) { each.step(seconds); });
    run_each(waits_, [scaled](routine& wait) {
        wait.remaining -= scaled;
        wait.over = wait.remaining <= time_tolerance;
        if (wait.over) wait.step(0);
    });

    for (int round = 0; round < max_chained_rounds && !end_of_frame_.empty(); ++round) run_once(end_of_frame_);
}

void frame_loop::run_for(float seconds) {
    for (long left = std::lround(seconds / fixed_step); left > 0; --left) run_frame();
}

void frame_loop::settle() {
    for (int round = 0; !first_frame_.empty() || !end_of_frame_.empty(); ++round) {
        if (round == max_chained_rounds) return log_error("deferred steps keep adding each other");
        run_frame(0);
    }
}

void frame_loop::reset() {
    // Dropping a step may destroy objects that add further steps, so each list is emptied before it is let go.
    while (!first_frame_.empty() || !end_of_frame_.empty()) {
        std::exchange(first_frame_, {});
        std::exchange(end_of_frame_, {});
    }
    fixed_.clear();
    per_frame_.clear();
    waits_.clear();
    unstepped_time_ = 0;
    time_scale = 1.0f;
}

frame_loop::ticket frame_loop::add(routine_list& list, routine added) {
    const auto held = std::make_shared<routine>(std::move(added));
    list.push_back(held);
    return held;
}

void frame_loop::run_each(routine_list& list, const std::function<void(routine&)>& run) {
    for (const auto& entry : routine_list(list)) {
        if (const auto held = entry.lock()) guarded([&] { run(*held); });
    }
    std::erase_if(list, [](const auto& entry) {
        const auto held = entry.lock();
        return !held || held->over;
    });
}

void frame_loop::run_once(std::vector<action>& steps) {
    for (const action& step : std::exchange(steps, {})) guarded(step);
}

}  // namespace qingya
