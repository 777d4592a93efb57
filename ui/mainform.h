#pragma once

#include "game.h"
#include "replay.h"
#include "scorekeeper.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QMainWindow>

#include <deque>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QTimer;
class TBoard;
class TScene;

// The main window: the board, the menu and the game clock. Each event becomes
// one game call followed by one drawing request.
//
// The menu items, the clock and their handlers keep the Polish names the game
// was designed with; the tests find the items by them:
//
//   Name                  Meaning                 Menu item
//   Gra1                  Game                    "Gra" (its handler runs as the menu opens)
//   Nowa1                 New (game)              "Nowa gra", F2
//   Pauza1                Pause                   "Wstrzymaj/wznów grę", F3
//   Najlepsze1            Best (scores)           "Najlepsze wyniki", F4
//   Zakocz1               Quit                    "Zakończ"
//   Poziom1               Level                   "Poziom"
//   LatwyPoziom           Easy level              "Początkujący"
//   SredniPoziom          Medium level            "Średniozaawansowany"
//   EkspertPoziom         Expert level            "Ekspert"
//   Pomoc1                Help                    "Pomoc"
//   Zasadygry1            Rules of the game       "Zasady gry", F1
//   Oprogramie1           About the program       "O programie..."
//   Timer1                the game clock, 200 ms
//   N1, N2                separators
//
// Each handler (Nowa1Click, Timer1Timer, ...) is a short call into the
// private operations below, which carry plain English names.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // With a seed, the animals come as they came the last time with that
    // seed; without one, the clock seeds them.
    explicit TMainForm(std::optional<unsigned> seed = std::nullopt);
    ~TMainForm() override;

    const TGame &Game() const { return FGame; }
    TBoard *Board() const { return FBoard; }
    const TScene *Scene() const { return FScene.get(); }
    TScoreKeeper &Scores() { return FScores; }

    // Plays the game of a result again from its course, on the board, in
    // place of any game: at the game's speed, 2 or 4 times as fast with the
    // keys 2 and 4 (1 for the game's), F3 pausing it, F2 or Escape ending it.
    // It records no result.
    void Watch(const TScore &result);
    // Says why a course cannot be watched.
    void CannotWatch(const QString &why);
    bool IsReplaying() const { return FReplay != nullptr; }

    // The program is ending: the best scores that still wait are saved,
    // waiting a bounded time for the disk and for other copies of the game.
    // What could not be saved is told in a window when `inAWindow`, and
    // returned for the terminal; empty when all is saved.
    QString SaveBeforeExit(bool inAWindow);

public slots:
    void Gra1Click();
    void Nowa1Click();
    void Pauza1Click();
    void Najlepsze1Click();
    void Zakocz1Click();
    void LatwyPoziomClick();
    void SredniPoziomClick();
    void EkspertPoziomClick();
    void Zasadygry1Click();
    void Oprogramie1Click();
    void Timer1Timer();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormMouseDown(const QPoint &at, Qt::MouseButton button);
    void FormMouseUp();
    void FormDestroy();

    void CreateMenu();

    // The game's course.
    void StartGame();
    void ChooseLevel(TGameLevel level);
    TGameLevel CheckedLevel() const;
    // Pauses a running game or resumes a paused one, the clock with it;
    // an idle game stays idle.
    void SetPaused(bool paused);
    void TogglePauseForThePlayer();
    void PauseWhileMinimised();
    void ResumeAfterRestore();
    void RefreshPauseItem();
    void FinishGame();
    void RecordResult();
    // What the save of a game's result found, once the end-of-game box has
    // closed: the best scores window when the result made its level's ten,
    // else a box when it could not be saved, else nothing.
    void ResultRecorded(const TRecordOutcome &outcome);
    void ShowWhatTheSaveFound();
    void ShowRecord(const TRecordOutcome &outcome);
    void NameRecorded(const TRecordOutcome &outcome);

    // A game played again (Watch).
    void ReplayPlayed(const TCoursePlayer::TStep &step, const TTickResult &result);
    void ReplayFinished(bool whole);
    void EndReplay();
    void ShowReplayTitle();

    // The windows over the main window.
    template <typename TWindow, typename... TArguments>
    void ShowModalWindow(TArguments &&...arguments);
    void ShowGameOver();
    // A plain box titled with the game's name, centred on the screen.
    void ShowMessage(const QString &text, const char *name);
    void RestoreMinimisedDialogs();

    // Runs a drawing request of the scene; without a scene (its background
    // could not be loaded) there is nothing to draw on, and nothing happens.
    template <typename... TParameters, typename... TArguments>
    void Draw(void (TScene::*request)(TParameters...), TArguments &&...arguments);

    TGame FGame;
    std::unique_ptr<TScene> FScene;
    TBoard *FBoard;
    QTimer *Timer1;

    QMenu *Gra1 = nullptr;
    QAction *Nowa1 = nullptr;
    QAction *Pauza1 = nullptr;
    QAction *Najlepsze1 = nullptr;
    QAction *Zakocz1 = nullptr;
    QActionGroup *FLevelItems = nullptr;
    QAction *LatwyPoziom = nullptr;
    QAction *SredniPoziom = nullptr;
    QAction *EkspertPoziom = nullptr;
    QAction *Zasadygry1 = nullptr;
    QAction *Oprogramie1 = nullptr;

    const std::optional<unsigned> FRandomSeed;
    QCursor FHandOpen;
    QCursor FHandClosed;
    // Set while minimising keeps a game paused that was running, so that
    // restoring resumes it and nothing else: a game the player paused stays
    // paused.
    bool FPausedWhileMinimised = false;
    // The player's best scores, read only when they are needed; the result
    // of the last game that ran out of time, which the best scores window
    // points out; and what the saves found, until the end-of-game box has
    // closed and it can be shown.
    TScoreKeeper FScores;
    std::optional<TScore> FLastResult;
    std::deque<TRecordOutcome> FUnshownOutcomes;
    // Since the last tick of the clock: when in its tick a press came, for
    // the course.
    QElapsedTimer FSinceTick;
    // The game played again, if one is; its recent presses, shown where they
    // landed for a few ticks, and the ticks played.
    std::unique_ptr<TReplay> FReplay;
    std::deque<std::pair<QPoint, int>> FPressMarks;
    int FReplayTicks = 0;
    bool FGameOverOpen = false;
};
