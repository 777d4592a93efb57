#pragma once

// A drawing is a stack of parts, back to front, in the drawing's own units.
// The same stack is rendered three ways: as hard-edged pixel art (animals,
// cursors), as smooth antialiased icons, and as an SVG file.

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <functional>
#include <vector>

struct TPart
{
    enum class TRole {
        Shape, // part of the body: filled, and outlined where it meets the outside
        Hole,  // a gap that shows the ground through the body
        Detail // painted on the body (eye, fur marks), never outlined
    };

    TRole Role = TRole::Shape;
    QPainterPath Path;
    QBrush Brush = Qt::NoBrush;
    QPen Pen = Qt::NoPen;       // details only: a line of one pixel in pixel art
    bool LineBehind = false;    // a dark line where this part lies over earlier ones
    int MinIconSize = 0;        // left out of icons smaller than this
    double SmallIconGrow = 1.0; // grown about its centre in icons below 32 pixels
};

struct TDrawing
{
    std::vector<TPart> Parts;
    QColor Outline;   // around the whole figure
    QColor InnerLine; // between parts

    TPart &Add(TPart::TRole role, const QPainterPath &path, const QBrush &brush, bool lineBehind = false);
    TPart &AddLine(const QPainterPath &path, const QColor &colour, int minIconSize = 0);
    // Extent of the figure: the union of its shapes.
    QRectF Extent() const;
    QPainterPath Silhouette() const;
};

// Small geometry helpers shared by every drawing.
namespace Geometry {

QPainterPath Ellipse(QPointF centre, double width, double height, double degrees = 0.0);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// Open strokes: one cubic, one quadratic.
QPainterPath Cubic(QPointF a, QPointF b, QPointF c, QPointF e);
QPainterPath Open(QPointF a, QPointF b, QPointF c);
// A smooth closed shape through the points (Catmull-Rom turned into cubics).
QPainterPath Blob(const std::vector<QPointF> &points);
// A tube along a spine with half-widths to the left and right of the way it
// runs, each a function of the position along it (0 at the start, 1 at the end).
QPainterPath Tube(const QPainterPath &spine, const std::function<double(double)> &left,
                  const std::function<double(double)> &right, int steps = 90);
QLinearGradient Linear(QPointF from, QPointF to, const QColor &a, const QColor &b);
QRadialGradient Radial(QPointF centre, double radius, const QColor &inner, const QColor &outer);

} // namespace Geometry
