/*
 * Replays a recorded course by alternating Next, which decodes a step, and Play, which applies it
 * to the game. Both take bits from the same reader: a tick's random numbers are read only while
 * the game runs that tick, so each step must be played before the next is asked for. A fault found
 * by either sets one flag, which stops the replay.
 */
#include "courseplayer.h"

#include "random.h"

#include <utility>

namespace {

// The course's numbers in place of the game's random source while it lives.
class TDrawsFrom
{
public:
    explicit TDrawsFrom(GameRandom::TSource source)
        : FBefore(GameRandom::Replace(std::move(source)))
    {
    }
    ~TDrawsFrom() { GameRandom::Replace(std::move(FBefore)); }
    TDrawsFrom(const TDrawsFrom &) = delete;
    TDrawsFrom &operator=(const TDrawsFrom &) = delete;

private:
    GameRandom::TSource FBefore;
};

} // namespace

TCoursePlayer::TCoursePlayer(std::string course)
    : FReader(std::move(course))
{
    const unsigned version = FReader.Read(8);
    FTickMs = int(FReader.Read(8));
    FWidth = int(FReader.Read(12));
    FHeight = int(FReader.Read(12));
    FReadable = version == Course::Version && FTickMs > 0 && !FReader.Overrun();
}

std::optional<TCoursePlayer::TStep> TCoursePlayer::Next(const TGame &game)
{
    if (!FReadable || FBroken)
        return std::nullopt;
    // The game has ended: only the zeros up to a whole byte may follow.
    if (game.State() == gsIdle) {
        FBroken = !FReader.AtEnd();
        return std::nullopt;
    }
    TStep step;
    step.IsTick = FReader.Read(1) == 0;
    if (!step.IsTick) {
        step.X = int(FReader.Read(12));
        step.Y = int(FReader.Read(12));
        const unsigned button = FReader.Read(2);
        step.Button = button > unsigned(Course::cbMiddle) ? Course::cbLeft : Course::TButton(button);
        step.MsSinceTick = int(FReader.Read(8));
        FBroken = button > unsigned(Course::cbMiddle);
    }
    FBroken = FBroken || FReader.Overrun();
    if (FBroken)
        return std::nullopt;
    return step;
}

TTickResult TCoursePlayer::Play(TGame &game, const TStep &step)
{
    if (!step.IsTick) {
        game.Press(step.X, step.Y, step.Button, step.MsSinceTick);
        return {};
    }
    const TDrawsFrom draws([this](int bound) {
        const int number = int(FReader.Read(Course::BitsFor(bound)));
        // A number the rules could not have drawn: the course was made by hand.
        FBroken = FBroken || number >= bound || FReader.Overrun();
        // A bound of 5 takes 3 bits, so 5 to 7 can turn up; the remainder keeps the rules in range
        // (6 becomes 1) until Next sees the flag.
        return number % bound;
    });
    return game.Tick(FTickMs * 0.001, FWidth, FHeight);
}

std::optional<int> PlayedPoints(const std::string &course, TGameLevel level)
{
    TCoursePlayer player(course);
    TGame game;
    game.NewGame(level);
    // This ends for every course: each step uses at least one bit, and past the last byte the
    // overrun makes Next return nothing. After the game's last tick, one more call of Next checks
    // the padding.
    while (const std::optional<TCoursePlayer::TStep> step = player.Next(game))
        player.Play(game, *step);
    if (!player.IsReadable() || player.Broken() || game.State() != gsIdle)
        return std::nullopt;
    return game.Score();
}
