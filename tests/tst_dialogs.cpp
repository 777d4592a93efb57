// The rules window, the About window and the best scores window on their
// own: their layout, the rules text, which keys close them and which do not,
// the animal picture, the web address link and the tables of results.

#include "about.h"
#include "buttonicons.h"
#include "catalogue.h"
#include "commandline.h"
#include "errorbox.h"
#include "help.h"
#include "mainform.h"
#include "messagebox.h"
#include "modalhelper.h"
#include "okdialog.h"
#include "placement.h"
#include "scoresbox.h"
#include "scoretext.h"
#include "settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

Q_DECLARE_METATYPE(TScoreReport)

namespace {

// Typed out from the game's manual, not copied from the window's source.
// Lines 3, 4 and 7 end in one space.
const QStringList ExpectedRules = {
    QStringLiteral("ZASADY GRY"),
    QString(),
    QStringLiteral("Celem gry jest łapanie uciekających Zembliki poprzez klikanie "),
    QStringLiteral("ich myszką. Zembliki pojawiają się losowo w różnych miejscach "),
    QStringLiteral("planszy i znikają po kilku sekundach."),
    QString(),
    QStringLiteral("Liczba pojawiających się Zembliki i czas po jakim znikają zależą "),
    QStringLiteral("od wybranego poziomu trudności."),
    QString(),
    QStringLiteral("PUNKTACJA"),
    QString(),
    QStringLiteral("+20 punktów za każdą złapaną Zembliki"),
    QString(),
    QStringLiteral("-10 punktów za każdą Zembliki, której nie udało się złapać"),
    QString(),
    QStringLiteral("-10 punktów za każde błędne kliknięcie"),
};

const QString Rules = QStringLiteral("rules");
const QString About = QStringLiteral("about");
const QString Scores = QStringLiteral("scores");

TScore Result(TGameLevel level, int points, const char *player, std::optional<unsigned> seed = {})
{
    return {level, points, 1'797'410'727 + points, player, seed};
}

// Two results at the intermediate level, the second one the game just
// ended; one seeded at the expert level; none for beginners.
const TScore JustEnded = {glIntermediate, 120, 1'797'410'727 + 120, "Jan Kowalski", std::nullopt, 2};

TScoreReport SomeScores()
{
    TScoreReport report;
    report.Table.Add({glIntermediate, 340, 1'797'410'727 + 340, "Łucja Żółć", std::nullopt, 1});
    report.Table.Add(JustEnded);
    report.Table.Add({glExpert, -20, 1'797'410'727 - 20, "jan", 42U, 3});
    return report;
}

std::unique_ptr<QDialog> MakeDialog(const QString &kind)
{
    if (kind == Rules)
        return std::make_unique<THelpForm>();
    if (kind == Scores)
        return std::make_unique<TScoresBox>(SomeScores(), glIntermediate, JustEnded);
    return std::make_unique<TAboutBox>();
}

template <typename T>
T *Child(const QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

bool ShowActive(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

QStringList Paragraphs(const QTextDocument *document)
{
    QStringList paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    return paragraphs;
}

} // namespace

// A translation of OK alone, into a word as long as any language's.
class TLongOK : public QTranslator
{
public:
    static inline const QString Word = QStringLiteral("Zur Kenntnis genommen");

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(sourceText, "OK") == 0 ? Word : QString();
    }
};

// Stands in for the browser: records every address the game asks to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> Opened;

public slots:
    void handle(const QUrl &url) { Opened.append(url); }
};

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame_data();
    void windowFrame();
    void components_data();
    void components();

    void rulesText();
    void rulesBox();
    void rulesBoxRejectsEditing_data();
    void rulesBoxRejectsEditing();

    void keys_data();
    void keys();
    void okClickAccepts_data();
    void okClickAccepts();
    void execReturnsOneOnOK_data();
    void execReturnsOneOnOK();
    void closeButtonEnds_data();
    void closeButtonEnds();
    void focusAndTabOrder_data();
    void focusAndTabOrder();

    void aboutTexts();
    void copyrightLineIsThePackagersOrTheGamesOwn();
    void aboutLinkOpensAddress();
    void aboutPictureShowsPanelAroundAnimal();
    void scoresBoxShowsEachLevel();
    void scoresBoxFitsAFullTable();
    void scoresBoxSaysWhatIsWrong_data();
    void scoresBoxSaysWhatIsWrong();
    void scoresBoxPointsOutTheVeryGame();
    void recordAsksForTheName_data();
    void recordAsksForTheName();
    void okButtonsHaveNoPicture_data();
    void okButtonsHaveNoPicture();
    void okButtonsFitALongerWord_data();
    void okButtonsFitALongerWord();
    void windowsOpenCentredFrameIncluded_data();
    void windowsOpenCentredFrameIncluded();
    void oversizedWindowKeepsItsTitleBarOnScreen();
    void windowFollowsItsFrameUntilMoved_data();
    void windowFollowsItsFrameUntilMoved();
    void clientAreaMakesRoomForTheFrame_data();
    void clientAreaMakesRoomForTheFrame();
    void clientAreaStandsWhereThePlayerAsked_data();
    void clientAreaStandsWhereThePlayerAsked();
    void messageBoxesLeaveRoomForTheirTitle();
    void messageBoxTextStandsAtTheMargin();
    void onlyAFinishedFrameCounts_data();
    void onlyAFinishedFrameCounts();
};

void TestDialogs::windowFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");

    QTest::newRow("rules") << Rules << "HelpForm"
                           << "Zasady gry" << QSize(440, 351);
    QTest::newRow("about") << About << "AboutBox"
                           << "O programie" << QSize(234, 181);
    QTest::newRow("scores") << Scores << "ScoresBox"
                            << "Najlepsze wyniki" << QSize(600, 360);
}

void TestDialogs::windowFrame()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);

    const auto dialog = MakeDialog(kind);
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), clientSize);
    QCOMPARE(dialog->minimumSize(), clientSize);
    QCOMPARE(dialog->maximumSize(), clientSize);
    QVERIFY(!dialog->isSizeGripEnabled());

    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->size(), clientSize);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint offCentre = dialog->geometry().center() - screenCentre;
    QVERIFY2(offCentre.manhattanLength() <= 2, "the window opens centred on the screen");
}

void TestDialogs::components_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QPoint>("position");
    // An invalid size marks a label that sizes itself to its text.
    QTest::addColumn<QSize>("size");

    QTest::newRow("rules Panel1") << Rules << "Panel1"
                                  << "QFrame"
                                  << "HelpForm" << QPoint(0, 302) << QSize(440, 49);
    QTest::newRow("rules OKButton") << Rules << "OKButton"
                                    << "QPushButton"
                                    << "Panel1" << QPoint(184, 8) << QSize(89, 25);
    QTest::newRow("rules Panel2") << Rules << "Panel2"
                                  << "QFrame"
                                  << "HelpForm" << QPoint(0, 0) << QSize(440, 302);
    QTest::newRow("rules RichEdit1") << Rules << "RichEdit1"
                                     << "QTextEdit"
                                     << "Panel2" << QPoint(1, 1) << QSize(438, 300);
    QTest::newRow("about Panel1") << About << "Panel1"
                                  << "QFrame"
                                  << "AboutBox" << QPoint(8, 8) << QSize(217, 137);
    QTest::newRow("about ProgramIcon") << About << "ProgramIcon"
                                       << "QLabel"
                                       << "Panel1" << QPoint(8, 8) << QSize(65, 65);
    QTest::newRow("about ProductName") << About << "ProductName"
                                       << "QLabel"
                                       << "Panel1" << QPoint(88, 16) << QSize();
    QTest::newRow("about Version") << About << "Version"
                                   << "QLabel"
                                   << "Panel1" << QPoint(88, 40) << QSize();
    QTest::newRow("about Copyright") << About << "Copyright"
                                     << "QLabel"
                                     << "Panel1" << QPoint(8, 80) << QSize();
    QTest::newRow("about Comments") << About << "Comments"
                                    << "QLabel"
                                    << "Panel1" << QPoint(8, 104) << QSize();
    QTest::newRow("about OKButton") << About << "OKButton"
                                    << "QPushButton"
                                    << "AboutBox" << QPoint(79, 148) << QSize(75, 25);
}

void TestDialogs::components()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);

    const auto dialog = MakeDialog(kind);
    const QList<QWidget *> found = dialog->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    QVERIFY(widget->inherits(className.toLatin1().constData()));
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->pos(), position);
    if (size.isValid())
        QCOMPARE(widget->size(), size);
    // Everything lies wholly inside its container.
    QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
}

void TestDialogs::rulesText()
{
    QCOMPARE(THelpForm::RulesLines(), ExpectedRules);

    THelpForm form;
    const auto *box = Child<QTextEdit>(&form, QStringLiteral("RichEdit1"));
    QVERIFY(box);
    QCOMPARE(box->document()->blockCount(), 16);
    QCOMPARE(Paragraphs(box->document()), ExpectedRules);
    QCOMPARE(box->toPlainText().split(QLatin1Char('\n')), ExpectedRules);
}

void TestDialogs::rulesBox()
{
    THelpForm form;
    const auto *box = Child<QTextEdit>(&form, QStringLiteral("RichEdit1"));
    QVERIFY(box);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->frameShape(), QFrame::NoFrame);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(box->font().family(), QStringLiteral("Arial"));
    QCOMPARE(box->font().pixelSize(), 15);
    QCOMPARE(box->font().weight(), QFont::Normal);
    QVERIFY(!box->font().italic());
    QCOMPARE(box->palette().color(QPalette::Text), form.palette().color(QPalette::WindowText));

    for (const QString &name : {QStringLiteral("Panel1"), QStringLiteral("Panel2")}) {
        const auto *panel = Child<QFrame>(&form, name);
        QVERIFY(panel);
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 1);
    }

    // Wrapped at the box's width: nothing sticks out sideways.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QVERIFY(box->document()->size().width() <= box->viewport()->width());
}

void TestDialogs::rulesBoxRejectsEditing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("letters") << "Zembliki" << 0 << 0;
    QTest::newRow("backspace") << QString() << int(Qt::Key_Backspace) << 0;
    QTest::newRow("delete") << QString() << int(Qt::Key_Delete) << 0;
    QTest::newRow("cut") << QString() << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("paste") << QString() << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("tab") << QString() << int(Qt::Key_Tab) << 0;
}

void TestDialogs::rulesBoxRejectsEditing()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    THelpForm form;
    auto *box = Child<QTextEdit>(&form, QStringLiteral("RichEdit1"));
    QVERIFY(box);
    QVERIFY(ShowActive(form));
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("wklejony tekst"));
    // With everything selected a cut or a delete would have plenty to remove.
    box->selectAll();
    const QString before = box->toPlainText();

    if (!typed.isEmpty())
        QTest::keyClicks(box, typed);
    if (key != 0)
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(box->toPlainText(), before);
    QVERIFY(form.isVisible());
}

void TestDialogs::keys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");

    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("rules Escape on OK") << Rules << "OKButton" << int(Qt::Key_Escape) << none << false;
    QTest::newRow("rules Escape in text") << Rules << "RichEdit1" << int(Qt::Key_Escape) << none << false;
    QTest::newRow("rules Return on OK") << Rules << "OKButton" << int(Qt::Key_Return) << none << true;
    QTest::newRow("rules Enter on OK") << Rules << "OKButton" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("rules Return in text") << Rules << "RichEdit1" << int(Qt::Key_Return) << none << true;
    QTest::newRow("rules Enter in text") << Rules << "RichEdit1" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("about Escape on OK") << About << "OKButton" << int(Qt::Key_Escape) << none << false;
    QTest::newRow("about Return on OK") << About << "OKButton" << int(Qt::Key_Return) << none << true;
    QTest::newRow("about Enter on OK") << About << "OKButton" << int(Qt::Key_Enter) << keypad << true;
    // The best scores ask nothing of the player, so Escape closes them too.
    QTest::newRow("scores Escape on OK") << Scores << "OKButton" << int(Qt::Key_Escape) << none << true;
    QTest::newRow("scores Return on OK") << Scores << "OKButton" << int(Qt::Key_Return) << none << true;
    QTest::newRow("scores Return on the tabs")
        << Scores << "qt_tabwidget_tabbar" << int(Qt::Key_Return) << none << true;
}

void TestDialogs::keys()
{
    QFETCH(QString, kind);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    const auto dialog = MakeDialog(kind);
    auto *target = Child<QWidget>(dialog.get(), focused);
    QVERIFY(target);
    QVERIFY(ShowActive(*dialog));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    const QString textBefore =
        kind == Rules ? Child<QTextEdit>(dialog.get(), QStringLiteral("RichEdit1"))->toPlainText() : QString();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(dialog->isVisible(), !closes);
    if (closes)
        QCOMPARE(dialog->result(), int(key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted));
    if (kind == Rules)
        QCOMPARE(Child<QTextEdit>(dialog.get(), QStringLiteral("RichEdit1"))->toPlainText(), textBefore);
}

void TestDialogs::okClickAccepts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rules") << Rules;
    QTest::newRow("about") << About;
}

void TestDialogs::okClickAccepts()
{
    QFETCH(QString, kind);

    const auto dialog = MakeDialog(kind);
    auto *ok = Child<QPushButton>(dialog.get(), QStringLiteral("OKButton"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QTest::mouseClick(ok, Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestDialogs::execReturnsOneOnOK_data()
{
    okClickAccepts_data();
}

void TestDialogs::execReturnsOneOnOK()
{
    QFETCH(QString, kind);

    const auto dialog = MakeDialog(kind);
    auto *ok = Child<QPushButton>(dialog.get(), QStringLiteral("OKButton"));
    QVERIFY(ok);
    // Queued, so the click arrives inside the dialog's own loop.
    QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);

    QCOMPARE(dialog->exec(), 1);
}

void TestDialogs::closeButtonEnds_data()
{
    okClickAccepts_data();
}

void TestDialogs::closeButtonEnds()
{
    QFETCH(QString, kind);

    const auto dialog = MakeDialog(kind);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // What the title-bar close button and Alt+F4 deliver: a close event.
    QVERIFY(dialog->close());

    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestDialogs::focusAndTabOrder_data()
{
    QTest::addColumn<QString>("kind");
    // The focus when the window opens, then after each Tab.
    QTest::addColumn<QStringList>("focusChain");

    QTest::newRow("rules") << Rules << QStringList{"OKButton", "RichEdit1", "OKButton"};
    QTest::newRow("about") << About << QStringList{"OKButton", "OKButton"};
}

void TestDialogs::focusAndTabOrder()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, focusChain);

    const auto dialog = MakeDialog(kind);
    QVERIFY(ShowActive(*dialog));

    QStringList seen{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (int i = 1; i < focusChain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(seen, focusChain);
    QVERIFY(dialog->isVisible());
}

void TestDialogs::aboutTexts()
{
    TAboutBox box;
    const auto *panel = Child<QFrame>(&box, QStringLiteral("Panel1"));
    const auto *productName = Child<QLabel>(&box, QStringLiteral("ProductName"));
    const auto *version = Child<QLabel>(&box, QStringLiteral("Version"));
    const auto *copyright = Child<QLabel>(&box, QStringLiteral("Copyright"));
    const auto *comments = Child<QLabel>(&box, QStringLiteral("Comments"));
    const auto *ok = Child<QPushButton>(&box, QStringLiteral("OKButton"));
    QVERIFY(panel && productName && version && copyright && comments && ok);

    QCOMPARE(productName->text(), QStringLiteral("Zembliki"));
    QCOMPARE(version->text(), QStringLiteral("Wersja 1.0.0"));
    QCOMPARE(copyright->text(), TAboutBox::CopyrightLine(QString::fromUtf8(CopyrightText)));
    QVERIFY(copyright->width() >= copyright->fontMetrics().horizontalAdvance(copyright->text()));
    QCOMPARE(copyright->height(), 13);
    QCOMPARE(comments->text(), QString::fromUtf8(WebAddress));

    // Lowered outer bevel around a raised inner one.
    QCOMPARE(panel->frameShape(), QFrame::Box);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->midLineWidth(), 0);

    for (const QWidget *widget : {static_cast<const QWidget *>(productName), static_cast<const QWidget *>(version),
                                  static_cast<const QWidget *>(copyright), static_cast<const QWidget *>(comments),
                                  static_cast<const QWidget *>(ok)})
        QCOMPARE(widget->font().pixelSize(), 11);
    for (const QLabel *label : {productName, version}) {
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }

    // The address looks like a link and shows whole on one line.
    QVERIFY(comments->font().underline());
    QCOMPARE(comments->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(comments->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(comments->wordWrap());
    QVERIFY(comments->width() >= 94);
    QVERIFY(comments->width() >= comments->fontMetrics().horizontalAdvance(comments->text()));
    QCOMPARE(comments->height(), comments->heightForWidth(comments->width()));
    QVERIFY(comments->height() < 2 * comments->fontMetrics().lineSpacing());
    QVERIFY(panel->contentsRect().contains(comments->geometry()));
}

// The game's own copyright line is in the language spoken; a packager's
// stays as they wrote it.
void TestDialogs::copyrightLineIsThePackagersOrTheGamesOwn()
{
    QCOMPARE(TAboutBox::CopyrightLine(QString()), QStringLiteral("Copyright © 2026 autorzy gry Zembliki"));
    QCOMPARE(TAboutBox::CopyrightLine(QStringLiteral("© 2027 Jan Kowalski")), QStringLiteral("© 2027 Jan Kowalski"));
}

void TestDialogs::aboutLinkOpensAddress()
{
    TUrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "handle");

    TAboutBox box;
    auto *comments = Child<QLabel>(&box, QStringLiteral("Comments"));
    QVERIFY(comments);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QTest::mouseClick(comments, Qt::LeftButton);
    QVERIFY(box.isVisible());
    QTest::mouseClick(comments, Qt::LeftButton);
    QVERIFY(box.isVisible());
    // Only the left button follows the link.
    QTest::mouseClick(comments, Qt::RightButton);

    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    const QUrl address(QString::fromUtf8(WebAddress));
    QCOMPARE(browser.Opened, (QList<QUrl>{address, address}));
    QCOMPARE(address.toString(), comments->text());
    QVERIFY(box.isVisible());
}

void TestDialogs::aboutPictureShowsPanelAroundAnimal()
{
    TAboutBox box;
    auto *icon = Child<QLabel>(&box, QStringLiteral("ProgramIcon"));
    QVERIFY(icon);
    const QPixmap shown = icon->pixmap();
    QCOMPARE(shown.size(), QSize(55, 56));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QImage animal = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage screen = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor panelColour = icon->palette().color(QPalette::Window);
    QVERIFY(panelColour != QColor(Qt::white));

    // Pixel for pixel the catalogue's ANIMAL_1, not its mirror ANIMAL_4,
    // unscaled and in the top-left corner; where the animal's white ground
    // was, the panel shows.
    const QImage stored = Catalogue::LoadPicture("ANIMAL_1").Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(animal.size(), stored.size());
    int groundPixels = 0;
    int animalPixels = 0;
    for (int y = 0; y < animal.height(); ++y) {
        for (int x = 0; x < animal.width(); ++x) {
            const QRgb drawn = animal.pixel(x, y);
            const QRgb seen = screen.pixel(x, y);
            if (stored.pixel(x, y) == qRgb(255, 255, 255)) {
                ++groundPixels;
                QCOMPARE(qAlpha(drawn), 0);
                QCOMPARE(QColor(seen), panelColour);
            } else {
                ++animalPixels;
                QCOMPARE(drawn, stored.pixel(x, y));
                QCOMPARE(QColor(seen), QColor(drawn));
            }
        }
    }
    QVERIFY(groundPixels > 0);
    QVERIFY(animalPixels > 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(54, 0), QPoint(0, 55), QPoint(54, 55)})
        QCOMPARE(QColor(screen.pixel(corner)), panelColour);
}

// A tab for each level, named as the Level menu names it, opened on the
// level asked for; each level's results in the command line's words, the
// game just ended standing out; an empty level says so.
void TestDialogs::scoresBoxShowsEachLevel()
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
void TestDialogs::scoresBoxFitsAFullTable()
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
void TestDialogs::scoresBoxSaysWhatIsWrong_data()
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

void TestDialogs::scoresBoxSaysWhatIsWrong()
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
void TestDialogs::scoresBoxPointsOutTheVeryGame()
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
void TestDialogs::recordAsksForTheName_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted) << "Ola";
    QTest::newRow("Escape: the name as it was") << int(Qt::Key_Escape) << int(QDialog::Rejected) << "";
    QTest::newRow("the close button") << 0 << int(QDialog::Rejected) << "Ola";
}

void TestDialogs::recordAsksForTheName()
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

// Even under a style that puts pictures on standard buttons, OK is a word.
void TestDialogs::okButtonsHaveNoPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rules") << Rules;
    QTest::newRow("about") << About;
    QTest::newRow("scores") << Scores;
}

void TestDialogs::okButtonsHaveNoPicture()
{
    QFETCH(QString, kind);
    const TWithButtonIcons buttonIcons;
    const auto dialog = MakeDialog(kind);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto *ok = Child<QPushButton>(dialog.get(), QStringLiteral("OKButton"));
    QVERIFY(ok);
    QVERIFY(ok->icon().isNull());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
}

// A translation whose OK is a longer word than the window was drawn for,
// as German's is: the button widens about its middle to show it whole (the
// best scores window's, at the right, to the left), and stays within its
// window.
void TestDialogs::okButtonsFitALongerWord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("rules") << Rules;
    QTest::newRow("about") << About;
    QTest::newRow("scores") << Scores;
}

void TestDialogs::okButtonsFitALongerWord()
{
    QFETCH(QString, kind);
    const QRect before = Child<QPushButton>(MakeDialog(kind).get(), QStringLiteral("OKButton"))->geometry();
    TLongOK longOK;
    QVERIFY(QCoreApplication::installTranslator(&longOK));
    const auto dialog = MakeDialog(kind);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto *ok = Child<QPushButton>(dialog.get(), QStringLiteral("OKButton"));
    QCOMPARE(ok->text(), TLongOK::Word);
    const int margins = 2 * ok->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, ok);
    QVERIFY2(ok->fontMetrics().horizontalAdvance(ok->text()) + margins <= ok->width(), qPrintable(ok->text()));
    QVERIFY(ok->parentWidget()->rect().contains(ok->geometry()));
    if (kind == Scores)
        QCOMPARE(ok->geometry().right(), before.right());
    else
        QVERIFY(std::abs(ok->geometry().center().x() - before.center().x()) <= 1);
}

// Centred on the screen with the frame, not the client area alone.
void TestDialogs::windowsOpenCentredFrameIncluded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("main window") << "main";
    QTest::newRow("rules") << Rules;
    QTest::newRow("about") << About;
    QTest::newRow("scores") << Scores;
}

void TestDialogs::windowsOpenCentredFrameIncluded()
{
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("main"))
        window = std::make_unique<TMainForm>();
    else
        window = MakeDialog(kind);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QMargins frame = window->windowHandle()->frameMargins();
    QVERIFY2(!frame.isNull(), "the platform gives windows a frame");

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = window->geometry().marginsAdded(frame);
    QTRY_VERIFY2((outer.center() - area.center()).manhattanLength() <= 1, "the frame is centred");
    QCOMPARE(window->frameGeometry(), outer);
}

// A window larger than the screen (a large scale factor on a small screen)
// keeps its title bar and its top-left corner on the screen.
void TestDialogs::oversizedWindowKeepsItsTitleBarOnScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TOkDialog window(area.width() * 3, area.height() * 3, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry().topLeft(), area.topLeft());
    QCOMPARE(window.geometry().topLeft(),
             area.topLeft()
                 + QPoint(window.windowHandle()->frameMargins().left(), window.windowHandle()->frameMargins().top()));
}

// A window manager may report a frame it has not finished, and the finished
// one only after the game has placed the window for the first: openbox puts
// the window at its frame's corner before it moves it in, so that the frame
// has, for a moment, no left or top. The window follows its frame for as
// long as it stands where the game put it; one the player has moved stays.
void TestDialogs::windowFollowsItsFrameUntilMoved_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("left where the game put it") << false;
    QTest::newRow("moved by the player") << true;
}

void TestDialogs::windowFollowsItsFrameUntilMoved()
{
    QFETCH(bool, moved);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins unfinished(0, 0, 2, 21);
    const QMargins finished(1, 20, 1, 1);
    QMargins frame; // not framed yet
    QWidget window;
    window.resize(212, 108);
    CentreOnScreen(&window, [&frame](const QWidget *) { return frame; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), CentredClientArea(window.size(), QMargins(), area));

    frame = unfinished;
    window.repaint();
    QCOMPARE(window.geometry(), CentredClientArea(window.size(), unfinished, area));
    const QRect putByThePlayer(area.topLeft() + QPoint(40, 60), window.size());
    if (moved)
        window.setGeometry(putByThePlayer);

    frame = finished;
    window.repaint();
    QCOMPARE(window.geometry(), moved ? putByThePlayer : CentredClientArea(window.size(), finished, area));
}

// Where the client area goes so that the frame around it is centred, for
// frames of every shape; a window larger than the free area starts at its
// top-left corner.
void TestDialogs::clientAreaMakesRoomForTheFrame_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("no frame") << QSize(780, 570) << QMargins() << screen << QRect(122, 99, 780, 570);
    QTest::newRow("title bar") << QSize(780, 570) << QMargins(1, 24, 1, 1) << screen << QRect(122, 111, 780, 570);
    QTest::newRow("panel above") << QSize(440, 351) << QMargins(4, 20, 4, 4) << QRect(0, 30, 1024, 738)
                                 << QRect(292, 232, 440, 351);
    QTest::newRow("second screen") << QSize(234, 181) << QMargins(2, 2, 2, 2) << QRect(1024, 0, 1280, 1024)
                                   << QRect(1547, 422, 234, 181);
    QTest::newRow("taller than the screen")
        << QSize(780, 1700) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1280, 1024) << QRect(250, 30, 780, 1700);
    QTest::newRow("larger than the screen")
        << QSize(2340, 1707) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1280, 1024) << QRect(4, 30, 2340, 1707);
}

void TestDialogs::clientAreaMakesRoomForTheFrame()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    QCOMPARE(CentredClientArea(client, frame, area), placed);
}

// Where the client area goes for a position from the command line: the
// frame's corner at it, counted from the left and top or from the right and
// bottom of the desktop, moved in as far as needed to stay on the screen's
// free area, its top-left corner first where the window is larger.
void TestDialogs::clientAreaStandsWhereThePlayerAsked_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QSize client(780, 570); // framed by 1, 24, 1, 1: 782 x 595
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("+100+50") << client << QPoint(100, 50) << false << false << screen << screen
                             << QRect(101, 74, 780, 570);
    QTest::newRow("-0-0: bottom-right corner")
        << client << QPoint(0, 0) << true << true << screen << screen << QRect(243, 197, 780, 570);
    QTest::newRow("-10+20") << client << QPoint(10, 20) << true << false << screen << screen
                            << QRect(233, 44, 780, 570);
    QTest::newRow("off the right and bottom: moved in")
        << client << QPoint(5000, 5000) << false << false << screen << screen << QRect(243, 197, 780, 570);
    QTest::newRow("off the left and top: moved in")
        << client << QPoint(5000, 5000) << true << true << screen << screen << QRect(1, 24, 780, 570);
    QTest::newRow("under a panel: below it")
        << client << QPoint(0, 0) << false << false << screen << QRect(0, 30, 1024, 738) << QRect(1, 54, 780, 570);
    QTest::newRow("second screen") << client << QPoint(1100, 10) << false << false << QRect(0, 0, 2304, 1024)
                                   << QRect(1024, 0, 1280, 1024) << QRect(1101, 34, 780, 570);
    QTest::newRow("larger than the screen: top-left corner")
        << QSize(2340, 1707) << QPoint(100, 100) << false << false << screen << screen << QRect(1, 24, 2340, 1707);
}

void TestDialogs::clientAreaStandsWhereThePlayerAsked()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, offsets);
    QFETCH(bool, fromRight);
    QFETCH(bool, fromBottom);
    QFETCH(QRect, desktop);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    const TWindowPosition position{offsets.x(), offsets.y(), fromRight, fromBottom};
    QCOMPARE(ClientAreaAt(client, QMargins(1, 24, 1, 1), position, desktop, area), placed);
}

// However short its text, a message box of the game is as wide as a window
// manager needs to show its whole title beside its buttons; endboxes.sh
// looks at the title under real window managers.
void TestDialogs::messageBoxesLeaveRoomForTheirTitle()
{
    int width = 0;
    OnNextModal([&width](QWidget *modal) {
        width = modal->width();
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(std::runtime_error("!"));
    QVERIFY(width >= TMessageBox::TitleBarWidth(QStringLiteral("Zembliki")));
    // Twice the room QMessageBox leaves beside the title on its own (50
    // pixels), which openbox's icon and three buttons do not fit.
    QVERIFY(TMessageBox::TitleBarWidth(QStringLiteral("Zembliki"))
            > QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Zembliki")) + 100);
}

// A box without an icon leaves no room for one: its text begins at the
// box's margin.
void TestDialogs::messageBoxTextStandsAtTheMargin()
{
    TMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zembliki"), QStringLiteral("Koniec gry!"), nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QImage image = box.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = image.pixel(0, 0);
    int ink = image.width();
    for (int y = int(label->geometry().top() * ratio); y < int(label->geometry().bottom() * ratio); ++y)
        for (int x = 0; x < ink; ++x)
            if (image.pixel(x, y) != background)
                ink = x;
    const int margin = box.layout()->contentsMargins().left();
    QVERIFY2(std::abs(ink / ratio - margin) <= 2, qPrintable(QStringLiteral("%1, %2").arg(ink / ratio).arg(margin)));
}

// A window is placed for its frame only once the window manager has
// finished it. Taken while openbox still built it, one pixel wide, the frame
// of the end-of-game box put the box's corner, not its middle, in the middle
// of the screen, and it stayed there.
void TestDialogs::onlyAFinishedFrameCounts_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("finished");
    QTest::newRow("none yet") << QMargins() << false;
    QTest::newRow("title bar and borders") << QMargins(1, 20, 1, 1) << true;
    QTest::newRow("title bar alone") << QMargins(0, 24, 0, 0) << true;
    QTest::newRow("borders alone") << QMargins(2, 2, 2, 2) << true;
    QTest::newRow("one pixel round a 231 x 114 box") << QMargins(0, 0, -230, -113) << false;
    QTest::newRow("reaching back at the top") << QMargins(1, -1, 1, 1) << false;
}

void TestDialogs::onlyAFinishedFrameCounts()
{
    QFETCH(QMargins, frame);
    QFETCH(bool, finished);
    QCOMPARE(IsFinishedFrame(frame), finished);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
