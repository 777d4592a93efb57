#pragma once

#include <QApplication>

// The application object. An error escaping any event handler is shown in an
// error box and the message loop goes on with the next event.
class TGameApplication : public QApplication
{
    Q_OBJECT

public:
    TGameApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
