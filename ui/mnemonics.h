#pragma once

#include <QList>

class QAction;

// Gives each item of one menu (or of the menu bar) its underlined letter, as
// the menus have always chosen them: in order, the first character of the
// caption whose capital is an ASCII letter or digit that no earlier item of
// the same menu has taken. "Średniozaawansowany" after "Początkujący" takes
// its r, since no Ś can be typed on every keyboard. Separators take none.
// The items hold their plain captions when this is called.
void AssignMnemonics(const QList<QAction *> &items);
