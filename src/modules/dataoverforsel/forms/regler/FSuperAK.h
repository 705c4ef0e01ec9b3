#pragma once

// The base of the automatic-posting rule screens: a modal dialog with a title band, a band for the
// screen's filter, the screen's own area, the buttons "Fortryd" and "Luk", the error panel and the menu
// "&Rediger", "&Funktioner", "&Hjælp". It reaches the server through one TFacadeControllerAK and shows
// what the server answers in the error panel. A rule is stored when its row is left; "Luk", Esc and the
// window's close store the current row first and keep the screen open when that fails, and a rule whose
// save the server did not carry out (an error, a refusal, its warnings) stays marked as not stored and is
// saved again before the screen closes.

#include <functional>
#include <memory>
#include <tuple>

#include <QList>
#include <QString>
#include <QStringList>

#include "controls/Q27Dialog.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/main/ServerKald.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QAction;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectListCtrl;
class TMultiError;
class TQ27ComboBox;
class TQ27Grid;
class TQ27Panel;
class TfmErrorPanel;

class TfrmSuperAK : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int FejlpanelHelpContext = 40040000;
    // A change the user may not make.
    static constexpr int FejlIngenSkriveadgang = 1202088;

    // The purchase/sale code as the lists offer it: " ", "K", "S" for the values 2 (none), 0 and 1; the text
    // types "Varetekst" and "Delvaretekst" for "V" and "D".
    static const QStringList KSTekster;
    static const QStringList KSVaerdier;
    static const QStringList TypeTekster;
    static const QStringList TypeVaerdier;
    // Combo offers Tekster standing for Vaerdier.
    static void FyldCombo(TQ27ComboBox *Combo, const QStringList &Tekster, const QStringList &Vaerdier);
    // Grid's column Kolonne a drop-down list of Tekster standing for Vaerdier.
    static void SaetKolonneListe(TQ27Grid *Grid, int Kolonne, const QStringList &Tekster, const QStringList &Vaerdier);

    // Whether the key that Sender of Form's saw is Escape that closes the screen: any Escape inside it but
    // one that closes an open drop-down list.
    static bool EscapeLukker(const QWidget *Form, const QWidget *Sender, const QKeyEvent *Event);

    explicit TfrmSuperAK(QWidget *Owner = nullptr);
    ~TfrmSuperAK() override;

    // The screen's controller, made on first use and kept while the screen lives.
    TFacadeControllerAK *FacadeController();
    // False while the property is opened for reading only; else whether the form's write level admits the
    // user's type.
    bool HarSkriveAdgang() const;
    // The caption of "Hjælp til aktuelt område", enabled.
    void SaetHjaelpMenuTekst(const QString &Caption);
    // The screen's caption and title band.
    void SaetTitel(const QString &Titel);

    // Inserts Obj into Grid below the current row, or at it when the current row is the last object's;
    // nothing on an empty grid, on the empty new-object line or for an object not of the grid's class.
    virtual void IndsaetObjektIGrid(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Obj);
    // The error panel's shown errors cleared (its kept errors shown again).
    virtual void RydFejl();
    virtual void RydOgSkjulFejl();
    // Fejl in the panel in place of what it shows, or the panel cleared when there is no error (a listing
    // or a line that went through takes the old refusal away).
    void VisEllerRydFejl(const TKOVError *Fejl);
    // Each warning in turn as a Yes/No question titled "Bekræft", up to the first that is not Yes; true when
    // every one was answered Yes (also for none).
    virtual bool BekraeftAdvarsler(const TMultiError *Advarsler);
    // The text of Kode with Parametre as a Yes/No question titled "Advarsel"; true for Yes.
    virtual bool SpoergJaNej(int Kode, const QStringList &Parametre);
    // Fejl added to the panel as information.
    void VisInfoTilfoej(const TKOVError *Fejl);
    // The refused write: error 1202088, the panel cleared first.
    void VisIngenSkriveadgang();

    // A save of Regel through Gem(Advarsler, Fejlliste) (a call of the controller answering the saved rule),
    // its failure taken as an error. The error, the errors list and the warnings are shown; warnings become
    // the rule's error and are put as questions. True only when the server stored the rule: an error, an
    // entry of the errors list or a warning mean it did not, and Regel stays marked as not stored.
    template<class T, class F>
    bool GemRegel(T *Regel, F &&Gem)
    {
        TMultiError *advarsler = nullptr;
        TMultiError *fejlliste = nullptr;
        TKOVError *fejl = nullptr;
        T *gemt = nullptr;
        {
            const TTimeglas timeglas;
            gemt = TFacadeControllerAK::MedFejl(
                fejl, static_cast<T *>(nullptr), [&] { return Gem(advarsler, fejlliste); });
        }
        return GemUdfald(Regel, gemt != nullptr, fejl, fejlliste, advarsler);
    }
    // Saves one rule of the screen, as leaving its row does (with GemRegel); true when it was stored. "Luk"
    // runs it for each rule marked as not stored. The base has nothing to save.
    virtual bool GemObjekt(TKOVForretningsKlasse *Obj);
    // Regel has changes of the session committing now, or an earlier save of it was not carried out.
    bool SkalGemmes(const TKOVForretningsKlasse *Regel) const;
    bool IkkeGemt(const TKOVForretningsKlasse *Regel) const;
    // Regel is stored, or gone (deleted, undone, the list read anew).
    void GlemIkkeGemt(const TKOVForretningsKlasse *Regel);
    void GlemAlleIkkeGemte();
    // Takes Fejl over for a session's validation, which hands its error on without owning it; the error
    // taken before goes. Answers Fejl.
    TKOVError *BeholdFejl(TKOVError *Fejl);

    // Deletes the stored Regel through Slet(Advarsler) (a call of the controller); true when the server
    // deleted it. A failure is shown; warnings are the server's objections: the rule stays, they become its
    // error and are shown.
    bool SletRegel(TKOVForretningsKlasse *Regel, const std::function<void(TMultiError *&)> &Slet);
    // Regel taken out of Grid, the typing in Session undone, and Regel no longer to be saved.
    void FjernRaekke(TKOVObjectListCtrl *Grid, TKOVEditSession *Session, TKOVForretningsKlasse *Regel);
    // The typing of Grid's current row undone.
    static void FortrydRaekke(TKOVObjectListCtrl *Grid, TKOVEditSession *Session);
    // Whether another rule holds a rule's key, asked through Find(Opslag, Fejlliste): the error the rule gets
    // then (the failed lookup's own, or error Kode on Felt), null when no other rule holds it.
    template<class F>
    static TKOVError *DubletFejl(const QString &Felt, int Kode, F &&Find)
    {
        TKOVError *opslag = nullptr;
        TMultiError *fejlliste = nullptr;
        bool dublet = true;
        {
            const TTimeglas timeglas;
            dublet = Find(opslag, fejlliste);
        }
        delete fejlliste;
        if (!dublet) {
            delete opslag;
            return nullptr;
        }
        // A lookup that failed says why; it counts as a rule of the same key all the same.
        return opslag ? opslag : TKOVError::CreateCode(Felt, Kode, QString());
    }
    // The rule of Regel's row refused as a duplicate (see DubletFejl): it gets the error, becomes the session's
    // object in error and Grid takes the focus.
    template<class F>
    void AfvisDublet(TKOVForretningsKlasse *Regel, TKOVForretningsKlasse *&Obj, QWidget *Grid, const QString &Felt,
        int Kode, F &&Find)
    {
        TKOVError *fejl = DubletFejl(Felt, Kode, std::forward<F>(Find));
        if (!fejl)
            return;
        Regel->SetError(fejl);
        Obj = Regel;
        Grid->setFocus();
    }
    // After a commit of Regel's row: saved when it is to be (with GemObjekt), its row drawn again.
    void GemRegelEfterCommit(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Regel);
    // The new rule Ny put into Grid below the current row (see IndsaetObjektIGrid), Grid focused; Ny's own
    // reference goes.
    void IndsaetNyRegel(TKOVObjectListCtrl *Grid, TKOVForretningsKlasse *Ny);
    // Shows Fejl and the entries of Fejlliste, and frees both.
    void VisSvar(TKOVError *Fejl, TMultiError *Fejlliste);
    // The list Laes(Fejlliste) answers, read under the hour-glass; its failure and errors list shown. Null
    // after a failure; the caller owns the list.
    template<class F>
    TKOVObjectList *LaesRegler(F &&Laes)
    {
        TKOVError *fejl = nullptr;
        TMultiError *fejlliste = nullptr;
        TKOVObjectList *liste = nullptr;
        {
            const TTimeglas timeglas;
            liste = TFacadeControllerAK::MedFejl(
                fejl, static_cast<TKOVObjectList *>(nullptr), [&] { return Laes(fejlliste); });
        }
        VisSvar(fejl, fejlliste);
        return liste;
    }
    // The active companies sorted by name into Navne, their ids into Ider; a failure shown.
    void HentAktiveVirksomheder(QStringList &Navne, QStringList &Ider);
    // The items of a screen listing rules in one grid: "Slet linie" (Ctrl+Del, in the grid) in "&Rediger",
    // "Søg" (F5) in "&Funktioner", and the grid's pop-up menu "Indsæt linie" (Ctrl+I), "Slet linie",
    // "Fortryd"; answered in that order, the pop-up menu after "Søg". The items keep the grid and the session
    // they are given, so they are made once both exist.
    std::tuple<QAction *, QAction *, QMenu *, QAction *, QAction *, QAction *> OpretRegelPunkter(TQ27Grid *Grid,
        TKOVEditSession *Session, const std::function<void()> &Soeg, const std::function<void()> &Indsaet,
        const std::function<void()> &Slet);

    // Stores the current row of every grid of the screen and then each rule not yet stored; false, with
    // the reason shown, at the first that fails.
    virtual bool GemAabneRaekker();

    // "Fortryd": the shown errors cleared; a screen's own undo calls this first, then undoes its grid.
    virtual void mniFortrydClick();
    void mniContextHelpClick();
    void mniAKHjaelpClick();
    void mniOmClick();
    // "Luk": the open rows stored first; the screen stays open when that fails.
    void btnLukClick();

    // No idle work (no keep-alive through the system object either).
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Esc: as "Luk".
    void reject() override;
    // Esc also in a grid's cell: the typed row is stored, not thrown away, and the screen closes.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMenuAK = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QMenu *mniHjaelp = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniContextHelp = nullptr;
    QAction *mniAKHjaelp = nullptr;
    QAction *mniOm = nullptr;

    TQ27Panel *panTitel = nullptr;
    QLabel *lbFormTitel = nullptr;
    // The screen's filter controls; the screen gives it its layout.
    TQ27Panel *panFilter = nullptr;
    // The screen's own area between the filter and the buttons; the screen gives it its layout.
    QWidget *panMain = nullptr;
    TQ27Panel *panButton = nullptr;
    QPushButton *btnFortryd = nullptr;
    QPushButton *btnLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    // What GemRegel saw; frees the three lists.
    bool GemUdfald(
        TKOVForretningsKlasse *Regel, bool Svar, TKOVError *Fejl, TMultiError *Fejlliste, TMultiError *Advarsler);
    void MarkerIkkeGemt(TKOVForretningsKlasse *Regel);
    bool Luk(int Resultat);

    TFacadeControllerAK *FFacadeController = nullptr;
    std::unique_ptr<TKOVError> FBeholdtFejl;
    // Counted while kept.
    QList<TKOVForretningsKlasse *> FIkkeGemte;
    // While GemAabneRaekker runs: the rules whose save it has tried.
    bool FIRunde = false;
    QList<const TKOVForretningsKlasse *> FForsoegt;
    bool FLukker = false;
};
