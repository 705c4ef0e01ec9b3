#pragma once

// The two views of an import file that the set-up screens show while a filter is made: the raw fields
// of every line ("Felt 1", "Felt 2", ...), and the lines converted through the filter's column map into
// the objects of the import kind, with the objects in error in red and the first error in the panel.
// A view fills a grid of its screen and answers the grid's cells; the screen owns the grids.

#include <memory>

#include <QPointer>
#include <QString>

#include "controls/Q27Grid.h"
#include "modules/main/EjetObjektListe.h"

class TBankdataController;
class TImportFilterStateCO;
class TKOVObjectList;
class TKolonneKort;
class TfmErrorPanel;

class TBankfilVisning
{
public:
    explicit TBankfilVisning(TQ27Grid *Grid);
    ~TBankfilVisning();
    TBankfilVisning(const TBankfilVisning &) = delete;
    TBankfilVisning &operator=(const TBankfilVisning &) = delete;

    // Reads the file through the filter and shows its lines, one column per field of the first line.
    // A file without data lines leaves the columns as they were.
    void VisFil(const QString &Sti, TImportFilterStateCO *Filter);
    // Empties the grid and removes its columns.
    void Ryd();

    // The file began with the marker line.
    bool MarkoerFundet() const { return FMarkoerFundet; }
    QString Sti() const { return FSti; }
    // The lines read last (TBankdataImportLinieCO), in file order.
    TKOVObjectList *Linier() const { return FLinier.get(); }
    TQ27Grid *Grid() const { return FGrid.data(); }

private:
    // The screen's grids, which may go before the view.
    QPointer<TQ27Grid> FGrid;
    std::unique_ptr<TBankdataController> FController;
    TEjetObjektListe FLinier;
    QString FSti;
    bool FMarkoerFundet = false;
};

class TBankfilKonverteretVisning
{
public:
    TBankfilKonverteretVisning(TQ27Grid *RaaGrid, TQ27Grid *ResultatGrid);
    ~TBankfilKonverteretVisning();
    TBankfilKonverteretVisning(const TBankfilKonverteretVisning &) = delete;
    TBankfilKonverteretVisning &operator=(const TBankfilKonverteretVisning &) = delete;

    // Converts the raw lines through the filter's column map of the kind and shows the objects, one
    // column per mapped file column in the text order of the column numbers.
    void VisKonverteret(TKOVObjectList *Linier, TImportFilterStateCO *Filter, int Art, TfmErrorPanel *ErrorPanel);
    // Empties the result grid and removes its columns.
    void Ryd();

    // The objects shown, in line order.
    TKOVObjectList *Resultat() const { return FResultat.get(); }

private:
    QPointer<TQ27Grid> FRaaGrid;
    QPointer<TQ27Grid> FResultatGrid;
    std::unique_ptr<TKolonneKort> FKort;
    std::unique_ptr<TBankdataController> FController;
    TEjetObjektListe FResultat;
};
