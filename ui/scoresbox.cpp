#include "scoresbox.h"

#include "scoretext.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

enum TColumn { clPlace, clPoints, clPlayer, clDate, clSeed };
constexpr int ColumnGap = 12;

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

} // namespace

TScoresBox::TScoresBox(const TScoreReport &report, TGameLevel level, const std::optional<TScore> &justEnded,
                       QWidget *parent)
    : TOkDialog(ClientWidth, ClientHeight, parent, ekCloses)
{
    setObjectName(QStringLiteral("ScoresBox"));
    setWindowTitle(tr("Najlepsze wyniki"));

    // Built first, so that it takes the focus when the window opens.
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry((ClientWidth - 75) / 2, ClientHeight - 33, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TScoresBox::OKButtonClick);

    Levels = new QTabWidget(this);
    Levels->setObjectName(QStringLiteral("Levels"));
    Levels->setGeometry(8, 8, ClientWidth - 16, 270);
    const int underLevels = Levels->geometry().bottom() + 1;
    for (const TGameLevel each : AllLevels)
        Levels->addTab(NewLevelPage(report.Table.Level(each), justEnded), ScoreText::LevelName(each));
    Levels->setCurrentIndex(level);

    // Room for the longest message in two lines; most are one.
    Problem = new QLabel(report.Problem, this);
    Problem->setObjectName(QStringLiteral("Problem"));
    Problem->setTextFormat(Qt::PlainText);
    Problem->setWordWrap(true);
    Problem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Problem->setGeometry(8, underLevels + 4, ClientWidth - 16, OKButton->y() - underLevels - 8);
    Problem->setVisible(!report.Problem.isEmpty());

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
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int place = 1; place <= int(scores.size()); ++place) {
        const TScore &score = scores[place - 1];
        auto *row = new QTreeWidgetItem(ScoreText::Cells(place, score));
        list->addTopLevelItem(row);
        for (const int column : {clPlace, clPoints})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (score.Seed)
            row->setToolTip(
                clSeed, tr("Rozegrana z opcją --seed %1: te same zwierzaki w tych samych miejscach").arg(*score.Seed));
        if (justEnded && score == *justEnded)
            Emphasise(row, palette());
    }

    // Each column as wide as its widest cell, the points a little wider so
    // that they keep apart from the names beside them; the player's name
    // takes the rest.
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    for (const int column : {clPlace, clPoints, clDate, clSeed}) {
        list->resizeColumnToContents(column);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    list->setColumnWidth(clPoints, list->columnWidth(clPoints) + ColumnGap);
    header->setSectionResizeMode(clPlayer, QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return list;
}

void TScoresBox::OKButtonClick()
{
    accept();
}
