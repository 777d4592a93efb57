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
// (place, points, player, date, seed), the result of the game just ended
// standing out; under them, anything the player should know about the file,
// as long as it takes. OK, Enter and Escape close it.
//
// Opened after a game that made its level's ten, it also names the place the
// result took and lets the player put a name to it, in the row itself.
class TScoresBox : public TOkDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 520;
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

public slots:
    void OKButtonClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *NewLevelPage(const std::vector<TScore> &scores, const std::optional<TScore> &justEnded);
    // Lays the parts out one under the other, the window as tall as they need.
    void Arrange();

    const std::optional<TScore> FJustEnded;
    QTabWidget *Levels;
    QLabel *Problem;
    QPushButton *OKButton;
    QLabel *Place = nullptr;
    QLineEdit *PlayerName = nullptr;
    bool FNameLeftAsItWas = false;
};
