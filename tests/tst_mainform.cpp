// The main window driven by its actions, keys and mouse, read back through the
// game and the board.

#include "board.h"
#include "buttonicons.h"
#include "catalogue.h"
#include "gametestmain.h"
#include "mainform.h"
#include "mainwindow.h"
#include "modalhelper.h"
#include "playtotheend.h"
#include "scene.h"
#include "scriptedgame.h"
#include "statusband.h"
#include "statusline.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

using namespace ScriptedGame;

namespace {

QImage CursorImage(const QCursor &cursor)
{
    return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool ShowsCursor(const TBoard *board, const char *name)
{
    return CursorImage(board->cursor()) == CursorImage(Catalogue::LoadCursor(name));
}

// A board pixel where the animal's picture is drawn, not keyed out.
QPoint OpaquePixel(const TSquirrel &animal)
{
    const QImage &picture = animal.GetBitmap().Image();
    const int y = picture.height() / 2;
    for (int x = picture.width() / 2; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, y)) == 255)
            return QPoint(animal.FLeft + x, animal.FTop + y);
    return QPoint(animal.FLeft, animal.FTop);
}

// Whether the board shows something other than the forest floor there.
bool ShowsAnimalAt(const TWindow &window, const QPoint &at)
{
    const QImage &background = Catalogue::LoadPicture("BACKGROUND").Image();
    return window.form.Scene()->Buffer().pixel(at) != background.pixel(at);
}

// The status band as it must look with the given text: the band's colour
// with the text in black over it, drawn here rather than by the scene.
QImage ExpectedBand(const QString &text)
{
    QImage band(BandRect.size(), QImage::Format_RGB32);
    band.fill(BandColour);
    QPainter painter(&band);
    painter.setFont(StatusFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), QSize(BandRect.width(), 100)), Qt::AlignLeft | Qt::AlignTop, text);
    return band;
}

QImage ShownBand(const TWindow &window)
{
    return window.form.Scene()->Buffer().copy(BandRect).convertToFormat(QImage::Format_RGB32);
}

// Where the animals of the first ticks of a game come, for a seed.
QList<QRect> FirstAnimals(unsigned seed)
{
    TMainForm form(seed);
    form.Nowa1Click();
    QList<QRect> animals;
    for (int tick = 0; tick < 40; ++tick) {
        form.Timer1Timer();
        for (const auto &animal : form.Game().Squirrels()) {
            const QRect area(animal->FLeft, animal->FTop, animal->FWidth, animal->FHeight);
            if (!animals.contains(area))
                animals.append(area);
        }
    }
    return animals;
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void windowIsAFixedBoard();
    void menuTree_data();
    void menuTree();
    void levelGroupStartsOnIntermediate();
    void functionKeysInEachState();
    void pauseItemFollowsTheGame();
    void pressesOutsideARunningGameChangeNothing_data();
    void pressesOutsideARunningGameChangeNothing();
    void onlyTheThreePlayingButtonsPress_data();
    void onlyTheThreePlayingButtonsPress();
    void releaseBringsTheOpenHandBack_data();
    void releaseBringsTheOpenHandBack();
    void pressCatchesAnimalAndRedraws();
    void levelChoice_data();
    void levelChoice();
    void tickAddsExpiresAndPresents();
    void gameOverShowsScoreAndKeepsAnimals();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void closingEndsAtOnce_data();
    void closingEndsAtOnce();
    void helpWindowsPauseAndNeverResume_data();
    void helpWindowsPauseAndNeverResume();
    void minimisedDialogTakesTheMainWindowAlong_data();
    void minimisedDialogTakesTheMainWindowAlong();
    void seedDecidesTheAnimals();
};

void TestMainForm::windowIsAFixedBoard()
{
    TWindow window;
    QCOMPARE(window.form.objectName(), QStringLiteral("MainForm"));
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Zembliki"));
    QCOMPARE(window.Board()->size(), QSize(780, 550));
    QCOMPARE(window.form.minimumSize(), window.form.maximumSize());
    QVERIFY(!(window.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!QApplication::windowIcon().isNull());

    QCOMPARE(window.Timer()->interval(), 200);
    QCOMPARE(window.Timer()->timerType(), Qt::PreciseTimer);
    QVERIFY(!window.Timer()->isActive());
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));

    // The first activation builds the back buffer and shows the invitation.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QVERIFY(window.form.Scene()->BufferReady());
    QCOMPARE(StatusText(window.Game()), QStringLiteral("Naciśnij F2, aby rozpocząć nową grę."));
}

void TestMainForm::menuTree_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::newRow("Gra1 &Gra") << "Gra1" << QStringList{"Nowa1", "Pauza1", "Najlepsze1", "N1", "Zakocz1"}
                               << QStringList{"&Nowa gra", "&Wstrzymaj/wznów grę", "N&ajlepsze wyniki", "", "&Zakończ"}
                               << QStringList{"F2", "F3", "F4", "", ""};
    QTest::newRow("Poziom1 &Poziom") << "Poziom1" << QStringList{"LatwyPoziom", "SredniPoziom", "EkspertPoziom"}
                                     << QStringList{"&Początkujący", "Ś&redniozaawansowany", "&Ekspert"}
                                     << QStringList{"", "", ""};
    QTest::newRow("Pomoc1 P&omoc") << "Pomoc1" << QStringList{"Zasadygry1", "N2", "Oprogramie1"}
                                   << QStringList{"&Zasady gry", "", "&O programie..."} << QStringList{"F1", "", ""};
}

void TestMainForm::menuTree()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, shortcuts);
    TWindow window;
    const QStringList menus{"Gra1", "Poziom1", "Pomoc1"};
    const QStringList menuCaptions{"&Gra", "&Poziom", "P&omoc"};
    const QList<QAction *> bar = window.form.menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    const int index = menus.indexOf(menu);
    QMenu *popup = bar[index]->menu();
    QCOMPARE(popup->objectName(), menu);
    QCOMPARE(bar[index]->text(), menuCaptions[index]);

    const QList<QAction *> actions = popup->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), items[i]);
        QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
        QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->shortcut(), QKeySequence(shortcuts[i]));
    }
}

void TestMainForm::levelGroupStartsOnIntermediate()
{
    TWindow window;
    QVERIFY(window.Item("SredniPoziom")->isChecked());
    QVERIFY(!window.Item("LatwyPoziom")->isChecked());
    QVERIFY(!window.Item("EkspertPoziom")->isChecked());
    QActionGroup *group = window.Item("SredniPoziom")->actionGroup();
    QVERIFY(group && group->isExclusive());
    QCOMPARE(group->actions().size(), 3);
}

// F2 starts a game from any state; F3 toggles a game in progress and does
// nothing when idle. The clock runs exactly while the game does.
void TestMainForm::functionKeysInEachState()
{
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsIdle);
    QVERIFY(!window.Timer()->isActive());

    window.Key(Qt::Key_F2);
    QCOMPARE(window.Game().State(), gsRunning);
    QCOMPARE(QString::fromStdString(window.Game().LevelName()), QStringLiteral("Średniozaawansowany"));
    QVERIFY(window.Timer()->isActive());

    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsPaused);
    QVERIFY(!window.Timer()->isActive());
    QCOMPARE(ShownBand(window), ExpectedBand(QStringLiteral("Gra wstrzymana - naciśnij F3 aby wznowić.")));

    window.Key(Qt::Key_F2); // a new game from paused runs at once
    QCOMPARE(window.Game().State(), gsRunning);
    QVERIFY(window.Timer()->isActive());

    window.Key(Qt::Key_F3);
    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsRunning);
    QVERIFY(window.Timer()->isActive());
}

void TestMainForm::pauseItemFollowsTheGame()
{
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QAction *pause = window.Item("Pauza1");
    window.form.Gra1Click();
    QVERIFY(!pause->isEnabled());

    // F3 works right after F2, without the menu being opened in between.
    window.Key(Qt::Key_F2);
    QVERIFY(pause->isEnabled());
    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsPaused);
    window.form.Gra1Click();
    QVERIFY(pause->isEnabled());
}

// Idle or paused, a press changes nothing, not even the cursor; the release
// still shows the open hand.
void TestMainForm::pressesOutsideARunningGameChangeNothing_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("idle") << false;
    QTest::newRow("paused") << true;
}

void TestMainForm::pressesOutsideARunningGameChangeNothing()
{
    QFETCH(bool, paused);
    TWindow window;
    if (paused) {
        window.form.Nowa1Click();
        window.form.Pauza1Click();
    }
    QTest::mousePress(window.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(window.Game().Score(), 0);
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));
    QTest::mouseRelease(window.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));
    QCOMPARE(window.Game().State(), paused ? gsPaused : gsIdle);
}

// The left, right and middle buttons press, a double click as two presses;
// the button is not looked at further. A mouse's other buttons and its wheel
// change nothing: neither the score nor the cursor.
void TestMainForm::onlyTheThreePlayingButtonsPress_data()
{
    QTest::addColumn<int>("button"); // Qt::NoButton: the wheel
    QTest::addColumn<bool>("plays");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << true;
    QTest::newRow("middle") << int(Qt::MiddleButton) << true;
    QTest::newRow("back") << int(Qt::BackButton) << false;
    QTest::newRow("forward") << int(Qt::ForwardButton) << false;
    QTest::newRow("extra") << int(Qt::ExtraButton3) << false;
    QTest::newRow("wheel") << int(Qt::NoButton) << false;
}

void TestMainForm::onlyTheThreePlayingButtonsPress()
{
    QFETCH(int, button);
    QFETCH(bool, plays);
    TWindow window;
    window.form.Nowa1Click();
    const QPoint at(700, 500);

    if (button == Qt::NoButton) {
        QWheelEvent wheel(at, window.Board()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.Board(), &wheel);
        QCOMPARE(window.Game().Score(), 0);
        QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));
        return;
    }

    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(window.Board(), mouseButton, Qt::NoModifier, at);
    QVERIFY(ShowsCursor(window.Board(), plays ? "CURSOR_FIST" : "CURSOR_HAND"));
    QTest::mouseRelease(window.Board(), mouseButton, Qt::NoModifier, at);
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));
    QCOMPARE(window.Game().Score(), plays ? -10 : 0);

    // A double click arrives as press, release, double click, release: the
    // double click is its second press.
    QTest::mouseClick(window.Board(), mouseButton, Qt::NoModifier, at);
    QTest::mouseDClick(window.Board(), mouseButton, Qt::NoModifier, at);
    QCOMPARE(window.Game().Score(), plays ? -30 : 0);

    if (!plays) {
        // With the left button held, the other button comes and goes without
        // opening the fist.
        QTest::mousePress(window.Board(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(window.Board(), mouseButton, Qt::NoModifier, at);
        QVERIFY(ShowsCursor(window.Board(), "CURSOR_FIST"));
        QCOMPARE(window.Game().Score(), -10);
        QTest::mouseRelease(window.Board(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));
    }
}

// A press closes the hand; whatever happens to the game before the release,
// the release opens it again.
void TestMainForm::releaseBringsTheOpenHandBack_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("paused") << "paused";
    QTest::newRow("game over") << "game over";
    QTest::newRow("rules window") << "rules window";
}

void TestMainForm::releaseBringsTheOpenHandBack()
{
    QFETCH(QString, meanwhile);
    const TReplacedRandom random([] { return 1; }); // one runner at (6, 6), far from the press
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.form.Nowa1Click();
    const QPoint at(700, 500);
    QTest::mousePress(window.Board(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_FIST"));

    if (meanwhile == QLatin1String("paused")) {
        window.Key(Qt::Key_F3);
        QCOMPARE(window.Game().State(), gsPaused);
    } else if (meanwhile == QLatin1String("game over")) {
        TickToTheEnd(window.form, PressReturn);
        QCOMPARE(window.Game().State(), gsIdle);
    } else {
        OnNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
        window.Item("Zasadygry1")->trigger();
        QCOMPARE(window.Game().State(), gsPaused);
    }
    // Until the release the hand stays closed, after any window.
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_FIST"));
    QTest::mouseRelease(window.Board(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(ShowsCursor(window.Board(), "CURSOR_HAND"));
}

void TestMainForm::pressCatchesAnimalAndRedraws()
{
    TScriptedRandom random;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.form.Nowa1Click();
    Script(random, {300, 200, 1});
    window.form.Timer1Timer();
    QCOMPARE(window.Game().Squirrels().size(), size_t(1));

    const QPoint body = OpaquePixel(*window.Game().Squirrels().front());
    QVERIFY(ShowsAnimalAt(window, body));

    // The white corner of the picture is still part of the animal. The whole
    // board is drawn again without it, the status line with the new score.
    window.Click(QPoint(300, 200));
    QCOMPARE(window.Game().Score(), 20);
    QVERIFY(window.Game().Squirrels().empty());
    QVERIFY(!ShowsAnimalAt(window, body));
    QCOMPARE(ShownBand(window), ExpectedBand(QStringLiteral("Zdobyte punkty: 20      Pozostały czas: 29")));
}

// Choosing a level moves the check mark; a game in progress, running or
// paused, restarts at once at that level, even the same one.
void TestMainForm::levelChoice_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("levelName");
    QTest::newRow("idle: only the mark") << int(gsIdle) << "EkspertPoziom" << int(gsIdle) << "";
    QTest::newRow("running") << int(gsRunning) << "LatwyPoziom" << int(gsRunning) << "Początkujący";
    QTest::newRow("paused") << int(gsPaused) << "EkspertPoziom" << int(gsRunning) << "Ekspert";
    QTest::newRow("same level") << int(gsRunning) << "SredniPoziom" << int(gsRunning) << "Średniozaawansowany";
}

void TestMainForm::levelChoice()
{
    QFETCH(int, before);
    QFETCH(QString, item);
    QFETCH(int, after);
    QFETCH(QString, levelName);
    TWindow window;
    if (before != gsIdle) {
        window.form.Nowa1Click();
        window.Click(QPoint(700, 500));
        QCOMPARE(window.Game().Score(), -10);
    }
    if (before == gsPaused)
        window.form.Pauza1Click();

    window.Item(item.toLatin1())->trigger();
    QVERIFY(window.Item(item.toLatin1())->isChecked());
    QCOMPARE(int(window.Game().State()), after);
    QCOMPARE(QString::fromStdString(window.Game().LevelName()), levelName);
    QCOMPARE(window.Timer()->isActive(), after == gsRunning);
    if (after == gsRunning) {
        QCOMPARE(window.Game().Score(), 0);
        QCOMPARE(window.Game().TimeLeft(), 30.0);
    }
}

// A tick that brings an animal shows it at once; one whose animal ran out of
// life redraws the board without it.
void TestMainForm::tickAddsExpiresAndPresents()
{
    TScriptedRandom random;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Item("EkspertPoziom")->trigger();
    window.form.Nowa1Click();

    Script(random, {300, 200, 0});
    window.form.Timer1Timer();
    const QPoint first = OpaquePixel(*window.Game().Squirrels().front());
    QVERIFY(ShowsAnimalAt(window, first));

    for (int i = 0; i < 14; ++i) {
        ScriptNoSpawn(random);
        window.form.Timer1Timer();
    }
    QVERIFY(ShowsAnimalAt(window, first));

    // Its 15th tick: gone, and the empty board gets the next one.
    Script(random, {500, 100, 1});
    window.form.Timer1Timer();
    QCOMPARE(window.Game().Score(), -10);
    QCOMPARE(window.Game().Squirrels().size(), size_t(1));
    QVERIFY(!ShowsAnimalAt(window, first));
    QVERIFY(ShowsAnimalAt(window, OpaquePixel(*window.Game().Squirrels().front())));
    QCOMPARE(StatusText(window.Game()), QStringLiteral("Zdobyte punkty: -10      Pozostały czas: 26"));
    QCOMPARE(random.Left(), 0);
}

// The last tick stops the clock and shows the score and level in a plain box;
// the animals stay on the board behind it and after it.
void TestMainForm::gameOverShowsScoreAndKeepsAnimals()
{
    // Every draw is 1: one runner at (6, 6) at a time, which escapes every 20
    // ticks, seven times in a game.
    const TReplacedRandom random([] { return 1; });
    // Even where the style puts pictures on standard buttons, the box has none.
    const TWithButtonIcons buttonIcons;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.form.Nowa1Click();
    for (int i = 0; i < 3; ++i)
        window.Click(QPoint(700, 500));

    QString text, title;
    int buttons = 0;
    bool plain = false, animalsShown = false;
    TickToTheEnd(window.form, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        buttons = box->buttons().size();
        plain = box->icon() == QMessageBox::NoIcon && box->button(QMessageBox::Ok)
                && box->button(QMessageBox::Ok)->icon().isNull();
        animalsShown = ShowsAnimalAt(window, OpaquePixel(*window.Game().Squirrels().front()));
        QVERIFY(!window.Timer()->isActive());
        box->button(QMessageBox::Ok)->click();
    });

    QCOMPARE(text, QStringLiteral("Koniec gry!\n\nZdobyte punkty: -100\nPoziom: Średniozaawansowany"));
    QCOMPARE(title, QStringLiteral("Zembliki"));
    QCOMPARE(buttons, 1);
    QVERIFY(plain);
    QVERIFY(animalsShown);
    QCOMPARE(window.Game().State(), gsIdle);
    QVERIFY(!window.Timer()->isActive());
    QCOMPARE(window.Game().Squirrels().size(), size_t(1));
    QVERIFY(ShowsAnimalAt(window, OpaquePixel(*window.Game().Squirrels().front())));
}

// Minimising pauses a running game and restoring resumes it; a game the
// player paused, or an idle one, is left as it is.
void TestMainForm::minimiseAndRestore_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("minimised");
    QTest::addColumn<int>("restored");
    QTest::newRow("running") << int(gsRunning) << int(gsPaused) << int(gsRunning);
    QTest::newRow("paused by the player") << int(gsPaused) << int(gsPaused) << int(gsPaused);
    QTest::newRow("idle") << int(gsIdle) << int(gsIdle) << int(gsIdle);
}

void TestMainForm::minimiseAndRestore()
{
    QFETCH(int, before);
    QFETCH(int, minimised);
    QFETCH(int, restored);
    TWindow window;
    if (before != gsIdle)
        window.form.Nowa1Click();
    if (before == gsPaused)
        window.form.Pauza1Click();

    window.form.showMinimized();
    QTRY_VERIFY(window.form.isMinimized());
    QCOMPARE(int(window.Game().State()), minimised);
    QCOMPARE(window.Timer()->isActive(), minimised == gsRunning);

    window.form.showNormal();
    QTRY_VERIFY(!window.form.isMinimized());
    QCOMPARE(int(window.Game().State()), restored);
    QCOMPARE(window.Timer()->isActive(), restored == gsRunning);
}

void TestMainForm::closingEndsAtOnce_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close button") << false;
    QTest::newRow("Zakończ") << true;
}

// No question asked, also in the middle of a game.
void TestMainForm::closingEndsAtOnce()
{
    QFETCH(bool, byMenu);
    TWindow window;
    window.form.Nowa1Click();
    if (byMenu)
        window.Item("Zakocz1")->trigger();
    else
        QVERIFY(window.form.close());
    QVERIFY(!window.form.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

// The rules, About and best scores windows pause a running game first and
// never resume it; while one is open the function keys reach no command.
void TestMainForm::helpWindowsPauseAndNeverResume_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    for (const auto &[item, caption] :
         {std::pair{"Zasadygry1", "Zasady gry"}, {"Oprogramie1", "O programie"}, {"Najlepsze1", "Najlepsze wyniki"}}) {
        QTest::addRow("%s, running", item) << item << caption << int(gsRunning) << int(gsPaused);
        QTest::addRow("%s, paused", item) << item << caption << int(gsPaused) << int(gsPaused);
        QTest::addRow("%s, idle", item) << item << caption << int(gsIdle) << int(gsIdle);
    }
}

void TestMainForm::helpWindowsPauseAndNeverResume()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(int, before);
    QFETCH(int, after);
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    if (before != gsIdle)
        window.form.Nowa1Click();
    if (before == gsPaused)
        window.form.Pauza1Click();

    QString shownCaption;
    int stateWhileOpen = -1;
    bool timerWhileOpen = true;
    OnNextModal([&](QWidget *modal) {
        shownCaption = modal->windowTitle();
        stateWhileOpen = window.Game().State();
        timerWhileOpen = window.Timer()->isActive();
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
            QTest::keyClick(modal, key);
            QTest::keyClick(&window.form, key);
        }
        QCOMPARE(int(window.Game().State()), stateWhileOpen);
        QCOMPARE(QApplication::activeModalWidget(), modal);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    window.Item(item.toLatin1())->trigger();

    QCOMPARE(shownCaption, caption);
    QCOMPARE(stateWhileOpen, after);
    QVERIFY(!timerWhileOpen);
    QCOMPARE(int(window.Game().State()), after);
    QVERIFY(!window.Timer()->isActive());
    QVERIFY(!QApplication::activeModalWidget());
    // Nothing of the window is left behind.
    for (QWidget *topLevel : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QDialog *>(topLevel));
}

// The rules and About windows and the end-of-game box belong to the main
// window (transient for it). A window manager that minimises one takes the
// main window along, and the main window brings it back: the player never
// faces a blocked window with nothing to answer.
void TestMainForm::minimisedDialogTakesTheMainWindowAlong_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("rules") << "Zasadygry1";
    QTest::newRow("about") << "Oprogramie1";
    QTest::newRow("best scores") << "Najlepsze1";
}

void TestMainForm::minimisedDialogTakesTheMainWindowAlong()
{
    QFETCH(QString, item);
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.form.Nowa1Click();

    bool transient = false, mainWentAlong = false, cameBack = false;
    OnNextModal([&](QWidget *modal) {
        transient = modal->parentWidget() == &window.form && modal->windowHandle()
                    && modal->windowHandle()->transientParent() == window.form.windowHandle();
        // Each change is let through the window system before the next, as
        // a player's clicks are: the offscreen platform reports a change
        // only later, and a report that came after the restore would
        // minimise the windows again.
        modal->showMinimized();
        QCoreApplication::processEvents();
        mainWentAlong = window.form.isMinimized();
        window.form.showNormal();
        QCoreApplication::processEvents();
        cameBack = !modal->isMinimized() && modal->isVisible() && QApplication::activeModalWidget() == modal;
        QTest::keyClick(modal, Qt::Key_Return);
    });
    window.Item(item.toLatin1())->trigger();

    QVERIFY(transient);
    QVERIFY(mainWentAlong);
    QVERIFY(cameBack);
    QVERIFY(!window.form.isMinimized());
    // The game the window paused stays paused, and the main window answers.
    QCOMPARE(window.Game().State(), gsPaused);
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsRunning);
}

// The same seed brings the same animals to the same places; another seed
// brings others.
void TestMainForm::seedDecidesTheAnimals()
{
    const QList<QRect> first = FirstAnimals(20261216);
    QVERIFY(first.size() >= 3);
    QCOMPARE(FirstAnimals(20261216), first);
    QVERIFY(FirstAnimals(20261217) != first);
}

ZEMBLIKI_TEST_MAIN(TestMainForm)

#include "tst_mainform.moc"
