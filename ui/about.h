#pragma once

#include "okdialog.h"

class QFrame;
class QLabel;
class QPushButton;

// The About window: the program's animal, name, version, copyright and web
// address. A click on the address opens it in the browser and leaves the
// window open.
class TAboutBox : public TOkDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 234;
    static constexpr int ClientHeight = 181;

    explicit TAboutBox(QWidget *parent = nullptr);

    // The copyright line: a packager's own (`packagersLine`, the build
    // setting ZEMBLIKI_COPYRIGHT) as they wrote it, in every language; where
    // there is none, the game's own, in the language spoken.
    static QString CopyrightLine(const QString &packagersLine);

public slots:
    void OKButtonClick();
    void CommentsClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright;
    QLabel *Comments;
    QPushButton *OKButton;
};
