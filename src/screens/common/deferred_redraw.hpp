#pragma once

#include <utility>

#include "platform/frame_loop.hpp"
#include "ui/node.hpp"

namespace qingya {

// Redraws a node once, at the end of the frame, however often it is asked to: one press may pass a hundred months.
// It is a member of that node.
class deferred_redraw {
public:
    deferred_redraw(ui::node& owner, ui::action redraw) : owner_(owner), redraw_(std::move(redraw)) {}

    void request() {
        if (std::exchange(is_due_, true)) return;
        frames().at_end_of_frame([this, owner = owner_] {
            if (!owner) return;
            is_due_ = false;
            redraw_();
        });
    }

private:
    ui::handle<> owner_;
    ui::action redraw_;
    bool is_due_ = false;
};

}  // namespace qingya
