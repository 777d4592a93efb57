#pragma once

#include <cstddef>
#include <string>

// How one game went, as the bytes that play it again exactly: the length of
// a tick, the board's size, then each tick and each press in their order,
// and within a tick each number the rules drew at random, in no more bits
// than its bound needs. A game of thirty seconds takes a few hundred bytes, some 500 with sixty presses.
//
//     version 8 bits, tick length in milliseconds 8, board width 12, height 12
//     then step after step:
//       0                a tick, followed by the numbers the rules drew in it
//       1 x y b t        a press at (x, y), 12 bits each; its button b, 2
//                        bits (left, right, middle); t, 8 bits, the
//                        milliseconds since the tick before it
//     and zero bits up to a whole byte.
//
// It does not depend on the C library's generator, nor on anything of the
// screen or the windows: the board's size is the one the game was played on.
namespace Course {

constexpr int Version = 1;
constexpr int MaxSide = 4095;
// The longest course kept: a game that needs more (thousands of presses)
// keeps none, so that no amount of clicking fills the best scores' file.
constexpr std::size_t MaxBytes = 4096;

enum TButton { cbLeft, cbRight, cbMiddle };

// How many bits a number from 0 to bound - 1 takes.
int BitsFor(int bound);

} // namespace Course

// Writes a course as its game goes.
class TCourseRecorder
{
public:
    // A new game: what was written goes.
    void Start();
    void Tick(double seconds, int width, int height);
    void Press(int x, int y, Course::TButton button, int msSinceTick);
    // A number the rules drew in the tick under way.
    void Draw(int number, int bound);

    // The course so far; empty where the game cannot be kept: it needs more
    // than Course::MaxBytes, its ticks or its board changed, or a press lay
    // beyond the board's greatest size.
    std::string Bytes() const;

private:
    void Write(unsigned value, int bits);

    std::string FSteps;
    int FBits = 0;
    int FTickMs = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FSpoilt = false;
};

// Reads a course's bits in order; past the end it reads zeros and counts the
// course broken.
class TCourseReader
{
public:
    explicit TCourseReader(std::string bytes);

    unsigned Read(int bits);
    // Fewer than eight bits are left, and they are zeros.
    bool AtEnd() const;
    bool Overrun() const { return FOverrun; }

private:
    std::string FBytes;
    std::size_t FAt = 0;
    bool FOverrun = false;
};
