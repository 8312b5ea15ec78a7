/*
 * Plays a metafile's records one at a time onto a QPainter, stretching the logical window into a
 * target rectangle. state_ holds the window, colours, text alignment, fill rule, current position
 * and selected pen, brush and font; each change of window rebuilds the painter's world transform
 * on top of the transform it had at construction. Create, select and delete records work on
 * objects_, a table of slots indexed by the file's object numbers, while saves push state_ and the
 * painter together. Construct it, call play for each record in order, then call finish to unwind
 * any saves still open.
 */
#include "platform/wmf/WmfPlayer.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
// Caps keep a file from growing the object table or the save stack without bound; at either cap
// further creates or saves are dropped.
constexpr std::size_t kMostObjects = 65535;
constexpr std::size_t kDeepestSave = 256;
constexpr quint16 kUpdatePosition = 0x0001;
// Centre sets both horizontal bits and baseline both vertical bits, so alignment is tested by
// comparing the masked value, not by testing a single bit.
constexpr quint16 kHorizontalAlign = 0x0006;
constexpr quint16 kAlignRight = 0x0002;
constexpr quint16 kAlignCentre = 0x0006;
constexpr quint16 kVerticalAlign = 0x0018;
constexpr quint16 kAlignBottom = 0x0008;
constexpr quint16 kAlignBaseline = 0x0018;
constexpr quint16 kOpaqueBox = 0x0002;
constexpr quint16 kClippedBox = 0x0004;

// A rectangle stored as bottom, right, top, left from word i on.
QRectF rectFrom(const WmfRecord& r, int i) {
    // Words i to i+3 hold bottom, right, top and left; normalizing gives a positive size even when
    // a file stores the corners swapped.
    return QRectF(QPointF(r.s16(i + 3), r.s16(i + 2)), QPointF(r.s16(i + 1), r.s16(i)))
        .normalized();
}

// A point stored as y, x from word i on.
QPointF pointFrom(const WmfRecord& r, int i) {
    return QPointF(r.s16(i + 1), r.s16(i));
}

// `count` points stored as x, y pairs from word i on; empty when the record is too short.
QPolygonF pointsFrom(const WmfRecord& r, int i, int count) {
    QPolygonF points;
    // A negative count, or a record too short for all the pairs, yields no points, so the callers
    // draw nothing rather than read past the words.
    if (count < 0 || !r.has(i + 2 * count))
        return points;
    points.reserve(count);
    for (int p = 0; p < count; ++p)
        points.append(QPointF(r.s16(i + 2 * p), r.s16(i + 2 * p + 1)));
    return points;
}

// The direction from the ellipse's centre to a point, in degrees anticlockwise from 3 o'clock.
double angleTo(const QRectF& rect, const QPointF& point) {
    const QPointF d = point - rect.center();
    // The centre itself has no direction and counts as 0 degrees.
    if (d.isNull())
        return 0;
    // y is negated because it grows downward, so a point straight above the centre gives 90 and
    // one to its right gives 0.
    return std::atan2(-d.y(), d.x()) * 180.0 / M_PI;
}
} // namespace

WmfPlayer::WmfPlayer(QPainter& painter, const QRectF& target, const QRectF& frame, int objectCount)
    : painter_(painter), target_(target), base_(painter.worldTransform()),
      objects_(std::min<std::size_t>(std::size_t(std::max(objectCount, 0)), kMostObjects)) {
    // The window is applied at once, so records drawn before any window record already land in the
    // document's frame.
    state_.windowOrigin = frame.topLeft();
    state_.windowExtent = frame.size();
    applyWindow();
}

void WmfPlayer::play(const WmfRecord& r) {
    // Each handler returns true for the functions it owns; anything else reaches playText, which
    // ignores what it does not know.
    if (playState(r) || playObject(r) || playShape(r))
        return;
    playText(r);
}

void WmfPlayer::finish() {
    // Unwinding every open save leaves the painter's save stack as it was before playback, so the
    // caller's own restore matches its save.
    while (!saved_.empty()) {
        saved_.pop_back();
        painter_.restore();
    }
}

bool WmfPlayer::playState(const WmfRecord& r) {
    using namespace WmfFunction;
    switch (r.function) {
    case SetWindowOrg:
        if (r.has(2)) {
            state_.windowOrigin = pointFrom(r, 0);
            applyWindow();
        }
        return true;
    case SetWindowExt:
        if (r.has(2)) {
            state_.windowExtent = QSizeF(r.s16(1), r.s16(0));
            applyWindow();
        }
        return true;
    case OffsetWindowOrg:
        if (r.has(2)) {
            state_.windowOrigin += pointFrom(r, 0);
            applyWindow();
        }
        return true;
    case ScaleWindowExt:
        // Word 3 over word 2 scales the width and word 1 over word 0 the height: words 2, 3, 4, 3
        // turn a 100 by 80 extent into 75 by 120; a zero divisor skips the record.
        if (r.has(4) && r.s16(0) != 0 && r.s16(2) != 0) {
            state_.windowExtent.rwidth() *= double(r.s16(3)) / r.s16(2);
            state_.windowExtent.rheight() *= double(r.s16(1)) / r.s16(0);
            applyWindow();
        }
        return true;
    case SetBkMode:
        state_.opaqueBackground = r.u16(0) == 2;
        return true;
    case SetBkColor:
        state_.backgroundColour = r.colour(0);
        return true;
    case SetTextColor:
        state_.textColour = r.colour(0);
        return true;
    case SetTextAlign:
        state_.textAlign = r.u16(0);
        return true;
    case SetPolyFillMode:
        // Value 2 selects winding fill; every other value selects odd-even.
        state_.fillRule = r.u16(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        return true;
    case SaveDC:
        saveState();
        return true;
    case RestoreDC:
        restoreState(r.s16(0));
        return true;
    case IntersectClipRect:
        if (r.has(4))
            painter_.setClipRect(rectFrom(r, 0), Qt::IntersectClip);
        return true;
    default:
        return false;
    }
}

bool WmfPlayer::playObject(const WmfRecord& r) {
    if (WmfObjects::isCreateRecord(r.function)) {
        createObject(r);
        return true;
    }
    if (r.function == WmfFunction::SelectObject) {
        selectObject(r.u16(0));
        return true;
    }
    if (r.function == WmfFunction::DeleteObject) {
        deleteObject(r.u16(0));
        return true;
    }
    return false;
}

bool WmfPlayer::playShape(const WmfRecord& r) {
    using namespace WmfFunction;
    switch (r.function) {
    case MoveTo:
        if (r.has(2))
            state_.position = pointFrom(r, 0);
        return true;
    case LineTo:
        if (r.has(2)) {
            // A line uses no brush even when one is selected; the end point becomes the position
            // the next LineTo starts from.
            useOutlineOnly();
            painter_.drawLine(state_.position, pointFrom(r, 0));
            state_.position = pointFrom(r, 0);
        }
        return true;
    case Rectangle:
        if (r.has(4)) {
            usePenAndBrush();
            painter_.drawRect(rectFrom(r, 0));
        }
        return true;
    case RoundRect:
        if (r.has(6)) {
            usePenAndBrush();
            // Words 0 and 1 are the corner ellipse's height and width, halved into the radii Qt
            // takes.
            painter_.drawRoundedRect(rectFrom(r, 2), std::abs(r.s16(1)) / 2.0,
                                     std::abs(r.s16(0)) / 2.0);
        }
        return true;
    case Ellipse:
        if (r.has(4)) {
            usePenAndBrush();
            painter_.drawEllipse(rectFrom(r, 0));
        }
        return true;
    case SetPixel:
        if (r.has(4))
            painter_.fillRect(QRectF(pointFrom(r, 2), QSizeF(1, 1)), r.colour(0));
        return true;
    case Polygon:
        usePenAndBrush();
        painter_.drawPolygon(pointsFrom(r, 1, r.s16(0)), state_.fillRule);
        return true;
    case Polyline:
        useOutlineOnly();
        painter_.drawPolyline(pointsFrom(r, 1, r.s16(0)));
        return true;
    case PolyPolygon:
        drawPolyPolygon(r);
        return true;
    case Arc:
    case Pie:
    case Chord:
        drawArcShape(r);
        return true;
    default:
        return false;
    }
}

bool WmfPlayer::playText(const WmfRecord& r) {
    if (r.function == WmfFunction::TextOut) {
        const int length = r.s16(0);
        // Text is padded to whole words, so a 5-byte string takes 3 words and its point starts at
        // word 4; the record must hold words 4 and 5 for it to be drawn.
        const int afterText = 1 + (length + 1) / 2;
        if (length > 0 && r.has(afterText + 2))
            drawText(pointFrom(r, afterText), WmfObjects::decodeText(r.bytes(1, length)));
        return true;
    }
    if (r.function == WmfFunction::ExtTextOut) {
        const int length = r.s16(2);
        const quint16 options = r.u16(3);
        const bool hasBox = (options & (kOpaqueBox | kClippedBox)) != 0;
        // Either box option means four box words at 4 to 7, moving the text from word 4 to word 8;
        // the reference point is always words 0 and 1.
        const int textAt = hasBox ? 8 : 4;
        if (length <= 0 || !r.has(textAt + (length + 1) / 2))
            return true;
        if (hasBox && (options & kOpaqueBox)) {
            // An opaque box is filled with the background colour before the text is drawn over it.
            const QRectF box(QPointF(r.s16(4), r.s16(5)), QPointF(r.s16(6), r.s16(7)));
            painter_.fillRect(box.normalized(), state_.backgroundColour);
        }
        drawText(pointFrom(r, 0), WmfObjects::decodeText(r.bytes(textAt, length)));
        return true;
    }
    return false;
}

void WmfPlayer::applyWindow() {
    // The logical mapping comes first and base_ last, so drawing lands in the target within the
    // painter's coordinates from before playback.
    painter_.setWorldTransform(logicalToTarget() * base_);
}

QTransform WmfPlayer::logicalToTarget() const {
    const QSizeF ext = state_.windowExtent;
    if (ext.width() == 0 || ext.height() == 0)
        return QTransform::fromScale(0, 0);
    // Origin (0, 0), extent 1000 by 500 and target 200 by 100 at (10, 20) map logical (500, 250)
    // to (110, 70).
    return QTransform::fromTranslate(-state_.windowOrigin.x(), -state_.windowOrigin.y()) *
           QTransform::fromScale(target_.width() / ext.width(), target_.height() / ext.height()) *
           QTransform::fromTranslate(target_.left(), target_.top());
}

void WmfPlayer::useOutlineOnly() {
    painter_.setPen(state_.pen);
    painter_.setBrush(Qt::NoBrush);
}

void WmfPlayer::usePenAndBrush() {
    painter_.setPen(state_.pen);
    painter_.setBrush(state_.brush);
}

// A new object takes the lowest free slot of the table.
void WmfPlayer::createObject(const WmfRecord& r) {
    const WmfObject object = WmfObjects::fromCreateRecord(r);
    // Reuse takes the lowest freed slot; only a full table grows, and at the cap the new object is
    // lost while later indices shift.
    for (WmfObject& slot : objects_) {
        if (slot.kind == WmfObject::Kind::Free) {
            slot = object;
            return;
        }
    }
    if (objects_.size() < kMostObjects)
        objects_.push_back(object);
}

void WmfPlayer::selectObject(int index) {
    if (index < 0 || std::size_t(index) >= objects_.size())
        return;
    const WmfObject& object = objects_[std::size_t(index)];
    switch (object.kind) {
    case WmfObject::Kind::Pen:
        state_.pen = object.pen;
        break;
    case WmfObject::Kind::Brush:
        state_.brush = object.brush;
        break;
    case WmfObject::Kind::Font:
        state_.font = object.font;
        break;
    default:
        break;
    }
}

void WmfPlayer::deleteObject(int index) {
    if (index >= 0 && std::size_t(index) < objects_.size())
        objects_[std::size_t(index)] = WmfObject();
}

void WmfPlayer::saveState() {
    // A save past the depth limit touches neither state_ nor the painter, keeping both stacks the
    // same length.
    if (saved_.size() >= kDeepestSave)
        return;
    saved_.push_back(state_);
    painter_.save();
}

// A negative number counts back from the latest saved state; a positive one names a level.
void WmfPlayer::restoreState(int which) {
    // With three saves, -1 keeps two and pops one, 1 keeps none and pops all three, and 0 or an
    // out-of-range number pops nothing.
    std::size_t keep = saved_.size();
    if (which < 0 && std::size_t(-which) <= saved_.size())
        keep = saved_.size() - std::size_t(-which);
    else if (which > 0 && std::size_t(which) <= saved_.size())
        keep = std::size_t(which) - 1;
    while (saved_.size() > keep) {
        // Each popped state also restores the painter, so clipping and transform return with it.
        state_ = saved_.back();
        saved_.pop_back();
        painter_.restore();
    }
}

void WmfPlayer::drawArcShape(const WmfRecord& r) {
    if (!r.has(8))
        return;
    const QRectF rect = rectFrom(r, 4);
    // The arc runs from the point in words 2 and 3 to the one in words 0 and 1, and sweep is
    // forced into 0 to 360: a start of 90 and an end of 0 give 270, and equal points give a full
    // ellipse.
    const double start = angleTo(rect, pointFrom(r, 2));
    double sweep = angleTo(rect, pointFrom(r, 0)) - start;
    while (sweep <= 0)
        sweep += 360;
    QPainterPath path;
    // Starting at the centre makes closing draw a wedge; starting on the arc makes closing draw
    // the straight chord.
    if (r.function == WmfFunction::Pie)
        path.moveTo(rect.center());
    else
        path.arcMoveTo(rect, start);
    path.arcTo(rect, start, sweep);
    if (r.function == WmfFunction::Arc) {
        useOutlineOnly();
    } else {
        path.closeSubpath();
        usePenAndBrush();
    }
    painter_.drawPath(path);
}

void WmfPlayer::drawPolyPolygon(const WmfRecord& r) {
    // Word 0 counts the polygons, the next words give each one's point count, and the points
    // follow; any bad count or short record drops the whole shape.
    const int polygons = r.s16(0);
    if (polygons <= 0 || !r.has(1 + polygons))
        return;
    QPainterPath path;
    path.setFillRule(state_.fillRule);
    int at = 1 + polygons;
    for (int p = 0; p < polygons; ++p) {
        const int count = r.s16(1 + p);
        const QPolygonF points = pointsFrom(r, at, count);
        if (count <= 0 || points.isEmpty())
            return;
        path.addPolygon(points);
        path.closeSubpath();
        at += 2 * count;
    }
    usePenAndBrush();
    painter_.drawPath(path);
}

// Text is laid out in target pixels so it stays upright and hinted whatever the window's
// scale; only its width follows an uneven scale.
void WmfPlayer::drawText(QPointF anchor, const QString& text) {
    // The window transform only scales and moves, so m11 and m22 are its horizontal and vertical
    // scale.
    const QTransform toTarget = logicalToTarget();
    const double sx = toTarget.m11();
    const double sy = toTarget.m22();
    if (text.isEmpty() || sx == 0 || sy == 0)
        return;
    if (state_.textAlign & kUpdatePosition)
        anchor = state_.position;

    const WmfFont& font = state_.font;
    // A positive height is the cell, so the font is measured at 100 pixels: a cell of 20 and
    // ascent plus descent of 120 give an em of about 16.7; a height of 0 means 16.
    double em = font.height < 0 ? -font.height : (font.height == 0 ? 16.0 : font.height);
    if (font.height > 0) {
        const QFontMetricsF cell(WmfObjects::qtFont(font, 100));
        em = font.height * 100.0 / std::max(cell.ascent() + cell.descent(), 1.0);
    }
    // Text of a pixel or less cannot be read, and the font engine fails on such glyphs when they
    // are stretched wide: it is left out.
    const double pixels = em * std::abs(sy);
    // The negated test also skips a NaN size.
    if (!(pixels >= 1.5))
        return;
    // Sizes are limited before the int conversion, and qtFont then holds them to 4096.
    const QFont qfont = WmfObjects::qtFont(font, int(std::lround(std::min(pixels, 1e6))));
    const QFontMetricsF metrics(qfont);
    const double width = metrics.horizontalAdvance(text);

    double x = 0;
    if ((state_.textAlign & kHorizontalAlign) == kAlignCentre)
        x = -width / 2;
    else if ((state_.textAlign & kHorizontalAlign) == kAlignRight)
        x = -width;
    // With the default top alignment the baseline moves down by the ascent, so the text hangs
    // below the anchor.
    double y = metrics.ascent();
    if ((state_.textAlign & kVerticalAlign) == kAlignBaseline)
        y = 0;
    else if ((state_.textAlign & kVerticalAlign) == kAlignBottom)
        y = -metrics.descent();

    // Only the horizontal scale relative to the vertical stretches the glyphs: sx 2 and sy 1 make
    // text twice as wide, and a flipped axis never mirrors it since only magnitudes are used.
    const double stretch = std::abs(sx) / std::abs(sy);
    QTransform placed = QTransform::fromScale(stretch, 1);
    // Qt turns clockwise on a y-down screen, so the angle is negated to turn anticlockwise.
    placed.rotate(-font.escapement);
    painter_.setWorldTransform(
        placed * QTransform::fromTranslate(toTarget.map(anchor).x(), toTarget.map(anchor).y()) *
        base_);
    if (state_.opaqueBackground)
        painter_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()),
                          state_.backgroundColour);
    painter_.setFont(qfont);
    painter_.setPen(state_.textColour);
    painter_.drawText(QPointF(x, y), text);
    // The window transform comes back at once so the records after the text draw in logical units
    // again.
    applyWindow();

    if (state_.textAlign & kUpdatePosition)
        state_.position.rx() += width * stretch / sx;
}
