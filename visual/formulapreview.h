#pragma once

#include <QString>
#include <QWebEngineView>

// The formula typeset by KaTeX as the visual editor shows it, in a small
// page of its own; TeX KaTeX cannot read shows KaTeX's error rendering.
class FormulaPreview : public QWebEngineView
{
    Q_OBJECT
public:
    explicit FormulaPreview(QWidget *parent = nullptr);

    void showFormula(const QString &tex);

private:
    void typeset();

    bool loaded = false;
    QString tex;
};
