#pragma once

// Declares TBemSelectionController, TBemVersion, TBemOversigtGridController, TBemGridController, TfrmBemOversigtBase
// and TfrmBemOversigt: the remarks overview "Q27 Bemærkninger-oversigt" of one printout (or all) at the
// national, district or property level, whose rows are created, copied, placed, edited and deleted in a
// grid and saved on the server as each row is left. TfrmBemOversigtBase holds what both remark versions'
// overviews share; each version supplies its rows and its facade.

#include <functional>
#include <memory>

#include <QChar>
#include <QList>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Form.h"
#include "kovtools/KOVDate.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

namespace generel {
class TInvalidStateState;
}

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class TKOVEditSession;
class TKOVObjectController;
class TQ27CheckBox;
class TQ27Grid;
class TQ27RadioButton;
class TSimpleFetchGridController;
class TfmErrorPanel;

// The criteria of the overview: level (0 national, 1 district, 2 property) with its district and system
// number, printout (-1 all, 0 none chosen yet), period, view, whose remarks, the corrected-only filter,
// and the questions of the last save with the code of the one the user confirmed.
class TBemSelectionController : public TDialogKriterieController
{
public:
    using TDialogKriterieController::TDialogKriterieController;
    using TSpoergsmaal = QList<std::shared_ptr<generel::TInvalidStateState>>;

    // The period and view; the property level with a current member, else the district level when a
    // district is set, else the national level; district and system number untouched, no callback.
    void Init(const TKOVDate *PeriodeStart, const TKOVDate *PeriodeSlut, int Visning);

    // ERangeError "AktueltNiveau har fået en umulig værdi (%d)" for a number that is no level.
    void SetAktueltNiveau(int Niveau);
    void SetVisning(int Value);
    void SetBestillingsnummer(int Value);
    void SetOnlineBruger(int Value);
    void SetVisRettede(bool Value);
    void SetSvarkode(int Value) { FSvarkode = Value; }

    int AktueltNiveau() const { return FAktueltNiveau; }
    int Kredsnummer() const { return FKredsnummer; }
    int Systemnummer() const { return FSystemnummer; }
    int Bestillingsnummer() const { return FBestillingsnummer; }
    const TKOVDate *FraDato() const { return &FFraDato; }
    const TKOVDate *TilDato() const { return &FTilDato; }
    int Visning() const { return FVisning; }
    int OnlineBruger() const { return FOnlineBruger; }
    bool VisRettede() const { return FVisRettede; }
    int Svarkode() const { return FSvarkode; }
    TSpoergsmaal &Spoergsmaal() { return FSpoergsmaal; }
    // "L", "K" or "E"; "*" for any other level.
    QChar NiveauBogstav() const;
    // HarOpdateringsAdgang for the level's letter.
    bool HarOpdateringsret() const;

private:
    int FAktueltNiveau = 0;
    int FKredsnummer = -1;
    int FSystemnummer = -1;
    int FBestillingsnummer = 0;
    TKOVDate FFraDato;
    TKOVDate FTilDato;
    int FVisning = 0;
    int FOnlineBruger = 0;
    bool FVisRettede = false;
    int FSvarkode = 0;
    TSpoergsmaal FSpoergsmaal;
};

// What the overview reads of a row of either version.
struct TBemLinie
{
    int Bestillingsnummer = 0;
    int Afsnit = 0;
    QChar BemerkningNiveau;
    QChar OprindelsesKode;
    QChar AktivNiv;
    bool Slet = false;
    bool Gemt = false;
};

// What differs between the remark versions: the calls of the version's facade that the overview and its grid
// make, its rows' class and its copy dialog.
struct TBemVersion
{
    std::function<TKOVForretningsKlasse *()> NytObjekt;
    std::function<TKOVObjectList *(const TBemSelectionController &K)> List;
    // Kendte: the rows the screen shows, none of which is a lost save's copy on the server.
    std::function<void(TKOVForretningsKlasse *Linie, TKOVForretningsKlasse *KopiFra, TBemSelectionController &K,
        const TKOVObjectList *Kendte)>
        Gem;
    std::function<void(TKOVForretningsKlasse *Linie, const TBemSelectionController &K)> Slet;
    // Marks the row with the level and, where it has none yet, its origin.
    std::function<void(TKOVForretningsKlasse *Linie, QChar Niveau)> SaetNiveau;
    std::function<TKOVObjectList *()> ListBestillinger;
    std::function<TBemLinie(TKOVForretningsKlasse *Obj)> Linie;
    // A new row: the printout chosen (number 0 for none), the level letter as origin and the level's empty
    // number.
    std::function<void(TKOVForretningsKlasse *Obj, int Bestillingsnummer, const QString &Navn, QChar Niveau)> NyLinie;
    std::function<void(TKOVForretningsKlasse *Obj, int Bestillingsnummer)> SaetBestillingsnummer;
    std::function<void(TKOVForretningsKlasse *Obj, TKOVForretningsKlasse *Placering)> SaetPlacering;
    std::function<void(TKOVForretningsKlasse *Obj, int Produktionsgren)> SaetProduktionsgren;
    std::function<void(QWidget *Ejer)> VisKopiDialog;
};

// The server side of the overview grid, shared by both remark versions: the whole list of the criteria
// in one call, the row saved with the copy source under way and the questions of the criteria, deletes
// refused as EQ27ServerFejl. Rows are kept by printout, place, section, note, branch, sequence, order,
// type, validity, property type and id.
class TBemOversigtGridController : public TFagImplGridController
{
public:
    TBemOversigtGridController(TBemSelectionController *Kriterier, TBemVersion Version);

    // Read once more after EReconnected; with "Vis rettede" only rows whose active mark is the level's.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    // Marks the row with the level and, where it has none yet, its origin.
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    TKOVForretningsKlasse *nytObjekt() override { return FVersion.NytObjekt(); }
    bool maaSlette(TKOVObjectList *) override { return true; }
    std::unique_ptr<TGridKeyItem> noegle(TKOVForretningsKlasse *Obj) override;

    const TBemVersion &Version() const { return FVersion; }
    // The copy source of the next save (counted by the form), or null.
    void SetKopiFra(TKOVForretningsKlasse *Kilde) { FKopiFra = Kilde; }
    TKOVForretningsKlasse *KopiFra() const { return FKopiFra; }
    // The rows the grid shows at the next save.
    void SetKendte(const TKOVObjectList *Kendte) { FKendte = Kendte; }

protected:
    virtual TKOVObjectList *List(const TBemSelectionController &K) { return FVersion.List(K); }

    TBemSelectionController *FKriterier;

private:
    TBemVersion FVersion;
    TKOVForretningsKlasse *FKopiFra = nullptr;
    const TKOVObjectList *FKendte = nullptr;
};

// The first remark version's rows on its facade.
class TBemGridController : public TBemOversigtGridController
{
public:
    explicit TBemGridController(TBemSelectionController *Kriterier);
};

class TfrmBemOversigtBase : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9020000;
    static constexpr int KriterieHelpContext = 9020100;
    static constexpr int GridHelpContext = 9020200;
    static constexpr int OverblikHelpContext = 9020800;
    // The task period is missing; a confirmed question after which the row leaves the grid.
    static constexpr int IngenPeriode = 1110021;
    static constexpr int SvarFjernerLinie = 1902012;

    explicit TfrmBemOversigtBase(QWidget *Owner = nullptr);
    ~TfrmBemOversigtBase() override;

    TBemSelectionController *Kriterier() const { return FKriterier.get(); }
    TBemOversigtGridController *GridController() const { return FGridController.get(); }
    TKOVForretningsKlasse *AktuelLinie() const;
    TKOVForretningsKlasse *KopiKilde() const { return FKopiKilde; }
    bool HarOpdateringsret() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    // Whether the remark editor of the row's kind is there to open its text.
    virtual bool TekstEditorFindes(TKOVForretningsKlasse *Linie) const = 0;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    void mniNyClick();
    void mniSletClick();
    void mniFortrydClick();
    void mniKopiClick();
    void mniVaelgPlaceringClick();
    void mniAabenbemrkningClick();
    void mniLBemKopiClick();
    void mniLovligPlaceringClick();
    void mniRegnemaskineClick();
    void mniProdgreneClick();
    void mniStederClick();
    void mniNotaterClick();
    void mniKontrollerClick();
    void mniViskontokortClick();
    void mniKontoClick();
    void cmbBestillingExit();

    QMenuBar *mmBemOversigt = nullptr;
    QToolBar *tbBemOversigt = nullptr;
    QLabel *lbBestilling = nullptr;
    QComboBox *cmbBestilling = nullptr;
    TQ27RadioButton *rbLand = nullptr;
    TQ27RadioButton *rbKreds = nullptr;
    TQ27RadioButton *rbEjendom = nullptr;
    TQ27RadioButton *rbVisAktive = nullptr;
    TQ27RadioButton *rbVisGyldige = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27RadioButton *rbVisCenter = nullptr;
    TQ27RadioButton *rbOnLineBruger = nullptr;
    TQ27CheckBox *cbVisRettede = nullptr;
    // Room in the criteria bar for what a version adds.
    QWidget *panSoeg = nullptr;
    TQ27Grid *grBemerkninger = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocBemerkning = nullptr;
    TKOVEditSession *esBemerkning = nullptr;

    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniVaelgPlacering = nullptr;
    QAction *mniAabenbemrkning = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniProdgrene = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniKontroller = nullptr;
    QAction *mniKonto = nullptr;
    QAction *mniOverblikLandsbem = nullptr;
    QAction *mniSepLandsbem = nullptr;
    QAction *mniLovligPlacering = nullptr;
    QAction *mniLBemKopi = nullptr;
    QMenu *pmBemerkninger = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiVaelgPlacering = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *tbNy = nullptr;
    QAction *tbSlet = nullptr;
    QAction *tbFortryd = nullptr;
    QAction *tbKopi = nullptr;
    QAction *tbVaelgPlacering = nullptr;
    QAction *tbAabenbemrkning = nullptr;
    QAction *tbOverblikLandsbem = nullptr;
    QAction *tbNotater = nullptr;
    QAction *tbKontroller = nullptr;

protected:
    // Builds the screen for the version's grid controller and row class and runs the form's creation.
    void Opret(std::unique_ptr<TBemOversigtGridController> GridController, const QString &RaekkeKlasse);
    void closeEvent(QCloseEvent *Event) override;
    // Leaving "Be&st.:" applies its printout, as Enter in it does.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

    const TBemVersion &Version() const { return FGridController->Version(); }
    TBemLinie Linie(TKOVForretningsKlasse *Obj) const { return Version().Linie(Obj); }
    // Opens the row's text in its editor and saves the row at once when the edit was accepted.
    virtual void AabnTekst(TKOVForretningsKlasse *Linie, bool Redigerbar) = 0;
    // Saves the row with neither copy source nor confirmed question, asking nothing.
    void GemUdenSpoergsmaal(TKOVForretningsKlasse *Linie);
    // Reads the overview's list again.
    void LaesListe();

private:
    void OpretMenuer();
    void OpretKolonner();
    void FormCreate();
    void VaelgNiveau(int Niveau);
    void esBemerkningKOVPostCommit();
    void SpoergOgGem(TKOVForretningsKlasse *Linie, bool Ny);
    void SaetKopiKilde(TKOVForretningsKlasse *Kilde);
    bool ErGemt(TKOVForretningsKlasse *Obj) const;
    bool Ejendomsuafhaengig() const;

    std::unique_ptr<TBemSelectionController> FKriterier;
    std::unique_ptr<TBemOversigtGridController> FGridController;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    TKOVObjectList *FBestillinger = nullptr;
    TKOVForretningsKlasse *FKopiKilde = nullptr;
    bool FGemmer = false;
};

class TfrmBemOversigt : public TfrmBemOversigtBase
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmBemOversigt(QWidget *Owner = nullptr);

    bool TekstEditorFindes(TKOVForretningsKlasse *Obj) const override { return Obj != nullptr; }

protected:
    // The line's document in the remark editor; then the list is read again, the same row current.
    void AabnTekst(TKOVForretningsKlasse *Linie, bool Redigerbar) override;
};
