#include "scene.h"

#include "catalogue.h"
#include "game.h"
#include "sceneowner.h"
#include "squirrel.h"
#include "statusline.h"

#include <QPainter>
#include <QSize>

#include <cmath>
#include <utility>

namespace {

// The band under the status text is the background's own flat colour along
// the bottom of the board, so refilling it wipes the old text without showing
// as a box.
const QColor BandColour(115, 170, 55);
constexpr int StatusLeft = 10;
constexpr int StatusRaise = 25; // text top, counted up from the board's bottom
constexpr int BandWidth = 700;
constexpr int BandHeight = 23;

// Pictures are scaled, where the screen is denser than the board, by whole
// pixel replication: no smoothing, so animals keep hard outlines and their
// keyed-out ground leaves no pale fringe.
void DrawAnimal(QPainter &painter, const TSquirrel &animal)
{
    painter.drawImage(QPoint(animal.FLeft, animal.FTop), animal.GetBitmap().Image());
}

// A painter on the buffer that draws in board pixels. QPainter scales up to a
// screen denser than the board by itself, but never down: on a screen of
// fewer device pixels than board pixels (QT_SCALE_FACTOR below 1) the scale
// is set here, so that the whole board fits the buffer, and pictures are
// smoothed, since dropping whole rows and columns of pixels would tear the
// animals' outlines.
void BeginInBoardPixels(QPainter &painter, QImage &buffer)
{
    painter.begin(&buffer);
    const double ratio = buffer.devicePixelRatio();
    if (ShowsTheBoardShrunk(ratio)) {
        painter.scale(ratio, ratio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
}

} // namespace

TScene::TScene(TSceneOwner &owner, const TGame &game)
    : TScene(owner, game, Catalogue::LoadPicture("BACKGROUND"))
{
}

TScene::TScene(TSceneOwner &owner, const TGame &game, TPicture background)
    : FOwner(owner)
    , FGame(game)
    , FBackground(std::move(background))
    , FStatusFont(StatusFont())
{
    FStatusText.setTextFormat(Qt::PlainText);
}

TScene::~TScene()
{
    if (FBufferReady)
        ReleaseBackBuffer();
}

void TScene::BuildBackBuffer()
{
    if (FBufferReady)
        ReleaseBackBuffer();

    const double ratio = FOwner.DevicePixelRatio();
    const QSize client = FOwner.ClientSize();
    const QSize device(int(std::lround(client.width() * ratio)), int(std::lround(client.height() * ratio)));
    FBuffer = QImage(device, QImage::Format_RGB32);
    FBuffer.setDevicePixelRatio(ratio);
    FBufferReady = true;
    RenderScene();
}

void TScene::EnsureBackBuffer()
{
    if (!FBufferReady || FBuffer.devicePixelRatio() != FOwner.DevicePixelRatio())
        BuildBackBuffer();
}

void TScene::RenderScene()
{
    if (!FBufferReady)
        return;
    {
        QPainter painter;
        BeginInBoardPixels(painter, FBuffer);
        painter.drawImage(QRect(QPoint(0, 0), FOwner.ClientSize()), FBackground.Image());
        FStatusShown = false;
        for (const auto &animal : FGame.Squirrels())
            DrawAnimal(painter, *animal);
    }
    PresentScene();
}

void TScene::PresentScene()
{
    if (!FBufferReady)
        return;
    DrawStatusLine();
    FOwner.Present(FBuffer);
}

void TScene::DrawSquirrel(const TSquirrel *animal)
{
    if (!FBufferReady || !animal)
        return;
    QPainter painter;
    BeginInBoardPixels(painter, FBuffer);
    DrawAnimal(painter, *animal);
    // Animals stay above the status line; one that did not would cover it.
    if (animal->FTop + animal->FHeight > StatusTop())
        FStatusShown = false;
}

void TScene::DrawPress(int x, int y)
{
    if (!FBufferReady)
        return;
    // The board goes on without the mark where the picture is missing.
    if (FPressMark.Width() == 0) {
        try {
            FPressMark = Catalogue::LoadTransparentPicture("CURSOR_FIST");
        } catch (const Catalogue::TResourceNotFound &) {
            return;
        }
    }
    QPainter painter;
    BeginInBoardPixels(painter, FBuffer);
    painter.drawImage(QPoint(x, y), FPressMark.Image());
    if (y + FPressMark.Height() > StatusTop())
        FStatusShown = false;
}

int TScene::StatusTop() const
{
    return FOwner.ClientSize().height() - StatusRaise;
}

void TScene::DrawStatusLine()
{
    const QString text = StatusText(FGame);
    if (FStatusShown && text == FStatusText.text())
        return;
    if (text != FStatusText.text())
        FStatusText.setText(text);

    const int x = StatusLeft;
    const int y = StatusTop();
    QPainter painter;
    BeginInBoardPixels(painter, FBuffer);
    painter.fillRect(QRect(x, y, BandWidth, BandHeight), BandColour);
    // The text's descenders reach a row or two below the band, where only the
    // background is ever drawn; drawing it back there keeps the tails of an
    // earlier text from lingering under the new one.
    const QRect belowBand(x, y + BandHeight, BandWidth, FOwner.ClientSize().height() - (y + BandHeight));
    painter.drawImage(belowBand, FBackground.Image(), belowBand);
    painter.setFont(FStatusFont);
    painter.setPen(Qt::black);
    painter.drawStaticText(QPoint(x, y), FStatusText);
    FStatusShown = true;
}

void TScene::ReleaseBackBuffer()
{
    FBufferReady = false;
    FStatusShown = false;
    FBuffer = QImage();
}
