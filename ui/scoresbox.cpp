#include "scoresbox.h"

#include "placement.h"
#include "scoretext.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum TColumn { clPlace, clPoints, clPlayer, clDate, clSeed };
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

    Levels = new QTabWidget(this);
    Levels->setObjectName(QStringLiteral("Levels"));
    for (const TGameLevel each : AllLevels)
        Levels->addTab(NewLevelPage(report.Table.Level(each), justEnded), ScoreText::LevelName(each));
    Levels->setCurrentIndex(level);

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
            row->setToolTip(clSeed, ScoreText::SeedTip(*score.Seed));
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
    for (const int column : {clPlace, clPoints, clDate, clSeed}) {
        list->resizeColumnToContents(column);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    list->setColumnWidth(clPoints, list->columnWidth(clPoints) + ColumnGap);
    header->setSectionResizeMode(clPlayer, QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    OKButton->setGeometry((ClientWidth - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
    FitToItsText(OKButton);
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
