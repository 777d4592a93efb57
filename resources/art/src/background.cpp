/*
 * Paints the forest floor as one picture, item by item. Background creates a TFloor, whose
 * constructor fills in the bare ground, and then passes it small drawing functions in stacking
 * order. TFloor::Put runs one such function on a clear layer, darkens the floor under a shifted,
 * blurred copy of that layer's coverage, and lays the layer on top. The floor image is the shared
 * state, so a later item covers and shades the earlier ones. The one TDice serves the grass alone,
 * and its numbers must be taken in a fixed order for the picture to stay the same.
 */
#include "background.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const int Width = 780, Height = 550;
// Rows from here down are kept clear for the game's status line.
const int ClearFrom = 525;
const QColor Top(0, 77, 32), Bottom(115, 170, 55);
const int BlendFrom = 133, BlendTo = 508; // first row of the blend, first row of the light ground
const QColor Ink(34, 22, 10);             // outlines

// A small fixed random sequence, so every run draws the same floor.
class TDice
{
public:
    explicit TDice(unsigned seed)
        : FState(seed)
    {
    }
    double Next()
    {
        // Unsigned arithmetic wraps on overflow by definition, and the sequence depends on that
        // wrapping. Next returns the state without its low 8 bits, which repeat soonest in this
        // kind of generator. With a 32-bit state, 24 bits remain, so dividing by 2 to the 24th
        // gives a value from 0 up to but not including 1.
        FState = FState * 1664525u + 1013904223u;
        return double(FState >> 8) / double(1u << 24);
    }
    double Between(double a, double b) { return a + (b - a) * Next(); }

private:
    unsigned FState;
};

// The colour depends on the height alone. The constructor of TFloor uses it for whole rows, and
// Background uses it again to tint each grass tuft like the ground at its foot.
QColor GroundAt(double y)
{
    if (y < BlendFrom)
        return Top;
    if (y >= BlendTo)
        return Bottom;
    // Measured from the row before the blend, so row 133 is already 1/376 of the way and row 508
    // would be exactly 1. Both ends therefore meet the flat colours without a visible step.
    const double t = (y - (BlendFrom - 1)) / double(BlendTo - (BlendFrom - 1));
    // The smoothstep curve has zero slope at both ends, which hides where the blend starts and
    // stops. At y = 320, t is 188/376 = 0.5 and s is 0.5 too, giving the colour (58, 124, 44).
    const double s = t * t * (3 - 2 * t);
    const auto mix = [s](int a, int b) { return int(std::lround(a + (b - a) * s)); };
    return QColor(mix(Top.red(), Bottom.red()), mix(Top.green(), Bottom.green()), mix(Top.blue(), Bottom.blue()));
}

// A factor below 1 darkens. The clamp keeps a larger factor from leaving the 0 to 255 range,
// fractions are cut off (77 * 0.55 = 42.35 becomes 42), and the result is opaque because alpha is
// not carried over.
QColor Scaled(const QColor &c, double k)
{
    return QColor(std::clamp(int(c.red() * k), 0, 255), std::clamp(int(c.green() * k), 0, 255),
                  std::clamp(int(c.blue() * k), 0, 255));
}

// The width is in the painter's current units, so it grows with the scale given to Put: a 1.4 line
// on a leaf put down at scale 1.2 comes out about 1.7 pixels wide.
QPen InkPen(double width = 1.3)
{
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// --- The things lying on the ground, each drawn about its own origin. ---

void GrassTuft(QPainter &p, TDice &dice, const QColor &ground)
{
    // Next stays below 1, so the cast gives 0 to 3 and a tuft has 3 to 6 blades.
    const int blades = 3 + int(dice.Next() * 4);
    const QColor blade = Scaled(ground, 0.55);
    p.setPen(QPen(Scaled(ground, 0.22), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blade);
    for (int i = 0; i < blades; ++i) {
        const double lean = dice.Between(-0.9, 0.9);
        const double height = dice.Between(9, 17);
        const double base = dice.Between(-3.5, 3.5);
        // The sideways shift grows with the height, so tall blades bend further: a lean of 0.9 at
        // height 17 moves the tip 12.24 units. Up is negative y.
        const QPointF tip(base + lean * height * 0.8, -height);
        QPainterPath path(QPointF(base - 1.6, 0));
        // One curve climbs the left edge to the tip and the next comes down the right edge. Their
        // control points are offset differently, which makes the blade taper as it bends.
        path.quadTo(QPointF(base - 1.0 + lean * height * 0.2, -height * 0.55), tip);
        path.quadTo(QPointF(base + 1.0 + lean * height * 0.3, -height * 0.5), QPointF(base + 1.6, 0));
        path.closeSubpath();
        p.drawPath(path);
    }
}

// Shared by both kinds of leaf. The edge function must return finite values for t above 0 up to 1,
// and should be close to zero at 1 so that the two sides meet in a point.
QPainterPath LeafOutline(double length, double width, const std::function<double(double)> &edge)
{
    // Lies along +x from the stalk at the origin; edge(t) scales the half-width.
    QPainterPath path(QPointF(0, 0));
    const int steps = 120;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        path.lineTo(t * length, -width * edge(t));
    }
    // The way back starts one step short of the end because the first loop has already placed the
    // tip, and stops at 1 because the path began at the stalk.
    for (int i = steps - 1; i >= 1; --i) {
        const double t = double(i) / steps;
        path.lineTo(t * length, width * edge(t) * 0.95); // the lower half a little narrower
    }
    path.closeSubpath();
    return path;
}

void OakLeaf(QPainter &p, const QColor &light, const QColor &dark)
{
    const double length = 46, width = 15;
    const auto lobes = [](double t) {
        // The sine makes the leaf narrow at both ends and the last factor makes it broader towards
        // the tip. Without the min, t = 1 would give the sine of 1.02 pi, which is negative, and
        // raising that to the power 0.7 yields NaN.
        const double envelope = std::pow(std::sin(M_PI * std::min(1.0, t * 1.02)), 0.7) * (0.55 + 0.45 * t);
        // The cosine cuts the lobes: its absolute value peaks at t = 2/9, 4/9, 6/9 and 8/9 and
        // falls to zero halfway between. The half-width there drops to 0.58 of the envelope, so
        // the notches never reach the midrib.
        return envelope * (0.58 + 0.42 * std::abs(std::cos(M_PI * 4.5 * t)));
    };
    const QPainterPath leaf = LeafOutline(length, width, lobes);
    p.setPen(InkPen(1.4));
    // The stalk goes down before the blade, which then covers the end that reaches past the
    // origin.
    p.drawLine(QPointF(-7, 1), QPointF(1, 0));
    QLinearGradient fill(0, -width, length * 0.6, width);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setBrush(fill);
    p.drawPath(leaf);
    // Veins.
    p.setPen(QPen(Scaled(dark, 0.7), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 0), QPointF(length * 0.92, 0));
    for (int i = 1; i <= 4; ++i) {
        // Places each vein's end just before the peak of a lobe: i = 1 gives 0.211 against a peak
        // at 0.222, and i = 4 gives 0.878 against 0.889. The lobe count in the lambda and this
        // divisor of 4.5 belong together.
        const double t = (i - 0.05) / 4.5;
        // Using the same lobes function as the outline, at three quarters of its width, keeps the
        // veins inside the edge if the leaf's shape is changed.
        p.drawLine(QPointF(length * (t - 0.08), 0), QPointF(length * t, -width * lobes(t) * 0.75));
        p.drawLine(QPointF(length * (t - 0.08), 0), QPointF(length * t, width * lobes(t) * 0.7));
    }
}

void ChestnutLeaflet(QPainter &p, double length, double width, const QColor &light, const QColor &dark)
{
    const auto serrated = [](double t) {
        const double envelope = std::pow(std::sin(M_PI * t), 0.75) * (0.35 + 0.65 * std::pow(t, 0.6));
        // A sawtooth with 16 teeth along the leaflet: it climbs slowly from 0 to 1 and then drops
        // at once, so the teeth lean towards the tip. LeafOutline's 120 steps give each tooth 7.5
        // samples, and far fewer would lose them.
        const double tooth = std::fmod(t * 16.0, 1.0);
        return std::max(0.0, envelope * (0.9 + 0.14 * tooth));
    };
    QLinearGradient fill(0, 0, length, 0);
    fill.setColorAt(0, dark);
    fill.setColorAt(0.5, light);
    fill.setColorAt(1, dark);
    p.setPen(InkPen(1.2));
    p.setBrush(fill);
    p.drawPath(LeafOutline(length, width, serrated));
    p.setPen(QPen(Scaled(dark, 0.7), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 0), QPointF(length * 0.93, 0));
    for (int i = 1; i <= 6; ++i) {
        // The six vein ends run from t = 0.27 to 0.87, and each vein starts 0.06 nearer the stalk
        // so that it slants forward.
        const double t = 0.15 + 0.12 * i;
        p.drawLine(QPointF(length * (t - 0.06), 0), QPointF(length * t, -width * serrated(t) * 0.8));
        p.drawLine(QPointF(length * (t - 0.06), 0), QPointF(length * t, width * serrated(t) * 0.75));
    }
}

void ChestnutLeaf(QPainter &p, const QColor &light, const QColor &dark)
{
    // Five long leaflets fanned out from the end of one stalk.
    p.setPen(InkPen(1.6));
    p.drawLine(QPointF(-22, 4), QPointF(0, 0));
    const double angles[] = {-70, -35, 0, 35, 70};
    const double lengths[] = {34, 50, 60, 48, 32};
    // The outer pair is drawn first and the middle leaflet last, so the longest one lies on top
    // where they overlap near the stalk.
    for (int i : {0, 4, 1, 3, 2}) {
        // Saving and restoring keeps the turns from adding up; each angle is counted from the
        // leaf's own axis.
        p.save();
        p.rotate(angles[i]);
        ChestnutLeaflet(p, lengths[i], lengths[i] * 0.2, light, dark);
        p.restore();
    }
}

void Acorn(QPainter &p)
{
    // Upright, its base at the origin.
    QRadialGradient nut(QPointF(-3, -11), 12);
    nut.setColorAt(0, QColor(206, 156, 62));
    nut.setColorAt(1, QColor(128, 82, 24));
    p.setPen(InkPen());
    p.setBrush(nut);
    QPainterPath body(QPointF(0, 0));
    body.cubicTo(QPointF(-7, -2), QPointF(-8, -10), QPointF(-7.5, -14));
    body.lineTo(QPointF(7.5, -14));
    body.cubicTo(QPointF(8, -10), QPointF(7, -2), QPointF(0, 0));
    // The lid drawn below reaches lower and wider than the flat top of this body, so that edge
    // never shows.
    p.drawPath(body);
    // The scaly cap and its stalk.
    p.drawLine(QPointF(0, -20), QPointF(1.5, -24));
    QRadialGradient cap(QPointF(-2, -18), 10);
    cap.setColorAt(0, QColor(150, 120, 70));
    cap.setColorAt(1, QColor(92, 70, 36));
    p.setBrush(cap);
    QPainterPath lid(QPointF(-8.5, -13));
    lid.cubicTo(QPointF(-9, -19), QPointF(-4, -21), QPointF(0, -21));
    lid.cubicTo(QPointF(4, -21), QPointF(9, -19), QPointF(8.5, -13));
    lid.quadTo(QPointF(0, -11), QPointF(-8.5, -13));
    p.drawPath(lid);
    p.save();
    // The hatching lines are longer than the cap and rely on this clip to end at its edge. The
    // restore after the loop has to come before the highlight, which lies on the nut outside the
    // lid and would otherwise vanish.
    p.setClipPath(lid);
    p.setPen(QPen(QColor(60, 44, 20), 0.8));
    for (int i = -4; i <= 4; ++i) {
        // Each pair crosses at 45 degrees, running 12 across and 12 up, and neighbouring pairs are
        // 3 units apart.
        p.drawLine(QPointF(i * 3.0 - 6, -11), QPointF(i * 3.0 + 6, -23));
        p.drawLine(QPointF(i * 3.0 + 6, -11), QPointF(i * 3.0 - 6, -23));
    }
    p.restore();
    p.setPen(QPen(QColor(240, 210, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4.5, -9), QPointF(-4, -5));
}

// Drawn about its centre with every measure a fraction of r, so Husk can reuse it at a smaller
// size. The pale patch and the half-clear shine have no outline and must follow the body they lie
// on.
void ChestnutNut(QPainter &p, double r)
{
    QRadialGradient nut(QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    nut.setColorAt(0, QColor(176, 92, 40));
    nut.setColorAt(0.6, QColor(118, 52, 20));
    nut.setColorAt(1, QColor(74, 32, 12));
    p.setPen(InkPen());
    p.setBrush(nut);
    p.drawEllipse(QPointF(0, 0), r, r * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 190, 140));
    p.drawEllipse(QPointF(0, r * 0.55), r * 0.5, r * 0.28);
    p.setBrush(QColor(236, 186, 140, 200));
    p.drawEllipse(QPointF(-r * 0.4, -r * 0.4), r * 0.22, r * 0.14);
}

void Husk(QPainter &p, double r, bool open)
{
    QRadialGradient green(QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    green.setColorAt(0, QColor(176, 206, 80));
    green.setColorAt(1, QColor(76, 124, 30));
    const auto spikes = [&](double from, double to) {
        p.setPen(QPen(QColor(40, 60, 14), 1.1, Qt::SolidLine, Qt::RoundCap));
        // The angle is in degrees and the end is excluded. Each spike starts 1.5 inside the radius
        // and ends 5.5 outside it, whatever the size of the husk.
        for (double a = from; a < to; a += 17) {
            const double rad = qDegreesToRadians(a);
            const QPointF d(std::cos(rad), std::sin(rad));
            p.drawLine(d * (r - 1.5), d * (r + 5.5));
        }
    };
    if (!open) {
        // The spikes come before the ball, which then hides their inner ends.
        spikes(0, 360);
        p.setPen(InkPen());
        p.setBrush(green);
        p.drawEllipse(QPointF(0, 0), r, r);
        p.setPen(QPen(QColor(50, 76, 18), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 14; ++i) {
            const double a = qDegreesToRadians(i * 51.0);
            // The marks cycle through three rings, at about 0.18, 0.37 and 0.55 of r, while the
            // angle advances by 51 degrees. That scatters them without using the dice.
            const QPointF c(std::cos(a) * r * 0.55 * (i % 3 + 1) / 3, std::sin(a) * r * 0.55 * (i % 3 + 1) / 3);
            p.drawLine(c, c + QPointF(std::cos(a + 1) * 3, std::sin(a + 1) * 3));
        }
        return;
    }
    // Split open in three, the glossy nut sitting in the pale lining.
    for (int i = 0; i < 3; ++i) {
        p.save();
        // Turning before moving sends each piece outwards along its own direction, at -100, 20 and
        // 140 degrees. Everything up to the restore is drawn as if the piece pointed along +x.
        p.rotate(-100 + i * 120);
        p.translate(r * 0.6, 0);
        spikes(-70, 80);
        QPainterPath piece(QPointF(0, -r * 0.9));
        piece.cubicTo(QPointF(r * 1.1, -r * 0.9), QPointF(r * 1.1, r * 0.9), QPointF(0, r * 0.9));
        piece.quadTo(QPointF(r * 0.35, 0), QPointF(0, -r * 0.9));
        p.setPen(InkPen());
        p.setBrush(green);
        p.drawPath(piece);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 230, 196));
        QPainterPath lining(QPointF(r * 0.05, -r * 0.75));
        lining.quadTo(QPointF(r * 0.45, 0), QPointF(r * 0.05, r * 0.75));
        lining.quadTo(QPointF(r * 0.25, 0), QPointF(r * 0.05, -r * 0.75));
        p.drawPath(lining);
        p.restore();
    }
    // Drawn last and back in the unturned frame, so the nut covers the inner parts of all three
    // pieces.
    ChestnutNut(p, r * 0.78);
}

void Toadstool(QPainter &p, double size)
{
    // Base at the origin, `size` tall.
    const double s = size / 60.0;
    p.save();
    p.scale(s, s);
    QLinearGradient stem(-7, 0, 8, 0);
    stem.setColorAt(0, QColor(250, 248, 238));
    stem.setColorAt(1, QColor(206, 196, 176));
    // Dividing by s cancels the scaling, so the outline is 1.4 wide for a toadstool of any size.
    // At size 64, s is about 1.07 and the pen is set to about 1.31.
    p.setPen(InkPen(1.4 / s));
    p.setBrush(stem);
    QPainterPath stalk(QPointF(-9, 0));
    stalk.cubicTo(QPointF(-10, -4), QPointF(-6, -14), QPointF(-5.5, -34));
    stalk.lineTo(QPointF(5.5, -34));
    stalk.cubicTo(QPointF(6, -14), QPointF(10, -4), QPointF(9, 0));
    stalk.quadTo(QPointF(0, 2.5), QPointF(-9, 0));
    p.drawPath(stalk);
    // Ring round the stem.
    QPainterPath ring(QPointF(-6.5, -27));
    ring.quadTo(QPointF(0, -30), QPointF(6.5, -27));
    ring.lineTo(QPointF(8, -23));
    ring.quadTo(QPointF(0, -21), QPointF(-8, -23));
    ring.closeSubpath();
    p.drawPath(ring);
    // Red cap with white spots.
    QRadialGradient red(QPointF(-8, -52), 32);
    red.setColorAt(0, QColor(240, 62, 44));
    red.setColorAt(1, QColor(150, 14, 12));
    p.setBrush(red);
    QPainterPath cap(QPointF(-27, -33));
    cap.cubicTo(QPointF(-27, -52), QPointF(-14, -60), QPointF(0, -60));
    cap.cubicTo(QPointF(14, -60), QPointF(27, -52), QPointF(27, -33));
    cap.quadTo(QPointF(0, -28), QPointF(-27, -33));
    p.drawPath(cap);
    p.setPen(QPen(Ink, 0.9 / s));
    p.setBrush(QColor(255, 255, 255));
    const QPointF spots[] = {{-15, -44}, {-3, -53}, {11, -49}, {19, -39}, {2, -40}, {-21, -36.5}, {-10, -55}};
    const double radii[] = {4.2, 3.6, 4.0, 3.0, 3.4, 2.2, 2.0};
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(spots[i], radii[i], radii[i] * 0.8);
    p.restore();
}

void Mushroom(QPainter &p, double size)
{
    // Works like Toadstool, with a layout 40 units tall and pen widths divided by s in the same
    // way.
    const double s = size / 40.0;
    p.save();
    p.scale(s, s);
    QLinearGradient stem(-5, 0, 6, 0);
    stem.setColorAt(0, QColor(244, 232, 200));
    stem.setColorAt(1, QColor(196, 176, 136));
    p.setPen(InkPen(1.3 / s));
    p.setBrush(stem);
    QPainterPath stalk(QPointF(-6, 0));
    stalk.cubicTo(QPointF(-7, -6), QPointF(-4, -14), QPointF(-4, -22));
    stalk.lineTo(QPointF(4, -22));
    stalk.cubicTo(QPointF(4, -14), QPointF(7, -6), QPointF(6, 0));
    stalk.quadTo(QPointF(0, 2), QPointF(-6, 0));
    p.drawPath(stalk);
    QRadialGradient brown(QPointF(-6, -36), 22);
    brown.setColorAt(0, QColor(184, 120, 62));
    brown.setColorAt(1, QColor(100, 58, 24));
    p.setBrush(brown);
    QPainterPath cap(QPointF(-18, -21));
    cap.cubicTo(QPointF(-17, -33), QPointF(-9, -40), QPointF(0, -40));
    cap.cubicTo(QPointF(9, -40), QPointF(17, -33), QPointF(18, -21));
    cap.quadTo(QPointF(0, -17), QPointF(-18, -21));
    p.drawPath(cap);
    p.setPen(QPen(QColor(230, 180, 120), 1.5 / s, Qt::SolidLine, Qt::RoundCap));
    // Qt fills an open path as if it were closed, so the cap's brush has to be cleared or the
    // shine would become a filled sliver.
    p.setBrush(Qt::NoBrush);
    QPainterPath shine(QPointF(-11, -31));
    shine.quadTo(QPointF(-8, -36), QPointF(-2, -37));
    p.drawPath(shine);
    p.restore();
}

// --- Putting things on the ground, each with a soft shadow. ---

class TFloor
{
public:
    TFloor()
        : FImage(Width, Height, QImage::Format_RGB32)
    {
        for (int y = 0; y < Height; ++y) {
            const QRgb c = GroundAt(y).rgb();
            // Treating a row as QRgb values relies on the image having a 32-bit format. Another
            // format in the constructor would break this loop.
            auto *line = reinterpret_cast<QRgb *>(FImage.scanLine(y));
            std::fill(line, line + Width, c);
        }
    }

    // Draws one thing with its origin at `at`, turned and scaled.
    void Put(const char *what, QPointF at, double degrees, double scale, const std::function<void(QPainter &)> &draw)
    {
        // The layer has the floor's full size, so one pixel position means the same place in both.
        // A part drawn beyond the edge is simply lost.
        QImage layer(Width, Height, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // The inner block ends this painter before the layer's pixels are read.
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing, true);
            // Painter transforms apply to the drawing in reverse: it is scaled first, then turned
            // about its own origin, and only then moved to its place.
            p.translate(at);
            p.rotate(degrees);
            p.scale(scale, scale);
            draw(p);
        }
        const QRect used = Used(layer);
        if (used.isEmpty())
            return;
        // The shadow falls down and to the right, softened.
        const int offsetX = 3, offsetY = 4, blur = 3;
        // Two blur passes of radius 3 spread the shadow by up to 6 pixels, hence the margin of
        // twice the blur. Cutting to the image keeps the pixel writes below in range.
        const QRect shade = used.translated(offsetX, offsetY)
                                .adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur)
                                .intersected(FImage.rect());
        // The shadow reaches 10 rows below the thing, so the lowest row a thing may touch is 514.
        // Going further ends the whole program with status 1, so a misplaced item is noticed when
        // the picture is made.
        if (used.bottom() >= ClearFrom || shade.bottom() >= ClearFrom) {
            std::fprintf(stderr, "zembliki_art: %s reaches the status line\n", what);
            std::exit(1);
        }
        std::vector<double> alpha(size_t(shade.width()) * shade.height(), 0.0);
        for (int y = shade.top(); y <= shade.bottom(); ++y)
            for (int x = shade.left(); x <= shade.right(); ++x) {
                // Looks back from a shadow pixel to the layer pixel that casts it. The range check
                // is needed because the widened rectangle can look back past the layer's edge;
                // such pixels stay at zero.
                const int sx = x - offsetX, sy = y - offsetY;
                if (sx >= 0 && sy >= 0 && sx < Width && sy < Height)
                    alpha[size_t(y - shade.top()) * shade.width() + (x - shade.left())] =
                        qAlpha(layer.pixel(sx, sy)) / 255.0;
            }
        // A second pass turns the flat box average into a rounder falloff.
        for (int pass = 0; pass < 2; ++pass)
            BoxBlur(alpha, shade.width(), shade.height(), blur);
        for (int y = shade.top(); y <= shade.bottom(); ++y)
            for (int x = shade.left(); x <= shade.right(); ++x) {
                const double a = alpha[size_t(y - shade.top()) * shade.width() + (x - shade.left())];
                // Channels are cut down to whole numbers below, so even a trace of shadow would
                // take a full step off them. Skipping tiny values leaves the ground outside the
                // shadow untouched.
                if (a <= 0.002)
                    continue;
                // Full coverage leaves 58 percent of the brightness. The floor is multiplied, not
                // painted over, so leaves and grass already there stay visible in the shade.
                const double k = 1.0 - 0.42 * a;
                const QColor c(FImage.pixel(x, y));
                FImage.setPixel(x, y, qRgb(int(c.red() * k), int(c.green() * k), int(c.blue() * k)));
            }
        // The thing goes on after its shadow, or it would be darkened by it.
        QPainter p(&FImage);
        p.drawImage(0, 0, layer);
    }

    const QImage &Image() const { return FImage; }

private:
    static QRect Used(const QImage &layer)
    {
        // Starts as a null rectangle, which the union ignores, so a blank layer gives an empty
        // result and Put returns early.
        QRect used;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (qAlpha(layer.pixel(x, y)))
                    used |= QRect(x, y, 1, 1);
        return used;
    }

    // Averages along the rows into t and then along the columns back into a, which equals a square
    // average at much less work.
    static void BoxBlur(std::vector<double> &a, int w, int h, int r)
    {
        std::vector<double> t(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += a[size_t(y) * w + std::clamp(x + k, 0, w - 1)] * (x + k >= 0 && x + k < w);
                t[size_t(y) * w + x] = sum / (2 * r + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += t[size_t(std::clamp(y + k, 0, h - 1)) * w + x] * (y + k >= 0 && y + k < h);
                a[size_t(y) * w + x] = sum / (2 * r + 1);
            }
    }

    QImage FImage;
};

} // namespace

QImage Background()
{
    TFloor floor;
    TDice dice(20240917u);

    const QColor yellow(246, 206, 58), gold(222, 156, 30), orange(232, 122, 28), rust(186, 76, 20);

    // Leaves first: everything else lies on top of them.
    floor.Put("oak leaf", {150, 62}, 25, 1.2, [&](QPainter &p) { OakLeaf(p, yellow, gold); });
    floor.Put("oak leaf", {700, 300}, 160, 1.2, [&](QPainter &p) { OakLeaf(p, orange, rust); });
    floor.Put("oak leaf", {40, 365}, -60, 1.1, [&](QPainter &p) { OakLeaf(p, gold, orange); });
    floor.Put("oak leaf", {330, 478}, 200, 1.1, [&](QPainter &p) { OakLeaf(p, yellow, orange); });
    floor.Put("oak leaf", {560, 36}, 100, 1.0, [&](QPainter &p) { OakLeaf(p, orange, rust); });
    floor.Put("chestnut leaf", {620, 470}, -25, 0.85, [&](QPainter &p) { ChestnutLeaf(p, yellow, gold); });
    floor.Put("chestnut leaf", {270, 60}, 200, 0.75, [&](QPainter &p) { ChestnutLeaf(p, gold, rust); });
    floor.Put("chestnut leaf", {105, 235}, 80, 0.7, [&](QPainter &p) { ChestnutLeaf(p, orange, rust); });

    // Grass all over, in the colour of the ground it grows from.
    for (int i = 0; i < 46; ++i) {
        // The tufts stand in a loose grid of 8 columns and 6 rows, the last row with six places.
        // For i = 10, column 2 and row 1, x falls in 206 to 276 and y in 110 to 170.
        const double x = 12 + (i % 8) * 97 + dice.Between(0, 70);
        const double y = 22 + (i / 8) * 88 + dice.Between(0, 60);
        // Drops tufts too near the status line. Their two numbers have already been taken from the
        // dice, so moving this limit changes the later tufts as well.
        if (y > 508)
            continue;
        const QColor ground = GroundAt(y);
        // The scale is taken from the dice before Put runs the lambda, so it precedes the blades
        // in the sequence. Capturing by reference is fine because Put calls the lambda before it
        // returns.
        floor.Put("grass", {x, y}, 0, dice.Between(0.8, 1.2), [&](QPainter &p) { GrassTuft(p, dice, ground); });
    }

    // Nuts and their husks.
    floor.Put("chestnut", {728, 440}, 0, 1.0, [](QPainter &p) { Husk(p, 17, true); });
    floor.Put("chestnut", {60, 300}, 20, 1.0, [](QPainter &p) { Husk(p, 14, false); });
    floor.Put("chestnut", {640, 110}, 0, 1.0, [](QPainter &p) { Husk(p, 13, false); });
    floor.Put("chestnut", {470, 500}, 0, 1.0, [](QPainter &p) { ChestnutNut(p, 8); });
    floor.Put("acorn", {245, 500}, -70, 1.0, [](QPainter &p) { Acorn(p); });
    floor.Put("acorn", {540, 505}, 15, 0.95, [](QPainter &p) { Acorn(p); });
    floor.Put("acorn", {32, 132}, 80, 0.9, [](QPainter &p) { Acorn(p); });
    floor.Put("acorn", {420, 58}, 0, 0.85, [](QPainter &p) { Acorn(p); });
    floor.Put("acorn", {180, 420}, 30, 0.9, [](QPainter &p) { Acorn(p); });

    // Toadstools and mushrooms near the sides.
    floor.Put("toadstool", {75, 505}, 0, 1.0, [](QPainter &p) { Toadstool(p, 64); });
    floor.Put("toadstool", {735, 210}, 0, 1.0, [](QPainter &p) { Toadstool(p, 52); });
    floor.Put("mushroom", {690, 500}, 0, 1.0, [](QPainter &p) { Mushroom(p, 34); });
    floor.Put("mushroom", {716, 499}, 0, 1.0, [](QPainter &p) { Mushroom(p, 24); });
    floor.Put("mushroom", {175, 170}, 0, 1.0, [](QPainter &p) { Mushroom(p, 30); });
    floor.Put("mushroom", {490, 150}, 0, 1.0, [](QPainter &p) { Mushroom(p, 22); });

    // The 24-bit format has no alpha channel, so the result is opaque.
    return floor.Image().convertToFormat(QImage::Format_RGB888);
}
