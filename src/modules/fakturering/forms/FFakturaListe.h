#pragma once

// Declares TfmFakturaListe, "Fakturaliste": the property's invoicing forms found by the search fields and
// read page by page; rows are marked paid, summed, deleted (drafts and quotes), sent as e-invoices,
// exported to CSV, or handed back to the caller.

#include <memory>

#include "modules/fakturering/forms/FListeSkaerm.h"

class QAction;
class QMenuBar;
class QPushButton;
class TBlanketSoegeParamStateCO;
class TBlanketStateCO;
class TFakturaListeGridController;
class TFakturaListeSoegeParamStateCO;
class TFakturaListeStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27ControlBar;
class TQ27Grid;
class TQ27ObjectComboBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27SpeedButton;
class TSelectionListController;
class TThreadFetchGridController;
class TfmErrorPanel;

class TfmFakturaListe : public TfrmListeSkaerm
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51129000;
    static constexpr int FejlKunEn = 1630575;
    static constexpr int FejlForskelligeKonti = 1630576;
    static constexpr int FejlIkkeEFaktura = 1630577;
    static constexpr int AdvarselIkkeSoegt = 1630578;
    static constexpr int SpoergSletKladder = 1630551;
    static constexpr int SpoergUdskrivAlle = 1630550;
    static constexpr int AdvarselKanIkkeMailes = 1630554;
    static constexpr int FejlIngenEmail = 1630530;
    static constexpr int FejlBlanketUkendt = 1630701;
    // More rows than this are printed only after a question.
    static constexpr int UdskrivUdenSpoergsmaal = 20;
    static constexpr int SlutDato = 99991231;

    Q_INVOKABLE explicit TfmFakturaListe(QWidget *Owner = nullptr, TFakturaListeSoegeParamStateCO *Soeg = nullptr,
        bool FlereValg = false, bool ForskelligeKonti = false, bool OverfoerTilladt = false);
    ~TfmFakturaListe() override;

    // Shows the list modally on the caller's search (its dates emptied); true with the rows taken by
    // "Ov&erfør" in Valgte, a new list holding one reference to each; else false. A failure while the
    // list lives is raised as "Fejl ved kald af fakturaliste : " and its message.
    static bool Vaelg(QWidget *Owner, TFakturaListeSoegeParamStateCO *Soeg, bool FlereValg, bool ForskelligeKonti,
        bool OverfoerTilladt, TKOVObjectList *&Valgte);
    // One form chosen: the whole form, with a reference for the caller.
    static bool VaelgBlanket(QWidget *Owner, TFakturaListeSoegeParamStateCO *Soeg, TBlanketStateCO *&Blanket);
    static bool VaelgBlanketForKunde(QWidget *Owner, TBlanketSoegeParamStateCO *Soeg, TBlanketStateCO *&Blanket);

    // The start of the default period on Idag (yyyymmdd): before July the previous year's 30 June, else
    // 1 January.
    static int StandardFraDato(int Idag);

    TFakturaListeStateCO *AktuelRaekke() const;
    TFakturaListeSoegeParamStateCO *Soegning() const { return FSoeg; }
    TFakturaListeGridController *GridController() const { return FGridController.get(); }
    TKOVObjectList *Resultat() const { return FResultat.get(); }
    TSelectionListController *Valg() const { return FValg.get(); }

    void Find();
    void RydSoegefelter();
    // Prints the marked rows, or every row of the search, after one print dialog.
    void Udskriv();
    void VisUdskrift();
    void SendPdf();
    void Overfoer();
    void SletKladder();
    void SendEFaktura();
    void BeregnSum();
    void EksporterTilExcel();
    void VisKontokort();

    void UpdateControlStates() override;

    QMenuBar *mainMenu = nullptr;
    TQ27ControlBar *tbFakturaliste = nullptr;
    TQ27SpeedButton *sbFind = nullptr;
    TQ27SpeedButton *sbNySoegning = nullptr;
    TQ27SpeedButton *sbVisUdskrift = nullptr;
    TQ27SpeedButton *sbUdskriv = nullptr;
    TQ27SpeedButton *sbMasseSend = nullptr;
    TQ27SpeedButton *sbSendPDF = nullptr;
    TQ27SpeedButton *sbExport = nullptr;
    QAction *mniExportafdatatilExcel = nullptr;
    QAction *mniVisudskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniSletkladder = nullptr;
    QAction *mniMarkerAlle = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniNySoegning = nullptr;
    QAction *mniMasseSend = nullptr;
    QAction *mniSendPDF = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniBeregnsum = nullptr;
    TQ27ObjectNumEdit *edfakturaNr = nullptr;
    TQ27ObjectNumEdit *edKundeNr = nullptr;
    TQ27ObjectEdit *ednavn = nullptr;
    TQ27ObjectDateEdit *odfraDato = nullptr;
    TQ27ObjectDateEdit *odtilDato = nullptr;
    TQ27ObjectComboBox *ocCmbBlanketType = nullptr;
    TQ27ObjectComboBox *ocCmbForsendelse = nullptr;
    TQ27ObjectComboBox *ocCmbStatus = nullptr;
    TQ27Grid *grFakturaListe = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocFakturaListeSoegeParam = nullptr;
    TKOVEditSession *esFakturaListeSoegeParam = nullptr;
    TKOVObjectController *pocFakturaListe = nullptr;
    TKOVEditSession *esFakturaListe = nullptr;

private:
    void OpretMenu();
    void OpretVaerktoejslinie();
    void ListFakturaListe();
    void ByggeGridControllere();
    // The paid mark of a row, committed in the grid, sent to the server.
    void GemBetalt(TFakturaListeStateCO *Raekke);
    int StandardBlanketType() const;
    // The marked rows in grid order; none marked: all rows of the search when Alle, then the current row.
    // One reference each.
    TKOVObjectList *Handlingsraekker(bool Alle);
    bool SoegningAendret();

    TFakturaListeSoegeParamStateCO *FSoeg = nullptr;
    std::unique_ptr<TKOVObjectList> FResultat;
    std::unique_ptr<TSelectionListController> FValg;
    std::unique_ptr<TFakturaListeGridController> FGridController;
    std::unique_ptr<TThreadFetchGridController> FHentning;
    bool FFlereValg = false;
    bool FForskelligeKonti = false;
    bool FOverfoerTilladt = false;
    bool FOpfriskBetalt = false;
    bool FKlar = false;
    // The rows whose paid mark the grid's commit changes, with a reference each, from its start to its end.
    QList<TFakturaListeStateCO *> FBetaltAendret;
};
