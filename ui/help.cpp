#include "help.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

#include <iterator>

namespace {

// One paragraph per line. Where a sentence runs on into the next line, the
// line keeps its trailing space. A translation keeps the lines, each short
// enough to stay one line in the window.
constexpr const char *RulesText[] = {
    //: The rules window's text, a line at a time: its heading.
    QT_TRANSLATE_NOOP("THelpForm", "ZASADY GRY"),
    "",
    //: Zembliki are the animals of the game. The sentence runs on into the
    //: next line: keep the trailing space, and each line short enough to
    //: stay one line of the window.
    QT_TRANSLATE_NOOP("THelpForm", "Celem gry jest łapanie uciekających Zembliki poprzez klikanie "),
    //: Runs on from the line before, and on into the next: keep the trailing
    //: space.
    QT_TRANSLATE_NOOP("THelpForm", "ich myszką. Zembliki pojawiają się losowo w różnych miejscach "),
    QT_TRANSLATE_NOOP("THelpForm", "planszy i znikają po kilku sekundach."),
    "",
    //: Runs on into the next line: keep the trailing space.
    QT_TRANSLATE_NOOP("THelpForm", "Liczba pojawiających się Zembliki i czas po jakim znikają zależą "),
    QT_TRANSLATE_NOOP("THelpForm", "od wybranego poziomu trudności."),
    "",
    //: The heading of the scoring, the lines below it.
    QT_TRANSLATE_NOOP("THelpForm", "PUNKTACJA"),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "+20 punktów za każdą złapaną Zembliki"),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "-10 punktów za każdą Zembliki, której nie udało się złapać"),
    "",
    QT_TRANSLATE_NOOP("THelpForm", "-10 punktów za każde błędne kliknięcie"),
};
static_assert(std::size(RulesText) == 16);

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

THelpForm::THelpForm(QWidget *parent)
    : TOkDialog(ClientWidth, ClientHeight, parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    //: The rules window's title.
    setWindowTitle(tr("Zasady gry"));

    // The button panel first, for OK's sake (TOkDialog).
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 302, 440, 49);

    OKButton = new QPushButton(tr("OK"), Panel1);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(184, 8, 89, 25);
    FitToItsText(OKButton);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &THelpForm::OKButtonClick);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    Panel2->setGeometry(0, 0, 440, 302);

    RichEdit1 = new QTextEdit(Panel2);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(1, 1, 438, 300);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setUndoRedoEnabled(false);
    RichEdit1->setReadOnly(true);
    // The player may still select and copy, with the mouse or the keyboard.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFocusPolicy(Qt::StrongFocus);
    RichEdit1->setTabChangesFocus(true);

    // Liberation Sans stands in for Arial through fontconfig; the style hint
    // keeps the text sans-serif where neither is installed.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    RichEdit1->setFont(font);
    // The box draws its text in the Text role; the rules use the window text
    // colour like every other label of the game.
    QPalette palette = RichEdit1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, palette.color(group, QPalette::WindowText));
    RichEdit1->setPalette(palette);

    RichEdit1->setPlainText(RulesLines().join(QLatin1Char('\n')));
    RichEdit1->installEventFilter(this);

    setTabOrder(OKButton, RichEdit1);
    OKButton->setFocus();
}

QStringList THelpForm::RulesLines()
{
    QStringList lines;
    for (const char *line : RulesText)
        lines.append(*line ? tr(line) : QString());
    return lines;
}

void THelpForm::OKButtonClick()
{
    accept();
}

bool THelpForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the rules box means OK, as anywhere else in the window, and
    // never reaches the box.
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent *>(event))) {
        OKButton->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
