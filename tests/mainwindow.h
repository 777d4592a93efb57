/*
 * Gives tests a main window that is shown on construction, then found by object name, clicked and
 * typed into through Qt Test, so its real event handlers run.
 */
#pragma once

#include "board.h"
#include "game.h"
#include "mainform.h"

#include <QAction>
#include <QLatin1String>
#include <QPoint>
#include <QTest>
#include <QTimer>

#include <optional>

// A shown, active main window, as the player sees it after start.
struct TWindow
{
    explicit TWindow(std::optional<unsigned> seed = std::nullopt)
        : form(seed)
    {
        form.show();
        form.activateWindow();
    }

    // Null if the form has no action of that name.
    QAction *Item(const char *name) const { return form.findChild<QAction *>(QLatin1String(name)); }
    QTimer *Timer() const { return form.findChild<QTimer *>(QStringLiteral("Timer1")); }
    TBoard *Board() const { return form.Board(); }
    const TGame &Game() const { return form.Game(); }
    void Key(Qt::Key key) { QTest::keyClick(&form, key); }
    void Click(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Board(), button, Qt::NoModifier, at);
    }

    // Owned by value, so it goes when the TWindow does.
    TMainForm form;
};
