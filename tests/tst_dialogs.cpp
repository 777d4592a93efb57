// The rules window, the About window and the best scores window on their
// own: their layout, which keys close them and which do not, and their OK
// buttons; the rules text, and the About window's texts, animal picture and
// web address link. What the best scores window shows is tested in
// scores/tst_scoresbox.cpp.

#include "about.h"
#include "buttonicons.h"
#include "catalogue.h"
#include "dialogkinds.h"
#include "help.h"
#include "settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QUrl>

#include <cstdlib>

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
    void okButtonsHaveNoPicture_data();
    void okButtonsHaveNoPicture();
    void okButtonsFitALongerWord_data();
    void okButtonsFitALongerWord();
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

QTEST_MAIN(TestDialogs)

#include "tst_dialogs.moc"
