// One animal: its area, its life and the one-sided overlap test.

#include "scriptedrandom.h"
#include "squirrel.h"

#include <QTest>

#include <memory>

namespace {

// The picture number is the animal's only draw: n % 4 + 1 picks ANIMAL_1..4.
// ANIMAL_1 and ANIMAL_4 are 55 x 56, ANIMAL_2 and ANIMAL_3 71 x 50.
constexpr int Seated = 0;  // draws ANIMAL_1
constexpr int Running = 1; // draws ANIMAL_2

// Builds one animal with a known picture. The scripted source holds a single number and is never
// passed on: it takes effect by being in place while the constructor draws. It goes out of scope
// on return, so the script covers the construction and nothing after it.
std::unique_ptr<TSquirrel> MakeSquirrel(int picture, int left, int top, int lifetime = 4)
{
    TScriptedRandom random{picture};
    return std::make_unique<TSquirrel>(left, top, lifetime);
}

} // namespace

class TestSquirrel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each slot once per row of the slot that has the same name plus _data, so the
    // two names must change together.
    void pictureNumberPicksTheSize_data();
    void pictureNumberPicksTheSize();
    void containsItsEdgesAndOneMore_data();
    void containsItsEdgesAndOneMore();
    void pointInRectIsSigned();
    void aliveWhileLifeIsAboveZero();
    void negativeAgeShortensLifeToo();
    void lifetimeEndsOnExactlyTheLastAgeing_data();
    void lifetimeEndsOnExactlyTheLastAgeing();
    void overlapsTestsOnlyTheCandidatesCorners_data();
    void overlapsTestsOnlyTheCandidatesCorners();
};

// The drawn number names the picture, and the picture gives the size.
void TestSquirrel::pictureNumberPicksTheSize_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("ANIMAL_1") << 0 << 55 << 56;
    QTest::newRow("ANIMAL_2") << 1 << 71 << 50;
    QTest::newRow("ANIMAL_3") << 2 << 71 << 50;
    QTest::newRow("ANIMAL_4") << 3 << 55 << 56;
    // 32767 % 4 is 3, and 3 + 1 picks ANIMAL_4.
    QTest::newRow("large draw wraps to ANIMAL_4") << 32767 << 55 << 56;
}

void TestSquirrel::pictureNumberPicksTheSize()
{
    QFETCH(int, draw);
    QFETCH(int, width);
    QFETCH(int, height);
    // Left and top differ, so swapping the two coordinates would show.
    const auto squirrel = MakeSquirrel(draw, 10, 20);
    QCOMPARE(squirrel->FLeft, 10);
    QCOMPARE(squirrel->FTop, 20);
    QCOMPARE(squirrel->FWidth, width);
    QCOMPARE(squirrel->FHeight, height);
    // The size fields serve the hit and overlap tests while the bitmap is what gets drawn, so the
    // two must agree.
    QCOMPARE(squirrel->GetBitmap().Width(), width);
    QCOMPARE(squirrel->GetBitmap().Height(), height);
}

// The area is one pixel wider and taller than the 55 x 56 picture at (100, 100).
void TestSquirrel::containsItsEdgesAndOneMore_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top-left corner") << 100 << 100 << true;
    // 100 + 55 = 155 and 100 + 56 = 156: left plus width and top plus height still count as
    // inside. The first column outside is therefore 156 and the first row 157.
    QTest::newRow("bottom-right, one past the picture") << 155 << 156 << true;
    QTest::newRow("top-right, one past the picture") << 155 << 100 << true;
    QTest::newRow("bottom-left, one past the picture") << 100 << 156 << true;
    QTest::newRow("middle") << 127 << 128 << true;
    QTest::newRow("column left of it") << 99 << 100 << false;
    QTest::newRow("two columns past the picture") << 156 << 100 << false;
    QTest::newRow("row above it") << 100 << 99 << false;
    QTest::newRow("two rows past the picture") << 100 << 157 << false;
}

void TestSquirrel::containsItsEdgesAndOneMore()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    const auto squirrel = MakeSquirrel(Seated, 100, 100);
    QCOMPARE(squirrel->Contains(x, y), inside);
}

void TestSquirrel::pointInRectIsSigned()
{
    // The order is left, top, right, bottom, with all four edges inside. An unsigned comparison
    // would take -10 for a huge number and put the rectangle's own corner outside.
    const TRect r{-10, -20, 5, 6};
    QVERIFY(PointInRect(r, -10, -20));
    QVERIFY(PointInRect(r, 5, 6));
    QVERIFY(!PointInRect(r, -11, 0));
    QVERIFY(!PointInRect(r, 0, -21));
    // An inverted rectangle holds nothing.
    QVERIFY(!PointInRect({5, 5, 4, 4}, 5, 5));
}

void TestSquirrel::aliveWhileLifeIsAboveZero()
{
    // A life of exactly 0 is already over, so the test for life is strictly above zero.
    QVERIFY(!MakeSquirrel(Seated, 0, 0, 0)->IsAlive());
    QVERIFY(!MakeSquirrel(Seated, 0, 0, -3)->IsAlive());

    const auto squirrel = MakeSquirrel(Seated, 0, 0, 1);
    // This leaves about 1e-12 of life, which must still count as alive; a tolerance around zero
    // would fail here. The second ageing takes life to zero or just below.
    squirrel->Age(1.0 - 1e-12);
    QVERIFY(squirrel->IsAlive());
    squirrel->Age(1e-12);
    QVERIFY(!squirrel->IsAlive());
}

void TestSquirrel::negativeAgeShortensLifeToo()
{
    const auto backwards = MakeSquirrel(Seated, 0, 0, 4);
    const auto forwards = MakeSquirrel(Seated, 0, 0, 4);
    // 20 steps of 0.2 use up a life of 4. Comparing after every step shows that both animals die
    // on the same one.
    for (int i = 1; i <= 20; ++i) {
        backwards->Age(-0.2);
        forwards->Age(0.2);
        QCOMPARE(backwards->IsAlive(), forwards->IsAlive());
    }
    // Without this check the loop would also pass if neither animal ever died.
    QVERIFY(!backwards->IsAlive());
}

// Ageing in steps of 0.2 ends slightly below zero, so a life of n seconds ends
// on exactly the 5n-th step and not one later.
void TestSquirrel::lifetimeEndsOnExactlyTheLastAgeing_data()
{
    QTest::addColumn<int>("lifetime");
    QTest::addColumn<int>("lastAgeing");
    QTest::newRow("beginner, 5 s") << 5 << 25;
    QTest::newRow("intermediate, 4 s") << 4 << 20;
    QTest::newRow("expert, 3 s") << 3 << 15;
}

void TestSquirrel::lifetimeEndsOnExactlyTheLastAgeing()
{
    QFETCH(int, lifetime);
    QFETCH(int, lastAgeing);
    const auto squirrel = MakeSquirrel(Seated, 0, 0, lifetime);
    // Stops one ageing short: a life of 3 gets 14 steps here, leaving about 0.2, and the 15th
    // below ends it.
    for (int i = 1; i < lastAgeing; ++i) {
        squirrel->Age(0.2);
        QVERIFY2(squirrel->IsAlive(), qPrintable(QString("died at ageing %1").arg(i)));
    }
    squirrel->Age(0.2);
    QVERIFY(!squirrel->IsAlive());
}

void TestSquirrel::overlapsTestsOnlyTheCandidatesCorners_data()
{
    QTest::addColumn<int>("existingPicture");
    QTest::addColumn<QPoint>("existingAt");
    QTest::addColumn<int>("candidatePicture");
    QTest::addColumn<QPoint>("candidateAt");
    QTest::addColumn<bool>("overlaps");

    QTest::newRow("same place") << Seated << QPoint(100, 100) << Seated << QPoint(100, 100) << true;
    // The existing area reaches 100 + 55 = 155 and 100 + 56 = 156, and a shared corner point
    // counts as overlap.
    QTest::newRow("candidate's top-left on the existing bottom-right")
        << Seated << QPoint(100, 100) << Seated << QPoint(155, 156) << true;
    QTest::newRow("one column further") << Seated << QPoint(100, 100) << Seated << QPoint(156, 156) << false;
    // The candidate's far corner is 45 + 55 = 100 and 44 + 56 = 100, exactly the runner's
    // top-left.
    QTest::newRow("candidate's bottom-right on the existing top-left")
        << Running << QPoint(100, 100) << Seated << QPoint(45, 44) << true;
    // The top-right corner is (105, 150), inside 100 to 155 by 100 to 156. The left corners are at
    // column 50 and the bottom ones at row 206, all outside.
    QTest::newRow("only the candidate's top-right inside")
        << Seated << QPoint(100, 100) << Seated << QPoint(50, 150) << true;
    // The bottom-left corner is (150, 106), inside; the top corners are at row 50 and the right
    // ones at column 205.
    QTest::newRow("only the candidate's bottom-left inside")
        << Seated << QPoint(100, 100) << Seated << QPoint(150, 50) << true;
    // The runner covers columns 100 to 171 and rows 100 to 150. The candidate's columns 110 and
    // 165 lie within, but its rows 97 and 153 fall just above and below, so no corner is inside
    // although the areas cross.
    QTest::newRow("seated candidate straddling a runner, no corner inside")
        << Running << QPoint(100, 100) << Seated << QPoint(110, 97) << false;
    QTest::newRow("seated candidate whose top corners lie inside a runner")
        << Running << QPoint(100, 100) << Seated << QPoint(110, 120) << true;
    // Now the runner is the candidate: its corners lie at columns 100 and 171, either side of the
    // seated animal's 110 to 165, so none is inside.
    QTest::newRow("the same two, roles swapped") << Seated << QPoint(110, 120) << Running << QPoint(100, 100) << false;
    QTest::newRow("far apart") << Running << QPoint(0, 0) << Running << QPoint(400, 300) << false;
}

void TestSquirrel::overlapsTestsOnlyTheCandidatesCorners()
{
    QFETCH(int, existingPicture);
    QFETCH(QPoint, existingAt);
    QFETCH(int, candidatePicture);
    QFETCH(QPoint, candidateAt);
    QFETCH(bool, overlaps);
    const auto existing = MakeSquirrel(existingPicture, existingAt.x(), existingAt.y());
    const auto candidate = MakeSquirrel(candidatePicture, candidateAt.x(), candidateAt.y());
    // The order of the arguments matters: the second animal's corners are tested against the first
    // one's area.
    QCOMPARE(Overlaps(*existing, *candidate), overlaps);
}

// Runs the tests without creating an application object, so nothing here may depend on widgets or
// an event loop.
QTEST_APPLESS_MAIN(TestSquirrel)
#include "tst_squirrel.moc"
