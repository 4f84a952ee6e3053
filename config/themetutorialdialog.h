#pragma once

#include <QDialog>

// How to change a page theme's style sheet, step by step.
class ThemeTutorialDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ThemeTutorialDialog(QWidget *parent = nullptr);
    ~ThemeTutorialDialog() override;
};
