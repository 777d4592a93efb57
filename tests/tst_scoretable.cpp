// The best scores' rules: the most points first, the earlier of equal points
// first, ten a level, the levels apart.

#include "scoretable.h"

#include <QTest>

// Checks the score table by adding made-up results and comparing the order of player names that
// comes back. Each result's name carries its points and minute, so a list of names shows both
// which results were kept and how they were ranked. The ordering test is driven by rows of input,
// expected return values and expected names; the other two build their tables in place. Declaring
// the metatype lets lists of results travel through the test data columns.
Q_DECLARE_METATYPE(TScore)

namespace {

// A result known by its points and the minute it ended; its name tells the
// results apart in a failure message.
TScore Result(int points, int minute, TGameLevel level = glIntermediate, std::optional<unsigned> seed = {})
{
    TScore score;
    score.Level = level;
    score.Points = points;
    // A smaller minute means an earlier game: minute 3 ends 180 seconds after the base time,
    // minute 9 ends 540 after it.
    score.EndedAt = 1'800'000'000 + 60 * minute;
    score.Player = "gracz " + std::to_string(points) + "@" + std::to_string(minute);
    score.Seed = seed;
    return score;
}

// Results with equal points and minute would otherwise share a name, and a swap between them would
// go unseen.
TScore Named(TScore score, const char *player)
{
    score.Player = player;
    return score;
}

// Keeps the table's order, so comparing two name lists checks the ranking as well as the contents.
QStringList Names(const std::vector<TScore> &scores)
{
    QStringList names;
    for (const TScore &score : scores)
        names.append(QString::fromStdString(score.Player));
    return names;
}

} // namespace

class TestScoreTable : public QObject
{
    Q_OBJECT

private slots:
    void addingOrdersTheLevel_data();
    void addingOrdersTheLevel();
    void levelsAndSeedsStayApart();
    void mergeEqualsTheBestTenOfAll();
};

// Results go in in the order given; the level's list must come out as named.
void TestScoreTable::addingOrdersTheLevel_data()
{
    QTest::addColumn<QList<TScore>>("added");
    QTest::addColumn<QList<bool>>("madeIt");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("most points first") << QList<TScore>{Result(20, 1), Result(140, 2), Result(-30, 3), Result(60, 4)}
                                       << QList<bool>{true, true, true, true}
                                       << QStringList{"gracz 140@2", "gracz 60@4", "gracz 20@1", "gracz -30@3"};
    QTest::newRow("equal points: the earlier game first, whatever came in first")
        << QList<TScore>{Result(50, 9), Result(50, 3), Result(50, 6)} << QList<bool>{true, true, true}
        << QStringList{"gracz 50@3", "gracz 50@6", "gracz 50@9"};
    QTest::newRow("equal points and minute: the one recorded first stays above")
        << QList<TScore>{Named(Result(50, 5), "Ola"), Named(Result(50, 5), "Ala")} << QList<bool>{true, true}
        << QStringList{"Ola", "Ala"};

    QList<TScore> ten;
    QList<bool> allMadeIt;
    QStringList tenNames;
    // Counts down so that the names are already in table order, from 100 points at minute 10 to 10
    // points at minute 1. That last one is the result an eleventh has to beat.
    for (int i = 10; i >= 1; --i) {
        ten.append(Result(i * 10, i));
        allMadeIt.append(true);
        tenNames.append(QStringLiteral("gracz %1@%2").arg(i * 10).arg(i));
    }
    QTest::newRow("an eleventh worse than all: dropped")
        << ten + QList<TScore>{Result(5, 0)} << allMadeIt + QList<bool>{false} << tenNames;
    QTest::newRow("an eleventh equal to the tenth, later: dropped")
        << ten + QList<TScore>{Result(10, 20)} << allMadeIt + QList<bool>{false} << tenNames;
    // Both have 10 points, but minute 0 comes before minute 1, so the newcomer takes the tenth
    // place.
    QTest::newRow("an eleventh equal to the tenth, earlier: pushes it out")
        << ten + QList<TScore>{Result(10, 0)} << allMadeIt + QList<bool>{true}
        << tenNames.mid(0, 9) + QStringList{"gracz 10@0"};
    QTest::newRow("an eleventh better than all: the tenth goes")
        << ten + QList<TScore>{Result(500, 30)} << allMadeIt + QList<bool>{true}
        << QStringList{"gracz 500@30"} + tenNames.mid(0, 9);
}

void TestScoreTable::addingOrdersTheLevel()
{
    QFETCH(QList<TScore>, added);
    QFETCH(QList<bool>, madeIt);
    QFETCH(QStringList, expected);
    TScoreTable table;
    // Add's return value must match row by row, so both lists need the same length.
    for (int i = 0; i < added.size(); ++i)
        QCOMPARE(table.Add(added[i]), madeIt[i]);
    QCOMPARE(Names(table.Level(glIntermediate)), expected);
    QVERIFY(table.Level(glBeginner).empty());
    QVERIFY(table.Level(glExpert).empty());
}

// Each level keeps its own ten; a seeded result keeps its seed.
void TestScoreTable::levelsAndSeedsStayApart()
{
    TScoreTable table;
    QVERIFY(table.IsEmpty());
    // Twelve results for ten places: those with 0 and 1 points drop out, leaving 2 to 11.
    for (int i = 0; i < 12; ++i)
        table.Add(Result(i, i, glExpert));
    table.Add(Result(-500, 1, glBeginner, 42U));
    QCOMPARE(table.Level(glExpert).size(), size_t(10));
    QCOMPARE(table.Level(glBeginner).size(), size_t(1));
    QCOMPARE(table.Level(glBeginner).front().Seed, std::optional<unsigned>(42));
    QVERIFY(table.Level(glIntermediate).empty());
    QVERIFY(table.Contains(Result(-500, 1, glBeginner, 42U)));
    // The seed counts when results are matched: the same game without its seed is not found.
    QVERIFY(!table.Contains(Result(-500, 1, glBeginner)));
    QVERIFY(!table.Contains(Result(1, 1, glExpert)));
}

// However results are split between tables, merging gives the best ten of
// them all.
void TestScoreTable::mergeEqualsTheBestTenOfAll()
{
    TScoreTable odd, even, all;
    for (int i = 0; i < 30; ++i) {
        // The multiplication scatters the points, so results arrive unsorted: at level 0, i = 0,
        // 3, 6 give 0, 19, 15 points.
        const TScore score = Result((i * 37) % 23, i, TGameLevel(i % 3));
        (i % 2 ? odd : even).Add(score);
        all.Add(score);
    }
    TScoreTable merged = odd;
    merged.Merge(even);
    // Names are compared first, since a mismatch there shows which result differs; the whole-table
    // comparison follows.
    for (const TGameLevel level : AllLevels)
        QCOMPARE(Names(merged.Level(level)), Names(all.Level(level)));
    QVERIFY(merged == all);
}

QTEST_APPLESS_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
