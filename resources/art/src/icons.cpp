#include "icons.h"

#include <QPainter>
#include <QTextStream>
#include <QTransform>

#include <algorithm>

namespace {

// How one icon size is laid out, in the drawing's units.
struct TLayout
{
    int Size;
    QTransform ToPixels;
    double Outline;   // width of the line round the figure
    double InnerLine; // width of the lines between parts
    double Detail;    // width of fine strokes
};

TLayout Layout(const TDrawing &drawing, int size)
{
    const QRectF extent = drawing.Extent();
    // Half of the line round the figure lies outside it: keep it thin when small.
    const double outlinePx = size < 32 ? 0.85 : std::max(1.0, size / 48.0);
    const double room = size - 2.0 * outlinePx - size * 0.04;
    const double scale = room / std::max(extent.width(), extent.height());
    QTransform t;
    t.translate(size / 2.0, size / 2.0);
    t.scale(scale, scale);
    t.translate(-extent.center().x(), -extent.center().y());
    return {size, t, outlinePx / scale, std::max(0.7, size / 90.0) / scale, std::max(0.8, size / 70.0) / scale};
}

bool Shown(const TPart &part, int size)
{
    return size >= part.MinIconSize;
}

// Fine parts are grown about their centres in the smallest icons, to stay readable.
QPainterPath Sized(const TPart &part, int size)
{
    if (size >= 32 || part.SmallIconGrow == 1.0)
        return part.Path;
    const QPointF c = part.Path.boundingRect().center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(part.SmallIconGrow, part.SmallIconGrow);
    t.translate(-c.x(), -c.y());
    return t.map(part.Path);
}

// The icon leaves out the pictures' tiny gaps: at icon sizes the outline
// round them would only make a dark blot under the chin.
QPainterPath Silhouette(const TDrawing &drawing)
{
    QPainterPath all;
    for (const TPart &part : drawing.Parts)
        if (part.Role == TPart::TRole::Shape)
            all = all.united(part.Path);
    return all.simplified();
}

// One step of drawing: a path with its fill and line, in the drawing's units.
struct TStroke
{
    QPainterPath Path;
    QBrush Brush;
    QPen Pen;
};

// Back to front: the parts and their inner lines, the details, and last the
// line round the whole figure, which also tidies every part's outer edge.
std::vector<TStroke> Strokes(const TDrawing &drawing, int size)
{
    const TLayout layout = Layout(drawing, size);
    std::vector<TStroke> strokes;
    for (const TPart &part : drawing.Parts) {
        if (part.Role != TPart::TRole::Shape)
            continue;
        TStroke s{part.Path, part.Brush, Qt::NoPen};
        if (part.LineBehind && size >= 32) // too fine for the smallest icons
            s.Pen = QPen(drawing.InnerLine, layout.InnerLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        strokes.push_back(s);
    }
    for (const TPart &part : drawing.Parts) {
        if (part.Role != TPart::TRole::Detail || !Shown(part, size))
            continue;
        TStroke s{Sized(part, size), part.Brush, Qt::NoPen};
        if (part.Pen.style() != Qt::NoPen) {
            s.Pen = part.Pen;
            s.Pen.setWidthF(layout.Detail);
            s.Brush = Qt::NoBrush;
        }
        strokes.push_back(s);
    }
    // Small icons get their outline behind the figure, all of it outside, so
    // the few pixels inside keep their colour.
    const TStroke outline{Silhouette(drawing), size < 32 ? QBrush(drawing.Outline) : Qt::NoBrush,
                          QPen(drawing.Outline, 2 * layout.Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)};
    if (size < 32)
        strokes.insert(strokes.begin(), outline);
    else
        strokes.push_back(outline);
    return strokes;
}

QString Number(double v)
{
    QString s = QString::number(v, 'f', 3);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString PathData(const QPainterPath &path)
{
    QString d;
    QPointF start, last;
    const auto finish = [&]() {
        if (!d.isEmpty() && qFuzzyCompare(start.x() + 1, last.x() + 1) && qFuzzyCompare(start.y() + 1, last.y() + 1))
            d += QStringLiteral(" Z");
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString xy = Number(e.x) + QLatin1Char(' ') + Number(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finish();
            d += (d.isEmpty() ? QStringLiteral("M") : QStringLiteral(" M")) + xy;
            start = e;
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral(" L") + xy;
            break;
        case QPainterPath::CurveToElement:
            d += QStringLiteral(" C") + xy;
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ') + xy;
            break;
        }
        last = e;
    }
    finish();
    return d;
}

QString Colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

QImage RenderIcon(const TDrawing &drawing, int size)
{
    const TLayout layout = Layout(drawing, size);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setTransform(layout.ToPixels);
    for (const TStroke &s : Strokes(drawing, size)) {
        p.setPen(s.Pen);
        p.setBrush(s.Brush);
        p.drawPath(s.Path);
    }
    p.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QString IconSvg(const TDrawing &drawing)
{
    // Laid out as the largest icon, in the drawing's own units.
    const int size = 256;
    const TLayout layout = Layout(drawing, size);
    const QTransform back = layout.ToPixels.inverted();
    const QRectF view = back.mapRect(QRectF(0, 0, size, size));

    QString defs, body;
    QTextStream out(&body);
    int gradients = 0;
    const auto paint = [&](const QBrush &brush) -> QString {
        if (brush.style() == Qt::NoBrush)
            return QStringLiteral("none");
        const QGradient *g = brush.gradient();
        if (!g)
            return Colour(brush.color());
        const QString id = QStringLiteral("g%1").arg(++gradients);
        QString stops;
        for (const auto &stop : g->stops())
            stops +=
                QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>").arg(Number(stop.first), Colour(stop.second));
        if (g->type() == QGradient::LinearGradient) {
            const auto *l = static_cast<const QLinearGradient *>(g);
            defs += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
                                   "x2=\"%4\" y2=\"%5\">%6</linearGradient>\n")
                        .arg(id, Number(l->start().x()), Number(l->start().y()), Number(l->finalStop().x()),
                             Number(l->finalStop().y()), stops);
        } else {
            const auto *r = static_cast<const QRadialGradient *>(g);
            defs += QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                                   "r=\"%4\" fx=\"%5\" fy=\"%6\">%7</radialGradient>\n")
                        .arg(id, Number(r->center().x()), Number(r->center().y()), Number(r->radius()),
                             Number(r->focalPoint().x()), Number(r->focalPoint().y()), stops);
        }
        return QStringLiteral("url(#%1)").arg(id);
    };
    for (const TStroke &s : Strokes(drawing, size)) {
        out << "<path d=\"" << PathData(s.Path) << "\" fill=\"" << paint(s.Brush) << "\"";
        out << " fill-rule=\"" << (s.Path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") << "\"";
        if (s.Pen.style() != Qt::NoPen)
            out << " stroke=\"" << Colour(s.Pen.color()) << "\" stroke-width=\"" << Number(s.Pen.widthF())
                << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        out << "/>\n";
    }
    out.flush();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"%2 %3 %4 %5\">\n<title>Zembliki</title>\n<defs>\n%6</defs>\n%7</svg>\n")
        .arg(QString::number(size), Number(view.x()), Number(view.y()), Number(view.width()), Number(view.height()),
             defs, body);
}
