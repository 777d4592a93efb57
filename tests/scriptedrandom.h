#pragma once

#include "random.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>

// Puts `source` in place of the game's random source for the lifetime of the
// object, and brings std::rand() back at its end, also when a failed check
// leaves the test early: no later test inherits a replaced source. Every test
// that replaces the source does it through this guard.
class TReplacedRandom
{
public:
    // Each number the source gives is taken modulo the bound the rules ask for.
    explicit TReplacedRandom(std::function<int()> source)
    {
        GameRandom::Replace([source = std::move(source)](int bound) { return source() % bound; });
    }
    ~TReplacedRandom() { GameRandom::Replace({}); }

    TReplacedRandom(const TReplacedRandom &) = delete;
    TReplacedRandom &operator=(const TReplacedRandom &) = delete;
};

// Puts a script of numbers in place of the game's random source for the
// lifetime of the object. Running out of script is a test failure: the game
// drew more than the test expected.
class TScriptedRandom
{
public:
    TScriptedRandom(std::initializer_list<int> numbers = {})
        : FNumbers(numbers)
    {
    }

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
    // Last, so that the source is restored before the script goes.
    TReplacedRandom FReplaced{[this] { return Draw(); }};
};
