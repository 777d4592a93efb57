#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `handle` on the next modal window to open, from inside its own event
// loop, so that a test can read it and close it. Polls briefly because the
// window opens only after the call that the test makes next. The poll belongs
// to the application, and the caller may end it early.
inline QPointer<QTimer> OnNextModal(std::function<void(QWidget *)> handle)
{
    auto *poll = new QTimer(QCoreApplication::instance());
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
    return poll;
}

// Expects an error box, reads it and closes it; a box that has not opened
// by the time the watch ends is no longer waited for.
struct TErrorBoxWatch
{
    TErrorBoxWatch()
    {
        FPoll = OnNextModal([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            critical = box->icon() == QMessageBox::Critical;
            box->button(QMessageBox::Ok)->click();
        });
    }
    ~TErrorBoxWatch() { delete FPoll.data(); }
    TErrorBoxWatch(const TErrorBoxWatch &) = delete;
    TErrorBoxWatch &operator=(const TErrorBoxWatch &) = delete;

    QString title, text;
    bool critical = false;

private:
    QPointer<QTimer> FPoll;
};
