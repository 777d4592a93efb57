/*
 * Keeps one replaceable number source and one optional listener, which hears each number whichever
 * source it came from.
 */
#include "random.h"

#include <cstdlib>
#include <utility>

namespace GameRandom {
namespace {

TSource &Source()
{
    static TSource source;
    return source;
}

std::function<void(int, int)> &Tape()
{
    static std::function<void(int, int)> tape;
    return tape;
}

} // namespace

int Below(int bound)
{
    const int number = Source() ? Source()(bound) : std::rand() % bound;
    if (Tape())
        Tape()(number, bound);
    return number;
}

TSource Replace(TSource source)
{
    // Handing back the old source lets a caller restore it later.
    return std::exchange(Source(), std::move(source));
}

void Record(std::function<void(int, int)> tape)
{
    Tape() = std::move(tape);
}

} // namespace GameRandom
