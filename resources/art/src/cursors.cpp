/*
 * Builds the two hand pictures from simple shapes and turns each into a small image with hard
 * edges. OpenHand and Fist both start from Hand, add parts from back to front, and finish with
 * Render. The order of the Add calls decides which finger, palm or thumb covers which.
 */
#include "cursors.h"

#include "pixelart.h"

#include <QTransform>

using namespace Geometry;

namespace {

const QColor SkinLine(111, 55, 0);
const QColor SkinLight(238, 198, 122);
const QColor SkinShade(208, 158, 82);

QBrush Skin()
{
    // The gradient is fixed in picture coordinates and shared by all parts, so the light falls
    // across the hand as a whole from the upper left.
    return Linear({6, 4}, {26, 30}, SkinLight, SkinShade);
}

QPainterPath Finger(QPointF base, QPointF tip, double halfWidth)
{
    QPainterPath spine(base);
    spine.lineTo(tip);
    return Tube(
        spine, [halfWidth](double) { return halfWidth; }, [halfWidth](double) { return halfWidth; }, 24);
}

TDrawing Hand()
{
    TDrawing d;
    d.Outline = SkinLine;
    d.InnerLine = SkinLine;
    return d;
}

QImage Render(const TDrawing &d)
{
    // Drawn straight in pixels: the hot spot is the picture's top-left corner.
    const QImage art = RenderPixelArt(d, QSize(32, 32), QTransform()).Image;
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) != 255)
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

} // namespace

QImage OpenHand()
{
    TDrawing d = Hand();
    // Fingers spread, each outlined against its neighbour; the palm hides their roots.
    d.Add(TPart::TRole::Shape, Finger({11.5, 16}, {8.9, 5.0}, 2.15), Skin(), true);
    d.Add(TPart::TRole::Shape, Finger({15.6, 15}, {15.0, 3.2}, 2.2), Skin(), true);
    d.Add(TPart::TRole::Shape, Finger({19.6, 15}, {21.0, 4.6}, 2.15), Skin(), true);
    d.Add(TPart::TRole::Shape, Finger({22.5, 18}, {25.6, 9.6}, 1.95), Skin(), true);
    d.Add(TPart::TRole::Shape,
          Blob({{9.5, 16}, {16, 13.5}, {23.5, 15.5}, {25, 21}, {22.5, 27}, {16, 29}, {10, 27}, {8.8, 21}}), Skin());
    // The wrist runs to y = 33, past the 32-pixel picture, so its lower edge is cut off.
    d.Add(TPart::TRole::Shape, Polygon({{11, 25}, {21.5, 25}, {21.5, 33}, {11, 33}}), Skin());
    d.Add(TPart::TRole::Shape, Finger({11.5, 24}, {5.0, 15.5}, 2.1), Skin(), true);
    return Render(d);
}

QImage Fist()
{
    TDrawing d = Hand();
    d.Add(TPart::TRole::Shape,
          Blob({{8, 12}, {16, 9.5}, {25, 10.5}, {26.2, 18}, {24.5, 26}, {17, 28}, {9.5, 26}, {7.2, 19}}), Skin());
    d.Add(TPart::TRole::Shape, Polygon({{11.5, 25}, {22, 25}, {22, 33}, {11.5, 33}}), Skin());
    // Four bent fingers, knuckles up, each outlined against the one before.
    const double lefts[] = {6.6, 11.0, 15.5, 20.0};
    const double tops[] = {6.5, 5.0, 5.2, 6.8};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        // The height is reckoned from the top, so all four fingers end at y = 18. Each is 5 wide
        // but starts at most 4.5 after the last, so they overlap.
        finger.addRoundedRect(QRectF(lefts[i], tops[i], 5.0, 18.0 - tops[i]), 2.4, 2.4);
        d.Add(TPart::TRole::Shape, finger, Skin(), true);
    }
    // The thumb folded across the front.
    d.Add(TPart::TRole::Shape, Finger({8.5, 20.5}, {18.0, 18.8}, 2.2), Skin(), true);
    return Render(d);
}
