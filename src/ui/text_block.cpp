/*
 * Parses tagged text, breaks it into lines that fit a box, draws them and finds the link under a
 * point. Measuring, drawing and finding links go through laid_out, which keeps the last layout and
 * redoes it when the text, the style or the box calls for it. Lines and advances are held in units
 * before scaling, and scale turns them into the units of the box. start_of and draw_line read the
 * layout that is kept, so laid_out has to run before them.
 */
#include "ui/text_block.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <unordered_map>

#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

constexpr double unbounded = 1e9;
constexpr double least_scale = 0.6;
constexpr double shrink_step = 0.05;
// How far the baseline lies below the middle of an ideograph, in type sizes.
constexpr double baseline_drop = 0.36;

// Type is unhinted, so one measurement serves every size.
double advance_in_ems(char32_t code) {
    constexpr int probe_size = 200;
    if (code >= 0x4e00 && code <= 0x9fff) return 1;
    if (code == U'\n') return 0;
    static std::unordered_map<char32_t, double> known;
    const auto [entry, is_new] = known.try_emplace(code);
    if (is_new) entry->second = QFontMetricsF(font(probe_size)).horizontalAdvance(QString::fromUcs4(&code, 1));
    return entry->second / probe_size;
}

void draw_run(QPainter& painter, QPointF baseline, const QString& run, color ink, bool outlined) {
    if (outlined) {
        painter.setPen(to_qt(theme::well.with_alpha(0.75)));
        for (const QPointF shift : {QPointF(-2, -1), QPointF(2, -1), QPointF(-2, 2), QPointF(2, 2)})
            painter.drawText(baseline + shift, run);
    }
    painter.setPen(to_qt(ink));
    painter.drawText(baseline, run);
}

// Much of the game's prose has narrow stops, which crowd the ideographs around them. Between figures or letters, as in
// a time of day, they stay narrow.
void widen_stops(markup& text) {
    constexpr char32_t first_wide = 0x2010, to_wide_form = 0xfee0;
    auto& characters = text.characters;
    // Starts at 1 because it looks back one place, so a stop at the very start stays narrow. The
    // colon in 12:30 stays too, with digits on both sides. A stop just widened counts as wide for
    // the next, so after an ideograph both marks of ?! change.
    for (std::size_t i = 1; i < characters.size(); ++i) {
        if (std::u32string_view(U",;:!?").find(characters[i].code) == std::u32string_view::npos) continue;
        const bool is_before_wide = i + 1 < characters.size() && characters[i + 1].code >= first_wide;
        if (characters[i - 1].code >= first_wide || is_before_wide) characters[i].code += to_wide_form;
    }
}

// Pure red or green glares on a dark ground, so the purer a colour, the more of the plain ink it gets.
color softened(color ink) {
    const auto [least, most] = std::minmax({ink.r, ink.g, ink.b});
    // Squared below, so that mild colours hardly change: a purity of 1 gives a weight of 0.36, one
    // of 0.5 only 0.09.
    const double purity = (most - least) / 255.0;
    return mix(ink, theme::text, 0.36 * purity * purity);
}

color ink_of(const text_format& format, const text_paint& paint) {
    if (!format.ink || paint.ignores_tag_colors) return paint.ink;
    return paint.ground ? legible_on(*paint.ground, softened(*format.ink)) : *format.ink;
}

}  // namespace

bool text_block::set(std::string tagged) {
    if (tagged == tagged_) return false;
    tagged_ = std::move(tagged);
    // Without this, laid_out would go on using the characters parsed from the old text.
    layout_.reset();
    return true;
}

int text_block::size_of(std::size_t index) const {
    const int tagged_size = parsed_.formats[parsed_.characters[index].format].size;
    return tagged_size > 0 ? tagged_size : style.size;
}

void text_block::set_lines(layout& result) const {
    result.lines.clear();
    result.extent = {};
    // The box is measured in unscaled units: 300 wide at a scale of 0.6 has room for 500. The 0.01
    // absorbs rounding errors.
    const double width = style.wraps && result.box.x > 0 ? result.box.x / result.scale + 0.01 : unbounded;
    for (const line_span& span : break_lines(parsed_, advances_, width)) {
        // An empty line has no characters to take a size from, so it gets that of the style.
        int size = span.begin == span.end ? style.size : 0;
        for (std::size_t i = span.begin; i < span.end; ++i) size = std::max(size, size_of(i));
        result.lines.push_back({span, result.extent.y, size * style.spacing, static_cast<double>(size)});
        result.extent = {std::max(result.extent.x, span.width), result.extent.y + size * style.spacing};
    }
}

const text_block::layout& text_block::laid_out(point box) const {
    if (layout_ && layout_->style == style) {
        // An unshrunk, uncut layout holds for every height that it fits in, so that drawing can
        // reuse what measure found at the same width.
        const bool same_lines = layout_->scale == 1 && !layout_->cut_off && box.y >= layout_->extent.y;
        if (layout_->box.x == box.x && (layout_->box.y == box.y || same_lines)) return *layout_;
    } else {
        parsed_ = parse_markup(tagged_);
        widen_stops(parsed_);
        advances_.resize(parsed_.characters.size());
        for (std::size_t i = 0; i < advances_.size(); ++i)
            advances_[i] = advance_in_ems(parsed_.characters[i].code) * size_of(i);
    }
    layout& result = layout_.emplace();
    result.style = style;
    result.box = box;
    // The space above the first line and below the last may stick out of the box.
    const double leading = style.size * (style.spacing - 1);
    // With type of 20 and spacing of 1.5, leading is 10, so three lines with an extent of 90 fit a
    // box of 80.
    const auto too_high = [&](double height) { return (height - leading) * result.scale > box.y + 0.5; };
    const auto too_wide = [&] { return box.x > 0 && result.extent.x * result.scale > box.x + 0.5; };
    set_lines(result);
    // Each step breaks the lines anew, since smaller type fits more on a line. The 0.01 keeps a
    // rounding error from allowing a step below the least scale.
    while (style.shrinks && (too_high(result.extent.y) || too_wide()) && result.scale > least_scale + 0.01) {
        result.scale -= shrink_step;
        set_lines(result);
    }
    while (result.lines.size() > 1 && too_high(result.extent.y)) {
        result.extent.y -= result.lines.back().height;
        result.lines.pop_back();
        result.cut_off = true;
    }
    result.cut_off |= too_wide();
    if (!result.cut_off) return result;
    for (line& row : result.lines) {
        // The last line also leaves room for the ellipsis, one type size wide.
        const double room = box.x / result.scale - (&row == &result.lines.back() ? style.size : 0);
        while (row.end > row.begin && row.width > room) row.width -= advances_[--row.end];
    }
    return result;
}

point text_block::measure(double width) const {
    const layout& result = laid_out({width, unbounded});
    return result.extent * result.scale;
}

bool text_block::is_cut_off(rect box) const { return laid_out({box.w, box.h}).cut_off; }

// The top left of a line, relative to the box and before scaling.
point text_block::start_of(const line& row, rect box) const {
    const double ellipsis = layout_->cut_off && &row == &layout_->lines.back() ? style.size : 0;
    return {aligned_offset(style.across, box.w / layout_->scale - row.width - ellipsis),
            aligned_offset(style.down, box.h / layout_->scale - layout_->extent.y) + row.top};
}

void text_block::draw_line(QPainter& painter, const line& row, point start, const text_paint& paint) const {
    const double baseline = start.y + row.height / 2 + row.size * baseline_drop;
    const std::size_t end = std::min(row.end, paint.characters);
    double x = start.x;
    for (std::size_t i = row.begin; i < end;) {
        const int format_index = parsed_.characters[i].format;
        const text_format& format = parsed_.formats[format_index];
        const int size = size_of(i);
        std::u32string codes;
        double width = 0;
        // Characters of one format are drawn together, but a rotated one is a run of its own, to
        // turn about its own middle.
        do {
            codes += parsed_.characters[i].code;
            width += advances_[i++];
        } while (format.rotation == 0 && i < end && parsed_.characters[i].format == format_index);

        const QString run = QString::fromStdU32String(codes);
        painter.setFont(font(size, style.bold));
        if (format.rotation == 0) {
            draw_run(painter, {x, baseline}, run, ink_of(format, paint), paint.outlined);
        } else {
            const painter_scope scope(painter);
            painter.translate(x + width / 2, baseline - size * baseline_drop);
            painter.rotate(-format.rotation);
            draw_run(painter, {-width / 2, size * baseline_drop}, run, ink_of(format, paint), paint.outlined);
        }
        x += width;
    }
    if (layout_->cut_off && &row == &layout_->lines.back()) {
        painter.setFont(font(style.size));
        draw_run(painter, {x, baseline}, QStringLiteral("…"), paint.ink, paint.outlined);
    }
}

void text_block::draw(QPainter& painter, rect box, const text_paint& paint) const {
    if (empty()) return;
    const layout& result = laid_out({box.w, box.h});
    const painter_scope scope(painter);
    painter.translate(box.x, box.y);
    painter.scale(result.scale, result.scale);
    // Read after the scaling, so that it is in the same units as the lines.
    const QRectF seen = painter.hasClipping() ? painter.clipBoundingRect() : visible_area(painter);
    for (const line& row : result.lines) {
        const point start = start_of(row, box);
        if (start.y + row.height >= seen.top() && start.y <= seen.bottom()) draw_line(painter, row, start, paint);
    }
}

std::optional<std::string> text_block::link_at(rect box, point position) const {
    const layout& result = laid_out({box.w, box.h});
    // Undoes the translation and scaling of draw, so that a hit matches what is seen.
    const point inside = (position - box.origin()) / result.scale;
    for (const line& row : result.lines) {
        point start = start_of(row, box);
        if (inside.y < start.y || inside.y >= start.y + row.height || inside.x < start.x) continue;
        for (std::size_t i = row.begin; i < row.end; ++i) {
            start.x += advances_[i];
            if (inside.x < start.x) return parsed_.formats[parsed_.characters[i].format].link;
        }
    }
    return std::nullopt;
}

}  // namespace qingya::ui
