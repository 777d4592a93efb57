// The best scores' rules: the most points first, of equal points the one the
// file took first whatever the clock said, ten a level, the levels apart.

#include "scoretable.h"

#include <QTest>

Q_DECLARE_METATYPE(TScore)

namespace {

// A result known by its points and the minute it ended, numbered in the
// order the file took it (0: not in the file yet); its name tells the
// results apart in a failure message.
TScore Result(int points, int minute, std::uint64_t recorded, TGameLevel level = glIntermediate,
              std::optional<unsigned> seed = {})
{
    TScore score;
    score.Level = level;
    score.Points = points;
    score.EndedAt = 1'800'000'000 + 60 * minute;
    score.Player = "gracz " + std::to_string(points) + "@" + std::to_string(minute);
    score.Seed = seed;
    score.Recorded = recorded;
    return score;
}

TScore Named(TScore score, const char *player)
{
    score.Player = player;
    return score;
}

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
    void aResultIsFoundByItsNumber();
};

// Results go in in the order given; the level's list must come out as named.
void TestScoreTable::addingOrdersTheLevel_data()
{
    QTest::addColumn<QList<TScore>>("added");
    QTest::addColumn<QList<bool>>("madeIt");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("most points first") << QList<TScore>{Result(20, 1, 1), Result(140, 2, 2), Result(-30, 3, 3),
                                                        Result(60, 4, 4)}
                                       << QList<bool>{true, true, true, true}
                                       << QStringList{"gracz 140@2", "gracz 60@4", "gracz 20@1", "gracz -30@3"};
    QTest::newRow("equal points: the one the file took first, whatever came in first")
        << QList<TScore>{Result(50, 9, 3), Result(50, 3, 1), Result(50, 6, 2)} << QList<bool>{true, true, true}
        << QStringList{"gracz 50@3", "gracz 50@6", "gracz 50@9"};
    QTest::newRow("equal points: the clock set back between two games says nothing")
        << QList<TScore>{Result(50, 9, 1), Result(50, 3, 2)} << QList<bool>{true, true}
        << QStringList{"gracz 50@9", "gracz 50@3"};
    QTest::newRow("equal points, not in the file yet: the one recorded first stays above")
        << QList<TScore>{Named(Result(50, 5, 0), "Ola"), Named(Result(50, 5, 0), "Ala")} << QList<bool>{true, true}
        << QStringList{"Ola", "Ala"};
    QTest::newRow("equal points: the file's before those not in it yet")
        << QList<TScore>{Named(Result(50, 1, 0), "czeka"), Named(Result(50, 2, 7), "w pliku")}
        << QList<bool>{true, true} << QStringList{"w pliku", "czeka"};

    QList<TScore> ten;
    QList<bool> allMadeIt;
    QStringList tenNames;
    for (int i = 10; i >= 1; --i) {
        ten.append(Result(i * 10, i, std::uint64_t(20 + i)));
        allMadeIt.append(true);
        tenNames.append(QStringLiteral("gracz %1@%2").arg(i * 10).arg(i));
    }
    QTest::newRow("an eleventh worse than all: dropped")
        << ten + QList<TScore>{Result(5, 0, 40)} << allMadeIt + QList<bool>{false} << tenNames;
    QTest::newRow("an eleventh equal to the tenth, taken later: dropped")
        << ten + QList<TScore>{Result(10, 20, 40)} << allMadeIt + QList<bool>{false} << tenNames;
    QTest::newRow("an eleventh equal to the tenth, taken later though dated earlier: dropped")
        << ten + QList<TScore>{Result(10, -20, 40)} << allMadeIt + QList<bool>{false} << tenNames;
    QTest::newRow("an eleventh equal to the tenth, taken earlier: pushes it out")
        << ten + QList<TScore>{Result(10, 30, 5)} << allMadeIt + QList<bool>{true}
        << tenNames.mid(0, 9) + QStringList{"gracz 10@30"};
    QTest::newRow("an eleventh better than all: the tenth goes")
        << ten + QList<TScore>{Result(500, 30, 40)} << allMadeIt + QList<bool>{true}
        << QStringList{"gracz 500@30"} + tenNames.mid(0, 9);
}

void TestScoreTable::addingOrdersTheLevel()
{
    QFETCH(QList<TScore>, added);
    QFETCH(QList<bool>, madeIt);
    QFETCH(QStringList, expected);
    TScoreTable table;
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
    for (int i = 0; i < 12; ++i)
        table.Add(Result(i, i, std::uint64_t(i + 1), glExpert));
    table.Add(Result(-500, 1, 0, glBeginner, 42U));
    QCOMPARE(table.Level(glExpert).size(), size_t(10));
    QCOMPARE(table.Level(glBeginner).size(), size_t(1));
    QCOMPARE(table.Level(glBeginner).front().Seed, std::optional<unsigned>(42));
    QVERIFY(table.Level(glIntermediate).empty());
    QVERIFY(table.Contains(Result(-500, 1, 0, glBeginner, 42U)));
    QVERIFY(!table.Contains(Result(-500, 1, 0, glBeginner)));
    QVERIFY(!table.Contains(Result(1, 1, 2, glExpert)));
}

// However results are split between tables, merging gives the best ten of
// them all.
void TestScoreTable::mergeEqualsTheBestTenOfAll()
{
    TScoreTable odd, even, all;
    for (int i = 0; i < 30; ++i) {
        const TScore score = Result((i * 37) % 23, i, std::uint64_t(i + 1), TGameLevel(i % 3));
        (i % 2 ? odd : even).Add(score);
        all.Add(score);
    }
    TScoreTable merged = odd;
    merged.Merge(even);
    for (const TGameLevel level : AllLevels)
        QCOMPARE(Names(merged.Level(level)), Names(all.Level(level)));
    QVERIFY(merged == all);
}

// Two games alike in every field but their number are two results: each is
// found, and renamed, by its own number. A result is the very game only
// when every field is the same: another that came to carry its number is not.
void TestScoreTable::aResultIsFoundByItsNumber()
{
    const TScore first = Named(Result(70, 1, 4), "Jan");
    const TScore second = Named(Result(70, 1, 9), "Jan");
    TScoreTable table;
    table.Add(second);
    table.Add(first);
    QCOMPARE(table.PlaceOf(first), std::optional<int>(1));
    QCOMPARE(table.PlaceOf(second), std::optional<int>(2));
    QVERIFY(table.Rename(second, "Ola"));
    QCOMPARE(Names(table.Level(glIntermediate)), (QStringList{"Jan", "Ola"}));
    QCOMPARE(table.PlaceOf(Named(second, "Ola")), std::optional<int>(2));
    QCOMPARE(table.PlaceOf(second), std::nullopt);
    QVERIFY(!table.Rename(Named(Result(70, 1, 5), "Jan"), "Ala"));
    QVERIFY(!table.Rename(Named(Result(80, 1, 4), "Jan"), "Ala"));
    QCOMPARE(Names(table.Level(glIntermediate)), (QStringList{"Jan", "Ola"}));
    QCOMPARE(table.PlaceOf(Result(70, 1, 0)), std::nullopt);
}

QTEST_APPLESS_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
