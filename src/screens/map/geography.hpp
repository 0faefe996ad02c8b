#pragma once

#include <vector>

#include "core/enums.hpp"
#include "screens/common/brushwork.hpp"

// The lie of the land as the map shows it. Positions are those of the area table: y points north.
namespace qingya::geography {

using brushwork::line;

enum class growth { peaks, pines, trees, blossom, maples, reeds, dunes, fields, hamlets };

// So many things of one kind, strewn to either side of a line.
struct tract {
    growth kind;
    line spine;
    double spread;
    int count;
    double size;
    brushwork::pigments colors = brushwork::azurite;
};

struct blot {
    ui::point middle;
    double width, height;
    ui::color tint = {};
};

struct river {
    line course;  // from the source
    double mouth_width;
};

// From the northern edge of the sheet round to the western; the land lies to its west and north.
extern const line coast;
extern const std::vector<line> borders, roads;
extern const std::vector<river> rivers;
extern const std::vector<blot> soils, lakes, islets, clouds;
extern const std::vector<tract> tracts;
extern const line junks;
// Where the names of the provinces are written.
extern const std::vector<std::pair<map_type, ui::point>> inscriptions;

}  // namespace qingya::geography
