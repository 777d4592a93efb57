/*
 * Builds two vector drawings of an animal, one seated and one running, both facing left. Each
 * function fills a TDrawing with parts from back to front: the tail first, then body, limbs and
 * head, and the face and fur marks last, so the order of the Add calls is part of the picture.
 * Coordinates are fixed numbers, with y growing downwards. The tails are tubes around a curved
 * spine, their width a function of the position t along it, and several pale patches are cut to
 * the shape beneath them.
 */
#include "animals.h"

#include <array>
#include <cmath>

using namespace Geometry;

namespace {

// The Zemblik's colours.
const QColor Outline(38, 20, 8);
const QColor InnerLine(96, 46, 14);
// The light, middle and dark fur colours are used in pairs as the two ends of a gradient, as are
// peach and cream with their deeper partners.
const QColor FurLight(224, 126, 40);
const QColor Fur(194, 100, 30);
const QColor FurDark(148, 70, 18);
const QColor Peach(247, 198, 140);
const QColor PeachDeep(232, 160, 92);
const QColor Cream(255, 245, 231);
const QColor CreamDeep(244, 222, 190);
const QColor FurMark(150, 72, 22);
const QColor EarInside(168, 78, 52);
const QColor Eye(20, 10, 6);
const QColor Glint(250, 244, 234);

// Each entry is two control points and an end point, and starts where the one before it ended;
// with no entries the path is just the start point.
QPainterPath Curve(QPointF start, std::initializer_list<std::array<QPointF, 3>> cubics)
{
    QPainterPath path(start);
    for (const auto &c : cubics)
        path.cubicTo(c[0], c[1], c[2]);
    return path;
}

// Adds the dark eye and then its glint, moved 0.6 left and 1.0 up from the centre: an eye at
// (10.5, 18) gets its glint at (9.9, 17). The glint has to come second to lie on top of the eye.
void AddEye(TDrawing &d, QPointF centre)
{
    TPart &eye = d.Add(TPart::TRole::Detail, Ellipse(centre, 4.0, 4.8), Eye);
    eye.SmallIconGrow = 1.9;
    d.Add(TPart::TRole::Detail, Ellipse(centre + QPointF(-0.6, -1.0), 1.4, 1.4), Glint).MinIconSize = 32;
}

} // namespace

TDrawing SeatedAnimal()
{
    TDrawing d;
    d.Outline = Outline;
    d.InnerLine = InnerLine;

    // The bushy tail rises behind the back and rolls over at the top.
    const QPainterPath tailSpine = Curve({30, 51}, {
                                                       {{{44, 54}, {54, 42}, {51, 27}}},
                                                       {{{49, 15}, {47, 6}, {40, 5}}},
                                                       {{{34, 4.5}, {33, 10}, {37, 11.5}}},
                                                   });
    // Before the ripple, the width starts at 4.1, swells to 8.1 near t = 0.42 and falls back to
    // about 4.7. The min holds it there from t = 0.8 on, so the curled tip keeps its thickness.
    // The second sine varies the width by 7 percent either way, six waves as t goes from 0 to 1,
    // which roughens the edge like fur.
    const auto tailWidth = [](double t) {
        const double body = 4.1 + 4.0 * std::sin(std::min(1.0, t * 1.25) * M_PI * 0.95);
        return body * (1.0 + 0.07 * std::sin(t * 2 * M_PI * 6.0));
    };
    const QPainterPath tail = Tube(tailSpine, tailWidth, tailWidth);
    d.Add(TPart::TRole::Shape, tail, Linear({36, 4}, {56, 46}, FurLight, FurDark));
    // Pale fur along the inside of the tail.
    const QPainterPath tailLight = Tube(
        tailSpine, [](double t) { return 3.6 * std::sin(t * M_PI); }, [](double) { return 0.4; });
    // The pale tube lacks the tail's ripple, so it is cut to the tail's outline and cannot stick
    // out where the tail narrows.
    d.Add(TPart::TRole::Shape, tailLight.intersected(tail), Linear({30, 10}, {50, 40}, Peach, PeachDeep));

    // Body, chest and haunch.
    const QPainterPath body = Ellipse({27.5, 36.5}, 23.5, 31.5, 18);
    d.Add(TPart::TRole::Shape, body, Linear({18, 24}, {40, 52}, FurLight, FurDark), true);
    d.Add(TPart::TRole::Shape, Ellipse({21.5, 40}, 10, 22, 14).intersected(body),
          Linear({18, 30}, {24, 52}, Peach, PeachDeep));
    d.Add(TPart::TRole::Shape, Ellipse({33, 45}, 19, 16, -20), Radial({30, 41}, 13, FurLight, FurDark), true);
    d.Add(TPart::TRole::Shape, Ellipse({22.5, 52.5}, 17, 6.5, 0), Linear({14, 50}, {30, 56}, Fur, FurDark), true);

    // Throat, filling in under the chin.
    d.Add(TPart::TRole::Shape, Ellipse({15.5, 30.5}, 12, 7.5, -10), Linear({14, 26}, {20, 34}, Peach, PeachDeep));

    // Head with its pointed ear.
    const QPainterPath ear = Blob({{13.5, 12}, {15.5, 4}, {19, -1}, {21.5, 6}, {21.5, 12}});
    d.Add(TPart::TRole::Shape, ear, Linear({16, 0}, {20, 12}, FurLight, Fur), true);
    // The round skull and the tilted muzzle become one outline, so no edge runs across the face
    // where they overlap.
    const QPainterPath head = Ellipse({15, 19}, 20, 20).united(Ellipse({7.5, 22}, 13, 10, 10)).simplified();
    d.Add(TPart::TRole::Shape, head, Radial({11, 14}, 14, FurLight, FurDark), true);
    d.Add(TPart::TRole::Shape, Ellipse({8, 25}, 12, 6.5, 10).intersected(head),
          Linear({4, 22}, {10, 29}, Peach, PeachDeep));

    // Front leg raised, paws at the mouth.
    const QPainterPath arm = Tube(
        Cubic({23, 32}, {21, 38}, {15, 37}, {9, 31}), [](double t) { return 3.0 - t; },
        [](double t) { return 3.0 - t; });
    d.Add(TPart::TRole::Shape, arm, Linear({22, 32}, {8, 30}, Fur, FurLight), true);
    // The paw sits at the arm's end at (9, 31), where the tube's width function has gone from 3
    // down to 2.
    d.Add(TPart::TRole::Shape, Ellipse({6.5, 29}, 6.5, 5.5, -30), Linear({4, 27}, {9, 32}, Peach, PeachDeep), true);

    // The little gap under the chin.
    d.Add(TPart::TRole::Hole, Ellipse({14, 32.4}, 4.6, 2.6, 15), Qt::black);

    // Face.
    d.Add(TPart::TRole::Detail, Blob({{16, 10.5}, {17.5, 5}, {19.5, 2}, {20, 7}, {19.5, 11}}), EarInside);
    AddEye(d, {10.5, 18});
    d.Add(TPart::TRole::Detail, Ellipse({1.4, 21.2}, 2.4, 2.2), Eye).SmallIconGrow = 1.3;

    // Fur marks on the tail and toes.
    d.AddLine(Open({44, 12}, {46, 18}, {45, 26}), FurMark, 48);
    d.AddLine(Open({49, 30}, {50, 38}, {46, 44}), FurMark, 48);
    d.AddLine(Open({38, 8}, {41, 7}, {43, 10}), FurMark, 48);
    d.AddLine(Open({18, 53}, {18, 54}, {18, 55}), InnerLine, 64);
    return d;
}

TDrawing RunningAnimal()
{
    TDrawing d;
    d.Outline = Outline;
    d.InnerLine = InnerLine;

    // Tail arched high over the back.
    const QPainterPath tailSpine = Curve({48, 24}, {
                                                       {{{60, 24}, {70, 17}, {67, 8}}},
                                                       {{{64, 1}, {53, 0}, {47, 5}}},
                                                       {{{43, 8}, {43, 13}, {46, 15}}},
                                                   });
    // The same form as the seated tail, but thicker: from 5.5 up to 11.3 near t = 0.44, then about
    // 6.4 from t = 5/6 on, again before the ripple.
    const auto tailWidth = [](double t) {
        const double body = 5.5 + 5.8 * std::sin(std::min(1.0, t * 1.2) * M_PI * 0.95);
        return body * (1.0 + 0.07 * std::sin(t * 2 * M_PI * 6.0));
    };
    // Filled right through the curl, with no chink between tail and back.
    const QPainterPath tail = Tube(tailSpine, tailWidth, tailWidth).united(Ellipse({50, 15}, 12, 10)).simplified();
    d.Add(TPart::TRole::Shape, tail, Linear({48, 0}, {70, 26}, FurLight, FurDark));
    // The wide and the thin side are passed the other way round from the seated animal. The wide
    // one swells from 0 to 3.8 halfway along and shrinks back to 0.
    const QPainterPath tailLight = Tube(
        tailSpine, [](double) { return 0.4; }, [](double t) { return 3.8 * std::sin(t * M_PI); });
    d.Add(TPart::TRole::Shape, tailLight.intersected(tail), Linear({50, 6}, {66, 24}, Peach, PeachDeep));

    // Far legs, in shade.
    d.Add(TPart::TRole::Shape,
          Tube(
              Cubic({25, 35}, {24, 39}, {23, 43}, {21, 46}), [](double) { return 3.6; }, [](double) { return 3.6; }),
          Linear({24, 36}, {17, 48}, FurDark, Fur), true);
    // The paw covers the end of the leg at (21, 46). Both shade from FurDark to Fur, the reverse
    // of the near hind leg, which sets them back in shadow.
    d.Add(TPart::TRole::Shape, Ellipse({19.5, 47.5}, 7, 4, -10), Linear({16, 46}, {22, 50}, FurDark, Fur), true);
    d.Add(TPart::TRole::Shape,
          Tube(
              Cubic({45, 33}, {43, 39}, {41, 43}, {38, 46}), [](double) { return 3.4; }, [](double) { return 3.4; }),
          Linear({44, 34}, {37, 48}, FurDark, Fur), true);
    d.Add(TPart::TRole::Shape, Ellipse({36.5, 47.5}, 8, 4.5, -10), Linear({33, 46}, {40, 50}, FurDark, Fur), true);

    // Long body with the pale belly.
    const QPainterPath body = Ellipse({33, 29.5}, 46, 27, -5);
    // Added after the far legs so that it hides their upper ends, at (25, 35) and (45, 33).
    d.Add(TPart::TRole::Shape, body, Linear({30, 18}, {34, 40}, FurLight, FurDark), true);
    d.Add(TPart::TRole::Shape, Ellipse({31, 40}, 40, 10, -5).intersected(body),
          Linear({30, 34}, {30, 40}, Cream, CreamDeep));
    d.Add(TPart::TRole::Shape, Ellipse({49, 30}, 21, 19, -20), Radial({47, 26}, 13, FurLight, FurDark), true);

    // Near legs: the hind one thrown back, the front one reaching forward.
    d.Add(TPart::TRole::Shape,
          Tube(
              Cubic({53, 35}, {57, 39}, {60, 42}, {64, 45}), [](double t) { return 4.0 - 1.2 * t; },
              [](double t) { return 4.0 - 1.2 * t; }),
          Linear({52, 35}, {66, 47}, Fur, FurDark), true);
    d.Add(TPart::TRole::Shape, Ellipse({66, 47}, 9, 4.5, 20), Linear({63, 45}, {70, 50}, Fur, FurDark), true);
    // Both near legs taper, this one from 4.2 to 3.1 and the hind one from 4.0 to 2.8, while each
    // far leg keeps one width.
    d.Add(TPart::TRole::Shape,
          Tube(
              Cubic({21, 33}, {15, 37}, {11, 40}, {7, 44}), [](double t) { return 4.2 - 1.1 * t; },
              [](double t) { return 4.2 - 1.1 * t; }),
          Linear({20, 33}, {5, 46}, FurLight, Fur), true);
    d.Add(TPart::TRole::Shape, Ellipse({5, 46.5}, 8.5, 4.5, -15), Linear({2, 45}, {8, 50}, Fur, FurDark), true);

    // Head with its pointed ear.
    const QPainterPath ear = Blob({{11.5, 17}, {13, 9}, {17, 3.5}, {20.5, 10}, {21, 17}});
    d.Add(TPart::TRole::Shape, ear, Linear({15, 6}, {18, 19}, FurLight, Fur), true);
    const QPainterPath head = Ellipse({14, 24.5}, 23, 22).united(Ellipse({5.5, 29}, 13, 10.5, 12)).simplified();
    d.Add(TPart::TRole::Shape, head, Radial({10, 20}, 15, FurLight, FurDark), true);
    d.Add(TPart::TRole::Shape, Ellipse({8, 32.5}, 13, 6, 12).intersected(head),
          Linear({4, 29}, {10, 35}, Cream, CreamDeep));

    // A chink of ground between the far hind leg and the belly.
    d.Add(TPart::TRole::Hole, Ellipse({42, 39.5}, 3.2, 2.0, -30), Qt::black);

    d.Add(TPart::TRole::Detail, Blob({{14.5, 15}, {15.5, 10}, {17.5, 6.5}, {19, 11}, {19, 15}}), EarInside);
    AddEye(d, {10.5, 24.5});
    d.Add(TPart::TRole::Detail, Ellipse({0.9, 28.5}, 2.4, 2.2), Eye).SmallIconGrow = 1.3;
    // These marks follow the bend of the tail's spine, so they have to move with it.
    d.AddLine(Open({57, 7}, {61, 9}, {62, 15}), FurMark, 48);
    d.AddLine(Open({66, 12}, {67, 18}, {63, 22}), FurMark, 48);
    return d;
}
