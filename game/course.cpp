/*
 * Packs a game's steps into a string of bits, high bit first, and unpacks them again. The recorder
 * writes each tick or press as it happens, with a tick's drawn numbers right behind it; one flag,
 * once set, stops all writing until the next Start. The header is put in front only when the bytes
 * are asked for. The reader knows nothing of records: its caller must ask for the same widths in
 * the same order as they were written.
 */
#include "course.h"

#include <algorithm>
#include <cmath>

namespace Course {

// The smallest power of two that reaches the bound: 5 gives 3 bits, 4 gives 2, and 1 or less gives
// none.
int BitsFor(int bound)
{
    int bits = 0;
    while (bound > 1 && (1L << bits) < bound)
        ++bits;
    return bits;
}

} // namespace Course

namespace {

constexpr int SideBits = 12;
constexpr int ButtonBits = 2;
constexpr int TimeBits = 8;
constexpr int HeaderBits = 8 + 8 + SideBits + SideBits;

} // namespace

void TCourseRecorder::Start()
{
    *this = {};
}

void TCourseRecorder::Tick(double seconds, int width, int height)
{
    const int ms = int(std::lround(seconds * 1000));
    // The first tick fixes the tick length and the board for the whole game. 0.2 s becomes 200;
    // anything over 255 would not fit its 8 bits.
    if (FTickMs == 0) {
        FTickMs = ms;
        FWidth = width;
        FHeight = height;
        FSpoilt = FSpoilt || ms <= 0 || ms > 255 || width < 0 || width > Course::MaxSide || height < 0
                  || height > Course::MaxSide;
    }
    FSpoilt = FSpoilt || ms != FTickMs || width != FWidth || height != FHeight;
    Write(0, 1);
}

void TCourseRecorder::Press(int x, int y, Course::TButton button, int msSinceTick)
{
    FSpoilt = FSpoilt || x < 0 || x > Course::MaxSide || y < 0 || y > Course::MaxSide;
    Write(1, 1);
    Write(unsigned(x), SideBits);
    Write(unsigned(y), SideBits);
    Write(unsigned(button), ButtonBits);
    Write(unsigned(std::clamp(msSinceTick, 0, (1 << TimeBits) - 1)), TimeBits);
}

void TCourseRecorder::Draw(int number, int bound)
{
    FSpoilt = FSpoilt || number < 0 || number >= bound;
    Write(unsigned(number), Course::BitsFor(bound));
}

void TCourseRecorder::Write(unsigned value, int bits)
{
    // The header's 40 bits are counted in advance and the sum is rounded up to whole bytes, so
    // Bytes() stays within the limit.
    if (FSpoilt || (FBits + bits + HeaderBits + 7) / 8 > int(Course::MaxBytes)) {
        FSpoilt = true;
        return;
    }
    for (int bit = bits - 1; bit >= 0; --bit, ++FBits) {
        if (FBits % 8 == 0)
            FSteps.push_back('\0');
        if ((value >> bit) & 1U)
            FSteps.back() = char(FSteps.back() | (0x80 >> (FBits % 8)));
    }
}

std::string TCourseRecorder::Bytes() const
{
    if (FSpoilt || FTickMs == 0)
        return {};
    TCourseRecorder header;
    header.Write(Course::Version, 8);
    header.Write(unsigned(FTickMs), 8);
    header.Write(unsigned(FWidth), SideBits);
    header.Write(unsigned(FHeight), SideBits);
    // The header is whole bytes; the steps follow it.
    return header.FSteps + FSteps;
}

TCourseReader::TCourseReader(std::string bytes)
    : FBytes(std::move(bytes))
{
}

unsigned TCourseReader::Read(int bits)
{
    unsigned value = 0;
    for (int i = 0; i < bits; ++i, ++FAt) {
        const bool set = FAt < FBytes.size() * 8 && ((unsigned char)FBytes[FAt / 8] >> (7 - FAt % 8)) & 1U;
        FOverrun = FOverrun || FAt >= FBytes.size() * 8;
        value = (value << 1) | (set ? 1U : 0U);
    }
    return value;
}

bool TCourseReader::AtEnd() const
{
    const std::size_t total = FBytes.size() * 8;
    if (FAt > total || total - FAt >= 8)
        return false;
    for (std::size_t at = FAt; at < total; ++at)
        if (((unsigned char)FBytes[at / 8] >> (7 - at % 8)) & 1U)
            return false;
    return true;
}
