#pragma once

#include "picture.h"

// A closed rectangle of board pixels: all four edges belong to it.
struct TRect
{
    int Left;
    int Top;
    int Right;
    int Bottom;
};

// True when (x, y) lies in r, edges included.
bool PointInRect(const TRect &r, int x, int y);

// One animal on the board: a picture standing at a fixed place for a limited
// time. Only its life changes after construction.
//
// The animal covers the closed rectangle from (FLeft, FTop) to
// (FLeft + FWidth, FTop + FHeight): one pixel wider and taller than its
// picture, so the column and row just past the picture still count as a hit.
class TSquirrel
{
public:
    // Draws the picture number from the game's random source: the last draw
    // of a spawn. `lifetime` is in whole seconds.
    TSquirrel(int left, int top, int lifetime);

    TSquirrel(const TSquirrel &) = delete;
    TSquirrel &operator=(const TSquirrel &) = delete;

    // Shortens the life by |seconds|: a negative age shortens it too.
    void Age(double seconds);
    bool IsAlive() const;
    bool Contains(int x, int y) const;

    // The picture with its white ground keyed out, for drawing.
    const TPicture &GetBitmap() const;

private:
    TPicture FBitmap;
    double FLifeLeft;

public:
    const int FLeft;
    const int FTop;
    const int FWidth;
    const int FHeight;
};

// Whether the candidate may not join the board beside `existing`: true when
// one of the candidate's four corners lies in the existing animal's area.
// Deliberately one-sided: the existing animal's corners are never tested, so
// two areas that cross without a candidate corner inside are let through.
bool Overlaps(const TSquirrel &existing, const TSquirrel &candidate);
