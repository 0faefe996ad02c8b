#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"
#include "ui/pan_view.hpp"
#include "ui/panel.hpp"

namespace qingya {

// The estate's plots, to be dragged and zoomed, beside a summary of the estate.
class estate_view : public ui::node {
public:
    // Draws the estate as it is now. The zoom stays; so does the pan, until the estate's extent changes.
    void show_estate(const home& h);
    void recentre();

private:
    void resized() override;
    void lay_out_grounds(ui::point extent);
    void add_plot(const home& h, const ref<home_block>& plot);
    void summarise(const home& h);

    ui::rect frame_;
    ui::point extent_;
    ui::pan_view* home_bg_ = nullptr;
    ui::node* home_transform_ = nullptr;
    ui::card* summary_ = nullptr;
};

}  // namespace qingya
