/*
 * Holds the part list of a drawing and the helpers that build its shapes. Add and AddLine append
 * parts, while Extent and Silhouette read them back by role. The Geometry functions keep no state
 * and return paths or gradients ready to be passed to Add.
 */
#include "drawing.h"

#include <QTransform>
#include <QtMath>

TPart &TDrawing::Add(TPart::TRole role, const QPainterPath &path, const QBrush &brush, bool lineBehind)
{
    TPart part;
    part.Role = role;
    part.Path = path;
    part.Brush = brush;
    part.LineBehind = lineBehind;
    Parts.push_back(part);
    // The reference points into the vector and may dangle after the next Add or AddLine, so use it
    // at once.
    return Parts.back();
}

TPart &TDrawing::AddLine(const QPainterPath &path, const QColor &colour, int minIconSize)
{
    TPart part;
    part.Role = TPart::TRole::Detail;
    part.Path = path;
    part.Pen = QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    part.MinIconSize = minIconSize;
    Parts.push_back(part);
    return Parts.back();
}

QRectF TDrawing::Extent() const
{
    QRectF extent;
    for (const TPart &part : Parts)
        if (part.Role == TPart::TRole::Shape)
            extent = extent.isNull() ? part.Path.boundingRect() : extent.united(part.Path.boundingRect());
    return extent;
}

QPainterPath TDrawing::Silhouette() const
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const TPart &part : Parts)
        if (part.Role == TPart::TRole::Shape)
            all = all.united(part.Path);
    // Holes are cut after all shapes are joined, wherever they stand in the list; otherwise a
    // later shape could fill one again.
    for (const TPart &part : Parts)
        if (part.Role == TPart::TRole::Hole)
            all = all.subtracted(part.Path);
    return all.simplified();
}

namespace Geometry {

QPainterPath Ellipse(QPointF centre, double width, double height, double degrees)
{
    QPainterPath path;
    path.addEllipse(QRectF(-width / 2, -height / 2, width, height));
    QTransform t;
    t.translate(centre.x(), centre.y());
    // The later call acts first, so the ellipse turns about its own centre before it is moved.
    t.rotate(degrees);
    return t.map(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Cubic(QPointF a, QPointF b, QPointF c, QPointF e)
{
    QPainterPath path(a);
    path.cubicTo(b, c, e);
    return path;
}

QPainterPath Open(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path(a);
    path.quadTo(b, c);
    return path;
}

// The list must not be empty.
QPainterPath Blob(const std::vector<QPointF> &points)
{
    QPainterPath path;
    const int n = int(points.size());
    path.moveTo(points[0]);
    for (int i = 0; i < n; ++i) {
        // Adding n before the remainder keeps the index from going negative at i = 0.
        const QPointF p0 = points[(i + n - 1) % n];
        const QPointF p1 = points[i];
        const QPointF p2 = points[(i + 1) % n];
        const QPointF p3 = points[(i + 2) % n];
        // For the square (0,0), (6,0), (6,6), (0,6), the first side gets control points (1,-1) and
        // (5,-1), so it bulges outwards while still passing through its corners.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Tube(const QPainterPath &spine, const std::function<double(double)> &left,
                  const std::function<double(double)> &right, int steps)
{
    // A union of discs swept along the spine: robust in tight curls, where
    // offset curves would fold over themselves.
    QPainterPath discs;
    discs.setFillRule(Qt::WindingFill);
    // Expects steps of at least 1. Too few would leave the edge scalloped, as the discs stand
    // further apart.
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = spine.pointAtPercent(t);
        const QPointF q0 = spine.pointAtPercent(qMax(0.0, t - 0.01));
        const QPointF q1 = spine.pointAtPercent(qMin(1.0, t + 0.01));
        QPointF d = q1 - q0;
        const double len = std::hypot(d.x(), d.y());
        // Where the direction has no length, dividing by 1 leaves it zero and the disc stays
        // centred on the spine.
        d /= (len > 0 ? len : 1.0);
        const QPointF normal(d.y(), -d.x()); // to the left of the way the spine runs (y down)
        const double l = left(t), r = right(t);
        const double radius = (l + r) / 2;
        // With l = 3 and r = 1 the radius is 2 and the centre moves 1 to the left, covering 3 on
        // the left and 1 on the right.
        discs.addEllipse(p + normal * ((l - r) / 2), radius, radius);
    }
    // Merges the overlapping discs, so a line drawn round the tube follows its outside only.
    return discs.simplified();
}

QLinearGradient Linear(QPointF from, QPointF to, const QColor &a, const QColor &b)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, a);
    g.setColorAt(1.0, b);
    return g;
}

QRadialGradient Radial(QPointF centre, double radius, const QColor &inner, const QColor &outer)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, inner);
    g.setColorAt(1.0, outer);
    return g;
}

} // namespace Geometry
