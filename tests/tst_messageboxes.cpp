// The game's message boxes: the error box that an error escaping an event
// handler opens, never one inside another; every box's width, which leaves
// room for its title, and its text, which stands at the margin.

#include "errorbox.h"
#include "gametestmain.h"
#include "messagebox.h"
#include "modalhelper.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <stdexcept>

namespace {

// Something that fails while the loop delivers an event to it.
class TFailingObject : public QObject
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Coś poszło nie tak.");
        return QObject::event(event);
    }
};

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void errorInAHandlerIsShownAndTheLoopGoesOn();
    void errorBoxNeverOpensInsideAnother();

    void messageBoxesLeaveRoomForTheirTitle();
    void messageBoxTextStandsAtTheMargin();
};

void TestMessageBoxes::errorInAHandlerIsShownAndTheLoopGoesOn()
{
    TFailingObject failing;
    TErrorBoxWatch error;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QTRY_COMPARE(error.text, QStringLiteral("Coś poszło nie tak."));
    QCOMPARE(error.title, QStringLiteral("Zembliki"));
    QVERIFY(error.critical);

    // The loop still delivers events.
    bool later = false;
    QTimer::singleShot(0, [&later] { later = true; });
    QTRY_VERIFY(later);
}

// An error while an error box is open opens no second box over it: a
// failing clock tick would otherwise stack one every 200 ms.
void TestMessageBoxes::errorBoxNeverOpensInsideAnother()
{
    bool secondBox = false;
    OnNextModal([&secondBox](QWidget *first) {
        const QPointer<QTimer> watch = OnNextModal([&secondBox, first](QWidget *modal) {
            secondBox = modal != first;
            if (secondBox)
                qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
        });
        ShowErrorBox(std::runtime_error("Drugi błąd."));
        QTest::qWait(50);
        delete watch.data();
        qobject_cast<QMessageBox *>(first)->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(std::runtime_error("Pierwszy błąd."));
    QVERIFY(!secondBox);
}

// However short its text, a message box of the game is as wide as a window
// manager needs to show its whole title beside its buttons; endboxes.sh
// looks at the title under real window managers.
void TestMessageBoxes::messageBoxesLeaveRoomForTheirTitle()
{
    int width = 0;
    OnNextModal([&width](QWidget *modal) {
        width = modal->width();
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(std::runtime_error("!"));
    QVERIFY(width >= TMessageBox::TitleBarWidth(QStringLiteral("Zembliki")));
    // Twice the room QMessageBox leaves beside the title on its own (50
    // pixels), which openbox's icon and three buttons do not fit.
    QVERIFY(TMessageBox::TitleBarWidth(QStringLiteral("Zembliki"))
            > QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Zembliki")) + 100);
}

// A box without an icon leaves no room for one: its text begins at the
// box's margin.
void TestMessageBoxes::messageBoxTextStandsAtTheMargin()
{
    TMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zembliki"), QStringLiteral("Koniec gry!"), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QImage image = box.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = image.pixel(0, 0);
    int ink = image.width();
    for (int y = int(label->geometry().top() * ratio); y < int(label->geometry().bottom() * ratio); ++y)
        for (int x = 0; x < ink; ++x)
            if (image.pixel(x, y) != background)
                ink = x;
    const int margin = box.layout()->contentsMargins().left();
    QVERIFY2(std::abs(ink / ratio - margin) <= 2, qPrintable(QStringLiteral("%1, %2").arg(ink / ratio).arg(margin)));
}

ZEMBLIKI_TEST_MAIN(TestMessageBoxes)

#include "tst_messageboxes.moc"
