#pragma once

#include "find/textmatches.h"

#include <QGroupBox>

class EditorSurface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the "Find & Replace" dock and what they do to an editor
// surface. The buttons and the find field only ask (the ...Requested
// signals); the window answers with the surface on screen, so the panel
// never needs to know which editor that is. Results are reported through
// statusMessage.
class FindReplacePanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit FindReplacePanel(QWidget *parent = nullptr);

    // The find field's text with white space trimmed, and the case rule.
    SearchQuery query() const;
    QString replacement() const;

    // Find / Replace: the surface's selected text becomes the search text
    // (which searches), and the find field takes the focus.
    void startSearch(EditorSurface &surface);

    void findNext(EditorSurface &surface);
    void findPrevious(EditorSurface &surface);
    // Replaces the selection when it is a match (else says there is none to
    // replace) and selects the next match: Replace and Replace & Find alike.
    void replace(EditorSurface &surface);
    void replaceAll(EditorSurface &surface);

signals:
    void findNextRequested();
    void findPreviousRequested();
    void replaceRequested();
    void replaceAndFindRequested();
    void replaceAllRequested();
    void statusMessage(const QString &text, const QString &colour);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void reportNotFound(bool found);

    QLabel *findLabel = nullptr;
    QLabel *replaceLabel = nullptr;
    QLineEdit *findEdit = nullptr;
    QLineEdit *replaceEdit = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAndFindButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QCheckBox *caseBox = nullptr;

    // Search as you type: a search the field's change asked for starts at
    // the selection's start, so a growing match stays selected. While the
    // visual editor works on one, later keystrokes wait and only the
    // newest text is searched when it answers, so typing never queues up
    // searches behind each other.
    bool typedSearch = false;
    bool searchRunning = false;
    bool searchAgain = false;
};
