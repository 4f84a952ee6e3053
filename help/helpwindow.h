#pragma once

#include <QDialog>

// The help shipped with the program: shortcuts, the two editors, where the
// files live.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    HelpWindow();
};
