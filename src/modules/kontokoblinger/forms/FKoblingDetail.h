#pragma once

// Declares TKoblingDetailSelectionController, TKoblingDetailGridController and TfrmKoblingDetail, the
// editor "Kontokoblinger redigering" of one account link and its detail lines at one level, and its
// entry VisKoblingDetail.
//
// The header holds the link (source account, name, validity, origin), the grid its detail lines (the
// coupled accounts and how a coupled posting's amount and quantities are worked out). Every change is
// saved on the server as soon as the header or a line is committed; a value changed below the level
// that defined it is marked for the working level and shown in green.

#include <functional>
#include <memory>

#include <QString>

#include "controls/NiveauRamme.h"
#include "controls/Q27Dialog.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TKOVEditSession;
class TKOVObjectController;
class TKOVHintWindow;
class TKOVObjectList;
class TKoblingDetailStateCO;
class TKontokoblingStateCO;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27VisOvenliggendeNiveau;
class TSimpleFetchGridController;
class TfmErrorPanel;

// The criteria of the editor: the link (not counted), its level and the active-only flag.
class TKoblingDetailSelectionController : public TKontoKoblingKriterier
{
public:
    using TKontoKoblingKriterier::TKontoKoblingKriterier;

    // Sets link, flag and level and the level's district and system number, without the callback.
    void InitKobling(TKontokoblingStateCO *Kobling, bool KunAktive, int Niveau);

    TKontokoblingStateCO *Kobling() const { return FKobling; }

private:
    TKontokoblingStateCO *FKobling = nullptr;
};

// The server side of the lines grid: the detail lines of the criteria's link at its level. Viste gives the
// lines the grid shows.
class TKoblingDetailGridController : public TLinieGridController<TKoblingDetailStateCO>
{
public:
    TKoblingDetailGridController(
        TKoblingDetailSelectionController *Kriterier, std::function<const TKOVObjectList *()> Viste);

    // The whole list, in the server's order; read again after EReconnected until it succeeds.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    bool tjekDubletter() override;

protected:
    // A new line whose answer was lost is looked for among the link's lines stored after the save began before
    // the save goes again, which would store a second line under the next number.
    void Gem(TKoblingDetailStateCO *Linie) override;
    // A refusal arrives as EQ27ServerFejl with the line.
    void Slet(TKoblingDetailStateCO *Linie) override;
    // National lines before district lines before property lines, each by serial number.
    int Noegle(const TKoblingDetailStateCO *Linie) override;

private:
    TKoblingDetailSelectionController *FKriterier;
    std::function<const TKOVObjectList *()> FViste;
};

class TfrmKoblingDetail : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70103000;
    static constexpr int ToolbarHelpContext = 70103100;
    static constexpr int GridHelpContext = 70103200;

    Q_INVOKABLE explicit TfrmKoblingDetail(QWidget *Owner = nullptr);
    ~TfrmKoblingDetail() override;

    // Makes Kobling (not counted; the caller keeps it alive) the edited link at Niveau and reads its
    // lines when it is stored.
    void InitKoblingDetail(TKontokoblingStateCO *Kobling, int Niveau);

    TKontokoblingStateCO *Kobling() const;
    TKoblingDetailStateCO *AktuelLinie() const;
    TKoblingDetailSelectionController *Kriterier() const { return FKriterier.get(); }
    bool HarOpdateringsret() const;

    // Stores the header's values into the link and saves it; false (with the error shown) when either fails.
    bool GemKobling();
    // "OK": the link and the current line saved, an empty link offered for deletion, then closed.
    void GemKoblingOgLinie();
    // Asks 1610876 for a stored link without stored lines and deletes it on Yes.
    void SletTomKobling();
    // "Ann&uller", the Cancel key and the window's close: what is not committed is undone, an empty link
    // offered for deletion; what was saved stays saved.
    void reject() override;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmKoblingDetail = nullptr;
    QToolBar *tbKoblingDetail = nullptr;
    TQ27Panel *panKontoKobling = nullptr;
    TQ27ObjectKontoNrEdit *edKonto = nullptr;
    TQ27ObjectEdit *edkoblingNavn = nullptr;
    TQ27ObjectEdit *edkontoTekst = nullptr;
    TQ27ObjectDateEdit *odgyldigFra = nullptr;
    TQ27ObjectDateEdit *odgyldigTil = nullptr;
    TQ27ObjectEdit *edOprindelse = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisAktive = nullptr;
    TQ27Grid *grKoblDetail = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbAnnuller = nullptr;

    TKOVObjectController *pocKontoKobling = nullptr;
    TKOVEditSession *esKontoKobling = nullptr;
    TKOVObjectController *pocKoblingDetail = nullptr;
    TKOVEditSession *esKoblingDetail = nullptr;
    TQ27VisOvenliggendeNiveau *ovKoblDetail = nullptr;

    QAction *mniMenu = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVisOverliggende = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniBetArt = nullptr;
    QMenu *pmKoblDetail = nullptr;
    QAction *pmiNyLinie = nullptr;
    QAction *pmiSletLinie = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *pmiVisOvenliggende = nullptr;
    QMenu *pmKontoKobling = nullptr;
    QAction *pmiFortrydKobling = nullptr;
    QAction *tbNy = nullptr;
    QAction *tbSlet = nullptr;
    QAction *tbFortryd = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void LaesLinier();
    // The grid is being entered: the header saved first; false sends the focus back to the header.
    bool GaarIGrid();
    bool GridHarFokus() const;
    bool MaaRedigere(TKoblingDetailStateCO *Linie, const QString &Egenskab) const;
    // A stored line of the working level (or one without a level) that the user may change.
    bool LinieKanAendres(TKoblingDetailStateCO *Linie) const;
    bool HarFejl() const;
    void FokusStart();

    void NyLinie();
    void SletLinie();
    void FortrydLinie();
    void FortrydKobling();
    void Fortryd();
    void VisOvenliggende();
    void VisOvenliggendeKobling();
    void VisKontokort();
    void Regnemaskine();
    void VaelgBetalingsart();
    // "&Kontoplan...": the account of the current line when the grid has the focus, else the link's.
    void VaelgKontoplan();
    void VaelgKontoTilKobling();

    std::unique_ptr<TKoblingDetailSelectionController> FKriterier;
    std::unique_ptr<TKoblingDetailGridController> FLinier;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    std::unique_ptr<TKOVHintWindow> FHint;
    bool FIGrid = false;
    bool FVist = false;
};

// Opens the editor for Kobling (null: a new link) at Niveau (0 national, 1 district, 2 property) for
// Owner. Answers the link when it is stored on the server after the editor closed, with one reference
// for the caller to release; else null (a new link never stored is released).
TKontokoblingStateCO *VisKoblingDetail(QWidget *Owner, TKontokoblingStateCO *Kobling, int Niveau);
