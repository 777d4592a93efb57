#pragma once

#include "okdialog.h"
#include "scorestore.h"

#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The best scores: a tab for each level, each with its ten best results
// (place, points, player, date, seed), the result of the game just ended
// standing out; under them, in one line, anything the player should know
// about the file. OK, Enter and Escape close it.
class TScoresBox : public TOkDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 520;
    static constexpr int ClientHeight = 360;

    // Opens on `level`'s tab.
    TScoresBox(const TScoreReport &report, TGameLevel level, const std::optional<TScore> &justEnded,
               QWidget *parent = nullptr);

public slots:
    void OKButtonClick();

private:
    QWidget *NewLevelPage(const std::vector<TScore> &scores, const std::optional<TScore> &justEnded);

    QTabWidget *Levels;
    QLabel *Problem;
    QPushButton *OKButton;
};
