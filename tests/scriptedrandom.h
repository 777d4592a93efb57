#pragma once

#include "random.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

// Puts a script of numbers in place of the game's random source for the
// lifetime of the object. Running out of script is a test failure: the game
// drew more than the test expected.
class TScriptedRandom
{
public:
    TScriptedRandom(std::initializer_list<int> numbers = {})
        : FNumbers(numbers)
    {
        GameRandom::Replace([this] { return Draw(); });
    }
    ~TScriptedRandom() { GameRandom::Replace({}); }

    TScriptedRandom(const TScriptedRandom &) = delete;
    TScriptedRandom &operator=(const TScriptedRandom &) = delete;

    void Append(std::initializer_list<int> numbers) { FNumbers.insert(FNumbers.end(), numbers); }
    int Left() const { return int(FNumbers.size()); }

private:
    int Draw()
    {
        if (FNumbers.empty())
            throw std::logic_error("the game drew a random number that the test did not script");
        const int number = FNumbers.front();
        FNumbers.pop_front();
        return number;
    }

    std::deque<int> FNumbers;
};
