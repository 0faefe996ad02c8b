/*
 * Lists the rectangular shapes an estate may take, by testing whole-number sides against an area
 * range, and names the types of work orders.
 */
#include "world/home_tool.hpp"

#include "platform/numbers.hpp"

namespace qingya::home_tool {
namespace {

// Every rectangle with sides of at least 2 and an area from `least` to `most`, by width and then by height.
std::vector<doubles> rectangles(int max_width, int max_height, int least, int most) {
    std::vector<doubles> shapes;
    for (int width = 2; width <= max_width; ++width)
        for (int height = 2; height <= max_height; ++height)
            if (width * height >= least && width * height <= most)
                shapes.push_back({static_cast<float>(width), static_cast<float>(height)});
    return shapes;
}

}  // namespace

std::vector<doubles> home_base_shape_pool(int number) {
    // Whole-number division: for 12 plots the leeway is 2, so areas run from 10 to 14. As the
    // shorter side is at least 2, no side can exceed 14 / 2 = 7.
    const int leeway = number / 5;
    const int most = number + leeway;
    return rectangles(most / 2, most / 2, number - leeway, most);
}

std::vector<doubles> home_start_area_creat(doubles originalPair) {
    const int area = to_int(originalPair.get_mulp());
    // Both bounds round down. A 4*2 extent allows areas 3 to 4, which leaves just 2*2; a 3*2
    // extent allows 2 to 3 and gives an empty list.
    return rectangles(to_int(originalPair.x), to_int(originalPair.y), area * 2 / 5, area * 3 / 5);
}

std::string get_job_type_name(job_type type) {
    switch (type) {
        case job_type::build: return "建造";
        case job_type::lumbering: return "伐木";
        case job_type::mining: return "采矿";
        case job_type::smelting: return "熔炼";
        // Any type not named above is shown as demolition.
        default: return "拆除";
    }
}

}  // namespace qingya::home_tool
