#pragma once

#include <memory>

class QImage;

// A decoded built-in picture. Copies are cheap and all share one decoded image,
// so every animal of a kind shows the very same pixels without decoding again.
class TPicture
{
public:
    TPicture() = default;
    explicit TPicture(std::shared_ptr<const QImage> image);

    int Width() const;
    int Height() const;

    // The pixels, for drawing. Must not be called on a null picture.
    const QImage &Image() const;

private:
    std::shared_ptr<const QImage> FImage;
};
