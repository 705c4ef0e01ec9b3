#pragma once

// The module window "Stamoplysninger kreds": the master data of the current district. The district
// record sits at the top; three tabs hold its contact persons, its departments with their tax data, and
// the departments' archive mail addresses. The record is saved when the user leaves its group, a row of
// a grid when the cursor leaves it.

#include <optional>

#include "controls/Q27Form.h"

class QAction;
class QCloseEvent;
class QGroupBox;
class QMenuBar;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TKredsAfdKontaktStateCO;
class TKredsAfdStateCO;
class TKredsStateCO;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27ObjectSENumberEdit;
class TQ27PageControl;
class TfmErrorPanel;

class TFrmStamdataKreds : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2040000;
    static constexpr int TopHelpContext = 2040100;
    static constexpr int KontaktHelpContext = 2040200;
    static constexpr int SkatHelpContext = 2040300;
    static constexpr int ArkivHelpContext = 2040400;

    // Errors the window shows: an SE number that cannot be taken, the question before a department goes
    // with its contacts, and a delete item used on another tab than its own.
    static constexpr int SeNrUgyldigt = 1402022;
    static constexpr int SletAfdelingSpoerg = 1402032;
    static constexpr int SletAfdelingFane = 1402033;
    static constexpr int SletKontaktFane = 1402034;
    static constexpr int SletArkivFane = 1402035;

    // The tabs in their order, and the design indexes of the "&Skat" columns the window fills itself.
    enum TFane { KontaktFane = 0, SkatFane = 1, ArkivFane = 2 };
    static constexpr int SeNrKolonne = 2;
    static constexpr int AdgangskodeKolonne = 4;

    Q_INVOKABLE explicit TFrmStamdataKreds(QWidget *Owner = nullptr);
    ~TFrmStamdataKreds() override;

    int KredsNummer() const { return FKredsNr; }
    TKredsStateCO *Kreds() const { return FKreds; }
    TKredsAfdKontaktStateCO *AktuelKontakt() const;
    TKredsAfdStateCO *AktuelAfdeling() const;
    TKredsAfdStateCO *AktuelArkivAfdeling() const;
    // Whether the user may change the district's master data (see UpdateControlStates).
    bool MaaRette() const;

    // Reads the district record, its departments and contacts again.
    void LaesKreds();
    // Stores the record's fields and saves the record when they changed; false when it failed.
    bool GemKreds();
    // Stores the current rows of "&Skat", "&Kontakt" and "&Arkiv"; on a failure its tab is opened.
    bool GemRaekker();

    void NyLinie();
    void Fortryd();
    void SletAfdeling();
    void SletKontakt();
    void SletArkiv();
    void Regnemaskine();

    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniFunktioner = nullptr;
    QAction *mniSletAfdeling = nullptr;
    QAction *mniSletKontakt = nullptr;
    QAction *mniSletArkiv = nullptr;
    QAction *mniRegnemaskine = nullptr;

    QGroupBox *gbSidstRettet = nullptr;
    TQ27ObjectDateEdit *edAjourfoertDato = nullptr;
    TQ27ObjectEdit *edAjourfoertInitialer = nullptr;
    QGroupBox *gbKreds = nullptr;
    TQ27ObjectEdit *edNavn = nullptr;
    TQ27ObjectEdit *edAdresse1 = nullptr;
    TQ27ObjectEdit *edAdresse2 = nullptr;
    TQ27ObjectEdit *edAdresse3 = nullptr;
    TQ27ObjectEdit *edAdresse4 = nullptr;
    TQ27ObjectEdit *edMailAdresse = nullptr;
    TQ27ObjectSENumberEdit *edCvrNr = nullptr;
    TQ27ObjectNumEdit *edTlfNr = nullptr;
    TQ27ObjectNumEdit *edFaxNr = nullptr;
    TQ27PageControl *pcKreds = nullptr;
    QWidget *tsKontakt = nullptr;
    QWidget *tsSkat = nullptr;
    QWidget *tsArkiv = nullptr;
    TQ27Grid *grKontakt = nullptr;
    TQ27Grid *grSkat = nullptr;
    TQ27Grid *grArkiv = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *pocKreds = nullptr;
    TKOVEditSession *esKreds = nullptr;
    TKOVObjectController *pocKontakt = nullptr;
    TKOVObjectController *pocSkat = nullptr;
    TKOVObjectController *pocArkiv = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqLaesKreds = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    QMetaObject::Connection FFokusForbindelse;
    void OpretMenuer();
    void OpretKolonner();
    void OpsaetGrid(TQ27Grid *Grid, TKOVObjectController *Controller);
    void VisKreds(TKredsStateCO *Kreds, TKOVObjectList *Afdelinger, TKOVObjectList *Kontakter);
    // The edit session committed a row: the current contact and department are saved when their rows
    // changed.
    void GemAendredeRaekker();
    void FaneSkiftet(int Fane);
    // The record is saved when the focus has left its group, the current rows when it has entered it.
    void FokusSkiftet();
    // The delete item with Ctrl+Del is the one of the open tab.
    void SaetSletGenvej();
    QAction *SletPunkt(int Fane) const;
    // Refuses a delete item used away from its tab with Kode; true when it is on its tab.
    bool PaaFane(int Fane, int Kode);
    TQ27Grid *FokuseretGrid() const;
    bool MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    // Opens the tab and gives its grid the focus once the current event is done.
    void FokuserFane(int Fane);
    void GaaTilObjekt(TQ27Grid *Grid, TKOVForretningsKlasse *Obj);

    int FKredsNr = -1;
    TKredsStateCO *FKreds = nullptr;
    TKOVObjectList *FAfdelinger = nullptr;
    TKOVObjectList *FKontakter = nullptr;
    int FFane = KontaktFane;
    std::optional<bool> FVistRet;
    std::optional<bool> FVistLandmand;
    bool FGemmer = false;
    bool FFokusIGruppe = false;
    bool FFokusTjekVentes = false;
};
