#pragma once

#include <random>
#include <vector>

#include "ui/drawing.hpp"

// The motifs of blue-and-green landscape painting, for the world map and the estate. Each stands on its `foot`.
namespace qingya::brushwork {

inline constexpr ui::color ink{0x2a2c28};
inline constexpr ui::color silk{0xdccda4};
inline constexpr ui::color slate_tiles{0x44586a};
inline constexpr ui::color gold_tiles{0xc08f2e};
inline constexpr ui::color thatch{0xa88a4c};
inline constexpr ui::color pine_green{0x2f5446};
inline constexpr ui::color leaf_green{0x4c7c4c};
inline constexpr ui::color peach{0xe08c90};

// The unevenness of a hand. It is apart from the game's chance: looking at a picture never changes a life.
class hand {
public:
    explicit hand(unsigned seed) : engine_(seed * 2654435761u + 1) {}

    double between(double least, double most) { return least + (most - least) * engine_() / std::minstd_rand::max(); }
    double stray(double reach) { return between(-reach, reach); }
    ui::point near(ui::point middle, double dx, double dy) { return middle + ui::point{stray(dx), stray(dy)}; }
    unsigned seed() { return static_cast<unsigned>(engine_()); }

private:
    std::minstd_rand engine_;
};

using line = std::vector<ui::point>;

// Halves every stretch `depth` times, pushing each new point aside by up to `roughness` of the stretch.
line roughened(line points, int depth, double roughness, unsigned seed);
// Cuts every corner `depth` times.
line rounded(line points, int depth);
QPolygonF polygon(const line& points);
QPainterPath curve(const line& points);
QPen pen(ui::color tint, double width);

struct pigments {
    ui::color summit, slope, foot;
};
inline constexpr pigments azurite{ui::color{0x27587c}, ui::color{0x4f9484}, ui::color{0xc4b27c}};
inline constexpr pigments malachite{ui::color{0x35705e}, ui::color{0x7fa672}, ui::color{0xc8bd88}};
inline constexpr pigments snow{ui::color{0xfbfbf6}, ui::color{0xb4c4cc}, ui::color{0xc4cac2}};
inline constexpr pigments ochre{ui::color{0x96683a}, ui::color{0xc49e62}, ui::color{0xd8c08a}};
inline constexpr pigments ember{ui::color{0x8c2f22}, ui::color{0xb8683e}, ui::color{0xc8ac84}};
inline constexpr pigments basalt{ui::color{0x2c363e}, ui::color{0x687a78}, ui::color{0xbcb48e}};

void mountain(QPainter& painter, ui::point foot, double width, double height, const pigments& colors, unsigned seed);
void pine(QPainter& painter, ui::point foot, double height, ui::color needles);
void tree(QPainter& painter, ui::point foot, double height, ui::color leaves, unsigned seed);
void reeds(QPainter& painter, ui::point foot, double height, unsigned seed);
void wave(QPainter& painter, ui::point foot, double width, ui::color tint);
// A soft-edged blot that fills `box`.
void mist(QPainter& painter, ui::rect box, ui::color tint);
void cloud(QPainter& painter, ui::point foot, double width, unsigned seed);
void roof(QPainter& painter, ui::point eaves, double width, double height, ui::color tiles);
void house(QPainter& painter, ui::point foot, double width, ui::color tiles, int storeys = 1);
void junk(QPainter& painter, ui::point foot, double length);

}  // namespace qingya::brushwork
