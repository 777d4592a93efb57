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
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Brak wbudowanego zasobu „%1”.").arg(name));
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

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
