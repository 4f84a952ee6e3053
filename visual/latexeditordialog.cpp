#include "visual/latexeditordialog.h"

#include "config/settings.h"
#include "sourceeditor/markdownblocks.h"
#include "visual/formulapreview.h"
#include "visual/latexhighlight.h"
#include "widgets/messagebox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The page the "LaTeX Edit Online" link opens, from the settings; only a
// web page is opened, whatever the setting names.
QString onlineEditorUrl()
{
    const QString fallback = QStringLiteral("https://latex.codecogs.com/eqneditor/editor.php");
    const QUrl url(appSettings().value(QStringLiteral("latexEditOnlineUrl"), fallback).toString());
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
               ? url.toString(QUrl::FullyEncoded)
               : fallback;
}

} // namespace

LaTeXEditorDialog::LaTeXEditorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LaTeXEditorDialog"));
    resize(602, 403);
    setWindowTitle(QStringLiteral("Dialog"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    plainTextEdit = new QPlainTextEdit(this);
    plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    plainTextEdit->setFont(QFont(QStringLiteral("Consolas"), 14));
    verticalLayout->addWidget(plainTextEdit, 3);
    preview = new FormulaPreview(this);
    verticalLayout->addWidget(preview, 2);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setEnabled(false);
    label->setFont(QFont(QStringLiteral("Consolas"), 12));
    label->setOpenExternalLinks(true);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a style=\"color: blue; text-decoration: none\" href=\"%1\">LaTeX Edit Online</a>")
                       .arg(onlineEditorUrl().toHtmlEscaped()));
    horizontalLayout->addWidget(label);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout->addWidget(buttonBox);
    verticalLayout->addLayout(horizontalLayout);

    highlighter = new LatexHighlight(plainTextEdit->document());
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(plainTextEdit, &QPlainTextEdit::textChanged, this,
            [this] { preview->showFormula(plainTextEdit->toPlainText()); });
    QMetaObject::connectSlotsByName(this);
}

LaTeXEditorDialog::~LaTeXEditorDialog() = default;

void LaTeXEditorDialog::setFormulaText(const QString &text)
{
    plainTextEdit->setPlainText(text);
    plainTextEdit->moveCursor(QTextCursor::End);
    plainTextEdit->setFocus();
}

void LaTeXEditorDialog::on_buttonBox_accepted()
{
    const QString text = plainTextEdit->toPlainText();
    if (hasUnescapedDollar(text)
        && showMessageBox(QMessageBox::Warning, tr("LaTeX"),
                          tr("The formula contains a \"$\" without a backslash before it, which ends the "
                             "formula early in Markdown. Write \\$ for a dollar sign.\nUse the formula as it is?"),
                          MessageButtons::YesNo)
               != QMessageBox::Yes)
        return;
    formula = text;
    accept();
}
