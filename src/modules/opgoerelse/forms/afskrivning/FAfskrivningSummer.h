#pragma once

// "Afskrivninger summer": two depreciation totals of a statement picture, read only: the period's
// depreciation of the picture's depreciation accounts, and the adjusting postings on the accounts the
// depreciations are posted to.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVObjectList;
class TQ27NumEdit;

class TfrmAfskrivningSummer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmAfskrivningSummer(QWidget *Owner = nullptr);

    // Computes and shows the totals modally. AosAss for the tax pictures "AOS" and "ASS"; Linier are the
    // picture's lines, Posteringslinier the lines of its postings grid (statement lines, not owned; may be
    // null).
    static void VisAfskrivningSummer(bool AosAss, const TKOVObjectList *Linier, const TKOVObjectList *Posteringslinier);

    // The sum of the period's depreciation over the lines on the picture's depreciation accounts.
    static double AfskrivningerFraBilledet(bool AosAss, const TKOVObjectList *Linier);
    // The sum of the adjusting postings over the lines on the accounts the depreciations are posted to.
    static double PeriodensAfskrivninger(bool AosAss, const TKOVObjectList *Posteringslinier);

    void Beregn(bool AosAss, const TKOVObjectList *Linier, const TKOVObjectList *Posteringslinier);

    TQ27NumEdit *nedAfskrivningerFraBilledet = nullptr;
    TQ27NumEdit *nedPeriodensAfskrivninger = nullptr;
    QPushButton *btnLuk = nullptr;
};
