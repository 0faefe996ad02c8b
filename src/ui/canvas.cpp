/*
 * Shows the node tree in a Qt graphics view and turns Qt's input into calls on the pointer router
 * and the focused text field. Positions are mapped from viewport pixels to canvas units first.
 * Handlers that go through handle_input() are followed by a layout pass and a check of the input
 * method. The owner drives the frames from outside: advance() runs animations and spare-time work,
 * end_frame() frees removed nodes and settles the tree.
 */
#include "ui/canvas.hpp"

#include <QClipboard>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QtEvents>

#include "platform/log.hpp"
#include "ui/drawing.hpp"
#include "ui/pointer_router.hpp"
#include "ui/schedule.hpp"
#include "ui/text_input.hpp"

namespace qingya::ui {

class canvas::view final : public QGraphicsView {
public:
    view(node& root, QGraphicsItem& root_item) : root_(root), router_(root) {
        scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene_.setSceneRect(to_qt(canvas_area));
        scene_.addItem(&root_item);
        setScene(&scene_);
        setBackgroundBrush(to_qt(theme::well));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        setViewportUpdateMode(SmartViewportUpdate);
        setMinimumSize(780, 360);
        // Qt no longer clears the viewport before a paint, so the background or a covering node
        // has to fill every exposed pixel.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        viewport()->setAutoFillBackground(false);
        // Without this Qt reports moves only while a button is down, and nothing could react to
        // hovering.
        viewport()->setMouseTracking(true);
        viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        const text_input* field = text_input::focused();
        if (query == Qt::ImEnabled) return field != nullptr;
        // The input method works in widget pixels, so the field's canvas box goes through the
        // view's transform.
        if (field && query == Qt::ImCursorRectangle)
            return viewportTransform().mapRect(to_qt(field->canvas_bounds())).toRect();
        return {};
    }

private:
    point to_canvas(QPointF position) const {
        const QPointF mapped = viewportTransform().inverted().map(position);
        return {mapped.x(), mapped.y()};
    }

    void handle_input(const action& handler) {
        guarded(handler);
        // Settled before the input method is updated below, so that it asks for the field's box
        // after any layout change.
        root_.settle();
        const bool is_typing = text_input::focused() != nullptr;
        // The widget attribute doubles as the memory of the last state, so the keyboard is shown
        // or hidden only when typing starts or ends.
        if (is_typing != testAttribute(Qt::WA_InputMethodEnabled)) {
            setAttribute(Qt::WA_InputMethodEnabled, is_typing);
            QGuiApplication::inputMethod()->setVisible(is_typing);
        }
        if (is_typing) QGuiApplication::inputMethod()->update(Qt::ImQueryInput | Qt::ImEnabled);
    }

    void paintEvent(QPaintEvent* event) override {
        std::vector<ui::rect> covers;
        // Has to run before the base class paints, because drawBackground() reads the covered flag
        // during that paint.
        root_.mark_covered(covers, {}, 1, true);
        QGraphicsView::paintEvent(event);
    }

    void drawBackground(QPainter* painter, const QRectF& exposed) override {
        if (!root_.is_covered_) QGraphicsView::drawBackground(painter, exposed);
    }

    void resizeEvent(QResizeEvent* event) override {
        // The smaller ratio fits the whole canvas in; the other direction keeps a margin.
        const double scale = std::min(viewport()->width() / canvas_area.w, viewport()->height() / canvas_area.h);
        setTransform(QTransform::fromScale(scale, scale));
        QGraphicsView::resizeEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) handle_input([&] { router_.down(to_canvas(event->position())); });
    }
    // Qt sends this in place of the second press of a quick pair; without it that press would be
    // lost.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override {
        handle_input([&] { router_.move(to_canvas(event->position())); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) handle_input([&] { router_.up(to_canvas(event->position())); });
    }
    void wheelEvent(QWheelEvent* event) override {
        const QPoint turn = event->angleDelta();
        // Qt counts 120 to a notch, so 240 gives 2. Sideways turns count only when there is no
        // vertical one.
        const double notches = (turn.y() != 0 ? turn.y() : turn.x()) / double{QWheelEvent::DefaultDeltasPerStep};
        handle_input([&] { router_.wheel(to_canvas(event->position()), notches); });
    }

    bool viewportEvent(QEvent* event) override {
        switch (event->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd: handle_input([&] { touch(*static_cast<QTouchEvent*>(event)); }); return true;
            case QEvent::TouchCancel: handle_input([&] { router_.cancel(); }); return true;
            case QEvent::NativeGesture: trackpad(*static_cast<QNativeGestureEvent*>(event)); return true;
            case QEvent::Leave: router_.leave(); return true;
            default: return QGraphicsView::viewportEvent(event);
        }
    }

    void touch(const QTouchEvent& event) {
        const auto& fingers = event.points();
        // Forgets the distance of an earlier pinch, so that a new one does not start with a jump
        // in scale.
        if (fingers.size() < 2 || event.type() == QEvent::TouchBegin) finger_distance_ = 0;
        if (fingers.size() >= 2) return pinch(to_canvas(fingers[0].position()), to_canvas(fingers[1].position()));
        if (fingers.empty()) return;
        const point position = to_canvas(fingers[0].position());
        if (event.type() == QEvent::TouchBegin) return router_.down(position);
        if (event.type() == QEvent::TouchUpdate) return router_.move(position);
        router_.up(position);
        // A lifted finger, unlike a mouse, no longer points anywhere.
        router_.leave();
    }

    void pinch(point first, point second) {
        // The first finger may already have started a press or a drag, which must not go on during
        // the pinch.
        router_.cancel();
        const double distance = (first - second).length();
        // Fingers that are all but on one point give no usable ratio.
        constexpr double least_distance = 20;
        // The ratio is taken from one event to the next: 100 to 110 gives 1.1. The first event of
        // a pinch finds 0 here and only records its distance.
        if (std::min(distance, finger_distance_) > least_distance)
            router_.pinch((first + second) / 2, distance / finger_distance_);
        finger_distance_ = distance;
    }

    void trackpad(const QNativeGestureEvent& event) {
        if (event.gestureType() != Qt::ZoomNativeGesture) return;
        // Qt reports the change in scale, so 0.05 becomes a factor of 1.05.
        handle_input([&] { router_.pinch(to_canvas(event.position()), 1 + event.value()); });
    }

    // The base class would switch the input method off, since no scene item has the focus.
    void focusInEvent(QFocusEvent*) override {}

    void keyPressEvent(QKeyEvent* event) override {
        text_input* field = text_input::focused();
        if (!field) return;
        handle_input([&] {
            if (event->key() == Qt::Key_Backspace) return field->erase_last();
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return text_input::drop_focus();
            const bool pastes = event->matches(QKeySequence::Paste);
            field->type((pastes ? QGuiApplication::clipboard()->text() : event->text()).toStdString());
        });
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        text_input* field = text_input::focused();
        if (!field) return;
        handle_input([&] {
            // The order matters: the replaced characters come off the end before the committed
            // text is added, and the text still being composed is set last.
            for (int i = 0; i < event->replacementLength(); ++i) field->erase_last();
            field->type(event->commitString().toStdString());
            field->compose(event->preeditString().toStdString());
        });
    }

    node& root_;
    QGraphicsScene scene_;
    pointer_router router_;
    // In canvas units; 0 while there is no earlier distance to compare with.
    double finger_distance_ = 0;
};

canvas::canvas(const std::string& title)
    : root_(std::make_unique<node>(canvas_area)), view_(std::make_unique<view>(*root_, root_->graphics_item())) {
    view_->setWindowTitle(QString::fromStdString(title));
    // An available width of 1440 gives 1353; one of 1920 would give 1804 and is held to 1560. The
    // height follows from the canvas's proportions.
    const double width = std::min(1560.0, view_->screen()->availableSize().width() * 0.94);
    resize(static_cast<int>(width), static_cast<int>(width * canvas_area.h / canvas_area.w));
}

// The nodes own the scene's items, so they go before the scene.
canvas::~canvas() {
    root_->clear();
    schedule::destroy_removed();
    // Left to the members' own order, `view_` and its scene would go first, as it is declared
    // after `root_`.
    root_.reset();
}

void canvas::show() { view_->show(); }

void canvas::resize(int width, int height) { view_->resize(width, height); }

void canvas::advance(double seconds) {
    schedule::run_frame(seconds);
    // Spare-time work is left out when no time has passed or when updates of the view are switched
    // off.
    if (seconds > 0 && view_->updatesEnabled()) schedule::use_spare_time();
}

void canvas::end_frame() {
    // Freed before the layout pass, so that it deals only with the nodes that remain.
    schedule::destroy_removed();
    root_->settle();
}

QWidget& canvas::window() { return *view_; }

QWidget& canvas::surface() { return *view_->viewport(); }

// The inverse of the view's to_canvas().
point canvas::to_surface(point position) const {
    const QPointF mapped = view_->viewportTransform().map(to_qt(position));
    return {mapped.x(), mapped.y()};
}

}  // namespace qingya::ui
