#include "find/findreplacepanel.h"

#include "surfaces/editorsurface.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

const QString errorColour = QStringLiteral("#FF0000");
const QString successColour = QStringLiteral("#0066CC");

} // namespace

FindReplacePanel::FindReplacePanel(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("findReplacePanel"));
    setFixedHeight(85);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(5);

    findLabel = new QLabel(this);
    findLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    replaceLabel = new QLabel(this);
    replaceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setClearButtonEnabled(true);
    replaceEdit = new QLineEdit(this);
    replaceEdit->setObjectName(QStringLiteral("replaceEdit"));
    replaceEdit->setClearButtonEnabled(true);
    previousButton = new QPushButton(this);
    previousButton->setObjectName(QStringLiteral("findPreviousButton"));
    nextButton = new QPushButton(this);
    nextButton->setObjectName(QStringLiteral("findNextButton"));
    replaceButton = new QPushButton(this);
    replaceButton->setObjectName(QStringLiteral("replaceButton"));
    replaceAndFindButton = new QPushButton(this);
    replaceAndFindButton->setObjectName(QStringLiteral("replaceAndFindButton"));
    replaceAllButton = new QPushButton(this);
    replaceAllButton->setObjectName(QStringLiteral("replaceAllButton"));
    caseBox = new QCheckBox(this);
    caseBox->setObjectName(QStringLiteral("caseSensitiveBox"));

    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(findEdit, 0, 1);
    layout->addWidget(previousButton, 0, 2);
    layout->addWidget(nextButton, 0, 3);
    layout->addWidget(caseBox, 0, 4);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(replaceEdit, 1, 1);
    layout->addWidget(replaceButton, 1, 2);
    layout->addWidget(replaceAndFindButton, 1, 3);
    layout->addWidget(replaceAllButton, 1, 4);
    layout->setColumnStretch(1, 1);
    retranslate();

    connect(previousButton, &QPushButton::clicked, this, &FindReplacePanel::findPreviousRequested);
    connect(nextButton, &QPushButton::clicked, this, &FindReplacePanel::findNextRequested);
    connect(findEdit, &QLineEdit::returnPressed, this, &FindReplacePanel::findNextRequested);
    connect(findEdit, &QLineEdit::textChanged, this, [this] {
        typedSearch = true;
        emit findNextRequested();
    });
    connect(replaceButton, &QPushButton::clicked, this, &FindReplacePanel::replaceRequested);
    connect(replaceAndFindButton, &QPushButton::clicked, this,
            &FindReplacePanel::replaceAndFindRequested);
    connect(replaceAllButton, &QPushButton::clicked, this, &FindReplacePanel::replaceAllRequested);
}

void FindReplacePanel::retranslate()
{
    findLabel->setText(tr("Find:"));
    replaceLabel->setText(tr("Replace with:"));
    findEdit->setPlaceholderText(tr("keyword..."));
    previousButton->setText(tr("Find Previous"));
    nextButton->setText(tr("Find Next"));
    caseBox->setText(tr("Case Sensitive"));
    replaceButton->setText(tr("Replace"));
    replaceAndFindButton->setText(tr("Replace && Find"));
    replaceAllButton->setText(tr("Replace All"));
}

void FindReplacePanel::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

SearchQuery FindReplacePanel::query() const
{
    return SearchQuery{findEdit->text().trimmed(), caseBox->isChecked()};
}

QString FindReplacePanel::replacement() const
{
    return replaceEdit->text();
}

void FindReplacePanel::startSearch(EditorSurface &surface)
{
    QPointer<FindReplacePanel> panel(this);
    surface.selectedText([panel](const QString &text) {
        if (!panel)
            return;
        // The field holds one line; a selection of several lines gives its first.
        panel->findEdit->setText(text.section(QLatin1Char('\n'), 0, 0));
        panel->findEdit->setFocus();
        panel->findEdit->selectAll();
    });
}

void FindReplacePanel::reportNotFound(bool found)
{
    if (!found)
        emit statusMessage(tr("No matching text found!"), errorColour);
}

void FindReplacePanel::findNext(EditorSurface &surface)
{
    const bool typed = typedSearch;
    typedSearch = false;
    const SearchQuery wanted = query();
    if (typed) {
        // Emptying the field is no search.
        if (wanted.text.isEmpty())
            return;
        if (searchRunning) {
            searchAgain = true;
            return;
        }
    }
    searchRunning = true;
    QPointer<FindReplacePanel> panel(this);
    QPointer<EditorSurface> target(&surface);
    surface.findNext(wanted,
                     typed ? EditorSurface::SearchStart::AtSelectionStart
                           : EditorSurface::SearchStart::AfterSelection,
                     [panel, target](bool found) {
                         if (!panel)
                             return;
                         panel->searchRunning = false;
                         panel->reportNotFound(found);
                         if (panel->searchAgain && target) {
                             panel->searchAgain = false;
                             panel->typedSearch = true;
                             panel->findNext(*target);
                         }
                     });
}

void FindReplacePanel::findPrevious(EditorSurface &surface)
{
    const SearchQuery wanted = query();
    if (wanted.text.isEmpty())
        return;
    QPointer<FindReplacePanel> panel(this);
    surface.findPrevious(wanted, [panel](bool found) {
        if (panel)
            panel->reportNotFound(found);
    });
}

void FindReplacePanel::replace(EditorSurface &surface)
{
    const SearchQuery wanted = query();
    if (wanted.text.isEmpty()) {
        emit statusMessage(tr("Please enter text to find!"), errorColour);
        return;
    }
    QPointer<FindReplacePanel> panel(this);
    QPointer<EditorSurface> target(&surface);
    surface.replaceSelectedMatch(wanted, replacement(), [panel, target](bool replaced) {
        if (!panel || !target)
            return;
        if (!replaced)
            emit panel->statusMessage(tr("No matching text to replace!"), errorColour);
        panel->findNext(*target);
    });
}

void FindReplacePanel::replaceAll(EditorSurface &surface)
{
    const SearchQuery wanted = query();
    if (wanted.text.isEmpty())
        return;
    QPointer<FindReplacePanel> panel(this);
    surface.replaceAll(wanted, replacement(), [panel](int count) {
        if (panel)
            emit panel->statusMessage(tr("Replaced %1 occurrences!").arg(count),
                                      count > 0 ? successColour : errorColour);
    });
}
