#pragma once

#include "game.h"
#include "scorestore.h"

#include <QCursor>
#include <QMainWindow>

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
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormMouseDown(const QPoint &at);
    void FormMouseUp();
    void FormDestroy();

    void CreateMenu();
    void ChooseLevel(QAction *item);
    TGameLevel CheckedLevel() const;
    void MinimisedChanged(bool minimised);
    void RestoreMinimisedDialogs();
    void RecordResult();
    void ShowGameOver();
    void PauseBeforeModalWindow();

    TGame FGame;
    std::unique_ptr<TScene> FScene;
    TBoard *FBoard;
    QTimer *Timer1;

    QMenu *Gra1 = nullptr;
    QAction *Nowa1 = nullptr;
    QAction *Pauza1 = nullptr;
    QAction *Najlepsze1 = nullptr;
    QAction *Zakocz1 = nullptr;
    QAction *LatwyPoziom = nullptr;
    QAction *SredniPoziom = nullptr;
    QAction *EkspertPoziom = nullptr;
    QAction *Zasadygry1 = nullptr;
    QAction *Oprogramie1 = nullptr;

    const std::optional<unsigned> FRandomSeed;
    // The player's best scores, read only when they are needed, and the
    // result of the last game that ran out of time, which the best scores
    // window points out.
    TScoreStore FScores;
    std::optional<TScore> FLastResult;
    QCursor FHandOpen;
    QCursor FHandClosed;
    // Set when minimising paused a running game, so that restoring resumes it
    // and nothing else: a game the player paused stays paused.
    bool FPausedByMinimise = false;
};
