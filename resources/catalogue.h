#pragma once

#include "picture.h"

#include <stdexcept>
#include <string>

class QCursor;
class QIcon;

// The pictures, cursors and icon built into the executable, looked up by name
// ("BACKGROUND", "ANIMAL_1" ... "ANIMAL_4", "CURSOR_HAND", "CURSOR_FIST").
// Each item is decoded once; later loads share that copy.
namespace Catalogue {

// Raised for a name that is not among the built-in items; the message names it.
class TResourceNotFound : public std::runtime_error
{
public:
    explicit TResourceNotFound(const std::string &name);
    const std::string &Name() const { return FName; }

private:
    std::string FName;
};

// The picture exactly as stored: opaque, every pixel as drawn.
TPicture LoadPicture(const std::string &name);

// The picture with every pure white pixel (255, 255, 255) fully transparent and
// every other pixel fully opaque: no blending, so the board shows through the
// animal's white ground and nowhere else.
TPicture LoadTransparentPicture(const std::string &name);

// The program's icon for its windows, 16 to 64 pixels.
QIcon LoadIcon();

// A mouse cursor whose hot spot is its top-left pixel.
// Needs a running QGuiApplication, as every cursor does.
QCursor LoadCursor(const std::string &name);

} // namespace Catalogue
