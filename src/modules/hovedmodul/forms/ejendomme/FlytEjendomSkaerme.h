#pragma once

// Declares TfrmFlytEjendomOrdrer and TfrmFlytEjendomKvitteringer, what the screens of property moves,
// copies and closings share: the module window that keeps the orders a server run carries out (a row is
// saved when the user leaves it, stored orders are only deleted, "Start kørsel" asks the server to run
// them), and the modal view of the receipts the runs left. Each screen gives its texts, its columns,
// its server calls and its rights.

#include <span>

#include "controls/Q27Dialog.h"
#include "controls/Q27GridKolonner.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class QSplitter;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TQ27ControlBar;
class TQ27Grid;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmFlytEjendomOrdrer : public TfrmQ27
{
    Q_OBJECT

public:
    struct TOpsaetning
    {
        const char *Titel; // of the title label and the window
        const char *HjaelpTekst; // the main window's module-help item
        const char *OrdreKlasse; // the grid's client class
        int HelpContext;
        std::span<const TQ27Kolonne> Kolonner;
        bool TitelSortering; // a click on a column title sorts
        bool GraaUdefraGrid; // the grid greys cells that may not be edited; else the screen paints them
    };

    ~TfrmFlytEjendomOrdrer() override;

    TKOVForretningsKlasse *AktuelOrdre() const;
    // Reads the orders into the grid; a refusal leaves it empty and shows its error.
    void IndlaesOrdrer();

    void mniIndsaetClick();
    void mniSletClick();
    void mniFortrydClick();
    // Asks the server to run the stored orders and says whether the run started.
    void startKorselClick();
    void mniKvitClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QMenu *mniRediger = nullptr;
    QAction *mniIndsaet = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QMenu *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniStartKorsel = nullptr;
    QAction *mniKvit = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiIndsaet = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiFortryd = nullptr;

    QLabel *lblTitel = nullptr;
    QPushButton *btnKvitteringer = nullptr;
    TQ27ControlBar *cbMain = nullptr;
    TQ27SpeedButton *sbNy = nullptr;
    TQ27SpeedButton *sbFortryd = nullptr;
    TQ27SpeedButton *sbSlet = nullptr;
    TQ27Grid *grMain = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnStartKorsel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    TfrmFlytEjendomOrdrer(QWidget *Owner, const TOpsaetning &Opsaetning);

    // Builds the window around the members, the grid's header row (null: none) above the grid.
    void Byg(QWidget *Overskrift);

    // On the first show: "Start kørsel" is shown and the orders are read.
    virtual void FormShow();
    // A new order, with one reference for the caller.
    virtual TKOVForretningsKlasse *NyOrdre() = 0;
    virtual TKOVObjectList *HentOrdrer() = 0;
    virtual void GemOrdre(TKOVForretningsKlasse *Ordre) = 0;
    virtual bool SletOrdre(TKOVForretningsKlasse *Ordre) = 0;
    virtual bool StartKoersel() = 0;
    virtual void VisKvitteringer() = 0;
    virtual bool ErOrdre(const TKOVForretningsKlasse *Obj) const = 0;
    // The update right of the screen's level.
    virtual bool HarRet() const = 0;
    // Whether a cell of Obj may be edited; an order may be edited until it is stored.
    virtual bool MaaRedigere(const TKOVForretningsKlasse *Obj) const;
    // "Fortryd" undoes the current cell for any current object, not only an order.
    virtual bool FortrydAlt() const { return false; }

    // Enables "Ny linie", "Fortryd" and "&Slet linie" everywhere and the grid's empty new row by the right.
    void SaetRettigheder();
    // Shows "Start kørsel" and its button.
    void VisStartKoersel();

    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenuer();
    void OpretVaerktoejslinie();
    void OpretGrid();
    void OpdaterFejlpanel();
    void RydFejl();

    TOpsaetning FOpsaetning;
    bool FVist = false;
};

class TfrmFlytEjendomKvitteringer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The widths of the columns that differ between the district's and the national view.
    struct TBredder
    {
        int KredsFra;
        int KredsTil;
        int Handling;
        int Kommentar;
    };

    ~TfrmFlytEjendomKvitteringer() override;

    // Fetches the receipts and shows them.
    void btnRefreshClick();

    QLabel *lblTitel = nullptr;
    TQ27Grid *gridMaster = nullptr;
    QPushButton *btnRefresh = nullptr;
    QPushButton *btnLuk = nullptr;

protected:
    TfrmFlytEjendomKvitteringer(QWidget *Owner, const char *Titel, const TBredder &Bredder);

    virtual TKOVObjectList *HentKvitteringer() = 0;

    void showEvent(QShowEvent *Event) override;

private:
    bool FVist = false;
};
