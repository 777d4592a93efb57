// The catalogue: items found by name, decoded once, unknown names refused
// with an error that names them.

#include "catalogue.h"

#include <QImage>
#include <QTest>

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void unknownNameIsRefusedByName_data();
    void unknownNameIsRefusedByName();
    void eachItemIsDecodedOnce();
    void prefetchedPictureIsTheSameAsLoaded();
    void prefetchedUnknownNameIsRefusedWhenLoaded();
};

// Only upper-case item names can name an item; nothing else of the resource
// tree can be reached through the catalogue.
void TestCatalogue::unknownNameIsRefusedByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no such animal") << "ANIMAL_9";
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "animal_1";
    QTest::newRow("a path") << "../icons/zembliki-16.png";
    QTest::newRow("with its suffix") << "ANIMAL_1.png";
}

void TestCatalogue::unknownNameIsRefusedByName()
{
    QFETCH(QString, name);
    const std::string item = name.toStdString();
    for (const auto load : {&Catalogue::LoadPicture, &Catalogue::LoadTransparentPicture}) {
        try {
            load(item);
            QFAIL("an unknown name was accepted");
        } catch (const Catalogue::TResourceNotFound &error) {
            QCOMPARE(error.Name(), item);
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Brak wbudowanego zasobu \"%1\".").arg(name));
        }
    }
}

// Every animal of a kind shares one decoded picture.
void TestCatalogue::eachItemIsDecodedOnce()
{
    const TPicture first = Catalogue::LoadTransparentPicture("ANIMAL_2");
    const TPicture second = Catalogue::LoadTransparentPicture("ANIMAL_2");
    QCOMPARE(&first.Image(), &second.Image());
    // The opaque picture is a picture of its own.
    QVERIFY(&Catalogue::LoadPicture("ANIMAL_2").Image() != &first.Image());
}

void TestCatalogue::prefetchedPictureIsTheSameAsLoaded()
{
    Catalogue::Prefetch("BACKGROUND");
    Catalogue::Prefetch("BACKGROUND");
    const TPicture prefetched = Catalogue::LoadPicture("BACKGROUND");
    QCOMPARE(prefetched.Width(), 780);
    QCOMPARE(prefetched.Height(), 550);
    QCOMPARE(&Catalogue::LoadPicture("BACKGROUND").Image(), &prefetched.Image());
    QCOMPARE(prefetched.Image(), QImage(QStringLiteral(":/catalogue/BACKGROUND.png")).convertToFormat(QImage::Format_RGB32));
}

void TestCatalogue::prefetchedUnknownNameIsRefusedWhenLoaded()
{
    Catalogue::Prefetch("FOREST");
    for (int attempt = 0; attempt < 2; ++attempt)
        QVERIFY_THROWS_EXCEPTION(Catalogue::TResourceNotFound, Catalogue::LoadPicture("FOREST"));
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
