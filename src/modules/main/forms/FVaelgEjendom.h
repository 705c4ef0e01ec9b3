#pragma once

// The property chooser "Vælg ejendom...": the legalisations of the logged-on user, from which task
// selection takes the property to open. A specialist consultant sees every district's legalisations of
// his person id and may create a demo property from it; a farmer sees his own, without the district.

#include <memory>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TBrugerLegaliseringStateCO;
class TKOVObjectController;
class TLegaliseringEjendommeGridController;
class TQ27Grid;
class TSimpleFetchGridController;

class TfrmVaelgEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmVaelgEjendom(QWidget *Owner = nullptr);
    ~TfrmVaelgEjendom() override;

    static constexpr int HelpContext = 2010900;

    TLegaliseringEjendommeGridController *Legaliseringer() const { return FLegaliseringer.get(); }
    // Reads the list again.
    void LaesListe();
    // The farmer's chooser: no district columns, no property creation, 500 pixels wide.
    void TilpasTilLandmand();
    // The legalisation of the grid's current row; null when the list is empty.
    TBrugerLegaliseringStateCO *Valgt() const;

    QLabel *lbOverskrift;
    TQ27Grid *grLegaliseringer;
    QPushButton *pbOverfoer;
    QPushButton *pbLuk;
    QPushButton *pbHjaelp;
    QPushButton *pbOpretNyEjendom;

private:
    void pbOpretNyEjendomClick();

    std::unique_ptr<TKOVObjectController> FLookup;
    std::unique_ptr<TLegaliseringEjendommeGridController> FLegaliseringer;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
};

// The chooser, modal, owned by the main window, for the logged-on user. True, with the chosen
// legalisation's district number, property number and user type, when the user chose with
// "Ov&erfør"; false on "L&uk".
bool VaelgEjendom(int &KredsNummer, int &EjendomsNummer, int &BrugerType);
