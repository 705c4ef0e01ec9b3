#pragma once

// What the depreciation dialogs of a statement picture share: one depreciation object (name account) of the
// picture's lines at a time, found through the go-to field or stepped through, its detail lines in a grid
// edited through an edit session, the show modes, "Fortryd" and "OK". Beside it the go-to steps that the
// movements viewer shares with them.

#include <functional>
#include <memory>
#include <span>

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/opgoerelse/forms/OpgoerelseBeregnController.h"

class EKOVException;
class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class TKOVDate;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TOpgoerelseStateCO;
class TQ27Grid;
class TQ27KontoNrEdit;
class TfmErrorPanel;
struct TQ27Kolonne;

class TfrmAfskrivningDialog : public TfrmQ27Dialog, public IOpgoerelseBeregnBillede
{
    Q_OBJECT

public:
    // A change of the line in front is neither saved nor posted.
    static constexpr int IkkeGemtKode = 1702011;

    ~TfrmAfskrivningDialog() override;

    // Shows line Indeks of the list, unless it is the one shown or outside the list.
    virtual void VisKonto(int Indeks) = 0;
    int AktueltIndeks() const { return FIndeks; }

    QLabel *lblGaaTilKonto;
    TQ27KontoNrEdit *edGaaTilKonto;
    QLabel *lblOverskrift;
    QRadioButton *rbVisIBrug;
    QRadioButton *rbVisAlle;
    QPushButton *btnLuk;
    QPushButton *btnNaeste;
    QPushButton *btnForegaaende;
    QAction *mniFortryd;
    TfmErrorPanel *fmErrorPanel;
    TKOVRequestHandler *reqFokuserGrid;
    TKOVRequestHandler *reqFokuserGaaTil;
    TKOVEditSession *esMain;
    TKOVObjectController *pocMain;

    // What the recalculation controller takes of the dialog.
    QString BilledKode() const override { return FUndertype; }
    TfmErrorPanel *FejlPanel() override { return fmErrorPanel; }
    bool VisAlle() const override;
    bool PrimaerKunNul() const override { return false; }
    bool TilknyttetKunNul() const override { return false; }
    TOpgoerelseBilledIndhold &Indhold() override { return FIndhold; }

    // The index of the first of Linier (statement lines) at or above Konto (account number times 100 plus
    // sub-account), -1 when none is.
    static int FoersteLinieFra(const TKOVObjectList *Linier, int Konto);
    // Shows Linie's account in the go-to field Felt.
    static void VisKontoIFelt(TQ27KontoNrEdit *Felt, const TOpgoerelseStateCO *Linie);
    // Lets the user choose Felt's account in the chart of accounts, where a module offers it.
    static void VaelgKonto(TQ27KontoNrEdit *Felt);
    // Shows in Panel a failure of a fetch that the call wrapper passes on.
    static void VisHentFejl(TfmErrorPanel *Panel, const EKOVException &E);

protected:
    // Creates the edit session, the object controller and the focus requests of grid and go-to field.
    explicit TfrmAfskrivningDialog(QWidget *Owner);

    // A request named Navn that focuses Felt's control, where it is shown and enabled.
    TKOVRequestHandler *OpretFokus(const char *Navn, std::function<QWidget *()> Felt);
    // Sets up Grid, built with Kolonner (widths in characters), Raekker lines high and showing every
    // column, its cells read and written through CelleVaerdi and SaetCelle.
    void OpsaetGrid(TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, int Raekker);
    virtual QVariant CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const = 0;
    virtual void SaetCelle(TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl) = 0;
    // The line's changed values back to the server's computed ones.
    virtual void GendanBeregnet(TOpgoerelseStateCO *Linie) = 0;
    virtual bool ErAendret(const TOpgoerelseStateCO *Linie) const = 0;
    // Whether "OK" may close once no change is left.
    virtual bool KanLukkes() { return true; }

    // Stops the grid and the session before the dialog's own members go; each dialog's destructor calls it.
    void RydGrid();
    // Starts on Linier (not owned) with Besked (not owned, may be null), the go-to field at StartKonto.
    void StartPaa(TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype);
    // Focuses the go-to field and shows Besked once the object in front is chosen.
    void VisStartBesked();
    TOpgoerelseStateCO *Linie(int Indeks) const;
    TOpgoerelseStateCO *AktuelLinie() const;
    // The go-to field's account (number times 100 plus sub-account), 0 when it holds none.
    int GaaTilKontonummer() const;
    // The fetches refresh the live lines; what the editor and the session still hold of them is dropped first.
    virtual void GlemSession();
    // Fetches the detail lines of the object and shows them; a failure stands in the panel.
    void HentDetaljer(int &Tilstand, const QString &Mode, int KontoGrund, int KontoSpecifikation, int Visning);
    void ErstatLinier(TKOVObjectList *Linier);
    bool HarAendringer() const;
    virtual void Fortryd();
    void Luk();
    void OpdaterTrinKnapper();

    TQ27Grid *FGrid = nullptr;
    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FDetaljer = nullptr;
    int FIndeks = -1;
    QString FUndertype;
    const TKOVError *FBesked = nullptr;
    std::unique_ptr<TKOVDate> FDato;
    TOpgoerelseBilledIndhold FIndhold;
    TOpgoerelseBeregnController FBeregn;
};
