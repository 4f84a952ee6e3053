#pragma once

#include <QDialog>

// Shows the Markdown text of one backup. Read-only: nothing typed here
// would ever be stored.
class BakPreview : public QDialog
{
    Q_OBJECT
public:
    explicit BakPreview(const QString &text, QWidget *parent = nullptr);
};
