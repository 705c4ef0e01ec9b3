#pragma once

// Declares TfrmKundeListe, "Kundeliste": the property's invoicing customers found by the search fields and
// read page by page; one is handed back to the caller, created or changed in the customer card, deleted,
// or the list exported to CSV.

#include <memory>

#include "modules/fakturering/forms/FListeSkaerm.h"

class QAction;
class QMenuBar;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKundeGridController;
class TKundeListStateCO;
class TKundeSoegeParamStateCO;
class TKundeStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TQ27SpeedButton;
class TThreadFetchGridController;
class TfmErrorPanel;

class TfrmKundeListe : public TfrmListeSkaerm
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7160000;
    static constexpr int SpoergSlet = 1637007;
    static constexpr int AdvarselIkkeSoegt = 1637035;

    Q_INVOKABLE explicit TfrmKundeListe(
        QWidget *Owner = nullptr, bool OverfoerTilladt = false, TKundeSoegeParamStateCO *Soeg = nullptr);
    ~TfrmKundeListe() override;

    // Shows the list modally on the caller's search; true with the customer taken by "Ov&erfør" in Kunde,
    // with a reference for the caller; else false, Kunde untouched. A failure to open or show the dialog
    // is raised as "Fejl ved kald af kundeliste : " and its message.
    static bool Vaelg(QWidget *Owner, TKundeSoegeParamStateCO *Soeg, bool OverfoerTilladt, TKundeStateCO *&Kunde);

    TKundeListStateCO *AktuelRaekke() const;
    // The chosen customer, null until "Ov&erfør".
    TKundeStateCO *Valgt() const { return FValgt; }
    TKundeSoegeParamStateCO *Soegning() const { return FSoeg; }
    TKundeGridController *GridController() const { return FGridController.get(); }

    void Find();
    void RydSoegefelter();
    void Overfoer();
    void OpretRetKunde();
    void SletKunder();
    void EksporterTilExcel();
    // The customer list's printout of the ticked rows (else the current one) through its print template.
    void Udskriv(bool Preview);
    // The account card of the current row's account, in the task's period.
    void VisKontokort();
    // The account card of a customer's account (none without a basic account), in the task's period.
    static void VisKundeKontokort(QWidget *Owner, int KontoGrund, int KontoSpec);

    void UpdateControlStates() override;

    QMenuBar *mainMenu = nullptr;
    TQ27ControlBar *tbKundeliste = nullptr;
    TQ27SpeedButton *sbOpretkunde = nullptr;
    TQ27SpeedButton *sbSletkunde = nullptr;
    TQ27SpeedButton *sbFind = nullptr;
    TQ27SpeedButton *sbNySoegning = nullptr;
    TQ27SpeedButton *sbVisUdskrift = nullptr;
    TQ27SpeedButton *sbUdskriv = nullptr;
    TQ27SpeedButton *sbExport = nullptr;
    QAction *mniExportafdatatilExcel = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniSletkunde = nullptr;
    QAction *mniMarkerAlle = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniOpretkunde = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniNySoegning = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *pmiSlet = nullptr;
    TQ27ObjectNumEdit *edkundeNr = nullptr;
    TQ27ObjectKontoNrEdit *edKontoFra = nullptr;
    TQ27ObjectKontoNrEdit *edKontoTil = nullptr;
    TQ27ObjectEdit *ednavn = nullptr;
    TQ27ObjectEdit *edadresse = nullptr;
    TQ27ObjectEdit *edpostNummer = nullptr;
    TQ27ObjectEdit *edbyNavn = nullptr;
    TQ27ObjectEdit *ednotat = nullptr;
    TQ27ObjectMemo *meKundetekst = nullptr;
    TQ27Grid *grKundeliste = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocKundeSoegeParam = nullptr;
    TKOVEditSession *esKundeSoegeParam = nullptr;
    TKOVObjectController *pocKundeliste = nullptr;
    TKOVEditSession *esKundeliste = nullptr;

private:
    void OpretMenu();
    void OpretVaerktoejslinie();
    void ListKunder();
    void HentAlle();
    // The full customer of the current row, with a reference for the caller; null when the server has none.
    TKundeStateCO *HentKunde();
    // The ticked rows in grid order, else (AktuelSomReserve) the current row; with a reference each.
    TKOVObjectList *Maalraekker(bool AktuelSomReserve);
    bool SoegningAendret();

    TKundeSoegeParamStateCO *FSoeg = nullptr;
    TKundeStateCO *FValgt = nullptr;
    bool FOverfoerTilladt = false;
    bool FPelvarSalg = false;
    bool FAlleHentet = false;
    bool FListeVist = false;
    std::unique_ptr<TKundeGridController> FGridController;
    std::unique_ptr<TThreadFetchGridController> FHentning;
};
