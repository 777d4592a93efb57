#pragma once

#include "about.h"
#include "help.h"
#include "scoresbox.h"

#include <QDialog>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

// The rules, About and best scores windows made by kind, for the tests that
// check them side by side, the best scores window over a few results; and
// how those tests reach into a window.

inline const QString Rules = QStringLiteral("rules");
inline const QString About = QStringLiteral("about");
inline const QString Scores = QStringLiteral("scores");

// Two results at the intermediate level, the second one the game just
// ended; one seeded at the expert level; none for beginners.
inline const TScore JustEnded = {glIntermediate, 120, 1'797'410'727 + 120, "Jan Kowalski", std::nullopt, 2};

inline TScoreReport SomeScores()
{
    TScoreReport report;
    report.Table.Add({glIntermediate, 340, 1'797'410'727 + 340, "Łucja Żółć", std::nullopt, 1});
    report.Table.Add(JustEnded);
    report.Table.Add({glExpert, -20, 1'797'410'727 - 20, "jan", 42U, 3});
    return report;
}

inline std::unique_ptr<QDialog> MakeDialog(const QString &kind)
{
    if (kind == Rules)
        return std::make_unique<THelpForm>();
    if (kind == Scores)
        return std::make_unique<TScoresBox>(SomeScores(), glIntermediate, JustEnded);
    return std::make_unique<TAboutBox>();
}

template <typename T>
T *Child(const QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

inline bool ShowActive(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}
