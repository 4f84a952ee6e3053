#pragma once

#include <QDialog>
#include <QString>

class FormulaPreview;
class LatexHighlight;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

// Edits the TeX of one formula, highlighted, with the formula typeset below
// as the user types. OK keeps the text in `formula`.
class LaTeXEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LaTeXEditorDialog(QWidget *parent = nullptr);
    ~LaTeXEditorDialog() override;

    void setFormulaText(const QString &text);

    // The text accepted by the last OK.
    QString formula;

private slots:
    // A "$" that is not escaped would end the formula early in the Markdown,
    // so the user is asked before such a text is taken.
    void on_buttonBox_accepted();

private:
    QPlainTextEdit *plainTextEdit = nullptr;
    FormulaPreview *preview = nullptr;
    QLabel *label = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    LatexHighlight *highlighter = nullptr;
};
