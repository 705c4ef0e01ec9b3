#pragma once

// What the remarks of budget printouts share between the printout dialog and the remark editor.

class TBudgetBemerkninger
{
public:
    // Section 61 of budget printout 700 is the one whose remark belongs to the column set-up rather than
    // to the budget task.
    static constexpr bool ErKolonneopstillingsAfsnit(int Afsnit) { return Afsnit == 61; }
};
