#pragma once

#include "mainform.h"
#include "modalhelper.h"
#include "random.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// A game on the main window played to its end, and the windows its end
// opens closed as a player closes them.

inline void CloseWithEscape(QWidget *modal)
{
    QTest::keyClick(modal, Qt::Key_Escape);
}

// Ticks a running game to its end. `box` handles the end-of-game box; then,
// once the result is saved, `record` handles the best scores window that
// opens on it, as it does while a level holds fewer than ten results.
inline void TickToTheEnd(TMainForm &form, const std::function<void(QWidget *)> &box,
                         const std::function<void(QWidget *)> &record = CloseWithEscape)
{
    const auto recordShown = std::make_shared<bool>(false);
    OnNextModal([box, record, recordShown](QWidget *modal) {
        box(modal);
        OnNextModal([record, recordShown](QWidget *next) {
            *recordShown = true;
            record(next);
        });
    });
    for (int tick = 1; tick <= 151; ++tick)
        form.Timer1Timer();
    QTRY_VERIFY(*recordShown);
}

// Plays a game to its end after `misses` misses: every draw is 1, so one
// runner at (6, 6) at a time escapes (every 20 ticks at the intermediate
// level). The end-of-game box is closed by `box`, the best scores window
// that follows by `record`.
inline void PlayToTheEnd(TMainForm &form, int misses, const std::function<void(QWidget *)> &box,
                         const std::function<void(QWidget *)> &record = CloseWithEscape)
{
    GameRandom::Replace([](int bound) { return 1 % bound; });
    form.Nowa1Click();
    for (int i = 0; i < misses; ++i)
        QTest::mouseClick(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    TickToTheEnd(form, box, record);
    GameRandom::Replace({});
}

inline void PressReturn(QWidget *modal)
{
    QTest::keyClick(modal, Qt::Key_Return);
}
