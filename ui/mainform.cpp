#include "mainform.h"

#include "about.h"
#include "board.h"
#include "catalogue.h"
#include "errorbox.h"
#include "help.h"
#include "placement.h"
#include "scene.h"

#include <QActionGroup>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <cstdlib>
#include <ctime>
#include <exception>

namespace {

constexpr int TickMilliseconds = 200;

QAction *AddCommand(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void AddSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

// A cursor that cannot be loaded leaves its slot empty, where the default
// arrow shows; it is no error the player needs to hear of.
QCursor CursorOrArrow(const char *name)
{
    try {
        return Catalogue::LoadCursor(name);
    } catch (const Catalogue::TResourceNotFound &) {
        return QCursor();
    }
}

// The end-of-game box sizes itself to its text only as it is shown; there,
// before it appears, it is centred on the screen as the rules and About
// windows are, wherever the main window stands.
class TGameOverBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            CentreOnScreen(this);
    }
};

} // namespace

TMainForm::TMainForm(std::optional<unsigned> seed)
    : FBoard(new TBoard(this))
    , Timer1(new QTimer(this))
    , FRandomSeed(seed)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zembliki"));
    // A fixed board: no maximise button and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setCentralWidget(FBoard);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickMilliseconds);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    connect(FBoard, &TBoard::Pressed, this, &TMainForm::FormMouseDown);
    connect(FBoard, &TBoard::Released, this, &TMainForm::FormMouseUp);
    CreateMenu();

    // A failure here (a missing picture) is reported and the window still comes up.
    try {
        FormCreate();
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }

    adjustSize();
    CentreOnScreen(this);
}

TMainForm::~TMainForm()
{
    try {
        FormDestroy();
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }
}

void TMainForm::CreateMenu()
{
    Gra1 = menuBar()->addMenu(QStringLiteral("&Gra"));
    Gra1->setObjectName(QStringLiteral("Gra1"));
    Nowa1 = AddCommand(Gra1, "Nowa1", QStringLiteral("&Nowa gra"), Qt::Key_F2);
    Pauza1 = AddCommand(Gra1, "Pauza1", QStringLiteral("&Wstrzymaj/wznów grę"), Qt::Key_F3);
    AddSeparator(Gra1, "N1");
    Zakocz1 = AddCommand(Gra1, "Zakocz1", QStringLiteral("&Zakończ"));

    QMenu *Poziom1 = menuBar()->addMenu(QStringLiteral("&Poziom"));
    Poziom1->setObjectName(QStringLiteral("Poziom1"));
    LatwyPoziom = AddCommand(Poziom1, "LatwyPoziom", QStringLiteral("&Początkujący"));
    SredniPoziom = AddCommand(Poziom1, "SredniPoziom", QStringLiteral("Ś&redniozaawansowany"));
    EkspertPoziom = AddCommand(Poziom1, "EkspertPoziom", QStringLiteral("&Ekspert"));
    auto *levels = new QActionGroup(this);
    levels->setExclusive(true);
    for (QAction *level : {LatwyPoziom, SredniPoziom, EkspertPoziom}) {
        level->setCheckable(true);
        levels->addAction(level);
    }
    SredniPoziom->setChecked(true);

    QMenu *Pomoc1 = menuBar()->addMenu(QStringLiteral("P&omoc"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Zasadygry1 = AddCommand(Pomoc1, "Zasadygry1", QStringLiteral("&Zasady gry"), Qt::Key_F1);
    AddSeparator(Pomoc1, "N2");
    Oprogramie1 = AddCommand(Pomoc1, "Oprogramie1", QStringLiteral("&O programie..."));

    connect(Gra1, &QMenu::aboutToShow, this, &TMainForm::Gra1Click);
    connect(Nowa1, &QAction::triggered, this, &TMainForm::Nowa1Click);
    connect(Pauza1, &QAction::triggered, this, &TMainForm::Pauza1Click);
    connect(Zakocz1, &QAction::triggered, this, &TMainForm::Zakocz1Click);
    connect(LatwyPoziom, &QAction::triggered, this, &TMainForm::LatwyPoziomClick);
    connect(SredniPoziom, &QAction::triggered, this, &TMainForm::SredniPoziomClick);
    connect(EkspertPoziom, &QAction::triggered, this, &TMainForm::EkspertPoziomClick);
    connect(Zasadygry1, &QAction::triggered, this, &TMainForm::Zasadygry1Click);
    connect(Oprogramie1, &QAction::triggered, this, &TMainForm::Oprogramie1Click);
}

// The random numbers are seeded first, so that no picture that fails to load
// can leave every game of the run with the same animals.
void TMainForm::FormCreate()
{
    std::srand(FRandomSeed ? *FRandomSeed : unsigned(std::time(nullptr)));
    FScene = std::make_unique<TScene>(*FBoard, FGame);
    FBoard->SetScene(FScene.get());
    FHandOpen = CursorOrArrow("CURSOR_HAND");
    FHandClosed = CursorOrArrow("CURSOR_FIST");
    FBoard->setCursor(FHandOpen);
}

// The buffer is built when the window is first shown or becomes active,
// whichever comes first, so that its very first paint already shows the
// board; it is built again only if the window has since moved to a screen of
// another pixel density.
void TMainForm::FormActivate()
{
    if (!FScene)
        return;
    if (!FScene->BufferReady() || FScene->Buffer().devicePixelRatio() != FBoard->DevicePixelRatio())
        FScene->BuildBackBuffer();
}

void TMainForm::FormMouseDown(const QPoint &at)
{
    if (FGame.State() != gsRunning)
        return;
    FBoard->setCursor(FHandClosed);
    const bool caught = FGame.Press(at.x(), at.y());
    if (!FScene)
        return;
    if (caught)
        FScene->RenderScene();
    else
        FScene->PresentScene();
}

void TMainForm::FormMouseUp()
{
    FBoard->setCursor(FHandOpen);
}

void TMainForm::FormDestroy()
{
    Timer1->stop();
    FBoard->SetScene(nullptr);
    if (FScene)
        FScene->ReleaseBackBuffer();
    FGame.ClearSquirrels();
    FScene.reset();
}

bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::ScreenChangeInternal)
        FormActivate();
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent *event)
{
    FormActivate();
    QMainWindow::showEvent(event);
}

void TMainForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const bool wasMinimised = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        if (wasMinimised != isMinimized())
            MinimisedChanged(isMinimized());
    }
    QMainWindow::changeEvent(event);
}

// Minimising pauses a running game; restoring resumes only a game that the
// minimising paused. A game the player paused stays paused while nobody can
// see the board, and an idle one stays idle.
void TMainForm::MinimisedChanged(bool minimised)
{
    if (minimised) {
        if (FGame.State() == gsRunning) {
            Pauza1Click();
            FPausedByMinimise = true;
        }
    } else {
        RestoreMinimisedDialogs();
        if (FPausedByMinimise) {
            FPausedByMinimise = false;
            if (FGame.State() == gsPaused)
                Pauza1Click();
        }
    }
}

// A window manager may leave an open rules window, About window or message
// box minimised when the main window comes back; it would block the main
// window out of sight. It comes back with it.
void TMainForm::RestoreMinimisedDialogs()
{
    for (QDialog *dialog : findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        if (dialog->isVisible() && dialog->isMinimized())
            dialog->showNormal();
}

// The pause item is usable exactly while a game is in progress. It is brought
// up to date whenever the Game menu opens and whenever the state changes, so
// F3 behaves the same whether or not the menu was ever opened.
void TMainForm::Gra1Click()
{
    Pauza1->setEnabled(FGame.State() != gsIdle);
}

void TMainForm::Nowa1Click()
{
    Timer1->stop();
    FGame.NewGame(CheckedLevel());
    FPausedByMinimise = false;
    Timer1->start();
    Gra1Click();
    if (FScene)
        FScene->RenderScene();
}

void TMainForm::Pauza1Click()
{
    if (FGame.State() == gsIdle)
        return;
    FPausedByMinimise = false;
    FGame.TogglePause();
    if (FGame.State() == gsRunning)
        Timer1->start();
    else
        Timer1->stop();
    if (FScene)
        FScene->PresentScene();
}

void TMainForm::Zakocz1Click()
{
    close();
}

void TMainForm::LatwyPoziomClick()
{
    ChooseLevel(LatwyPoziom);
}

void TMainForm::SredniPoziomClick()
{
    ChooseLevel(SredniPoziom);
}

void TMainForm::EkspertPoziomClick()
{
    ChooseLevel(EkspertPoziom);
}

// The check mark moves at once; a game in progress restarts at the new level,
// even the same one, even a paused one.
void TMainForm::ChooseLevel(QAction *item)
{
    item->setChecked(true);
    if (FGame.State() != gsIdle)
        Nowa1Click();
}

TGameLevel TMainForm::CheckedLevel() const
{
    if (LatwyPoziom->isChecked())
        return glBeginner;
    if (SredniPoziom->isChecked())
        return glIntermediate;
    return glExpert;
}

void TMainForm::PauseBeforeModalWindow()
{
    if (FGame.State() == gsRunning)
        Pauza1Click();
}

// The rules and About windows are made afresh for each opening and gone when
// the command ends, also when an error passes through. The game they paused
// stays paused until the player resumes it.
void TMainForm::Zasadygry1Click()
{
    PauseBeforeModalWindow();
    const auto form = std::make_unique<THelpForm>(this);
    form->exec();
}

void TMainForm::Oprogramie1Click()
{
    PauseBeforeModalWindow();
    const auto box = std::make_unique<TAboutBox>(this);
    box->exec();
}

void TMainForm::Timer1Timer()
{
    const TTickResult result = FGame.Tick(Timer1->interval() * 0.001, FBoard->width(), FBoard->height());
    if (result.Added && FScene) {
        FScene->DrawSquirrel(result.Added);
        FScene->PresentScene();
    }
    if (result.GameOver) {
        Timer1->stop();
        Gra1Click();
        ShowGameOver();
    }
    if (!FScene)
        return;
    if (result.Expired)
        FScene->RenderScene();
    else
        FScene->PresentScene();
}

// The animals still on the board stay in sight behind the box and after it.
void TMainForm::ShowGameOver()
{
    const QString text = QStringLiteral("Koniec gry!\n\nZdobyte punkty: %1\nPoziom: %2")
                             .arg(FGame.Score())
                             .arg(QString::fromStdString(FGame.LevelName()));
    TGameOverBox box(QMessageBox::NoIcon, QStringLiteral("Zembliki"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("GameOverBox"));
    // A plain box: some styles give a standard button a picture of its own.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
