// The best scores window on its own: a tab for each level and its results, a
// full level, what it says of the file, the very game just ended standing
// out, and the name it asks for after a game that made its level's ten.

#include "dialogkinds.h"
#include "scoresbox.h"
#include "scoretext.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>
#include <cstdint>
#include <optional>

Q_DECLARE_METATYPE(TScoreReport)

namespace {

TScore Result(TGameLevel level, int points, const char *player, std::optional<unsigned> seed = {})
{
    return {level, points, 1'797'410'727 + points, player, seed};
}

} // namespace

class TestScoresBox : public QObject
{
    Q_OBJECT

private slots:
    void scoresBoxShowsEachLevel();
    void scoresBoxFitsAFullTable();
    void scoresBoxSaysWhatIsWrong_data();
    void scoresBoxSaysWhatIsWrong();
    void scoresBoxPointsOutTheVeryGame();
    void recordAsksForTheName_data();
    void recordAsksForTheName();
};

// A tab for each level, named as the Level menu names it, opened on the
// level asked for; each level's results in the command line's words, the
// game just ended standing out; an empty level says so.
void TestScoresBox::scoresBoxShowsEachLevel()
{
    TScoresBox box(SomeScores(), glExpert, JustEnded);
    auto *levels = Child<QTabWidget>(&box, QStringLiteral("Levels"));
    QVERIFY(levels);
    QCOMPARE(levels->count(), 3);
    QCOMPARE(levels->tabText(0), QStringLiteral("Początkujący"));
    QCOMPARE(levels->tabText(1), QStringLiteral("Średniozaawansowany"));
    QCOMPARE(levels->tabText(2), QStringLiteral("Ekspert"));
    QCOMPARE(levels->currentIndex(), 2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const auto *empty = qobject_cast<QLabel *>(levels->widget(0));
    QVERIFY(empty);
    QCOMPARE(empty->text(), QStringLiteral("Brak wyników na tym poziomie."));

    const auto *intermediate = qobject_cast<QTreeWidget *>(levels->widget(1));
    QVERIFY(intermediate);
    QStringList titles;
    for (int column = 0; column < intermediate->columnCount(); ++column)
        titles.append(intermediate->headerItem()->text(column));
    QCOMPARE(titles, (QStringList{"Miejsce", "Punkty", "Gracz", "Data", "Ziarno", "Przebieg"}));
    QCOMPARE(intermediate->topLevelItemCount(), 2);
    const QTreeWidgetItem *first = intermediate->topLevelItem(0);
    const QTreeWidgetItem *second = intermediate->topLevelItem(1);
    QCOMPARE(first->text(0), QStringLiteral("1"));
    QCOMPARE(first->text(1), QStringLiteral("340"));
    QCOMPARE(first->text(2), QStringLiteral("Łucja Żółć"));
    QCOMPARE(first->text(3), ScoreText::Date(1'797'410'727 + 340));
    QCOMPARE(first->text(4), QString());
    QCOMPARE(second->text(2), QStringLiteral("Jan Kowalski"));
    // Only the game just ended stands out.
    QVERIFY(!first->font(2).bold());
    for (int column = 0; column < 5; ++column) {
        QVERIFY(second->font(column).bold());
        QCOMPARE(second->background(column).color(), box.palette().color(QPalette::Active, QPalette::Highlight));
    }

    const auto *expert = qobject_cast<QTreeWidget *>(levels->widget(2));
    QVERIFY(expert);
    QCOMPARE(expert->topLevelItem(0)->text(1), QStringLiteral("-20"));
    QCOMPARE(expert->topLevelItem(0)->text(4), QStringLiteral("42"));
    QVERIFY(!expert->topLevelItem(0)->font(0).bold());

    // All five columns show whole, without a scroll bar.
    for (const QTreeWidget *list : {intermediate, expert}) {
        const QHeaderView *header = list->header();
        QVERIFY(header->length() <= list->viewport()->width());
        for (int column = 0; column < 5; ++column)
            QVERIFY(header->sectionSize(column) >= list->fontMetrics().horizontalAdvance(titles[column]));
    }
}

// Ten results of the longest names and the widest numbers a player can make
// (a frantic clicker) show without scrolling; a name too long for its column
// is cut short, not the other columns. The window is left to look at in
// scores-box.png.
void TestScoresBox::scoresBoxFitsAFullTable()
{
    TScoreReport report;
    for (int place = 1; place <= 10; ++place) {
        TScore score = Result(glBeginner, -99990 - place, QString(64, QChar(0x0141)).toUtf8().constData(), 4294967295U);
        score.Recorded = std::uint64_t(place);
        report.Table.Add(score);
    }
    report.File = {TScoreProblem::spBadLine, 0, {}, 3};
    TScoresBox box(report, glBeginner, report.Table.Level(glBeginner)[4]);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.grab().save(QStringLiteral("scores-box.png")));
    const auto *list = qobject_cast<QTreeWidget *>(Child<QTabWidget>(&box, QStringLiteral("Levels"))->widget(0));
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 10);
    QVERIFY(!list->verticalScrollBar()->isVisible());
    QVERIFY(list->header()->length() <= list->viewport()->width());
    for (const int column : {0, 1, 3, 4}) {
        const QString widest = list->topLevelItem(9)->text(column);
        QVERIFY(list->header()->sectionSize(column) >= list->fontMetrics().horizontalAdvance(widest));
    }
    QVERIFY(list->header()->sectionSize(2) >= 150);
    QCOMPARE(Child<QLabel>(&box, QStringLiteral("Problem"))->text(),
             QStringLiteral("Plik wyników jest uszkodzony (wiersz 3); pokazano to, co dało się odczytać."));
}

// Whatever the player should know about the file shows whole, however long,
// above the OK button: the window grows for it, and stays centred.
void TestScoresBox::scoresBoxSaysWhatIsWrong_data()
{
    QTest::addColumn<TScoreReport>("report");
    QTest::newRow("nothing") << SomeScores();
    TScoreReport keptAside = SomeScores();
    keptAside.SetAside = {TScoreProblem::spBadLine, 0,
                          QStringLiteral("/home/jan/.local/share/zembliki/scores.txt.damaged-20261216-084527-2"), 2};
    QTest::newRow("a long line") << keptAside;
    TScoreReport failed = SomeScores();
    failed.Failed = {TScoreProblem::spWrite, EACCES,
                     QStringLiteral("/home/bardzo-dluga-nazwa-uzytkownika/katalog/z/wieloma/poziomami/"
                                    "zagniezdzenia/i/jeszcze/wiecej/folderow/.local/share/zembliki")};
    failed.File.Kind = TScoreProblem::spOtherVersion;
    QTest::newRow("a save that failed, in a long folder, and a file of another version") << failed;
}

void TestScoresBox::scoresBoxSaysWhatIsWrong()
{
    QFETCH(TScoreReport, report);
    TScoresBox box(report, glIntermediate, std::nullopt);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QString problem = ScoreText::Problem(report);
    const auto *line = Child<QLabel>(&box, QStringLiteral("Problem"));
    QVERIFY(line);
    QCOMPARE(line->isVisible(), !problem.isEmpty());
    QCOMPARE(line->text(), problem);
    // The whole message fits, above the OK button, and the window is centred.
    if (!problem.isEmpty()) {
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
        QVERIFY(line->geometry().bottom() < Child<QPushButton>(&box, QStringLiteral("OKButton"))->geometry().top());
        QVERIFY(box.rect().contains(line->geometry()));
    }
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((box.geometry().center() - screenCentre).manhattanLength() <= 2);
    // Nothing stands out when no game has just ended.
    const auto *list = Child<QTabWidget>(&box, QStringLiteral("Levels"))->widget(1);
    for (const QTreeWidgetItem *row : {qobject_cast<const QTreeWidget *>(list)->topLevelItem(0),
                                       qobject_cast<const QTreeWidget *>(list)->topLevelItem(1)})
        QVERIFY(!row->font(0).bold());
}

// Two results alike in every field, of the same second: only the very one
// the game just recorded stands out.
void TestScoresBox::scoresBoxPointsOutTheVeryGame()
{
    TScoreReport report;
    TScore twin = Result(glExpert, 200, "Jan");
    twin.Recorded = 4;
    report.Table.Add(twin);
    TScore mine = twin;
    mine.Recorded = 9;
    report.Table.Add(mine);
    TScoresBox box(report, glExpert, mine);
    const auto *list = qobject_cast<QTreeWidget *>(Child<QTabWidget>(&box, QStringLiteral("Levels"))->widget(2));
    QVERIFY(!list->topLevelItem(0)->font(0).bold());
    QVERIFY(list->topLevelItem(1)->font(0).bold());
}

// After a game that made its level's ten: the window names the place, and
// the new row's name is ready to be typed over. Escape keeps the name as it
// was; Enter, and closing the window, keep what was typed.
void TestScoresBox::recordAsksForTheName_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted) << "Ola";
    QTest::newRow("Escape: the name as it was") << int(Qt::Key_Escape) << int(QDialog::Rejected) << "";
    QTest::newRow("the close button") << 0 << int(QDialog::Rejected) << "Ola";
}

void TestScoresBox::recordAsksForTheName()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(QString, kept);
    TScoresBox box(SomeScores(), glExpert, JustEnded);
    box.AskForName(2);
    QVERIFY(ShowActive(box));
    QVERIFY(box.grab().save(QStringLiteral("scores-record.png")));
    const auto *levels = Child<QTabWidget>(&box, QStringLiteral("Levels"));
    QCOMPARE(levels->currentIndex(), int(glIntermediate));
    const auto *place = Child<QLabel>(&box, QStringLiteral("Place"));
    QVERIFY(place);
    QCOMPARE(place->text(), QStringLiteral("<b>Twój wynik zajął 2. miejsce na poziomie „Średniozaawansowany”.</b><br>"
                                           "Wpisz swoje imię i naciśnij Enter."));
    QVERIFY(place->geometry().bottom() < levels->geometry().top());
    auto *name = Child<QLineEdit>(&box, QStringLiteral("PlayerName"));
    QVERIFY(name);
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("Jan Kowalski"));
    QCOMPARE(name->selectedText(), name->text());
    // In the row of the game just ended.
    const auto *list = qobject_cast<QTreeWidget *>(levels->widget(glIntermediate));
    QCOMPARE(list->itemWidget(list->topLevelItem(1), 2), name);

    QTest::keyClicks(name, QStringLiteral("Ola"));
    if (key != 0)
        QTest::keyClick(name, Qt::Key(key));
    else
        box.close();
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), result);
    QCOMPARE(box.TypedName(), kept);
}

QTEST_MAIN(TestScoresBox)

#include "tst_scoresbox.moc"
