#include "scoresbox.h"

#include "courseplayer.h"
#include "diskfile.h"
#include "messagebox.h"
#include "placement.h"
#include "scorefile.h"
#include "scoretext.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum TColumn { clPlace, clPoints, clPlayer, clDate, clSeed, clCourse };
constexpr int ColumnGap = 12;
constexpr int Margin = 8;
constexpr int LevelsHeight = 270;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

void Emphasise(QTreeWidgetItem *row, const QPalette &palette)
{
    for (int column = 0; column < row->columnCount(); ++column) {
        QFont font = row->font(column);
        font.setBold(true);
        row->setFont(column, font);
        row->setBackground(column, palette.brush(QPalette::Active, QPalette::Highlight));
        row->setForeground(column, palette.brush(QPalette::Active, QPalette::HighlightedText));
    }
}

QLabel *NewWrappedLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

TScoresBox::TScoresBox(const TScoreReport &report, TGameLevel level, const std::optional<TScore> &justEnded,
                       QWidget *parent)
    : TOkDialog(ClientWidth, ClientHeight, parent, ekCloses)
    , FJustEnded(justEnded)
{
    setObjectName(QStringLiteral("ScoresBox"));
    setWindowTitle(tr("Najlepsze wyniki"));

    // Built first, so that it takes the focus when the window opens.
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TScoresBox::OKButtonClick);
    //: Plays the chosen result's game again on the board.
    WatchButton = new QPushButton(tr("Obejrzyj"), this);
    WatchButton->setObjectName(QStringLiteral("WatchButton"));
    connect(WatchButton, &QPushButton::clicked, this, &TScoresBox::WatchButtonClick);
    //: Saves the chosen result's course as a file, to share.
    SaveCourseButton = new QPushButton(tr("Zapisz przebieg…"), this);
    SaveCourseButton->setObjectName(QStringLiteral("SaveCourseButton"));
    connect(SaveCourseButton, &QPushButton::clicked, this, &TScoresBox::SaveCourseButtonClick);

    Levels = new QTabWidget(this);
    Levels->setObjectName(QStringLiteral("Levels"));
    for (const TGameLevel each : AllLevels) {
        FScores.push_back(report.Table.Level(each));
        Levels->addTab(NewLevelPage(report.Table.Level(each), justEnded), ScoreText::LevelName(each));
    }
    Levels->setCurrentIndex(level);
    connect(Levels, &QTabWidget::currentChanged, this, &TScoresBox::RefreshCourseButtons);
    RefreshCourseButtons();

    const QString problem = ScoreText::Problem(report);
    Problem = NewWrappedLabel(problem, "Problem", this);
    Problem->setVisible(!problem.isEmpty());

    Arrange();
    OKButton->setFocus();
}

QWidget *TScoresBox::NewLevelPage(const std::vector<TScore> &scores, const std::optional<TScore> &justEnded)
{
    if (scores.empty()) {
        auto *empty = new QLabel(ScoreText::NoScores());
        empty->setObjectName(QStringLiteral("NoScores"));
        empty->setAlignment(Qt::AlignCenter);
        return empty;
    }

    auto *list = new QTreeWidget;
    list->setObjectName(QStringLiteral("Scores"));
    list->setHeaderLabels(ScoreText::ColumnTitles());
    for (const int column : {clPlace, clPoints})
        list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    // Each row takes its own height (no uniform row heights): the name field
    // in the new row needs more than a line of text, wherever the row stands.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int place = 1; place <= int(scores.size()); ++place) {
        const TScore &score = scores[place - 1];
        auto *row = new QTreeWidgetItem(ScoreText::Cells(place, score));
        list->addTopLevelItem(row);
        for (const int column : {clPlace, clPoints})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (score.Seed)
            row->setToolTip(clSeed, ScoreText::SeedTip(*score.Seed));
        row->setToolTip(clCourse, ScoreText::CourseMarkTip(CourseMarkOf(score)));
        // The very game: another of equal points, name and second stays plain.
        if (justEnded && score == *justEnded)
            Emphasise(row, palette());
    }

    // Each column as wide as its widest cell, the points a little wider so
    // that they keep apart from the names beside them; the player's name
    // takes the rest.
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    for (const int column : {clPlace, clPoints, clDate, clSeed, clCourse}) {
        list->resizeColumnToContents(column);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    list->setColumnWidth(clPoints, list->columnWidth(clPoints) + ColumnGap);
    header->setSectionResizeMode(clPlayer, QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(list, &QTreeWidget::currentItemChanged, this, &TScoresBox::RefreshCourseButtons);
    // Enter or a double click on a row with a course: watch it.
    connect(list, &QTreeWidget::itemActivated, this, [this] {
        if (CurrentCourse())
            WatchButtonClick();
    });
    return list;
}

void TScoresBox::AskForName(int place)
{
    if (!FJustEnded)
        return;
    auto *list = qobject_cast<QTreeWidget *>(Levels->widget(FJustEnded->Level));
    if (!list || place < 1 || place > list->topLevelItemCount())
        return;
    Levels->setCurrentIndex(FJustEnded->Level);

    // The place stands out; nothing of the player's is in these words.
    Place = NewWrappedLabel(QStringLiteral("<b>%1</b><br>%2")
                                .arg(ScoreText::RecordPlace(place, FJustEnded->Level).toHtmlEscaped(),
                                     ScoreText::TypeYourName().toHtmlEscaped()),
                            "Place", this);
    Place->setTextFormat(Qt::RichText);
    Place->show();

    // The name moves from the row into the field over it.
    QTreeWidgetItem *row = list->topLevelItem(place - 1);
    PlayerName = new QLineEdit(row->text(clPlayer));
    row->setText(clPlayer, QString());
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    PlayerName->setMaxLength(ScoreFile::MaxPlayerLength * 2);
    list->setItemWidget(row, clPlayer, PlayerName);
    PlayerName->selectAll();
    Arrange();
    PlayerName->setFocus();
}

QString TScoresBox::TypedName() const
{
    return PlayerName && !FNameLeftAsItWas ? PlayerName->text() : QString();
}

void TScoresBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel))
        FNameLeftAsItWas = true;
    TOkDialog::keyPressEvent(event);
}

void TScoresBox::Arrange()
{
    const int width = ClientWidth - 2 * Margin;
    int y = Margin;
    if (Place) {
        Place->setGeometry(Margin, y, width, Place->heightForWidth(width));
        y += Place->height() + Margin;
    }
    Levels->setGeometry(Margin, y, width, LevelsHeight);
    y += LevelsHeight;
    // The whole message, however long: the window grows for it.
    if (Problem->isVisibleTo(this)) {
        Problem->setGeometry(Margin, y + Margin / 2, width, Problem->heightForWidth(width));
        y += Margin / 2 + Problem->height();
    }
    const int buttonTop = std::max(y + Margin, ClientHeight - ButtonHeight - Margin);
    // OK at the right, growing to the left for a longer word.
    OKButton->setGeometry(ClientWidth - Margin - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    FitToItsText(OKButton);
    OKButton->move(ClientWidth - Margin - OKButton->width(), buttonTop);
    // The course's buttons from the left, each as wide as its text needs.
    int left = Margin;
    for (QPushButton *button : {WatchButton, SaveCourseButton}) {
        const int width = std::max(ButtonWidth, button->sizeHint().width());
        button->setGeometry(left, buttonTop, width, ButtonHeight);
        left += width + Margin;
    }
    const int height = buttonTop + ButtonHeight + Margin;
    if (height != this->height()) {
        setFixedSize(ClientWidth, height);
        CentreOnScreen(this);
    }
}

void TScoresBox::OKButtonClick()
{
    accept();
}

std::optional<TScore> TScoresBox::CurrentCourse() const
{
    const auto *list = qobject_cast<const QTreeWidget *>(Levels->currentWidget());
    const int row = list && list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
    const std::vector<TScore> &scores = FScores.at(std::size_t(Levels->currentIndex()));
    if (row < 0 || row >= int(scores.size()) || scores[std::size_t(row)].Course.empty())
        return std::nullopt;
    return scores[std::size_t(row)];
}

void TScoresBox::RefreshCourseButtons()
{
    const std::optional<TScore> course = CurrentCourse();
    // A course that plays no whole game (mended by hand) can be saved, not watched.
    WatchButton->setEnabled(course && PlayedPoints(course->Course, course->Level));
    SaveCourseButton->setEnabled(course.has_value());
}

void TScoresBox::WatchButtonClick()
{
    const std::optional<TScore> course = CurrentCourse();
    if (!course || !PlayedPoints(course->Course, course->Level))
        return;
    FChosen = course;
    accept();
}

void TScoresBox::SaveCourseButtonClick()
{
    const std::optional<TScore> course = CurrentCourse();
    if (!course)
        return;
    //: The name a saved course file is offered: %1 the level as the scores
    //: file names it, %2 the points.
    const QString offered = QDir::home().filePath(QStringLiteral("zembliki-%1-%2.zembliki")
                                                      .arg(QLatin1String(ScoreFile::LevelKey(course->Level)))
                                                      .arg(course->Points));
    //: The file dialog's title and its filter of course files.
    const QString path = QFileDialog::getSaveFileName(this, tr("Zapisz przebieg gry"), offered,
                                                      tr("Przebiegi gier Zembliki (*.zembliki)"));
    if (path.isEmpty())
        return;
    if (const QString failed = SaveCourse(path); !failed.isEmpty()) {
        TMessageBox box(QMessageBox::NoIcon, windowTitle(), failed, this);
        box.setObjectName(QStringLiteral("SaveCourseFailedBox"));
        box.exec();
    }
}

QString TScoresBox::SaveCourse(const QString &path) const
{
    const std::optional<TScore> course = CurrentCourse();
    if (!course)
        return {};
    const TScoreProblem problem = DiskFile::Replace(path, ScoreFile::WriteCourseFile(*course));
    if (!problem)
        return {};
    //: %1: why, as the end of a sentence.
    return tr("Nie udało się zapisać przebiegu gry: %1.").arg(ScoreText::FailureReason(problem));
}
