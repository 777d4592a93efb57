// Times the board's drawing against the cheapest presentation there can be:
// one plain copy of the 780 x 550 back buffer. Every figure is a ratio of two
// timings taken in the same round, so a busy machine slows both alike.
//
//   drawbench [ROUNDS]
//
// Per tick: what the main window does on a timer tick that neither adds nor
// removes an animal (TGame::Tick, the status line, TScene::PresentScene) plus
// the paint that follows it: the board's paintEvent draws the whole buffer onto
// the window surface, here a QImage of the same size and of the format the X
// server's 24-bit screen gets (RGB32). Full redraw: TScene::RenderScene with
// five animals and the same paint. Prints "name value" lines for bench/run
// and a short explanation on standard error.

#include "game.h"
#include "random.h"
#include "scene.h"
#include "sceneowner.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int BoardWidth = 780;
constexpr int BoardHeight = 550;
constexpr double TickSeconds = 0.2;
constexpr int Samples = 40; // timings per round of the copy and of the redraw

double Microseconds(TClock::time_point from, TClock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Mean(const std::vector<double> &values)
{
    double sum = 0.0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0.0 : sum / double(values.size());
}

// Stands in for the board widget. Like update(), Present() only asks for a
// paint; Paint() is the paintEvent that the event loop delivers afterwards,
// once however many times Present() was called.
class TSurfaceOwner : public TSceneOwner
{
public:
    QSize ClientSize() const override { return {BoardWidth, BoardHeight}; }
    double DevicePixelRatio() const override { return 1.0; }
    void Present(const QImage & /*buffer*/) override { FPaintPending = true; }

    void Paint(const TScene &scene)
    {
        if (!FPaintPending)
            return;
        FPaintPending = false;
        QPainter painter(&Surface);
        painter.drawImage(QPoint(0, 0), scene.Buffer());
    }

    QImage Surface{BoardWidth, BoardHeight, QImage::Format_RGB32};

private:
    bool FPaintPending = false;
};

// Numbers for the game's random source, drawn in order.
class TScript
{
public:
    TScript()
    {
        GameRandom::Replace([this](int bound) {
            if (FNumbers.empty())
                return std::rand() % bound;
            const int number = FNumbers.front();
            FNumbers.pop_front();
            return number % bound;
        });
    }
    ~TScript() { GameRandom::Replace({}); }

    // One spawn with its top-left corner at (left, top): chance, y, x, picture.
    void Spawn(int left, int top, int picture) { FNumbers.insert(FNumbers.end(), {0, top - 5, left - 5, picture}); }

private:
    std::deque<int> FNumbers;
};

// One plain copy of the whole buffer: the floor of any presentation.
double CopyOnce(const QImage &buffer, QImage &surface)
{
    uchar *target = surface.bits();
    const auto start = TClock::now();
    std::memcpy(target, buffer.constBits(), size_t(buffer.sizeInBytes()));
    asm volatile("" : : "r"(target) : "memory");
    return Microseconds(start, TClock::now());
}

struct TTickTimes
{
    std::vector<double> Plain;  // whole plain ticks: rules, status line, paint
    std::vector<double> Rules;  // TGame::Tick alone, on plain ticks
    std::vector<double> Status; // PresentScene (the status line), on plain ticks
    std::vector<double> Paint;  // the paint, on plain ticks
    std::vector<double> Every;  // every tick but the last, whatever it did
};

// One whole game of real ticks, each handled as TMainForm::Timer1Timer does.
void PlayGame(TTickTimes &times)
{
    TGame game;
    TSurfaceOwner owner;
    TScene scene(owner, game);
    scene.BuildBackBuffer();
    owner.Paint(scene);

    game.NewGame(glIntermediate);
    scene.RenderScene();
    owner.Paint(scene);

    for (;;) {
        const auto start = TClock::now();
        const TTickResult result = game.Tick(TickSeconds, BoardWidth, BoardHeight);
        const auto ruled = TClock::now();
        if (result.GameOver)
            break;
        if (result.Added) {
            scene.DrawSquirrel(result.Added);
            scene.PresentScene();
        }
        if (result.Expired)
            scene.RenderScene();
        else
            scene.PresentScene();
        const auto drawn = TClock::now();
        owner.Paint(scene);
        const auto painted = TClock::now();

        times.Every.push_back(Microseconds(start, painted));
        if (!result.Added && !result.Expired) {
            times.Plain.push_back(Microseconds(start, painted));
            times.Rules.push_back(Microseconds(start, ruled));
            times.Status.push_back(Microseconds(ruled, drawn));
            times.Paint.push_back(Microseconds(drawn, painted));
        }
    }
}

struct TRound
{
    double Floor;
    double Tick;
    double Rules;
    double Status;
    double Paint;
    double EveryTick;
    double Redraw;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    std::srand(1);

    // A board with five animals apart from each other, for the full redraw.
    TGame crowded;
    TSurfaceOwner crowdedOwner;
    TScene crowdedScene(crowdedOwner, crowded);
    {
        TScript script;
        crowded.NewGame(glBeginner);
        script.Spawn(40, 40, 0);
        script.Spawn(260, 60, 1);
        script.Spawn(480, 40, 2);
        script.Spawn(120, 300, 3);
        script.Spawn(560, 320, 0);
        for (int i = 0; i < 5; ++i)
            if (!crowded.Tick(TickSeconds, BoardWidth, BoardHeight).Added)
                std::fprintf(stderr, "drawbench: animal %d was not placed\n", i + 1);
    }
    if (crowded.Squirrels().size() != 5)
        return 1;
    crowdedScene.BuildBackBuffer();
    crowdedOwner.Paint(crowdedScene);

    QImage floorSurface(BoardWidth, BoardHeight, QImage::Format_RGB32);
    const QImage &buffer = crowdedScene.Buffer();

    std::vector<TRound> results;
    for (int round = 0; round <= rounds; ++round) {
        std::vector<double> copies;
        std::vector<double> redraws;
        for (int i = 0; i < Samples; ++i)
            copies.push_back(CopyOnce(buffer, floorSurface));
        TTickTimes ticks;
        PlayGame(ticks);
        for (int i = 0; i < Samples; ++i) {
            const auto start = TClock::now();
            crowdedScene.RenderScene();
            crowdedOwner.Paint(crowdedScene);
            redraws.push_back(Microseconds(start, TClock::now()));
        }
        if (round == 0)
            continue; // warm-up: caches, glyphs, first conversions
        results.push_back({Median(copies), Median(ticks.Plain), Median(ticks.Rules), Median(ticks.Status),
                           Median(ticks.Paint), Mean(ticks.Every), Median(redraws)});
    }

    auto column = [&results](double TRound::*field) {
        std::vector<double> values;
        for (const TRound &round : results)
            values.push_back(round.*field);
        return Median(values);
    };
    auto ratio = [&results](double TRound::*field) {
        std::vector<double> values;
        for (const TRound &round : results)
            values.push_back(round.*field / round.Floor);
        return Median(values);
    };

    std::printf("rounds %d\n", int(results.size()));
    std::printf("buffer_format %d\n", int(buffer.format()));
    std::printf("floor_us %.1f\n", column(&TRound::Floor));
    std::printf("tick_us %.1f\n", column(&TRound::Tick));
    std::printf("tick_rules_us %.2f\n", column(&TRound::Rules));
    std::printf("tick_status_us %.1f\n", column(&TRound::Status));
    std::printf("tick_paint_us %.1f\n", column(&TRound::Paint));
    std::printf("every_tick_us %.1f\n", column(&TRound::EveryTick));
    std::printf("redraw_us %.1f\n", column(&TRound::Redraw));
    std::printf("tick_ratio %.3f\n", ratio(&TRound::Tick));
    std::printf("tick_status_ratio %.3f\n", ratio(&TRound::Status));
    std::printf("tick_paint_ratio %.3f\n", ratio(&TRound::Paint));
    std::printf("every_tick_ratio %.3f\n", ratio(&TRound::EveryTick));
    std::printf("redraw_ratio %.3f\n", ratio(&TRound::Redraw));
    std::fprintf(stderr,
                 "drawbench: medians of %d rounds; the floor is one memcpy of the %d x %d buffer "
                 "(%lld bytes) onto a surface of the same size\n",
                 int(results.size()), BoardWidth, BoardHeight, static_cast<long long>(buffer.sizeInBytes()));
    return 0;
}
