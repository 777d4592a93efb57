// Every window in English, as a player whose language is not Polish sees
// them: the texts word for word, the menus' underlined letters, the
// end-of-game box, and every text within its place: no wider than its label,
// button, tab, menu or the status band. CTest runs it on screens of 1, 1.5
// and 2 device pixels to the pixel; each run leaves its pictures of the
// windows in its own folder (english-*.png).

#include "about.h"
#include "application.h"
#include "board.h"
#include "catalogue.h"
#include "contextmenu.h"
#include "help.h"
#include "language.h"
#include "mainform.h"
#include "messagebox.h"
#include "modalhelper.h"
#include "privatehome.h"
#include "random.h"
#include "scene.h"
#include "scoresbox.h"
#include "scorestore.h"
#include "scoretext.h"
#include "statusline.h"
#include "translation.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(TScoreReport)
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

const QRect BandRect(10, 525, 700, 23);

const QStringList EnglishRules{
    QStringLiteral("RULES OF THE GAME"),
    QString(),
    QStringLiteral("The aim of the game is to catch the runaway Zembliki by "),
    QStringLiteral("clicking them with the mouse. Zembliki pop up at random "),
    QStringLiteral("places on the board and vanish after a few seconds."),
    QString(),
    QStringLiteral("How many Zembliki appear and how soon they vanish depend "),
    QStringLiteral("on the level of difficulty you choose."),
    QString(),
    QStringLiteral("SCORING"),
    QString(),
    QStringLiteral("+20 points for each one you catch"),
    QString(),
    QStringLiteral("-10 points for each one that gets away"),
    QString(),
    QStringLiteral("-10 points for each click that misses"),
};

template <typename T>
T *Child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TScore Result(TGameLevel level, int points, const char *player, std::optional<unsigned> seed = {})
{
    return {level, points, 1'797'410'727 + points, player, seed};
}

// How far the ink of `text` reaches, in logical pixels, drawn as the screen
// draws it: at its device pixel ratio, where hinting may make a text a pixel
// wider than its metrics say. Never less than the metrics' own width.
double InkWidth(const QFont &font, const QString &text)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QFontMetricsF metrics(font);
    const int logicalWidth = int(std::ceil(metrics.horizontalAdvance(text))) + 40;
    QImage image(QSize(logicalWidth, int(std::ceil(metrics.height())) + 10) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.end();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - 1; x > right; --x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                right = x;
    return std::max((right + 1) / ratio, metrics.horizontalAdvance(text));
}

// A caption as the player reads it: the mnemonic's ampersand gone.
QString Shown(const QString &caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

bool FitsButton(const QAbstractButton *button)
{
    const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return InkWidth(button->font(), button->text()) + margins <= button->width();
}

// A label's text stays within the label, and the label within its parent.
bool FitsLabel(const QLabel *label)
{
    const QRect room = label->parentWidget()->contentsRect();
    return InkWidth(label->font(), label->text()) <= label->contentsRect().width() && room.contains(label->geometry());
}

// The best scores box with the given report, shown.
struct TShownScores
{
    explicit TShownScores(const TScoreReport &report, TGameLevel level = glIntermediate)
        : box(report, level, std::nullopt)
    {
        box.show();
    }
    TScoresBox box;
};

} // namespace

class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menus_data();
    void menus();
    void menusFitTheirTexts();
    void statusLineInEachState();
    void statusLineFitsTheBand_data();
    void statusLineFitsTheBand();
    void gameOverBox();
    void rulesWindow();
    void aboutWindow();
    void scoresWindow();
    void scoresWindowSaysWhatIsWrong_data();
    void scoresWindowSaysWhatIsWrong();
    void missingItemIsNamed();

private:
    QTemporaryDir FScoresHome;
};

void TestEnglish::initTestCase()
{
    // Games played to the end here keep their results to themselves.
    qputenv("XDG_DATA_HOME", FScoresHome.path().toUtf8());
    // The screen the windows are laid out for: 96 dots per inch, at the pixel
    // ratio CTest asks for.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    QCOMPARE(qApp->devicePixelRatio(),
             qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0);
}

// The menus in English, each with the letter the one rule underlines (from
// the English captions) and its function key.
void TestEnglish::menus_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::newRow("Game") << 0 << "&Game" << QStringList{"&New game", "&Pause/resume", "&Best scores", "", "&Quit"}
                          << QStringList{"F2", "F3", "F4", "", ""};
    QTest::newRow("Level") << 1 << "&Level" << QStringList{"&Beginner", "&Intermediate", "&Expert"}
                           << QStringList{"", "", ""};
    QTest::newRow("Help") << 2 << "&Help" << QStringList{"&Rules", "", "&About Zembliki"} << QStringList{"F1", "", ""};
}

void TestEnglish::menus()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, shortcuts);
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Zembliki"));
    const QList<QAction *> bar = form.menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[index]->text(), caption);
    const QList<QAction *> actions = bar[index]->menu()->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->isSeparator(), items[i].isEmpty());
        QCOMPARE(actions[i]->text(), items[i]);
        QCOMPARE(actions[i]->shortcut(), QKeySequence(shortcuts[i]));
    }
}

// The menu bar holds its three menus within the window; each item's caption
// and key fit the width of its menu. A picture of the open Game menu is left
// in english-menu.png.
void TestEnglish::menusFitTheirTexts()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMenuBar *bar = form.menuBar();
    for (QAction *menuItem : bar->actions()) {
        const QRect place = bar->actionGeometry(menuItem);
        QVERIFY2(bar->rect().contains(place), qPrintable(menuItem->text()));
        QVERIFY2(InkWidth(bar->font(), Shown(menuItem->text())) <= place.width(), qPrintable(menuItem->text()));

        QMenu *menu = menuItem->menu();
        menu->popup(form.mapToGlobal(place.bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = Shown(item->text()) + QLatin1Char(' ') + item->shortcut().toString();
            QVERIFY2(InkWidth(menu->font(), text) <= menu->actionGeometry(item).width(), qPrintable(text));
        }
        if (menuItem == bar->actions().constFirst())
            QVERIFY(form.grab().save(QStringLiteral("english-main.png"))
                    && menu->grab().save(QStringLiteral("english-menu.png")));
        menu->hide();
    }
}

// What to press next, the score and the time left, and the pause, as the
// board draws them.
void TestEnglish::statusLineInEachState()
{
    TMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(StatusText(form.Game()), QStringLiteral("Press F2 to start a new game."));
    form.Nowa1Click();
    QCOMPARE(StatusText(form.Game()), QStringLiteral("Points scored: 0      Time left: 30"));
    QTest::mouseClick(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    QVERIFY(form.Game().Squirrels().empty());
    QCOMPARE(StatusText(form.Game()), QStringLiteral("Points scored: -10      Time left: 30"));
    form.Pauza1Click();
    QCOMPARE(StatusText(form.Game()), QStringLiteral("Game paused. Press F3 to resume."));
    form.Nowa1Click();
    form.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
}

// Each text of the status line, with the widest numbers a game can bring (a
// frantic clicker's score), stays within the band it is drawn on.
void TestEnglish::statusLineFitsTheBand_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("idle") << QStringLiteral("Press F2 to start a new game.");
    QTest::newRow("paused") << QStringLiteral("Game paused. Press F3 to resume.");
    QTest::newRow("running, widest") << QStringLiteral("Points scored: -99999      Time left: 30");
}

void TestEnglish::statusLineFitsTheBand()
{
    QFETCH(QString, text);
    QVERIFY2(InkWidth(StatusFont(), text) <= BandRect.width(), qPrintable(text));
}

// The box at the end of a game: the score and the level in English. It is
// left to look at in english-end-box.png.
void TestEnglish::gameOverBox()
{
    // Every draw is 1: one runner at a time, which escapes now and then.
    GameRandom::Replace([](int bound) { return 1 % bound; });
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Child<QAction>(&form, "EkspertPoziom")->trigger();
    form.Nowa1Click();
    QTest::mouseClick(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));

    QString text, title, button, place;
    bool fits = false, placeFits = false;
    int width = 0;
    OnNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        text = box->text();
        title = box->windowTitle();
        width = box->width();
        button = box->button(QMessageBox::Ok)->text();
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        fits = label && FitsButton(box->button(QMessageBox::Ok));
        for (const QString &line : text.split(QLatin1Char('\n')))
            fits = fits && label && InkWidth(label->font(), line) <= label->contentsRect().width();
        QVERIFY(box->grab().save(QStringLiteral("english-end-box.png")));
        box->button(QMessageBox::Ok)->click();
        // Then the best scores, on the new result.
        OnNextModal([&](QWidget *record) {
            const auto *label = record->findChild<QLabel *>(QStringLiteral("Place"));
            place = label ? label->text() : QString();
            placeFits = label && label->heightForWidth(label->width()) <= label->height();
            QVERIFY(record->grab().save(QStringLiteral("english-record.png")));
            QTest::keyClick(record, Qt::Key_Escape);
        });
    });
    for (int tick = 1; tick <= 151; ++tick)
        form.Timer1Timer();
    QTRY_VERIFY(!place.isEmpty());
    GameRandom::Replace({});
    QCOMPARE(place, QStringLiteral("<b>Your score ranks 1st at the Expert level.</b><br>Type your name and press "
                                   "Enter."));
    QVERIFY(placeFits);

    QCOMPARE(title, QStringLiteral("Zembliki"));
    // The short English lines leave the box no narrower than its title needs.
    QVERIFY(width >= TMessageBox::TitleBarWidth(title));
    QCOMPARE(text, QStringLiteral("Game over!\n\nPoints scored: %1\nLevel: Expert").arg(form.Game().Score()));
    QVERIFY(form.Game().Score() < 0);
    QCOMPARE(button, QStringLiteral("OK"));
    QVERIFY(fits);
}

// The rules in English, laid out to fit the same window: every line one line
// of the box, and no scroll bar. Left to look at in english-rules.png.
void TestEnglish::rulesWindow()
{
    QCOMPARE(THelpForm::RulesLines(), EnglishRules);
    THelpForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Rules"));
    QCOMPARE(form.size(), QSize(THelpForm::ClientWidth, THelpForm::ClientHeight));
    auto *ok = Child<QPushButton>(&form, "OKButton");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(FitsButton(ok));

    auto *box = Child<QTextEdit>(&form, "RichEdit1");
    QCOMPARE(box->toPlainText(), EnglishRules.join(QLatin1Char('\n')));
    QTextDocument *document = box->document();
    document->documentLayout()->documentSize();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    QVERIFY(!box->verticalScrollBar()->isVisible());
    QVERIFY(document->size().height() <= box->viewport()->height());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY2(InkWidth(box->font(), block.text()) + 2 * document->documentMargin() <= box->viewport()->width(),
                 qPrintable(block.text()));
    QVERIFY(form.grab().save(QStringLiteral("english-rules.png")));

    // Qt's own words are English already: no translation of Qt's is loaded.
    QCOMPARE(TContextMenu(&form, box->viewport(), QPoint(60, 12)).Items,
             (QStringList{QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("Select All\tCtrl+A")}));
}

// Left to look at in english-about.png.
void TestEnglish::aboutWindow()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("About Zembliki"));
    QCOMPARE(Child<QLabel>(&box, "ProductName")->text(), QStringLiteral("Zembliki"));
    QCOMPARE(Child<QLabel>(&box, "Version")->text(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(TAboutBox::CopyrightLine(QString()), QStringLiteral("Copyright © 2026 Zembliki developers"));
    QCOMPARE(Child<QPushButton>(&box, "OKButton")->text(), QStringLiteral("OK"));
    QVERIFY(FitsButton(Child<QPushButton>(&box, "OKButton")));
    for (const char *name : {"ProductName", "Version", "Copyright"})
        QVERIFY2(FitsLabel(Child<QLabel>(&box, name)), name);
    QVERIFY(box.grab().save(QStringLiteral("english-about.png")));
}

// The tabs, the column titles, an empty level, the date and a seeded game's
// note, all in English, each within its place. Left to look at in
// english-scores.png.
void TestEnglish::scoresWindow()
{
    TScoreReport report;
    report.Table.Add(Result(glIntermediate, 340, "Jan Kowalski"));
    report.Table.Add(Result(glExpert, -99999, "Grzegorz Brzęczyszczykiewicz", 4294967295U));
    TShownScores shown(report);
    TScoresBox &box = shown.box;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("Best scores"));
    auto *ok = Child<QPushButton>(&box, "OKButton");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(FitsButton(ok));

    auto *levels = Child<QTabWidget>(&box, "Levels");
    const QStringList tabs{"Beginner", "Intermediate", "Expert"};
    for (int i = 0; i < levels->count(); ++i) {
        QCOMPARE(levels->tabText(i), tabs[i]);
        QVERIFY(InkWidth(levels->tabBar()->font(), tabs[i]) <= levels->tabBar()->tabRect(i).width());
    }
    QVERIFY(levels->tabBar()->tabRect(2).right() < levels->width());

    const auto *empty = qobject_cast<QLabel *>(levels->widget(0));
    QVERIFY(empty);
    QCOMPARE(empty->text(), QStringLiteral("No scores at this level yet."));
    QVERIFY(InkWidth(empty->font(), empty->text()) <= levels->widget(0)->width());

    const QStringList titles{"Rank", "Points", "Player", "Date", "Seed"};
    for (const int level : {1, 2}) {
        levels->setCurrentIndex(level);
        const auto *list = qobject_cast<QTreeWidget *>(levels->widget(level));
        QVERIFY(list);
        const QHeaderView *header = list->header();
        QVERIFY(header->length() <= list->viewport()->width());
        for (int column = 0; column < titles.size(); ++column) {
            QCOMPARE(list->headerItem()->text(column), titles[column]);
            QVERIFY2(InkWidth(header->font(), titles[column]) <= header->sectionSize(column),
                     qPrintable(titles[column]));
            const QString cell = list->topLevelItem(0)->text(column);
            if (column != 2)
                QVERIFY2(InkWidth(list->font(), cell) <= header->sectionSize(column), qPrintable(cell));
        }
    }
    const QTreeWidgetItem *expert = qobject_cast<QTreeWidget *>(levels->widget(2))->topLevelItem(0);
    QCOMPARE(expert->text(3),
             QDateTime::fromSecsSinceEpoch(1'797'410'727 - 99999).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    QCOMPARE(expert->toolTip(4),
             QStringLiteral("Game played with --seed 4294967295 (the same Zembliki in the same places)."));
    QVERIFY(box.grab().save(QStringLiteral("english-scores.png")));
}

// Every message of the best scores in English, worded by the game from what
// the store reports, with long values, shows whole under the table above the
// OK button.
void TestEnglish::scoresWindowSaysWhatIsWrong_data()
{
    QTest::addColumn<TScoreReport>("report");
    QTest::addColumn<QString>("english");
    const QString folder = QStringLiteral("/home/jan/.local/share/zembliki");
    const QString aside = QStringLiteral("scores.txt.damaged-20261216-084527-2");
    TScoreReport keptAside;
    keptAside.SetAside = {TScoreProblem::spBadLine, 0, folder + QLatin1Char('/') + aside, 2};
    QTest::newRow("kept aside") << keptAside
                                << QStringLiteral("The scores file was damaged; it was kept as “%1”, and the scores "
                                                  "were saved afresh.")
                                       .arg(aside);
    TScoreReport busy;
    busy.Failed = {TScoreProblem::spLockBusy, 0, folder};
    QTest::newRow("not saved: another copy")
        << busy
        << QStringLiteral("The score could not be saved: another running copy of the game is using the scores file. "
                          "The game will keep it and try again until you quit.");
    TScoreReport denied;
    denied.Failed = {TScoreProblem::spLock, EACCES, folder};
    QTest::newRow("not saved: no permission")
        << denied
        << QStringLiteral("The score could not be saved: no permission to write to “%1”. The game will keep it and try "
                          "again until you quit.")
               .arg(folder);
    TScoreReport full;
    full.Failed = {TScoreProblem::spWrite, ENOSPC, folder};
    QTest::newRow("not saved: a full disk")
        << full
        << QStringLiteral(
               "The score could not be saved: the disk is full. The game will keep it and try again until you quit.");
    TScoreReport flush;
    flush.Failed = {TScoreProblem::spFlush, EIO, folder + QStringLiteral("/scores.txt")};
    QTest::newRow("not saved: the disk did not keep it")
        << flush
        << QStringLiteral("The score could not be saved: the disk did not confirm the write (input/output error). "
                          "The game will keep it and try again until you quit.");
    TScoreReport large;
    large.File.Kind = TScoreProblem::spTooLarge;
    QTest::newRow("too large") << large
                               << QStringLiteral("The scores file is too large; what could be read from its "
                                                 "beginning is shown.");
    TScoreReport aFolder;
    aFolder.File.Kind = TScoreProblem::spFolder;
    QTest::newRow("a folder") << aFolder << QStringLiteral("There is a folder where the scores file should be.");
    TScoreReport brokenLink;
    brokenLink.File.Kind = TScoreProblem::spBrokenLink;
    QTest::newRow("a broken link") << brokenLink << QStringLiteral("The scores file is a broken link.");
    TScoreReport unreadable;
    unreadable.File = {TScoreProblem::spUnreadable, EACCES, {}, 0};
    QTest::newRow("unreadable") << unreadable << QStringLiteral("The scores file cannot be read: permission denied.");
}

void TestEnglish::scoresWindowSaysWhatIsWrong()
{
    QFETCH(TScoreReport, report);
    QFETCH(QString, english);
    QCOMPARE(ScoreText::Problem(report), english);
    TShownScores shown(report);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.box));
    const auto *line = Child<QLabel>(&shown.box, "Problem");
    QCOMPARE(line->text(), english);
    QVERIFY(line->heightForWidth(line->width()) <= line->height());
    QVERIFY(line->geometry().bottom() < Child<QPushButton>(&shown.box, "OKButton")->geometry().top());
}

// The error box that names a built-in item the program lacks.
void TestEnglish::missingItemIsNamed()
{
    QCOMPARE(QString::fromUtf8(Catalogue::TResourceNotFound("BACKGROUND").what()),
             QStringLiteral("The built-in item “BACKGROUND” is missing."));
}

// The game's application object, speaking English as it does for such a
// player.
int main(int argc, char *argv[])
{
    const TPrivateHome home;
    TGameApplication application(argc, argv);
    const TTranslation english(EnglishLanguage);
    TestEnglish test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english.moc"
