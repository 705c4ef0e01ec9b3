#pragma once

// Declares TfrmKundeOpfoelgning, "Kundeopfølgning": the property's invoicing customers with their balances,
// read page by page, from which account statements and the debtor list are printed or previewed, the rows
// exported to CSV, the sums of the search asked for, and a customer's invoices or account card opened.

#include <atomic>
#include <memory>

#include "modules/fakturering/forms/FListeSkaerm.h"

class QAction;
class QMenuBar;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKundeOpfoelgningGridController;
class TKundeOpfoelgningSoegeParamStateCO;
class TKundeOpfoelgningStateCO;
class TKundeStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27ObjectNumEdit;
class TQ27SpeedButton;
class TThreadFetchGridController;
class TfmErrorPanel;

class TfrmKundeOpfoelgning : public TfrmListeSkaerm
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51128000;
    static constexpr int AdvarselIkkeSoegt = 1628004;
    static constexpr int FejlKontering = 1628005;
    static constexpr int FejlKontering2 = 1628006;
    static constexpr int InfoAabning = 1628007;
    static constexpr int AdvarselGammelFradato = 1628008;

    // Soeg is the caller's search, which the dialog fills with the default period and keeps a reference to.
    Q_INVOKABLE explicit TfrmKundeOpfoelgning(
        QWidget *Owner = nullptr, TKundeOpfoelgningSoegeParamStateCO *Soeg = nullptr);
    ~TfrmKundeOpfoelgning() override;

    // Shows the follow-up modally on the caller's search. It hands no customer back: false, Kunde untouched.
    // A failure to open or show the dialog is raised as "Fejl ved kald af kundeOpfoelgning : " and its
    // message.
    static bool Vaelg(QWidget *Owner, TKundeOpfoelgningSoegeParamStateCO *Soeg, TKundeStateCO *&Kunde);

    // The period a follow-up opens on, as yyyymmdd: from 30 June of last year until 1 July, then from 1
    // January; to 31 December 9999.
    static int StandardFradato(const QDate &Idag);
    static constexpr int StandardTildato = 99991231;

    TKundeOpfoelgningStateCO *AktuelRaekke() const;
    TKundeOpfoelgningSoegeParamStateCO *Soegning() const { return FSoeg; }
    TKundeOpfoelgningGridController *GridController() const { return FGridController.get(); }
    // Whether the next list asks the server to bring the paid states up to date.
    bool OpfriskBetalt() const { return FOpfriskBetalt.load(); }

    void Find();
    void RydSoegefelter();
    void BeregnSum();
    void EksporterTilExcel();
    void VisKontokort();
    // The invoice list, of the current row's customer while the list has the focus.
    void Fakturaliste();
    // "V&is udskrift...": the current row's account statement, or the debtor list of the rows acted on.
    void VisUdskrift();
    // "&Udskriv...": the account statements of the rows acted on after one print dialog, or their debtor
    // list.
    void Udskriv();
    void Regnemaskine();
    // The rows the printouts and the export act on, each with a reference for the caller: the ticked rows
    // in grid order, else every row of the search; the current row last when it is not among them.
    TKOVObjectList *Maalraekker();

    QMenuBar *mainMenu = nullptr;
    TQ27ControlBar *tbKundeOpfoelgning = nullptr;
    TQ27SpeedButton *sbFind = nullptr;
    TQ27SpeedButton *sbNySoegning = nullptr;
    TQ27SpeedButton *sbVisUdskrift = nullptr;
    TQ27SpeedButton *sbUdskriv = nullptr;
    TQ27SpeedButton *sbExport = nullptr;
    TQ27SpeedButton *sbFakturaliste = nullptr;
    QAction *mniDataTilExcel = nullptr;
    QAction *mniVisudskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniMarkerAlle = nullptr;
    QAction *mniKontokort = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniNySoegning = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniFakturaliste = nullptr;
    QAction *mniBeregnSum = nullptr;
    TQ27ObjectNumEdit *edkundeNr = nullptr;
    TQ27ObjectEdit *ednavn = nullptr;
    TQ27ObjectDateEdit *edPeriodeFra = nullptr;
    TQ27ObjectDateEdit *edPeriodeTil = nullptr;
    TQ27ObjectKontoNrEdit *edKontoFra = nullptr;
    TQ27ObjectKontoNrEdit *edKontoTil = nullptr;
    TQ27ObjectNumEdit *edFraSaldo = nullptr;
    TQ27ObjectNumEdit *edTilSaldo = nullptr;
    TQ27Grid *grKundeOpfoelgning = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocKundeOpfoelgningSoegeParam = nullptr;
    TKOVEditSession *esKundeOpfoelgningSoegeParam = nullptr;
    TKOVObjectController *pocKundeOpfoelgning = nullptr;
    TKOVEditSession *esKundeOpfoelgning = nullptr;

protected:
    // Entering the list puts the cursor in "V&ælg".
    void SetFocusedControl(QWidget *Control) override;

private:
    void OpretMenu();
    void OpretVaerktoejslinie();
    void SaetStandardperiode();
    void KontrollerFradato();
    void RaekkeSkiftet();
    // Shows an information line without the panel's beep.
    void VisInformation(const TKOVError *Fejl);
    // Stores the fields; true, with warning 1628004, when the search changed since the last Find.
    bool SoegningAendret();

    // The search of an account statement: the dialog's period and account range, no customer yet; new and
    // the caller's.
    TKundeOpfoelgningSoegeParamStateCO *KontoudtogSoegning() const;

    TKundeOpfoelgningSoegeParamStateCO *FSoeg = nullptr;
    bool FUdskrivTilladt = false;
    bool FIListen = false;
    // Cleared on the fetch thread by the first list, read on the GUI thread.
    std::atomic<bool> FOpfriskBetalt{false};
    std::unique_ptr<TKundeOpfoelgningGridController> FGridController;
    std::unique_ptr<TThreadFetchGridController> FHentning;
};
