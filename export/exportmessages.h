#pragma once

class ExportJob;
class QWidget;

// Asks whether the HTML export gets the fixed table-of-contents sidebar.
bool askForTableOfContents(QWidget *parent);

// Starts the job and tells the user its outcome when it ends: success only
// once the file is in place, otherwise the path and the reason. The job is
// deleted afterwards.
void startExportWithMessages(ExportJob *job);
