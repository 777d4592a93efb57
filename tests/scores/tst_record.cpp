// The best scores window after a game that made its level's ten: the name
// field in the new row, in any row of a full table, in Polish and in
// English. CTest runs this program on screens of 1, 1.5 and 2 device pixels
// to the pixel (QT_SCALE_FACTOR), each run in a folder of its own, where it
// leaves the window as shown in record-<language>-<place>.png.

#include "gametestmain.h"
#include "language.h"
#include "scoresbox.h"
#include "translation.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Names whose letters reach above the capitals and below the line.
const char *const Players[] = {"Żaneta Gęś", "Żółw Gęś", "Ąę Żyj", "Jóźwiak", "Źdźbło Ęą"};

// Ten results at the expert level, the one at `place` the game just ended.
TScoreReport FullLevel(int place, TScore &justEnded)
{
    TScoreReport report;
    for (int rank = 1; rank <= 10; ++rank) {
        const TScore score{glExpert,          1000 - rank * 10, 1'797'410'727 + rank,
                           Players[rank % 5], std::nullopt,     std::uint64_t(rank)};
        report.Table.Add(score);
        if (rank == place)
            justEnded = score;
    }
    return report;
}

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void nameFieldShowsWholeLetters_data();
    void nameFieldShowsWholeLetters();
};

// The field the player types the name in is as tall as its letters need,
// accents over capitals and tails under the line, and wholly in sight, in
// whichever row the new result stands.
void TestRecord::nameFieldShowsWholeLetters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("place");
    for (const QLatin1String language : {PolishLanguage, EnglishLanguage})
        for (const int place : {1, 6, 10})
            QTest::addRow("%s, place %d", language.data(), place) << QString(language) << place;
}

void TestRecord::nameFieldShowsWholeLetters()
{
    QFETCH(QString, language);
    QFETCH(int, place);
    const TTranslation translation(language);
    TScore justEnded;
    const TScoreReport report = FullLevel(place, justEnded);
    TScoresBox box(report, glExpert, justEnded);
    box.AskForName(place);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.grab().save(QStringLiteral("record-%1-%2.png").arg(language).arg(place)));

    auto *name = box.findChild<QLineEdit *>(QStringLiteral("PlayerName"));
    QVERIFY(name);
    QCOMPARE(name->text(), QString::fromUtf8(Players[place % 5]));
    const auto *list = qobject_cast<QTreeWidget *>(box.findChild<QTabWidget *>()->currentWidget());
    QVERIFY(list);
    QCOMPARE(list->itemWidget(list->topLevelItem(place - 1), 2), name);
    QVERIFY2(name->height() >= name->sizeHint().height(),
             qPrintable(QStringLiteral("%1 of %2").arg(name->height()).arg(name->sizeHint().height())));
    QVERIFY(list->viewport()->rect().contains(QRect(name->mapTo(list->viewport(), QPoint(0, 0)), name->size())));
}

ZEMBLIKI_TEST_MAIN(TestRecord)

#include "tst_record.moc"
