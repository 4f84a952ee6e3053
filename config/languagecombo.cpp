#include "config/languagecombo.h"

#include <QComboBox>
#include <QVariant>

void fillLanguageCombo(QComboBox *combo, const QList<LangItem> &list)
{
    combo->clear();
    for (const LangItem &item : list)
        combo->addItem(item.displayName, QVariant::fromValue(item));
}

void selectLanguage(QComboBox *combo, const QList<LangItem> &list, const QString &code)
{
    const int index = combo->findText(findLanguage(list, code).displayName, Qt::MatchExactly
                                                                               | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}
