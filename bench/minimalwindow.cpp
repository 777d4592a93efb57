// The yardstick for start-up time and memory: the least a Qt Widgets program
// with the game's window shape can be. One main window with a menu bar of
// three menus over a 780 x 550 area filled with one flat colour (#73aa37, which
// bench/run looks for to know the area has been painted). No pictures, no
// icon, no clock.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    for (const char *title : {"&Gra", "&Poziom", "P&omoc"})
        window.menuBar()
            ->addMenu(QString::fromUtf8(title))
            ->addAction(QStringLiteral("&Koniec"), &window, &QMainWindow::close);

    auto *area = new QWidget(&window);
    area->setFixedSize(780, 550);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(0x73, 0xaa, 0x37));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    window.setCentralWidget(area);

    window.show();
    return application.exec();
}
