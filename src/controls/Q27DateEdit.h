#pragma once

// The product's date edit: two-digit years, no completion from today, and an invalid date keeps the
// user in the field (it is reported before the exit event or the auto-skip).

#include "kovtools/KOVDateEdit.h"

class TQ27DateEdit : public TKOVDateEdit
{
    Q_OBJECT

public:
    explicit TQ27DateEdit(QWidget *Parent = nullptr);

    // False while the masked text is empty.
    bool IsComplete() override;
    void AutoSkip() override;

protected:
    void DoExit() override;
};
