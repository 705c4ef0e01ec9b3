#pragma once

// Declares TfrmUdskrivBudgetDialog, "Udskriftsdialog - Budget": what the budget screen prints of its
// production tab. The production budget as the tree grid shows it, and the property's unit calculations
// behind its branch lines (the current line's, those shown in the current column, or all in it), each
// printed or previewed.

#include "controls/Q27Dialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TProduktionsBudgetLinieStateCO;
class TQ27TreeGrid;
class TfrmBudget;

class TfrmUdskrivBudgetDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmUdskrivBudgetDialog(QWidget *Owner = nullptr);
    ~TfrmUdskrivBudgetDialog() override;

    // Shows the dialog modally over the budget screen Skaerm; Linie and Kolonne may be null.
    static void VisUdskriftsdialog(TfrmBudget *Skaerm, TProduktionsBudgetLinieStateCO *Linie,
        TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *VisteLinier, TKOVObjectList *AlleLinier);

    // Sets the choices up for the screen's line and column; none of the arguments is owned.
    void Aabn(TfrmBudget *Skaerm, TProduktionsBudgetLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne,
        TKOVObjectList *VisteLinier, TKOVObjectList *AlleLinier, bool PreviewDefault);

    void btnUdskrivClick();
    void btnVisUdskriftClick();
    void UdskrivProduktionsbudget(bool Preview);
    void UdskrivEjendomskalkuler(bool Preview);

    QCheckBox *cbProduktionsbudget = nullptr;
    QCheckBox *cbEjendomskalkuler = nullptr;
    QCheckBox *cbDetaljer = nullptr;
    QRadioButton *rbAktuel = nullptr;
    QRadioButton *rbVistIAktuelKolonne = nullptr;
    QRadioButton *rbAlleIAktuelKolonne = nullptr;
    QPushButton *btnUdskriv = nullptr;
    QPushButton *btnVisUdskrift = nullptr;
    QPushButton *btnAnnuller = nullptr;

private:
    // True when a line of the list has a property calculation in the column.
    bool HarKalkule(const TKOVObjectList *Linier) const;
    bool HarKalkule(const TProduktionsBudgetLinieStateCO *Linie) const;
    void Udskriv(bool Preview);
    QWidget *PreviewEjer();

    TfrmBudget *FBudgetSkaerm = nullptr;
    TProduktionsBudgetLinieStateCO *FAktuelLinie = nullptr;
    TKolonneOpstillingStateCO *FKolonne = nullptr;
    TKOVObjectList *FVisteLinier = nullptr;
    TKOVObjectList *FAlleLinier = nullptr;
};
