#pragma once

class QWidget;

// The question asked once per user account after the first start: whether
// this program should open ".md" files. Answered or not, it is not asked
// again (setting associationChecked). The environment variable
// VELLORA_NO_ASSOCIATION_PROMPT keeps it away from automated test runs.
void promptFileAssociation(QWidget *parent);
