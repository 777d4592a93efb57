#pragma once

#include "drawing.h"

#include <QImage>
#include <QString>

// The program's icon: the drawing smooth and antialiased on a clear ground,
// square, drawn afresh at each size (small sizes leave out fine details).
QImage RenderIcon(const TDrawing &drawing, int size);

// The same icon as a standalone SVG document.
QString IconSvg(const TDrawing &drawing);
