/*
 * Paints one of three round portraits from vector shapes alone. paint_portrait fits the sheet into
 * the box, clips it to a disc, lets one of three painters fill it through a brush, and then draws
 * a gold ring. Each painter works from back to front, with scenery, back hair, robe, face and then
 * whatever lies over the face, so the order of calls decides what covers what. The brush turns
 * path strings into Qt paths on each call and can mirror a half drawing about the line x = 100.
 */
#include <sstream>

#include "screens/common/head_image_system.hpp"
#include "ui/drawing.hpp"

// The portraits are drawn on a sheet of 200 x 200 units.
namespace qingya {
namespace {

using ui::color;

constexpr color hair{0x14181d};
constexpr color hair_sheen{0x46525e};
constexpr color skin{0xf2dcc2};
constexpr color skin_shadow{0xd7b193};
constexpr color skin_line{0xa3765c};
constexpr color linen{0xeee8d8};

// An outline in the notation of SVG, with absolute M, L, Q, C and Z.
QPainterPath outline(const char* notation) {
    // Extraction skips blanks, so "M0 84 Q22 76 30 58" yields M, (0, 84), Q, (22, 76), (30, 58).
    // Every segment needs its own letter, since the loop reads one before each.
    std::istringstream in(notation);
    const auto next = [&in] {
        double x = 0, y = 0;
        in >> x >> y;
        return QPointF(x, y);
    };
    QPainterPath path;
    // Qt's default odd-even rule would leave holes where an outline crosses itself.
    path.setFillRule(Qt::WindingFill);
    for (char command = 0; in >> command;) {
        // Z has no point. Reading one here would put the stream in a failed state and end the
        // loop, losing any outline that follows.
        if (command == 'Z') {
            path.closeSubpath();
            continue;
        }
        const QPointF first = next();
        if (command == 'M') path.moveTo(first);
        if (command == 'L') path.lineTo(first);
        if (command == 'Q') path.quadTo(first, next());
        if (command == 'C') {
            // Read in a statement of its own, because C++ does not fix the order in which two
            // next() calls in one argument list would run.
            const QPointF second = next();
            path.cubicTo(first, second, next());
        }
    }
    return path;
}

class brush {
public:
    explicit brush(QPainter& painter) : painter_(painter) {}

    void fill(const char* shape, color ink) { painter_.fillPath(outline(shape), ui::to_qt(ink)); }
    void wash(const char* shape, color top, color bottom) {
        // The gradient spans the shape's own bounds, not the sheet: the robe's cloth, from y = 146
        // to 200, gets its full top colour at 146.
        const QPainterPath path = outline(shape);
        painter_.fillPath(path,
                          ui::vertical_wash(path.boundingRect().top(), path.boundingRect().bottom(), top, bottom));
    }
    void line(const char* shape, color ink, double width) {
        painter_.strokePath(outline(shape), QPen(ui::to_qt(ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void dot(double x, double y, double radius, color ink) {
        // Pen and brush stay changed after a dot. The other brush methods bring their own, so they
        // do not depend on this.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ui::to_qt(ink));
        painter_.drawEllipse(QPointF(x, y), radius, radius);
    }
    void glow(double x, double y, double radius, color ink) {
        QRadialGradient fade(x, y, radius);
        fade.setColorAt(0, ui::to_qt(ink));
        // Fading to the same ink at alpha 0 by the rim leaves the corners of the filled square
        // unpainted, so only a round glow shows.
        fade.setColorAt(1, ui::to_qt(ink.with_alpha(0)));
        painter_.fillRect(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), fade);
    }
    void blossom(double x, double y, double size, color petal) {
        // 1.257 is about a fifth of a full turn in radians, so the five petals stand 72 degrees
        // apart, the first straight up because y grows downwards. At size 2.8 their centres are
        // about 3.3 apart and their radius about 2, so neighbours overlap; the gold centre goes on
        // last.
        for (int i = 0; i < 5; ++i)
            dot(x + size * std::sin(i * 1.257), y - size * std::cos(i * 1.257), size * 0.72, petal);
        dot(x, y, size * 0.45, ui::theme::bright_gold);
    }
    // Draws the left half of something, and then its mirror image.
    void both_sides(const std::function<void()>& draw) {
        draw();
        const ui::painter_scope scope(painter_);
        // Maps x to 200 - x, so the pupil at 87.4 appears again at 112.6. The final true combines
        // the mirror with the scaling already set instead of replacing it.
        painter_.setTransform(QTransform(-1, 0, 0, 1, 200, 0), true);
        draw();
    }

private:
    QPainter& painter_;
};

// Covers the whole sheet, so it must come first in a painter. The pale disc lies behind the head,
// and the hills go over it, fading downwards.
void paint_setting(brush& b, color sky, color haze, color hills) {
    b.wash("M0 0 L200 0 L200 200 L0 200 Z", sky, haze);
    b.dot(100, 84, 68, linen.with_alpha(0.22));
    b.wash("M0 128 Q12 96 24 104 Q34 112 44 134 L150 140 Q164 92 178 98 Q190 108 200 126 L200 200 L0 200 Z", hills,
           hills.with_alpha(0.1));
}

// Goes after the back hair, whose lower end it covers, and before the face, whose chin at about y
// = 134 covers the top of the neck at 118. The second pair of collar bands is painted over the
// first, which makes the robe cross at the chest.
void paint_robe(brush& b, color cloth, color collar) {
    b.wash("M87 118 L86 146 L100 170 L114 146 L113 118 Z", skin_shadow, skin);
    b.wash("M22 200 C26 168 52 160 82 146 L100 166 L118 146 C148 160 174 168 178 200 Z", cloth,
           ui::mix(cloth, hair, 0.45));
    b.fill("M85 138 Q90 154 108 168 L102 176 Q86 162 81 145 Z", ui::mix(linen, cloth, 0.15));
    b.fill("M81 143 Q86 162 102 175 L94 184 Q78 168 73 150 Z", ui::mix(collar, hair, 0.15));
    b.fill("M115 138 Q108 162 70 196 L76 200 Q112 170 120 145 Z", linen);
    b.fill("M119 143 Q112 168 74 200 L90 200 Q120 174 128 150 Z", collar);
    b.line("M128 150 Q120 174 90 200", ui::theme::gold, 1);
    b.both_sides([&] { b.line("M52 168 Q58 184 56 200", hair.with_alpha(0.3), 1.2); });
}

// The pupil's place is fixed, so both paths must be drawn around (87.4, 94.4). The lid comes last
// to cut off the top of the pupil. Only this eye is drawn; the callers mirror it.
void paint_eye(brush& b, const char* opening, const char* lid) {
    b.fill(opening, color{0xfaf5ea});
    b.dot(87.4, 94.4, 2.9, color{0x2a1d18});
    b.dot(88.3, 93.6, 0.7, linen);
    b.fill(lid, hair);
}

void paint_man(brush& b) {
    paint_setting(b, color{0x4f7a7c}, color{0xb9c8b8}, color{0x35575a});
    b.line("M134 158 L160 104", color{0x2b211b}, 6);
    b.line("M139 126 L157 135", ui::theme::gold, 4);
    b.dot(161, 102, 4.2, ui::theme::gold);
    b.fill("M163 104 Q174 114 170 140 L164 138 Q169 118 161 106 Z", ui::theme::cinnabar);
    b.fill("M68 80 C64 112 66 136 56 162 L142 162 C134 136 136 112 132 80 Z", hair);
    paint_robe(b, color{0x3f6d7e}, color{0x1f3a48});
    // The ears precede the face, which covers their inner edges.
    b.both_sides([&] { b.fill("M72 90 C65 86 66 102 74 108 Z", skin_shadow); });
    // One path serves the wash and the outline, so a change to the face keeps both in step.
    constexpr const char* face =
        "M71 74 C70 96 72 108 78 118 Q90 134 100 135 Q110 134 122 118 C128 108 130 96 129 74 Q100 36 71 74 Z";
    b.wash(face, skin, ui::mix(skin, skin_shadow, 0.35));
    b.line(face, skin_line.with_alpha(0.6), 0.8);
    b.both_sides([&] {
        b.fill("M95 88 Q86 83 75 81 Q84 80 95 85 Z", hair);
        paint_eye(b, "M79 93 Q86 89.5 94 95.5 Q85 98.5 79 93 Z", "M77 92.5 Q87 87.5 94.5 95.5 Q87 90.5 77 92.5 Z");
        // The top runs on to x = 101 and its mirror image to 99, so the two halves overlap where
        // they meet.
        b.fill("M100 62 C88 54 76 66 73 92 L68 90 C60 58 78 42 100 42 L101 42 Z", hair);
        b.fill("M76 66 C66 90 74 116 66 142 C78 118 72 92 80 64 Z", hair);
        b.line("M95 46 Q76 50 70 72 M96 51 Q84 51 77 61", hair_sheen, 0.8);
    });
    b.line("M102 96 L104 109 Q101 112 97 110.5", skin_line, 1);
    b.fill("M92.5 119.5 Q100 117 107.5 119.5 Q100 124.5 92.5 119.5 Z", color{0xd09a86});
    b.line("M92 119.5 Q100 120.8 108 119.3", color{0x8f5548}, 1);
    b.dot(100, 31, 13, hair);
    b.line("M78 34 L124 31", color{0xcfe0cf}, 2.6);
    b.wash("M89 44 L91 30 L100 22 L109 30 L111 44 Q100 41 89 44 Z", ui::theme::bright_gold, color{0x96783e});
    b.dot(100, 34, 2.8, ui::theme::jade);
}

void paint_woman(brush& b) {
    constexpr color rouge{0xc2463e}, petal{0xf5c9cb};
    paint_setting(b, color{0x9a6f78}, color{0xe6cfc0}, color{0x7b5a66});
    b.line("M0 84 Q22 76 30 58 Q36 48 48 42 M22 72 Q34 76 42 72", color{0x3d2b2b}, 1.8);
    // Only the first element names its type, from which the list's type is deduced. The blossoms
    // follow the branch they sit on: (43, 72) and (46, 43) lie close to its ends at (42, 72) and
    // (48, 42).
    for (const auto& [x, y] : {ui::point{29, 60}, {43, 72}, {46, 43}, {14, 80}}) b.blossom(x, y, 2.8, petal);
    b.fill("M68 76 C56 110 64 140 50 172 L150 172 C136 140 144 110 132 76 Z", hair);
    paint_robe(b, color{0xe3d9cb}, color{0xa8453c});
    constexpr const char* face =
        "M72 74 C70 96 73 109 80 119 Q91 132 100 133 Q109 132 120 119 C127 109 130 96 128 74 Q100 38 72 74 Z";
    b.wash(face, color{0xf8e6d2}, skin);
    b.line(face, skin_line.with_alpha(0.5), 0.7);
    b.both_sides([&] {
        b.glow(83, 106, 11, rouge.with_alpha(0.22));
        b.fill("M94 85.5 Q85 80 77 85 Q85 82 94 86.5 Z", color{0x3a2f2e});
        paint_eye(b, "M79.5 93.5 Q87 88.5 94 96 Q85 99.5 79.5 93.5 Z",
                  "M76 91.5 L80 92 Q88 86.5 94.5 96 Q88 89.5 79.5 94.2 Z");
        b.fill("M100 58 C94 70 78 72 73 98 L70 106 C52 76 68 42 101 42 Z", hair);
        b.fill("M72 90 C68 120 80 146 68 186 C62 160 64 130 65 92 Z", hair);
        b.line("M96 49 Q72 54 67 82 M95 56 Q82 64 74 76", hair_sheen, 0.8);
        b.line("M75 110 L76 119", ui::theme::gold, 0.8);
        b.dot(76, 121, 2.2, color{0x8fc7a6});
    });
    b.line("M102.5 105 Q104 110 98.5 110", skin_line, 0.9);
    b.fill("M93.5 119 Q97.5 115.5 100 117 Q102.5 115.5 106.5 119 Q100 125.5 93.5 119 Z", rouge);
    b.line("M93.5 119 Q100 120.5 106.5 119", color{0x7e2a28}, 0.7);
    b.fill("M100 72 Q103.5 77 100 81 Q96.5 77 100 72 Z", rouge);
    b.fill("M80 50 C66 28 90 14 102 26 C116 10 140 30 120 50 Z", hair);
    b.line("M84 42 Q80 26 97 28 M107 28 Q124 22 120 42", hair_sheen, 0.8);
    b.line("M112 48 L144 38 M143 39 L143 62 M138 41 L138 55", ui::theme::bright_gold, 1.3);
    b.dot(143, 64, 2.3, rouge);
    b.dot(138, 57, 1.8, linen);
    // Placed outside both_sides, so these ornaments differ from left to right.
    b.blossom(78, 50, 4.2, petal);
    b.blossom(70, 59, 3, linen);
    b.blossom(122, 47, 3.2, petal);
}

// A wanderer whose hat hides the eyes.
void paint_stranger(brush& b) {
    constexpr color straw{0xc9ad72}, dark_straw{0x7d6538};
    paint_setting(b, color{0x55636c}, color{0xc3c3b4}, color{0x3c4a52});
    b.fill("M70 84 C66 112 68 136 60 160 L140 160 C132 136 134 112 130 84 Z", hair);
    paint_robe(b, color{0x5c6260}, color{0x30383a});
    // Nearly dark at the top and plain skin at the chin, as if the hat cast a shadow. No eyes are
    // painted.
    b.wash("M72 84 C72 104 75 112 81 120 Q91 133 100 134 Q109 133 119 120 C125 112 128 104 128 84 Z",
           ui::mix(skin_shadow, hair, 0.7), skin);
    b.line("M103 106 Q104 111 98 111", skin_line, 1);
    b.line("M93 120 Q100 121.5 107 120", color{0x8f5548}, 1.2);
    b.both_sides([&] { b.line("M72 98 Q78 130 100 141 Q94 148 95 158", ui::theme::cinnabar, 1.3); });
    // The brim's lower curve is deepest at x = 100, where y = 0.25 x 88 + 0.5 x 116 + 0.25 x 88 =
    // 102. The nose line begins at 106 and so stays visible; moving the features up or the brim
    // down would hide them.
    b.wash("M100 36 Q70 68 20 88 Q100 116 180 88 Q130 68 100 36 Z", straw, dark_straw);
    b.both_sides([&] {
        // The strokes end on the brim, whose height is 88 + 56t(1 - t) at x = 20 + 160t: x = 40
        // gives about 94. The rim line drawn afterwards covers their ends.
        b.line("M100 38 Q76 72 40 94 M100 38 Q84 74 62 99 M100 38 Q94 74 87 101", dark_straw, 0.8);
        b.line("M74 59 Q86 65 100 65 M50 74 Q72 84 100 84", dark_straw, 0.8);
    });
    b.line("M20 88 Q100 116 180 88", color{0x4b3b20}, 2.2);
    b.dot(100, 37, 3.5, dark_straw);
}

}  // namespace

void paint_portrait(QPainter& painter, ui::rect box, portrait which) {
    const ui::painter_scope scope(painter);
    // The shorter side keeps the portrait round: a box of 300 x 200 gives a square of 200, set 50
    // from the left.
    const double side = std::min(box.w, box.h);
    painter.translate(ui::to_qt(box.centered(side, side).origin()));
    painter.scale(side / 200, side / 200);
    // The ring is 4 wide and centred on this frame, so its outer edge stays 1 unit inside the
    // sheet.
    const QRectF frame(3, 3, 194, 194);
    {
        // The clip ends with this block, since it would cut away the outer half of the ring.
        // Intersecting respects a clip the caller has set.
        const ui::painter_scope clipped(painter);
        QPainterPath disc;
        disc.addEllipse(frame);
        painter.setClipPath(disc, Qt::IntersectClip);
        // Any value other than male or female gets the stranger.
        brush b(painter);
        (which == portrait::male ? paint_man : which == portrait::female ? paint_woman : paint_stranger)(b);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ui::to_qt(ui::theme::gold), 4));
    painter.drawEllipse(frame);
}

}  // namespace qingya
