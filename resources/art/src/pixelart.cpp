/*
 * Turns a vector drawing into pixel art by tracking which part owns each pixel. Parts are filled
 * in order into an owner map and a colour image, later ones covering earlier ones and holes giving
 * pixels back to the ground. Outlines and inner lines are then read off the finished map, details
 * are painted over them, and a flood from the picture's border finds the ground that is shut in.
 * The result keeps a transparent ground, which lets LimitColours count figure colours alone and
 * OnGround fill in a backdrop last.
 */
#include "pixelart.h"

#include <QHash>
#include <QPainter>
#include <QTransform>

#include <deque>

namespace {

// Which pixels the path covers when filled without antialiasing, and in what colour.
QImage Fill(const TPart &part, QSize size, const QTransform &toPixels)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(toPixels);
    if (part.Pen.style() != Qt::NoPen) {
        // Works on a copy, as the part is const. The cosmetic pen ignores the transform, so the
        // line does not thicken with the stretch.
        QPen pen = part.Pen;
        pen.setWidth(0); // one pixel, whatever the scale
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(part.Brush);
        painter.drawPath(part.Path);
    } else {
        painter.fillPath(part.Path, part.Brush);
    }
    return layer;
}

} // namespace

TPixelArt RenderPixelArt(const TDrawing &drawing, QSize size)
{
    // Slightly past the picture's edges, so the figure's extreme points still
    // cover the centres of the edge pixels.
    const double margin = 0.55;
    const QRectF extent = drawing.Extent();
    // For a width of 55 this runs from -0.55 to 55.55, so the figure is scaled to 56.1 pixels.
    // Each axis is scaled by itself, so proportions may change.
    const QRectF target(-margin, -margin, size.width() + 2 * margin, size.height() + 2 * margin);
    QTransform toPixels;
    // The calls read backwards: a point is first moved so that the extent starts at 0,0, then
    // scaled, then shifted to the target's corner.
    toPixels.translate(target.left(), target.top());
    toPixels.scale(target.width() / extent.width(), target.height() / extent.height());
    toPixels.translate(-extent.left(), -extent.top());
    return RenderPixelArt(drawing, size, toPixels);
}

TPixelArt RenderPixelArt(const TDrawing &drawing, QSize size, const QTransform &toPixels)
{
    const int w = size.width(), h = size.height();
    std::vector<int> owner(size_t(w) * h, 0); // 0 ground, else 1 + index of the part
    QImage colour(size, QImage::Format_ARGB32);
    colour.fill(Qt::transparent);

    const auto covered = [](const QImage &layer, int x, int y) { return qAlpha(layer.pixel(x, y)) != 0; };

    for (size_t i = 0; i < drawing.Parts.size(); ++i) {
        const TPart &part = drawing.Parts[i];
        // Details own no pixels, so they can neither widen the figure nor cause outlines.
        if (part.Role == TPart::TRole::Detail)
            continue;
        const QImage layer = Fill(part, size, toPixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!covered(layer, x, y))
                    continue;
                if (part.Role == TPart::TRole::Hole) {
                    // Clears whatever earlier parts put here, so the hole's edge gets an outline
                    // like the outer edge. A part later in the list can still cover it again.
                    owner[size_t(y) * w + x] = 0;
                    colour.setPixel(x, y, qRgba(0, 0, 0, 0));
                } else {
                    // Numbers grow with drawing order, so of two neighbouring owners the larger
                    // one lies on top.
                    owner[size_t(y) * w + x] = int(i) + 1;
                    colour.setPixel(x, y, layer.pixel(x, y) | 0xff000000u);
                }
            }
    }

    // Outlines, decided on the finished owner map.
    const auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : owner[size_t(y) * w + x]; };
    std::vector<bool> rim(size_t(w) * h, false);
    // Lines are painted on a copy, while every decision below reads the owner map, so the scan
    // order cannot affect the result.
    QImage outlined = colour;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int me = at(x, y);
            if (me == 0)
                continue;
            bool outside = false, over = false;
            for (int k = 0; k < 4; ++k) {
                // Positions beyond the picture read as ground, so figure pixels on its edge are
                // outlined too.
                const int other = at(x + dx[k], y + dy[k]);
                if (other == 0)
                    outside = true;
                else if (other < me && drawing.Parts[me - 1].LineBehind)
                    over = true;
            }
            // The outline wins where both apply. An inner line falls only on the upper part's
            // side, keeping it one pixel wide: where owner 3 meets owner 1, the pixel of 3 is
            // painted and the pixel of 1 keeps its colour.
            if (outside) {
                outlined.setPixel(x, y, drawing.Outline.rgb());
                rim[size_t(y) * w + x] = true;
            } else if (over) {
                outlined.setPixel(x, y, drawing.InnerLine.rgb());
            }
        }

    // Details go on top, inside the figure and never on its rim.
    for (const TPart &part : drawing.Parts) {
        if (part.Role != TPart::TRole::Detail)
            continue;
        // A detail may replace an inner line, since only the outer rim is protected.
        const QImage layer = Fill(part, size, toPixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (covered(layer, x, y) && at(x, y) != 0 && !rim[size_t(y) * w + x])
                    outlined.setPixel(x, y, layer.pixel(x, y) | 0xff000000u);
    }

    // Count ground pixels that the figure shuts in.
    std::vector<bool> reached(size_t(w) * h, false);
    // The flood starts from all ground on the border and spreads in four directions, so a diagonal
    // gap between two figure pixels does not let it through.
    std::deque<QPoint> queue;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && at(x, y) == 0) {
                reached[size_t(y) * w + x] = true;
                queue.push_back(QPoint(x, y));
            }
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (int k = 0; k < 4; ++k) {
            const int x = p.x() + dx[k], y = p.y() + dy[k];
            if (x < 0 || y < 0 || x >= w || y >= h || at(x, y) != 0 || reached[size_t(y) * w + x])
                continue;
            // Marked when queued rather than when taken out, so no pixel enters the queue twice.
            reached[size_t(y) * w + x] = true;
            queue.push_back(QPoint(x, y));
        }
    }
    TPixelArt art;
    art.Image = outlined;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) == 0 && !reached[size_t(y) * w + x]) {
                // Counts pixels, not separate holes: two holes of 4 and 6 pixels give 10, and
                // EnclosedArea spans both.
                ++art.Enclosed;
                art.EnclosedArea |= QRect(x, y, 1, 1);
            }
    return art;
}

void LimitColours(QImage &art, int most)
{
    // Repeatedly fold the rarest colour into its nearest neighbour: the
    // shading keeps its shape and only the least visible steps go.
    QHash<QRgb, int> uses;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(art.pixel(x, y)))
                ++uses[art.pixel(x, y)];
    QHash<QRgb, QRgb> into;
    // Each round removes one colour, so 253 colours with a limit of 250 take three rounds.
    while (uses.size() > most) {
        auto rarest = uses.begin();
        // Ties go to the smaller colour value, here and in the search below. QHash has no fixed
        // order, so without this the same drawing could give different pictures.
        for (auto it = uses.begin(); it != uses.end(); ++it)
            if (it.value() < rarest.value() || (it.value() == rarest.value() && it.key() < rarest.key()))
                rarest = it;
        const QRgb gone = rarest.key();
        const int count = rarest.value();
        uses.erase(rarest);
        QRgb nearest = 0;
        long best = -1;
        for (auto it = uses.begin(); it != uses.end(); ++it) {
            const long dr = qRed(it.key()) - qRed(gone), dg = qGreen(it.key()) - qGreen(gone),
                       db = qBlue(it.key()) - qBlue(gone);
            const long distance = dr * dr + dg * dg + db * db;
            if (best < 0 || distance < best || (distance == best && it.key() < nearest)) {
                best = distance;
                nearest = it.key();
            }
        }
        // The neighbour takes over the uses, so a colour that has absorbed others becomes less
        // likely to go next.
        uses[nearest] += count;
        into[gone] = nearest;
        // Keeps each mapping one step long: if A went into B and B now goes into C, A is pointed
        // at C. The single lookup per pixel below depends on this.
        for (auto it = into.begin(); it != into.end(); ++it)
            if (it.value() == gone)
                it.value() = nearest;
    }
    // Fully clear pixels were never counted, so they have no entry and stay as they are.
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (const auto found = into.constFind(art.pixel(x, y)); found != into.constEnd())
                art.setPixel(x, y, found.value());
}

QImage OnGround(const QImage &art, const QColor &ground)
{
    QImage out(art.size(), QImage::Format_RGB888);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const QRgb p = art.pixel(x, y);
            // No blending: a pixel with any alpha keeps its full colour, and only alpha 0 shows
            // the ground.
            out.setPixel(x, y, qAlpha(p) ? (p | 0xff000000u) : ground.rgb());
        }
    return out;
}
