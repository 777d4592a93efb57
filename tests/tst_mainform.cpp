// The main window driven by its actions, keys and mouse, read back through the
// game and the board.

#include "board.h"
#include "buttonicons.h"
#include "catalogue.h"
#include "coursemark.h"
#include "errorbox.h"
#include "gametestmain.h"
#include "mainform.h"
#include "mnemonics.h"
#include "modalhelper.h"
#include "player.h"
#include "privatehome.h"
#include "scene.h"
#include "scorekeeper.h"
#include "scorepoints.h"
#include "scoretext.h"
#include "scriptedgame.h"
#include "statusband.h"
#include "statusline.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

using namespace ScriptedGame;

namespace {

// A shown, active main window, as the player sees it after start.
struct TWindow
{
    explicit TWindow(std::optional<unsigned> seed = std::nullopt)
        : form(seed)
    {
        form.show();
        form.activateWindow();
    }

    QAction *Item(const char *name) const { return form.findChild<QAction *>(QLatin1String(name)); }
    QTimer *Timer() const { return form.findChild<QTimer *>(QStringLiteral("Timer1")); }
    TBoard *Board() const { return form.Board(); }
    const TGame &Game() const { return form.Game(); }
    void Key(Qt::Key key) { QTest::keyClick(&form, key); }
    void Click(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Board(), button, Qt::NoModifier, at);
    }

    TMainForm form;
};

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

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Best scores of the test's own, in a folder that goes with it.
class TPrivateScores : public TPrivateHome
{
public:
    bool Exist() const { return QFileInfo::exists(TScoreStore().Path()); }
    TScoreTable Table() const { return TScoreStore().Load().Table; }
};

void CloseWithEscape(QWidget *modal)
{
    QTest::keyClick(modal, Qt::Key_Escape);
}

// Ticks a running game to its end. `box` handles the end-of-game box; then,
// once the result is saved, `record` handles the best scores window that
// opens on it, as it does while a level holds fewer than ten results.
void TickToTheEnd(TMainForm &form, const std::function<void(QWidget *)> &box,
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
void PlayToTheEnd(TMainForm &form, int misses, const std::function<void(QWidget *)> &box,
                  const std::function<void(QWidget *)> &record = CloseWithEscape)
{
    GameRandom::Replace([](int bound) { return 1 % bound; });
    form.Nowa1Click();
    for (int i = 0; i < misses; ++i)
        QTest::mouseClick(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    TickToTheEnd(form, box, record);
    GameRandom::Replace({});
}

void PressReturn(QWidget *modal)
{
    QTest::keyClick(modal, Qt::Key_Return);
}

// What the best scores window shows: the level it opened on, and each
// result that stands out, as "level: points".
struct TShownScores
{
    int Level = -1;
    QStringList StandingOut;
    QString Place;
    QString Problem;
};

TShownScores ReadScoresWindow(QWidget *modal)
{
    TShownScores shown;
    const auto *levels = modal->findChild<QTabWidget *>(QStringLiteral("Levels"));
    shown.Level = levels->currentIndex();
    for (int level = 0; level < levels->count(); ++level) {
        const auto *list = qobject_cast<const QTreeWidget *>(levels->widget(level));
        for (int row = 0; list && row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->font(0).bold())
                shown.StandingOut.append(QStringLiteral("%1: %2").arg(level).arg(list->topLevelItem(row)->text(1)));
    }
    if (const auto *place = modal->findChild<QLabel *>(QStringLiteral("Place")))
        shown.Place = place->text();
    if (const auto *problem = modal->findChild<QLabel *>(QStringLiteral("Problem"));
        problem && problem->isVisibleTo(modal))
        shown.Problem = problem->text();
    return shown;
}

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

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void windowIsAFixedBoard();
    void menuTree_data();
    void menuTree();
    void mnemonicsFollowOneRule_data();
    void mnemonicsFollowOneRule();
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
    void gameOverBoxIsCentredOnTheScreen();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void closingEndsAtOnce_data();
    void closingEndsAtOnce();
    void helpWindowsPauseAndNeverResume_data();
    void helpWindowsPauseAndNeverResume();
    void minimisedDialogTakesTheMainWindowAlong_data();
    void minimisedDialogTakesTheMainWindowAlong();
    void seedDecidesTheAnimals();
    void gameRunOutIsRecordedWhileTheBoxIsOpen_data();
    void gameRunOutIsRecordedWhileTheBoxIsOpen();
    void recordTakesATypedName();
    void closingTheRecordWindowKeepsTheTypedName();
    void whateverStandsWhereTheNameIsKeptFreezesNothing_data();
    void whateverStandsWhereTheNameIsKeptFreezesNothing();
    void everyRecordIsOfferedOnce();
    void aResultsGameIsWatchedAgain();
    void afterTheBoxOnlyWhatMatters_data();
    void afterTheBoxOnlyWhatMatters();
    void unsavedResultsAreTriedAgainAtTheEnd_data();
    void unsavedResultsAreTriedAgainAtTheEnd();
    void abandonedGamesRecordNothing_data();
    void abandonedGamesRecordNothing();
    void errorInAHandlerIsShownAndTheLoopGoesOn();
    void errorBoxNeverOpensInsideAnother();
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

// Within a menu, in order, the first character whose capital is an ASCII
// letter or digit no earlier item took; separators ("-" here) take none.
void TestMainForm::mnemonicsFollowOneRule_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("letters taken move on")
        << QStringList{"Gra", "Poziom", "Pomoc"} << QStringList{"&Gra", "&Poziom", "P&omoc"};
    QTest::newRow("no Polish letter") << QStringList{"Ś", "Ślad", "Żółw"} << QStringList{"Ś", "Ś&lad", "Żół&w"};
    QTest::newRow("case does not matter") << QStringList{"abc", "Abc", "ABC"} << QStringList{"&abc", "A&bc", "AB&C"};
    QTest::newRow("digits") << QStringList{"1 gra", "10 gier"} << QStringList{"&1 gra", "1&0 gier"};
    QTest::newRow("separators take nothing") << QStringList{"Nowa", "-", "Nic"} << QStringList{"&Nowa", "", "N&ic"};
    QTest::newRow("an ampersand of the caption's own")
        << QStringList{"Tips & tricks", "&"} << QStringList{"&Tips && tricks", "&&"};
    QTest::newRow("nothing left to take") << QStringList{"a", "a", "ab"} << QStringList{"&a", "a", "a&b"};
}

void TestMainForm::mnemonicsFollowOneRule()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QMenu menu;
    for (const QString &caption : captions) {
        if (caption == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(caption);
    }
    AssignMnemonics(menu.actions());
    QStringList texts;
    for (const QAction *item : menu.actions())
        texts.append(item->text());
    QCOMPARE(texts, marked);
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

// The end-of-game box opens centred on the screen, frame included, as the
// rules and About windows do, not over the main window wherever it stands.
void TestMainForm::gameOverBoxIsCentredOnTheScreen()
{
    TWindow window;
    window.form.move(20, 40);
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.form.Nowa1Click();

    QRect frame;
    TickToTheEnd(window.form, [&frame](QWidget *box) {
        QVERIFY(qobject_cast<QMessageBox *>(box));
        frame = box->frameGeometry();
        static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    });

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2((frame.center() - area.center()).manhattanLength() <= 1,
             qPrintable(QStringLiteral("frame at %1,%2").arg(frame.x()).arg(frame.y())));
    QVERIFY(frame.size() != window.form.frameGeometry().size());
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

// A game that runs out of time is saved while its box is open, the box
// opening at once, with the level, the player and, when the game was started
// with a seed, the seed. The box itself is as it always was. After it, the
// best scores window opens on the new row, standing out, its place named.
// F4 later opens on the checked level, with the last game's row standing out.
void TestMainForm::gameRunOutIsRecordedWhileTheBoxIsOpen_data()
{
    QTest::addColumn<std::optional<unsigned>>("seed");
    QTest::newRow("from the clock") << std::optional<unsigned>();
    QTest::newRow("seeded") << std::optional<unsigned>(20261216);
}

void TestMainForm::gameRunOutIsRecordedWhileTheBoxIsOpen()
{
    QFETCH(std::optional<unsigned>, seed);
    const TPrivateScores scores;
    TWindow window(seed);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Item("EkspertPoziom")->trigger();

    std::vector<TScore> whileTheBoxIsOpen;
    QString boxText;
    TShownScores record;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    PlayToTheEnd(
        window.form, 3,
        [&](QWidget *modal) {
            QTRY_COMPARE(scores.Table().Level(glExpert).size(), size_t(1));
            whileTheBoxIsOpen = scores.Table().Level(glExpert);
            boxText = qobject_cast<QMessageBox *>(modal)->text();
            QTest::keyClick(modal, Qt::Key_Return);
        },
        [&](QWidget *modal) {
            record = ReadScoresWindow(modal);
            QTest::keyClick(modal, Qt::Key_Return);
        });
    QCOMPARE(boxText, QStringLiteral("Koniec gry!\n\nZdobyte punkty: -120\nPoziom: Ekspert"));
    QCOMPARE(whileTheBoxIsOpen.size(), size_t(1));
    const TScore &recorded = whileTheBoxIsOpen.front();
    QCOMPARE(recorded.Points, -120);
    QCOMPARE(recorded.Seed, seed);
    QVERIFY(recorded.EndedAt >= before && recorded.EndedAt <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(QString::fromStdString(recorded.Player), AccountName());
    QVERIFY(scores.Table().Level(glIntermediate).empty());
    QCOMPARE(record.Level, int(glExpert));
    QCOMPARE(record.StandingOut, QStringList{"2: -120"});
    QVERIFY2(record.Place.contains(QStringLiteral("1. miejsce na poziomie „Ekspert”")), qPrintable(record.Place));
    QVERIFY(record.Problem.isEmpty());

    // A better one at the checked level; then another level is checked, and
    // F4 opens there, the last game still standing out on its own level.
    window.Item("SredniPoziom")->trigger();
    PlayToTheEnd(window.form, 0, PressReturn, PressReturn);
    window.Item("LatwyPoziom")->trigger();
    TShownScores f4;
    OnNextModal([&](QWidget *modal) {
        f4 = ReadScoresWindow(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Key(Qt::Key_F4);
    QCOMPARE(f4.Level, int(glBeginner));
    QCOMPARE(f4.StandingOut, QStringList{"1: -70"});
    QVERIFY(f4.Place.isEmpty());
}

// A family on one account: the name typed in the new row is saved with the
// result, and fills the next new row; Escape keeps the name as it was.
void TestMainForm::recordTakesATypedName()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    const auto typeName = [](const QString &name, Qt::Key key) {
        return [name, key](QWidget *modal) {
            auto *field = modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"));
            const bool active = QTest::qWaitForWindowActive(modal);
            const bool focused = QApplication::focusWidget() == field;
            // As typed: over the selected name.
            field->insert(name);
            QTest::keyClick(field, key);
            QVERIFY(active);
            QVERIFY(focused);
        };
    };
    PlayToTheEnd(window.form, 0, PressReturn, typeName(QStringLiteral("Zosia"), Qt::Key_Return));
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    QCOMPARE(scores.Table().Level(glIntermediate).front().Player, std::string("Zosia"));
    QCOMPARE(LastTypedName(), QStringLiteral("Zosia"));

    QString filled;
    PlayToTheEnd(window.form, 1, PressReturn, [&](QWidget *modal) {
        filled = modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"))->text();
        typeName(QStringLiteral("Staś"), Qt::Key_Escape)(modal);
    });
    QCOMPARE(filled, QStringLiteral("Zosia"));
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    const TScoreTable table = scores.Table();
    QCOMPARE(table.Level(glIntermediate).size(), size_t(2));
    QCOMPARE(table.Level(glIntermediate).back().Player, std::string("Zosia"));
    QCOMPARE(LastTypedName(), QStringLiteral("Zosia"));
}

// Closing the record window any way but Escape (the close button, Alt+F4, a
// signal that ends the game) keeps the name typed so far.
void TestMainForm::closingTheRecordWindowKeepsTheTypedName()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    PlayToTheEnd(window.form, 0, PressReturn, [](QWidget *modal) {
        modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"))->insert(QStringLiteral("Zo"));
        modal->close();
    });
    QTRY_COMPARE(scores.Table().Level(glIntermediate).front().Player, std::string("Zo"));
    QTRY_COMPARE(LastTypedName(), QStringLiteral("Zo"));
}

// Whatever stands where the typed name is kept, the game ends on time, the
// result is saved, the record window opens and the name typed there goes to
// the result; what stands there stays.
void TestMainForm::whateverStandsWhereTheNameIsKeptFreezesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
}

void TestMainForm::whateverStandsWhereTheNameIsKeptFreezesNothing()
{
    QFETCH(QString, kind);
    const TPrivateScores scores;
    const QString path = TypedNamePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));

    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QString filled;
    PlayToTheEnd(window.form, 0, PressReturn, [&](QWidget *modal) {
        auto *field = modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"));
        filled = field->text();
        field->insert(QStringLiteral("Zosia"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(filled, AccountName());
    QTRY_COMPARE(scores.Table().Level(glIntermediate).front().Player, std::string("Zosia"));
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
    QVERIFY(!QFileInfo(path).isFile());
}

// Two games whose saves both end while the second's box is open (another
// copy held the file meanwhile): after the box, each result that made the
// table is offered for its name, once each, in the order the saves ended.
void TestMainForm::everyRecordIsOfferedOnce()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    TScore earlier;
    earlier.Level = glExpert;
    earlier.Points = -500;
    earlier.Player = "Jan";
    earlier.Recorded = 1;
    TRecordOutcome first;
    first.Result = earlier;
    first.Place = 1;
    first.Report.Table.Add(earlier);

    QStringList offered;
    const auto offer = [&offered](QWidget *modal) {
        offered.append(modal->findChild<QLabel *>(QStringLiteral("Place"))->text());
        QTest::keyClick(modal, Qt::Key_Escape);
    };
    PlayToTheEnd(
        window.form, 0,
        [&](QWidget *modal) {
            emit window.form.Scores().Recorded(first);
            QTRY_VERIFY(!window.form.Scores().IsBusy());
            QTest::keyClick(modal, Qt::Key_Return);
        },
        [&](QWidget *modal) {
            OnNextModal(offer);
            offer(modal);
        });
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.filter(QStringLiteral("Ekspert")).size(), 1);
    QCOMPARE(offered.filter(QStringLiteral("Średniozaawansowany")).size(), 1);
}

// A result keeps its game's course: chosen in the best scores window, the
// game is played again on the board, four times as fast, F3 pausing it, and
// its end says the very points the result holds; it records nothing.
void TestMainForm::aResultsGameIsWatchedAgain()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    PlayToTheEnd(window.form, 3, PressReturn);
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    const TScore result = scores.Table().Level(glIntermediate).front();
    QVERIFY(!result.Course.empty());
    QCOMPARE(CourseMarkOf(result), cmAgrees);
    const QByteArray fileBefore = ReadAll(TScoreStore().Path());

    OnNextModal([](QWidget *modal) {
        auto *list =
            qobject_cast<QTreeWidget *>(modal->findChild<QTabWidget *>(QStringLiteral("Levels"))->currentWidget());
        list->setCurrentItem(list->topLevelItem(0));
        QCOMPARE(list->topLevelItem(0)->text(5), QStringLiteral("zgodny"));
        modal->findChild<QPushButton *>(QStringLiteral("WatchButton"))->click();
    });
    window.Item("Najlepsze1")->trigger();
    QVERIFY(window.form.IsReplaying());
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Key(Qt::Key_4);
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Zembliki – powtórka ×4"));
    QTest::qWait(300);
    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsPaused);
    const double paused = window.Game().TimeLeft();
    QTest::qWait(300);
    QCOMPARE(window.Game().TimeLeft(), paused);

    QString end;
    OnNextModal([&end](QWidget *modal) {
        end = modal->objectName() + QLatin1Char(' ') + qobject_cast<QMessageBox *>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    window.Key(Qt::Key_F3);
    QTRY_VERIFY_WITH_TIMEOUT(!end.isEmpty(), 20000);
    QCOMPARE(end, QStringLiteral("ReplayOverBox Koniec powtórki!\n\nZdobyte punkty: %1\nPoziom: Średniozaawansowany")
                      .arg(result.Points));
    QVERIFY(!window.form.IsReplaying());
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Zembliki"));
    QCOMPARE(window.Game().State(), gsIdle);
    QCOMPARE(ReadAll(TScoreStore().Path()), fileBefore);
}

// A result that did not make its level's ten opens no window; one that could
// not be saved is told in a plain box, in the game's words.
void TestMainForm::afterTheBoxOnlyWhatMatters_data()
{
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("said");
    QTest::newRow("out of the table") << false << QString();
    QTest::newRow("out of the table, and earlier ones not saved")
        << true
        << "Nie udało się zapisać wyniku: brak miejsca na dysku. Gra zachowa wynik do zamknięcia i spróbuje zapisać go "
           "ponownie.";
}

void TestMainForm::afterTheBoxOnlyWhatMatters()
{
    QFETCH(bool, failed);
    QFETCH(QString, said);
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    TRecordOutcome outcome;
    if (failed)
        outcome.Report.Failed = {TScoreProblem::spWrite, ENOSPC, QStringLiteral("/dom")};
    QString shown;
    const QPointer<QTimer> watch = OnNextModal([&](QWidget *modal) {
        shown = modal->objectName() + QLatin1Char(' ') + qobject_cast<QMessageBox *>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    emit window.form.Scores().Recorded(outcome);
    QTest::qWait(200);
    delete watch.data();
    QCOMPARE(shown, failed ? QStringLiteral("SaveFailedBox ") + said : QString());
}

// When the result cannot be saved: the best scores window after the box
// says why; closing the game tries once more, and what still cannot be
// saved is told, naming the folder; once the way is clear, closing saves it.
void TestMainForm::unsavedResultsAreTriedAgainAtTheEnd_data()
{
    QTest::addColumn<bool>("clearedBeforeClosing");
    QTest::newRow("still blocked") << false;
    QTest::newRow("cleared") << true;
}

void TestMainForm::unsavedResultsAreTriedAgainAtTheEnd()
{
    QFETCH(bool, clearedBeforeClosing);
    const TPrivateScores scores;
    // A file where the game's folder should be.
    const QString share = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(QDir().mkpath(share));
    QFile blocker(share + QStringLiteral("/zembliki"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    TShownScores record;
    PlayToTheEnd(window.form, 0, PressReturn, [&](QWidget *modal) {
        record = ReadScoresWindow(modal);
        if (!clearedBeforeClosing)
            QVERIFY(QTest::qWaitForWindowExposed(modal) && modal->grab().save(QStringLiteral("scores-not-saved.png")));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QCOMPARE(record.StandingOut, QStringList{"1: -70"});
    QCOMPARE(record.Problem, QStringLiteral("Nie udało się zapisać wyniku: „%1” jest plikiem, a nie folderem. Gra "
                                            "zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.")
                                 .arg(blocker.fileName()));

    if (clearedBeforeClosing)
        QVERIFY(blocker.remove());
    QVERIFY(window.form.close());
    QString box;
    const QPointer<QTimer> watch = OnNextModal([&](QWidget *modal) {
        box = modal->objectName() + QLatin1Char(' ') + qobject_cast<QMessageBox *>(modal)->text();
        QVERIFY(QTest::qWaitForWindowExposed(modal) && modal->grab().save(QStringLiteral("scores-lost-at-exit.png")));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    const QString lost = window.form.SaveBeforeExit(true);
    delete watch.data();
    if (clearedBeforeClosing) {
        QVERIFY(lost.isEmpty());
        QVERIFY(box.isEmpty());
        QCOMPARE(Points(scores.Table()), QList<int>{-70});
        QVERIFY(scores.Exist());
    } else {
        const QString expected = QStringLiteral("Nie udało się zapisać wyników w folderze „%1”: „%2” jest plikiem, a "
                                                "nie folderem. Niezapisane wyniki zostaną utracone.")
                                     .arg(QFileInfo(TScoreStore().Path()).absolutePath(), blocker.fileName());
        QCOMPARE(lost, expected);
        QCOMPARE(box, QStringLiteral("LostScoresBox ") + expected);
    }
}

// A game left behind by a new game, a change of level or the window closing
// never ran out of time: nothing is recorded.
void TestMainForm::abandonedGamesRecordNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("new game") << "Nowa1";
    QTest::newRow("level change") << "LatwyPoziom";
    QTest::newRow("closing") << "Zakocz1";
}

void TestMainForm::abandonedGamesRecordNothing()
{
    QFETCH(QString, how);
    const TPrivateScores scores;
    {
        TWindow window;
        window.form.Nowa1Click();
        for (int tick = 1; tick <= 150; ++tick)
            window.form.Timer1Timer();
        QCOMPARE(window.Game().State(), gsRunning);
        window.Item(how.toLatin1())->trigger();
    }
    QVERIFY(!scores.Exist());
}

void TestMainForm::errorInAHandlerIsShownAndTheLoopGoesOn()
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
void TestMainForm::errorBoxNeverOpensInsideAnother()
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

ZEMBLIKI_TEST_MAIN(TestMainForm)

#include "tst_mainform.moc"
