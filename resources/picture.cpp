/*
 * Gives access to a shared decoded image; a null picture measures 0 by 0.
 */
#include "picture.h"

#include <QImage>

#include <utility>

TPicture::TPicture(std::shared_ptr<const QImage> image)
    : FImage(std::move(image))
{
}

int TPicture::Width() const
{
    return FImage ? FImage->width() : 0;
}

int TPicture::Height() const
{
    return FImage ? FImage->height() : 0;
}

const QImage &TPicture::Image() const
{
    return *FImage;
}
