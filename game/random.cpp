#include "random.h"

#include <cstdlib>
#include <utility>

namespace GameRandom {
namespace {

std::function<int()> &Source()
{
    static std::function<int()> source;
    return source;
}

} // namespace

int Next()
{
    return Source() ? Source()() : std::rand();
}

void Replace(std::function<int()> source)
{
    Source() = std::move(source);
}

} // namespace GameRandom
