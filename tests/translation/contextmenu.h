#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

// What a right click at `at` in `area` (a text box's viewport) opens, as the
// player sees it: the menu's items, and a picture of `window` with the menu
// open over it. The menu is closed again.
struct TContextMenu
{
    QStringList Items;
    QPixmap Picture;

    TContextMenu(QWidget *window, QWidget *area, const QPoint &at)
    {
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, &poll, window] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            poll.stop();
            for (const QAction *item : menu->actions())
                if (item->isVisible() && !item->isSeparator())
                    Items << item->text();
            Picture = window->grab();
            QPainter painter(&Picture);
            painter.drawPixmap(menu->pos() - window->mapToGlobal(QPoint(0, 0)), menu->grab());
            painter.end();
            menu->close();
        });
        poll.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
        QCoreApplication::sendEvent(area, &event);
        // A text box opens the menu and returns; the menu is read once it
        // shows. Where it never does, Items stay empty.
        static_cast<void>(QTest::qWaitFor([this] { return !Picture.isNull(); }));
    }
};
