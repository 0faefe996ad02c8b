/*
 * Queues callbacks on behalf of nodes and holds removed nodes until they can be destroyed.
 * Callbacks sit in one list for frames, one for presses and one for spare time, and a job is
 * stepped only while the handle to its owner holds. destroy_removed frees the nodes and then
 * sweeps out jobs that lost their owner.
 */
#include "ui/schedule.hpp"

#include <chrono>
#include <list>
#include <utility>

#include "platform/log.hpp"

namespace qingya::ui::schedule {
namespace {

struct job {
    handle<> owner;
    std::function<bool(double)> step;
};

// Lists, because a running job may add others; those wait for the next round.
std::list<job> frame_jobs, press_jobs, spare_jobs;
std::vector<std::unique_ptr<node>> removed_nodes;

// goes_on stays false when the owner is gone or the step fails, so such a job is erased like a
// finished one.
void run(std::list<job>& jobs, double seconds) {
    auto each = jobs.begin();
    for (std::size_t left = jobs.size(); left > 0; --left) {
        bool goes_on = false;
        if (each->owner) guarded([&] { goes_on = each->step(seconds); });
        each = goes_on ? std::next(each) : jobs.erase(each);
    }
}

}  // namespace

void each_frame(node& owner, std::function<bool(double)> step) { frame_jobs.push_back({owner, std::move(step)}); }

void each_press(node& owner, action handler) {
    press_jobs.push_back({owner, [handler = std::move(handler)](double) { return handler(), true; }});
}

void in_spare_time(node& owner, std::function<bool()> slice, bool urgent) {
    spare_jobs.insert(urgent ? spare_jobs.begin() : spare_jobs.end(),
                      {owner, [slice = std::move(slice)](double) { return slice(); }});
}

void destroy_later(std::unique_ptr<node> removed) { removed_nodes.push_back(std::move(removed)); }

void run_frame(double seconds) { run(frame_jobs, seconds); }

void use_spare_time() {
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::milliseconds(3);
    // The clock is read only between slices, so one long slice overruns the 3 ms. The front job
    // keeps its turn until it is done.
    while (!spare_jobs.empty() && clock::now() < end) {
        const auto first = spare_jobs.begin();
        bool goes_on = false;
        if (first->owner) guarded([&] { goes_on = first->step(0); });
        if (!goes_on) spare_jobs.erase(first);
    }
}

void run_press() { run(press_jobs, 0); }

void destroy_removed() {
    // A destructor may remove more nodes.
    while (!removed_nodes.empty()) std::exchange(removed_nodes, {}).clear();
    // Swept last, since the destructors above may have taken further owners.
    for (auto* jobs : {&frame_jobs, &press_jobs, &spare_jobs})
        jobs->remove_if([](const job& each) { return !each.owner; });
}

}  // namespace qingya::ui::schedule
