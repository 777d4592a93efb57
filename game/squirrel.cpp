/*
 * Holds an animal's picture, place and remaining life, and answers where it can be hit.
 * Construction draws one random number for the picture, whose size then sets the hit area; the
 * overlap test applies the same hit test to the corners of a newcomer.
 */
#include "squirrel.h"

#include "catalogue.h"
#include "random.h"

#include <cmath>
#include <string>

namespace {

// "ANIMAL_1" to "ANIMAL_4", with equal chances.
TPicture LoadRandomAnimalPicture()
{
    const int number = GameRandom::Below(4) + 1;
    return Catalogue::LoadTransparentPicture("ANIMAL_" + std::to_string(number));
}

} // namespace

bool PointInRect(const TRect &r, int x, int y)
{
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

// FBitmap is declared before the sizes, so it is already loaded when they are read from it.
TSquirrel::TSquirrel(int left, int top, int lifetime)
    : FBitmap(LoadRandomAnimalPicture())
    , FLifeLeft(lifetime)
    , FLeft(left)
    , FTop(top)
    , FWidth(FBitmap.Width())
    , FHeight(FBitmap.Height())
{
}

void TSquirrel::Age(double seconds)
{
    FLifeLeft -= std::fabs(seconds);
}

bool TSquirrel::IsAlive() const
{
    return FLifeLeft > 0.0;
}

bool TSquirrel::Contains(int x, int y) const
{
    // With left 10 and width 55, x from 10 to 65 hits: 56 columns.
    return PointInRect({FLeft, FTop, FLeft + FWidth, FTop + FHeight}, x, y);
}

const TPicture &TSquirrel::GetBitmap() const
{
    return FBitmap;
}

bool Overlaps(const TSquirrel &existing, const TSquirrel &candidate)
{
    const int right = candidate.FLeft + candidate.FWidth;
    const int bottom = candidate.FTop + candidate.FHeight;
    return existing.Contains(candidate.FLeft, candidate.FTop) // top-left
           || existing.Contains(right, candidate.FTop)        // top-right
           || existing.Contains(candidate.FLeft, bottom)      // bottom-left
           || existing.Contains(right, bottom);               // bottom-right
}
