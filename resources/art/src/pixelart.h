#pragma once

#include "drawing.h"

#include <QImage>
#include <QRect>
#include <QSize>

// Renders a drawing hard-edged, one colour per pixel, no blending anywhere:
// each shape is filled with antialiasing off, then the ring of figure pixels
// touching the ground (or the picture's edge) is painted in the outline colour
// and parts marked LineBehind get an inner line where they lie over earlier
// parts. The figure is stretched so its extent fills the picture exactly.
struct TPixelArt
{
    QImage Image;     // Format_ARGB32; the ground is fully transparent
    int Enclosed = 0; // ground pixels shut inside the figure (the holes)
    QRect EnclosedArea;
};

TPixelArt RenderPixelArt(const TDrawing &drawing, QSize size);
// The same with the figure placed by the caller's own transform (no stretching).
TPixelArt RenderPixelArt(const TDrawing &drawing, QSize size, const QTransform &toPixels);

// Coarsens the figure's shading until it uses at most `most` colours.
void LimitColours(QImage &art, int most);

// The picture on a ground of one colour, without an alpha channel.
QImage OnGround(const QImage &art, const QColor &ground);
