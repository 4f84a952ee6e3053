#pragma once

#include "config/languages.h"

class QComboBox;

// The configuration window's language combo box: one item per entry, text
// displayName, user data the whole LangItem.
void fillLanguageCombo(QComboBox *combo, const QList<LangItem> &list);

// Makes current the item named like findLanguage(list, code); nothing changes
// when there is none.
void selectLanguage(QComboBox *combo, const QList<LangItem> &list, const QString &code);
