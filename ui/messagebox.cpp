#include "messagebox.h"

#include "translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// What a title bar holds beside the title, counted in squares as high as the
// bar: the window's icon or menu, and up to four buttons (shade, minimise,
// maximise, close), with the paddings between them. openbox shows the icon
// and three buttons, xfwm4 the menu and two.
constexpr int TitleBarSquares = 6;

// The window manager draws the title in a font of its own, bold in every
// usual theme and often larger than the application's: room is measured in
// a bold font a fifth larger.
QFont TitleFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.2);
    else
        font.setPixelSize(font.pixelSize() * 6 / 5);
    return font;
}

} // namespace

TMessageBox::TMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent)
    : QMessageBox(icon, title, text, QMessageBox::Ok, parent)
{
    TTranslation::NeedQtWords();
    // A plain box: some styles give a standard button a picture of its own.
    button(QMessageBox::Ok)->setIcon(QIcon());

    // QMessageBox fixes its size to its layout's least width as it is shown,
    // so the room for the title is an empty item of the layout, as wide as
    // the title bar needs, laid in the buttons' row so that the box grows no
    // taller.
    auto *grid = qobject_cast<QGridLayout *>(layout());
    const int index = grid ? grid->indexOf(findChild<QDialogButtonBox *>()) : -1;
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const QMargins margins = grid->contentsMargins();
    const int room = TitleBarWidth(title) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), row, column, rows, columns);

    // QMessageBox keeps an empty column before the text, for an icon, even
    // without one; a box without an icon has its text begin at its margin,
    // across the whole width.
    if (icon == NoIcon)
        LeaveNoRoomForAnIcon(grid);
}

void TMessageBox::LeaveNoRoomForAnIcon(QGridLayout *grid)
{
    QWidget *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const int labelIndex = label ? grid->indexOf(label) : -1;
    if (labelIndex < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(labelIndex, &row, &column, &rows, &columns);
    for (int index = grid->count() - 1; index >= 0; --index) {
        int itemRow = 0;
        int itemColumn = 0;
        grid->getItemPosition(index, &itemRow, &itemColumn, &rows, &columns);
        if (itemColumn < column && itemRow <= row && grid->itemAt(index)->spacerItem())
            delete grid->takeAt(index);
    }
    grid->removeWidget(label);
    grid->addWidget(label, row, 0, 1, column + 1);
}

int TMessageBox::TitleBarWidth(const QString &title)
{
    const QFontMetrics metrics(TitleFont());
    const int square = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + TitleBarSquares * square;
}
