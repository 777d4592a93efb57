/*
 * Marks the items' captions in one pass over the list, with a set of the capitals already given
 * out keeping the letters distinct.
 */
#include "mnemonics.h"

#include <QAction>
#include <QSet>

namespace {

// Expects a character already raised to its capital: a small letter is refused.
bool IsTypable(QChar capital)
{
    return (capital >= QLatin1Char('A') && capital <= QLatin1Char('Z'))
           || (capital >= QLatin1Char('0') && capital <= QLatin1Char('9'));
}

} // namespace

void AssignMnemonics(const QList<QAction *> &items)
{
    QSet<QChar> taken;
    for (QAction *item : items) {
        if (item->isSeparator())
            continue;
        // An ampersand of the caption's own is doubled, so that it shows.
        QString caption = item->text();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar capital = caption[i].toUpper();
            if (caption[i] != QLatin1Char('&') && IsTypable(capital) && !taken.contains(capital)) {
                taken.insert(capital);
                // The mark goes before the letter, so "Gra" becomes "&Gra"; without the break,
                // later letters would be marked too.
                caption.insert(i, QLatin1Char('&'));
                break;
            }
        }
        // An item left without a free letter still gets its doubled ampersands.
        item->setText(caption);
    }
}
