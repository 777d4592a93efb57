#include "about.h"

#include "catalogue.h"
#include "settings.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int CommentsWidth = 94;

QLabel *NewLabel(const QString &name, const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : TOkDialog(ClientWidth, ClientHeight, parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    //: The About window's title.
    setWindowTitle(tr("O programie"));
    // The layout was measured for an 11-pixel sans-serif of Arial's width; the
    // desktop's usual DejaVu Sans is too wide for the copyright line to fit the
    // panel. fontconfig maps Arial to Liberation Sans, which the game installs.
    QFont small(QStringLiteral("Arial"));
    small.setStyleHint(QFont::SansSerif);
    small.setPixelSize(11);
    setFont(small);

    // OK first (TOkDialog).
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(79, 148, 75, 25);
    FitToItsText(OKButton);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    // Box|Sunken with one-pixel lines is a lowered outer bevel around a raised
    // inner one. Nothing fills it, so it shows the window's colour.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setGeometry(8, 8, 217, 137);

    // The animal's white ground is keyed out, so the panel shows around it.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 65);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgramIcon->setScaledContents(false);
    ProgramIcon->setPixmap(QPixmap::fromImage(Catalogue::LoadTransparentPicture("ANIMAL_1").Image()));

    ProductName = NewLabel(QStringLiteral("ProductName"), QString::fromUtf8(GameName), Panel1, 88, 16);
    //: %1 is the version number, such as 1.0.0.
    Version =
        NewLabel(QStringLiteral("Version"), tr("Wersja %1").arg(QString::fromUtf8(ProgramVersion)), Panel1, 88, 40);
    // Labels stop at the panel's inner edge rather than cover its bevel.
    const int roomLeft = Panel1->contentsRect().right() + 1 - 8;
    Copyright = NewLabel(QStringLiteral("Copyright"), CopyrightLine(QString::fromUtf8(CopyrightText)), Panel1, 8, 80);
    Copyright->resize(std::min(Copyright->width(), roomLeft), 13);

    // The address only looks like a link: it is plain text, and the click is
    // handled by CommentsClick rather than by a rich-text anchor that would
    // open the address on its own.
    Comments = NewLabel(QStringLiteral("Comments"), QString::fromUtf8(WebAddress), Panel1, 8, 104);
    QFont linkFont = Comments->font();
    linkFont.setUnderline(true);
    Comments->setFont(linkFont);
    QPalette linkPalette = Comments->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Comments->setPalette(linkPalette);
    Comments->setCursor(Qt::PointingHandCursor);
    Comments->setTextInteractionFlags(Qt::NoTextInteraction);
    // Wrapping would split the address at its slashes, so the label widens to
    // the address's one-line width, as far as the panel allows; only a longer
    // one wraps.
    Comments->adjustSize();
    const int oneLineWidth = Comments->width();
    Comments->setWordWrap(true);
    const int width = std::max(CommentsWidth, std::min(oneLineWidth, roomLeft));
    Comments->resize(width, Comments->heightForWidth(width));
    Comments->installEventFilter(this);

    OKButton->setFocus();
}

QString TAboutBox::CopyrightLine(const QString &packagersLine)
{
    if (!packagersLine.isEmpty())
        return packagersLine;
    //: The About window's copyright line: the game's authors hold it. It
    //: stays one line of the window's panel, some 200 pixels of 11-pixel
    //: Arial.
    return tr("Copyright © 2026 autorzy gry Zembliki");
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::CommentsClick()
{
    // Nothing useful to tell the player if no browser answers; the window
    // stays open either way.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(WebAddress)));
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    // The release goes to the widget that took the press, so a left release
    // still over the address is a click on it, as with a button.
    if (watched == Comments && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && Comments->rect().contains(mouse->position().toPoint())) {
            CommentsClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
