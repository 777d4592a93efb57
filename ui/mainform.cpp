#include "mainform.h"

#include "about.h"
#include "board.h"
#include "catalogue.h"
#include "errorbox.h"
#include "help.h"
#include "messagebox.h"
#include "mnemonics.h"
#include "placement.h"
#include "scene.h"
#include "scorefile.h"
#include "scoresbox.h"
#include "scoretext.h"
#include "settings.h"

#include <QActionGroup>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <iterator>
#include <utility>

namespace {

constexpr int TickMilliseconds = 200;
// How many ticks a press of a game played again stays marked on the board.
constexpr int PressMarkTicks = 3;
// How long the end of the program waits for the best scores to be saved.
constexpr std::chrono::seconds SaveWaitAtExit(10);

// The level items' names, in the order of the rules' level table.
constexpr const char *LevelItemNames[] = {"LatwyPoziom", "SredniPoziom", "EkspertPoziom"};
static_assert(std::size(LevelItemNames) == AllLevels.size());

QMenu *AddMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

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

// A message box sizes itself to its text only as it is shown; there, before
// it appears, it is centred on the screen as the rules and About windows are,
// wherever the main window stands.
class TCentredBox : public TMessageBox
{
public:
    using TMessageBox::TMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        TMessageBox::showEvent(event);
        if (!event->spontaneous())
            CentreOnScreen(this);
    }
};

} // namespace

// The one place that knows the scene may be missing.
template <typename... TParameters, typename... TArguments>
void TMainForm::Draw(void (TScene::*request)(TParameters...), TArguments &&...arguments)
{
    if (FScene)
        (FScene.get()->*request)(std::forward<TArguments>(arguments)...);
}

// The rules, About and best scores windows pause a running game first and
// leave it paused. Each is made afresh for each opening and gone when the
// command ends, also when an error passes through.
template <typename TWindow, typename... TArguments>
void TMainForm::ShowModalWindow(TArguments &&...arguments)
{
    SetPaused(true);
    const auto window = std::make_unique<TWindow>(std::forward<TArguments>(arguments)...);
    window->exec();
}

TMainForm::TMainForm(std::optional<unsigned> seed)
    : FBoard(new TBoard(this))
    , Timer1(new QTimer(this))
    , FRandomSeed(seed)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromUtf8(GameName));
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
    connect(FBoard, &TBoard::Painting, this, &TMainForm::FormPaint);
    connect(&FScores, &TScoreKeeper::Recorded, this, &TMainForm::ResultRecorded);
    connect(&FScores, &TScoreKeeper::Renamed, this, &TMainForm::NameRecorded);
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
    FormDestroy();
}

// The captions are written plainly, in the language the game speaks; each
// menu then underlines its letters by one rule (AssignMnemonics). The level
// items are the rules' level table, named as the rules name the levels.
void TMainForm::CreateMenu()
{
    //: The Game menu. The menus' underlined letters are chosen from the
    //: captions by the game itself: a caption needs no &.
    Gra1 = AddMenu(menuBar(), "Gra1", tr("Gra"));
    Nowa1 = AddCommand(Gra1, "Nowa1", tr("Nowa gra"), Qt::Key_F2);
    //: One item, F3, that pauses a running game or resumes a paused one.
    Pauza1 = AddCommand(Gra1, "Pauza1", tr("Wstrzymaj/wznów grę"), Qt::Key_F3);
    Najlepsze1 = AddCommand(Gra1, "Najlepsze1", tr("Najlepsze wyniki"), Qt::Key_F4);
    AddSeparator(Gra1, "N1");
    //: Ends the program.
    Zakocz1 = AddCommand(Gra1, "Zakocz1", tr("Zakończ"));

    //: The menu of the levels of difficulty.
    QMenu *Poziom1 = AddMenu(menuBar(), "Poziom1", tr("Poziom"));
    FLevelItems = new QActionGroup(this);
    FLevelItems->setExclusive(true);
    for (const TGameLevel level : AllLevels) {
        QAction *item = AddCommand(Poziom1, LevelItemNames[level], ScoreText::LevelName(level));
        item->setCheckable(true);
        item->setData(int(level));
        FLevelItems->addAction(item);
    }
    LatwyPoziom = FLevelItems->actions().at(glBeginner);
    SredniPoziom = FLevelItems->actions().at(glIntermediate);
    EkspertPoziom = FLevelItems->actions().at(glExpert);
    SredniPoziom->setChecked(true);

    QMenu *Pomoc1 = AddMenu(menuBar(), "Pomoc1", tr("Pomoc"));
    Zasadygry1 = AddCommand(Pomoc1, "Zasadygry1", tr("Zasady gry"), Qt::Key_F1);
    AddSeparator(Pomoc1, "N2");
    //: Opens the About window.
    Oprogramie1 = AddCommand(Pomoc1, "Oprogramie1", tr("O programie..."));

    AssignMnemonics(menuBar()->actions());
    for (const QMenu *menu : {Gra1, Poziom1, Pomoc1})
        AssignMnemonics(menu->actions());

    connect(Gra1, &QMenu::aboutToShow, this, &TMainForm::Gra1Click);
    connect(Nowa1, &QAction::triggered, this, &TMainForm::Nowa1Click);
    connect(Pauza1, &QAction::triggered, this, &TMainForm::Pauza1Click);
    connect(Najlepsze1, &QAction::triggered, this, &TMainForm::Najlepsze1Click);
    connect(Zakocz1, &QAction::triggered, this, &TMainForm::Zakocz1Click);
    connect(LatwyPoziom, &QAction::triggered, this, &TMainForm::LatwyPoziomClick);
    connect(SredniPoziom, &QAction::triggered, this, &TMainForm::SredniPoziomClick);
    connect(EkspertPoziom, &QAction::triggered, this, &TMainForm::EkspertPoziomClick);
    connect(Zasadygry1, &QAction::triggered, this, &TMainForm::Zasadygry1Click);
    connect(Oprogramie1, &QAction::triggered, this, &TMainForm::Oprogramie1Click);
}

// --- The window's own events -------------------------------------------------

// The random numbers are seeded first, so that no picture that fails to load
// can leave every game of the run with the same animals.
void TMainForm::FormCreate()
{
    std::srand(FRandomSeed ? *FRandomSeed : unsigned(std::time(nullptr)));
    FScene = std::make_unique<TScene>(*FBoard, FGame);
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
    Draw(&TScene::EnsureBackBuffer);
}

// The board shows what the scene presents; without a scene, nothing.
void TMainForm::FormPaint()
{
    Draw(&TScene::PresentScene);
}

void TMainForm::FormMouseDown(const QPoint &at, Qt::MouseButton button)
{
    if (FGame.State() != gsRunning || FReplay)
        return;
    FBoard->setCursor(FHandClosed);
    const Course::TButton pressed = button == Qt::RightButton    ? Course::cbRight
                                    : button == Qt::MiddleButton ? Course::cbMiddle
                                                                 : Course::cbLeft;
    const bool caught = FGame.Press(at.x(), at.y(), pressed, int(FSinceTick.elapsed()));
    Draw(caught ? &TScene::RenderScene : &TScene::PresentScene);
}

void TMainForm::FormMouseUp()
{
    FBoard->setCursor(FHandOpen);
}

void TMainForm::FormDestroy()
{
    Timer1->stop();
    Draw(&TScene::ReleaseBackBuffer);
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
        if (!wasMinimised && isMinimized())
            PauseWhileMinimised();
        else if (wasMinimised && !isMinimized())
            ResumeAfterRestore();
    }
    QMainWindow::changeEvent(event);
}

// --- Commands ----------------------------------------------------------------

void TMainForm::Gra1Click()
{
    RefreshPauseItem();
}

void TMainForm::Nowa1Click()
{
    StartGame();
}

void TMainForm::Pauza1Click()
{
    TogglePauseForThePlayer();
}

void TMainForm::Najlepsze1Click()
{
    SetPaused(true);
    TScoresBox window(FScores.Load(), CheckedLevel(), FLastResult, this);
    window.exec();
    if (const std::optional<TScore> chosen = window.ChosenToWatch())
        Watch(*chosen);
}

void TMainForm::Zakocz1Click()
{
    close();
}

void TMainForm::LatwyPoziomClick()
{
    ChooseLevel(glBeginner);
}

void TMainForm::SredniPoziomClick()
{
    ChooseLevel(glIntermediate);
}

void TMainForm::EkspertPoziomClick()
{
    ChooseLevel(glExpert);
}

void TMainForm::Zasadygry1Click()
{
    ShowModalWindow<THelpForm>(this);
}

void TMainForm::Oprogramie1Click()
{
    ShowModalWindow<TAboutBox>(this);
}

void TMainForm::Timer1Timer()
{
    FSinceTick.restart();
    const TTickResult result = FGame.Tick(Timer1->interval() * 0.001, FBoard->width(), FBoard->height());
    if (result.Added) {
        Draw(&TScene::DrawSquirrel, result.Added);
        Draw(&TScene::PresentScene);
    }
    if (result.GameOver)
        FinishGame();
    Draw(result.Expired ? &TScene::RenderScene : &TScene::PresentScene);
}

// --- The game's course -------------------------------------------------------

// A new game at the checked level, at once, from any state: full clock, no
// points, no animals, running.
void TMainForm::StartGame()
{
    EndReplay();
    Timer1->stop();
    FGame.NewGame(CheckedLevel());
    FPausedWhileMinimised = false;
    Timer1->start();
    RefreshPauseItem();
    Draw(&TScene::RenderScene);
}

// The check mark moves at once; a game in progress restarts at the new level,
// even the same one, even a paused one.
void TMainForm::ChooseLevel(TGameLevel level)
{
    FLevelItems->actions().at(level)->setChecked(true);
    if (FGame.State() != gsIdle)
        StartGame();
}

TGameLevel TMainForm::CheckedLevel() const
{
    const QAction *checked = FLevelItems->checkedAction();
    return checked ? TGameLevel(checked->data().toInt()) : glIntermediate;
}

void TMainForm::SetPaused(bool paused)
{
    const TGameState wanted = paused ? gsPaused : gsRunning;
    if (FGame.State() == gsIdle || FGame.State() == wanted)
        return;
    FGame.TogglePause();
    if (FReplay)
        FReplay->SetPaused(FGame.State() != gsRunning);
    else if (FGame.State() == gsRunning)
        Timer1->start();
    else
        Timer1->stop();
    Draw(&TScene::PresentScene);
}

// The player's own pause or resume; a pause that minimising made is the
// player's from now on, and restoring leaves it alone.
void TMainForm::TogglePauseForThePlayer()
{
    FPausedWhileMinimised = false;
    SetPaused(FGame.State() == gsRunning);
}

// Nobody can see the board of a minimised window, so a running game pauses;
// a game the player paused, or an idle one, is left as it is.
void TMainForm::PauseWhileMinimised()
{
    if (FGame.State() != gsRunning)
        return;
    SetPaused(true);
    FPausedWhileMinimised = true;
}

// Restoring resumes only a game that minimising paused.
void TMainForm::ResumeAfterRestore()
{
    RestoreMinimisedDialogs();
    if (FPausedWhileMinimised)
        SetPaused(false);
    FPausedWhileMinimised = false;
}

// The pause item is usable exactly while a game is in progress. It is brought
// up to date whenever the Game menu opens and whenever the state changes, so
// F3 behaves the same whether or not the menu was ever opened.
void TMainForm::RefreshPauseItem()
{
    Pauza1->setEnabled(FGame.State() != gsIdle);
}

// The last tick: the clock stops, the result goes to be saved, and the box
// opens at once; after it, what the save found.
void TMainForm::FinishGame()
{
    Timer1->stop();
    RefreshPauseItem();
    RecordResult();
    ShowGameOver();
    ShowWhatTheSaveFound();
}

// Saved in the background from the moment the game ends, so that the box
// opens at once and a game killed while the box is open has most likely lost
// nothing. The player's name is looked up there too: whatever the player's
// files hold, the window does not wait for it. A result that cannot be saved
// stays with the store for the rest of the run, and is tried again with the
// next save and as the game closes.
void TMainForm::RecordResult()
{
    TScore result;
    result.Level = FGame.Level();
    result.Points = FGame.Score();
    result.EndedAt = QDateTime::currentSecsSinceEpoch();
    result.Seed = FRandomSeed;
    result.Course = FGame.Course();
    FLastResult = result;
    FScores.Record(result);
}

void TMainForm::ResultRecorded(const TRecordOutcome &outcome)
{
    FLastResult = outcome.Result;
    FUnshownOutcomes.push_back(outcome);
    if (!FGameOverOpen)
        ShowWhatTheSaveFound();
}

// Each result the saves found in the table is offered for naming once, in
// the order the games ended.
void TMainForm::ShowWhatTheSaveFound()
{
    while (!FUnshownOutcomes.empty()) {
        const TRecordOutcome outcome = FUnshownOutcomes.front();
        FUnshownOutcomes.pop_front();
        if (outcome.Result)
            ShowRecord(outcome);
        else if (outcome.Report.Failed)
            ShowMessage(ScoreText::SaveFailure(outcome.Report.Failed), "SaveFailedBox");
    }
}

// The best scores window on the new result, its name ready to be typed
// over: a family that shares one account tells its players apart so.
// Whatever closes the window keeps what was typed, but Escape.
void TMainForm::ShowRecord(const TRecordOutcome &outcome)
{
    SetPaused(true);
    TScoresBox window(outcome.Report, outcome.Result->Level, outcome.Result, this);
    window.AskForName(outcome.Place);
    window.exec();
    const QString typed = ScoreFile::CleanPlayerName(window.TypedName());
    if (typed == QStringLiteral("?") || typed == QString::fromStdString(outcome.Result->Player))
        return;
    FScores.Rename(*outcome.Result, typed);
}

void TMainForm::NameRecorded(const TRecordOutcome &outcome)
{
    if (outcome.Result)
        FLastResult = outcome.Result;
    if (outcome.Report.Failed)
        ShowMessage(ScoreText::SaveFailure(outcome.Report.Failed), "SaveFailedBox");
}

// --- A game played again ----------------------------------------------------

void TMainForm::Watch(const TScore &result)
{
    EndReplay();
    Timer1->stop();
    FReplay = std::make_unique<TReplay>(result.Course);
    connect(FReplay.get(), &TReplay::Played, this, &TMainForm::ReplayPlayed);
    // Not while the replay is still in its own call: it goes when it ends.
    connect(FReplay.get(), &TReplay::Finished, this, &TMainForm::ReplayFinished, Qt::QueuedConnection);
    FPausedWhileMinimised = false;
    FReplay->Start(FGame, result.Level);
    RefreshPauseItem();
    ShowReplayTitle();
    Draw(&TScene::RenderScene);
}

void TMainForm::CannotWatch(const QString &why)
{
    ShowMessage(why, "CourseProblemBox");
}

// Each step is drawn as the game's own would be, with the presses of the
// last few ticks marked where they landed.
void TMainForm::ReplayPlayed(const TCoursePlayer::TStep &step, const TTickResult &result)
{
    if (step.IsTick)
        ++FReplayTicks;
    else
        FPressMarks.emplace_back(QPoint(step.X, step.Y), FReplayTicks);
    while (!FPressMarks.empty() && FReplayTicks - FPressMarks.front().second >= PressMarkTicks)
        FPressMarks.pop_front();
    static_cast<void>(result);
    Draw(&TScene::RenderScene);
    for (const auto &[at, tick] : FPressMarks)
        Draw(&TScene::DrawPress, at.x(), at.y());
    Draw(&TScene::PresentScene);
}

void TMainForm::ReplayFinished(bool whole)
{
    if (!FReplay)
        return;
    const int points = FGame.Score();
    const TGameLevel level = FGame.Level();
    EndReplay();
    Draw(&TScene::RenderScene);
    if (!whole) {
        //: A course that broke off in the middle of its game.
        ShowMessage(tr("Przebieg gry urywa się przed jej końcem."), "ReplayOverBox");
        return;
    }
    //: The box at the end of a game played again: %1 is the points, %2 the
    //: level's name.
    ShowMessage(tr("Koniec powtórki!\n\nZdobyte punkty: %1\nPoziom: %2")
                    .arg(QString::number(points), ScoreText::LevelName(level)),
                "ReplayOverBox");
}

// The game played again stops where it is; the board empties, as it is
// between games.
void TMainForm::EndReplay()
{
    if (!FReplay)
        return;
    FReplay.reset();
    FPressMarks.clear();
    FReplayTicks = 0;
    FGame.Stop();
    FPausedWhileMinimised = false;
    setWindowTitle(QString::fromUtf8(GameName));
    RefreshPauseItem();
}

void TMainForm::ShowReplayTitle()
{
    //: The main window's title while a game is played again: %1 the game's
    //: name, %2 how many times its speed (1, 2 or 4); the keys 1, 2 and 4 choose it.
    setWindowTitle(tr("%1 – powtórka ×%2").arg(QString::fromUtf8(GameName)).arg(FReplay->Speed()));
}

void TMainForm::keyPressEvent(QKeyEvent *event)
{
    if (FReplay && (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel))) {
        EndReplay();
        Draw(&TScene::RenderScene);
        return;
    }
    if (FReplay && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        FReplay->SetSpeed(event->key() - Qt::Key_0);
        ShowReplayTitle();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString TMainForm::SaveBeforeExit(bool inAWindow)
{
    Timer1->stop();
    // What a save still finds opens no window now.
    disconnect(&FScores, nullptr, this, nullptr);
    const TScoreProblem problem = FScores.FinishSaving(SaveWaitAtExit);
    if (!problem)
        return {};
    QString text = ScoreText::LostAtExit(QFileInfo(FScores.Path()).absolutePath(), problem);
    if (inAWindow)
        ShowMessage(text, "LostScoresBox");
    return text;
}

// --- Windows over the main window --------------------------------------------

// The animals still on the board stay in sight behind the box and after it.
void TMainForm::ShowGameOver()
{
    //: The box at the end of a game: %1 is the points, %2 the level's name.
    const QString text = tr("Koniec gry!\n\nZdobyte punkty: %1\nPoziom: %2")
                             .arg(QString::number(FGame.Score()), ScoreText::LevelName(FGame.Level()));
    FGameOverOpen = true;
    ShowMessage(text, "GameOverBox");
    FGameOverOpen = false;
}

void TMainForm::ShowMessage(const QString &text, const char *name)
{
    SetPaused(true);
    TCentredBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName), text, this);
    box.setObjectName(QLatin1String(name));
    box.exec();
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
