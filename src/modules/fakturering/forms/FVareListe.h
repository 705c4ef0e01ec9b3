#pragma once

// The dialog "Vareliste": the invoicing items of the current property, searched on the server and read a
// page at a time, edited in place (a row is saved when it is left), added, deleted and moved to another
// account; and the items ticked for transfer, each checked against the chart of accounts, handed back to
// the invoice lines or the surcharge item; and the save of an item the dialog runs.

#include <memory>

#include "controls/Q27Dialog.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"

class QMenuBar;
class QPushButton;
class QToolBar;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TQ27Grid;
class TSelectionListController;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27ObjectNumEdit;
class TThreadFetchGridController;
class TVareGridController;
class TVareStateCO;
class TfmErrorPanel;
class QGroupBox;

// Saves the item at the current property: the server's messages on it, null for none; a refusal is raised.
std::unique_ptr<TMultiError> GemVare(TVareStateCO *Vare);

class TfrmVareListe : public TfrmQ27Dialog
{
    Q_OBJECT
    Q_PROPERTY(TVareSoegeParamStateCO *VareSoegeParam READ VareSoegeParam WRITE SetVareSoegeParam)

public:
    static constexpr int HelpContext = 7100000;
    static constexpr int SoegHelpContext = 7100100;
    static constexpr int GridHelpContext = 7100110;
    static constexpr int FejlKontoUkendt = 1638003;
    static constexpr int FejlIkkeAabenForOmsaetning = 1638004;
    static constexpr int SpoergSlet = 1638010;
    static constexpr int FejlKonto799966 = 1638019;
    static constexpr int AdvarselSoegningAendret = 1638020;
    // The grid's columns in their order.
    enum { KolOverfoer = 0, KolVaelg = 1, KolVareNr = 2, KolNavn = 3, KolKonto = 4 };

    Q_INVOKABLE explicit TfrmVareListe(QWidget *Owner = nullptr);
    ~TfrmVareListe() override;

    // Shows the dialog with SoegeParam (the caller's; null: a new search) and, when it ends with items
    // chosen by "Ov&erfør", hands them back in Valgte, a new list with a reference of each item that the
    // caller frees. False and null otherwise.
    static bool Vaelg(QWidget *Owner, TVareSoegeParamStateCO *SoegeParam, bool TilladOverfoer, TKOVObjectList *&Valgte);
    void Forbered(TVareSoegeParamStateCO *SoegeParam, bool TilladOverfoer);

    TVareSoegeParamStateCO *VareSoegeParam() const;
    void SetVareSoegeParam(TVareSoegeParamStateCO *Value);
    TVareStateCO *AktuelVare() const;
    // The items "Ov&erfør" chose, sorted by item number.
    TKOVObjectList *Resultat() const { return FResultat; }
    // The rows ticked in "Overf&ør" that the next transfer takes.
    TKOVObjectList *OverfoerListe() const;
    TThreadFetchGridController *Hentning() const { return FSider.get(); }
    TVareGridController *VareGrid() const { return FVareGrid.get(); }
    // The rows ticked in "V&ælg"; with AlleHvisIngen and none ticked every item the search finds, else the
    // current row alone. A new list with a reference of each item; with AlleHvisIngen null when the row typed
    // was refused.
    TKOVObjectList *ValgteVarer(bool AlleHvisIngen);

    void Find();
    void RydSoegefelter();
    // True when every chosen item passed the checks (the dialog may then close with OK).
    bool Overfoer();
    void NyVare();
    void SletVare();
    void Fortryd();
    void MarkerAlle();
    void RetKonto();
    void VaelgKontoIGrid();
    void VisKontokort();
    void UdlaesExcel();
    // The item list's printout of the ticked items (else of every item of the search).
    void Udskriv(bool Preview);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void done(int Result) override;
    void reject() override;

    QMenuBar *mmVareListe = nullptr;
    QToolBar *tbVareListe = nullptr;
    QAction *mniUdlaesExcel = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniNyVare = nullptr;
    QAction *mniSletVare = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniMarkerAlle = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniRydSoegefelter = nullptr;
    QAction *mniRetKonto = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QGroupBox *gbSoeg = nullptr;
    TQ27ObjectEdit *edvareNr = nullptr;
    TQ27ObjectKontoNrEdit *edKontoFra = nullptr;
    TQ27ObjectKontoNrEdit *edKontoTil = nullptr;
    TQ27ObjectEdit *edVarebetegnelse = nullptr;
    TQ27ObjectNumEdit *edsalgsPris = nullptr;
    TQ27Grid *grVareListe = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocSoeg = nullptr;
    TKOVEditSession *esSoeg = nullptr;
    TKOVObjectController *pocVarer = nullptr;
    TKOVEditSession *esVarer = nullptr;

private:
    void OpretMenuer();
    void OpretKolonner();
    void FoersteLaesning();
    void LaesFoersteSide();
    void GemVare();
    void SaetOverfoer(TVareStateCO *Vare, bool Overfoer);
    bool KontrollerOverfoersel(TVareStateCO *Vare);
    bool KanRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    int GridKolonne(int Kolonne) const;
    bool SoegningAendret();
    void FrigivListe();

    bool FTilladOverfoer = false;
    bool FPelvarSalg = false;
    // Owned lists of references.
    TKOVObjectList *FResultat = nullptr;
    std::unique_ptr<TSelectionListController> FOverfoerValg;
    std::unique_ptr<TVareGridController> FVareGrid;
    std::unique_ptr<TThreadFetchGridController> FSider;
    // The search object a new search made here, freed with the dialog; a caller's search stays the caller's.
    TVareSoegeParamStateCO *FEgenSoegning = nullptr;
};
