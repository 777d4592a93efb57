#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `handle` on the next modal window to open, from inside its own event
// loop, so that a test can read it and close it. Polls briefly because the
// window opens only after the call that the test makes next.
inline void OnNextModal(std::function<void(QWidget *)> handle)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, handle, tries = 0]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal || ++tries == 1000) {
            poll->stop();
            poll->deleteLater();
        }
        if (modal)
            handle(modal);
    });
    poll->start();
}

// Expects an error box, reads it and closes it.
struct TErrorBoxWatch
{
    TErrorBoxWatch()
    {
        OnNextModal([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            critical = box->icon() == QMessageBox::Critical;
            box->button(QMessageBox::Ok)->click();
        });
    }
    QString title, text;
    bool critical = false;
};
