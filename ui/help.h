#pragma once

#include "okdialog.h"

#include <QStringList>

class QFrame;
class QPushButton;
class QTextEdit;

// The rules window: the rules in a read-only box and an OK button.
class THelpForm : public TOkDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 440;
    static constexpr int ClientHeight = 351;

    explicit THelpForm(QWidget *parent = nullptr);

    // The rules exactly as the box shows them, one paragraph per line.
    static QStringList RulesLines();

public slots:
    void OKButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *Panel1;
    QPushButton *OKButton;
    QFrame *Panel2;
    QTextEdit *RichEdit1;
};
