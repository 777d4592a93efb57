#pragma once

#include "okdialog.h"
#include "scorestore.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The best scores: a tab for each level, each with its ten best results
// (place, points, player, date, seed, what its course says), the result of
// the game just ended standing out; under them, anything the player should
// know about the file, as long as it takes. OK, Enter and Escape close it.
//
// A row whose result keeps its course can be watched (Watch, or Enter or a
// double click on the row: the window closes, ChosenToWatch() says which) or
// saved as a course file.
//
// Opened after a game that made its level's ten, it also names the place the
// result took and lets the player put a name to it, in the row itself.
class TScoresBox : public TOkDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 360;

    // Opens on `level`'s tab.
    TScoresBox(const TScoreReport &report, TGameLevel level, const std::optional<TScore> &justEnded,
               QWidget *parent = nullptr);

    // The game just ended took `place` on its level: said above the tabs, and
    // its name stands ready to be typed over, with the focus in it. Escape
    // keeps the name as it was; Enter, OK and every other way of closing the
    // window keep what was typed.
    void AskForName(int place);
    // What the player typed; empty when not asked, or after Escape.
    QString TypedName() const;
    // The result whose game the player chose to watch.
    const std::optional<TScore> &ChosenToWatch() const { return FChosen; }
    // Writes the course of the result in the current row to `path`, as a
    // course file; what went wrong, in the player's words, else nothing.
    QString SaveCourse(const QString &path) const;

public slots:
    void OKButtonClick();
    void WatchButtonClick();
    void SaveCourseButtonClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *NewLevelPage(const std::vector<TScore> &scores, const std::optional<TScore> &justEnded);
    // The result in the current row of the level shown, if it keeps a course.
    std::optional<TScore> CurrentCourse() const;
    void RefreshCourseButtons();
    // Lays the parts out one under the other, the window as tall as they need.
    void Arrange();

    const std::optional<TScore> FJustEnded;
    QTabWidget *Levels;
    QLabel *Problem;
    QPushButton *OKButton;
    QPushButton *WatchButton;
    QPushButton *SaveCourseButton;
    // Each level's results, in the rows' order.
    std::vector<std::vector<TScore>> FScores;
    std::optional<TScore> FChosen;
    QLabel *Place = nullptr;
    QLineEdit *PlayerName = nullptr;
    bool FNameLeftAsItWas = false;
};
