/*
 * Lets the user edit, in a grid, the rules that tie a text to an account number, for one bank-data
 * link or for none. LaesTekster fetches the rules through the facade and fills the grid; pocMain
 * follows the current row, and the actions get their rule from it through AktuelTekst. A committed
 * row reaches GemTekst through the edit session's post-commit hook, while activating, deleting and
 * copying call the facade directly. Ticks are kept in FAfkrydsede, outside the rule objects.
 * UpdateControlStates has to run after a change of row or ticks, because buttons and pop-up items
 * take their enabled state from the menu actions it sets.
 */
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/bankdata/forms/FBankdataTilEjendom.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Names by which the grid's callbacks are told the column. The tick column has no property, so its
// column number as text, "0", stands in for one.
const QString kAktiv = QStringLiteral("aktiv");
const QString kVaelg = QString::number(TfrmBankdataTekstTilKonto::VaelgKolonne);

// Columns that are shown but not typed in; tekstKontoplan, for one, is set together with the
// account in pmKontoplanClick. The edit check and the cell colours both ask here, so the two stay
// in agreement.
bool ErLaast(const QString &Egenskab)
{
    return Egenskab == QLatin1String("tekstKontoplan") || Egenskab == QLatin1String("ajourIni")
        || Egenskab == QLatin1String("ajourDato");
}

} // namespace

// The order is binding: OpretMenuer makes mmMain and cbMain, which Build lays out, and Build makes
// ogMain, pocMain and esMain, which OpretKolonner and the handlers below need.
TfrmBankdataTekstTilKonto::TfrmBankdataTekstTilKonto(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBankdataTekstTilKonto"));
    setWindowTitle(QStringLiteral("Kobling mellem tekst og kontonr"));
    setProperty("HelpContext", HelpContext);

    OpretMenuer();
    Build(this,
        Column({
                   Widget(cbMain),
                   Q27_CONTROL(ogMain).MinimumSize(800, 240).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(pbLuk).Caption("OK").Default(),
                       Q27_CONTROL(pbCancel).Caption("Ann&uller").NoAutoDefault()}),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mmMain),
        {Q27_CONTROLLER(pocMain).Class<TBankdataTekstTilKontoStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // Saves the rule of the row just committed. A refusal leaves GemTekst as an exception, so the
    // update of the controls is then not queued here; VisRaekkefejl gets its own. The update waits
    // for the event loop so that it runs after the commit has ended.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        GemTekst(AktuelTekst());
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    VisRaekkefejl(esMain, fmErrorPanel, [this] { UpdateControlStates(); });

    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbCancel, &QPushButton::clicked, this, [this] { reject(); });
    SetFirstControl(ogMain);
    // A reload passes the dialog's own link back in, which LaesTekster has to allow for when it
    // counts references.
    SaetGenindlaesning([this] { LaesTekster(FSammenhaeng); });
}

// The controller and the grid let go of the current object and of each other before the rows are
// cleared, so neither is left pointing at a released rule.
TfrmBankdataTekstTilKonto::~TfrmBankdataTekstTilKonto()
{
    pocMain->SetObject(nullptr);
    ogMain->SetKOVLookupObjectController(nullptr);
    ogMain->ClearList();
    // Gives back the one reference that SaetAfkrydset took for each ticked rule.
    for (TBankdataTekstTilKontoStateCO *tekst : std::as_const(FAfkrydsede))
        TKOVForretningsKlasse::Free(tekst);
    TKOVForretningsKlasse::Free(FSammenhaeng);
}

// The main menu's actions come first: the pop-up items copy their shortcuts and follow their
// enabled state, and the control bar's buttons run them.
void TfrmBankdataTekstTilKonto::OpretMenuer()
{
    using namespace BankdataOpsaetning;
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    TomMenu(mmMain, "mniMenu", QStringLiteral("&Menu"));
    QMenu *rediger = Menu(mmMain, "mniRediger", QStringLiteral("&Redigér"));
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("&Ny"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .IFormen()
                .Kald([this] { mniNyClick(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger)
                  .IFormen()
                  .Kald([this] { pmSletClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { mniFortrydClick(); });
    QMenu *vis = Menu(mmMain, "mniVis", QStringLiteral("&Vis"));
    mniKontokort = Handling(this, "mniKontokort")
                       .Caption(QStringLiteral("Vis &kontokort..."))
                       .Shortcut(QKeySequence(Qt::Key_F12))
                       .Menu(vis)
                       .IFormen()
                       .Kald([this] { mniKontokortClick(); });
    QMenu *funktioner = Menu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { pmKontoplanClick(); });
    mniKopier = Handling(this, "mniKopier")
                    .Caption(QStringLiteral("Kopier til anden ejendom..."))
                    .Menu(funktioner)
                    .IFormen()
                    .Kald([this] { pmKopierClick(); });
    mniMarkerAlle = Handling(this, "mniMarkerAlle")
                        .Caption(QStringLiteral("Aktiver alle"))
                        .Menu(funktioner)
                        .IFormen()
                        .Kald([this] { pmMarkerAlleClick(); });
    TomMenu(mmMain, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    HjaelpMenu(this, mmMain, "mniBankdataHelp", QString::fromUtf8("Hjælp til bankdata"), HelpContext, "mniAbout");

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    // The pop-up item shows the same key as the menu action but listens only on its own widget.
    // With two shortcuts of equal reach Qt finds the key ambiguous and triggers neither action.
    pmSlet = Handling(this, "pmSlet")
                 .Caption(QStringLiteral("Slet"))
                 .Shortcut(mniSlet->shortcut())
                 .ShortcutContext(Qt::WidgetShortcut)
                 .Menu(pmMain)
                 .Folger(mniSlet);
    pmKontoplan = Handling(this, "pmKontoplan")
                      .Caption(QStringLiteral("Kontoplan"))
                      .Shortcut(mniKontoplan->shortcut())
                      .ShortcutContext(Qt::WidgetShortcut)
                      .Menu(pmMain)
                      .Folger(mniKontoplan);
    // mniKopier has no shortcut, so an empty key sequence is passed on and this item has none
    // either; the same goes for pmMarkerAlle.
    pmKopier = Handling(this, "pmKopier")
                   .Caption(QStringLiteral("Kopier til anden ejendom..."))
                   .Shortcut(mniKopier->shortcut())
                   .ShortcutContext(Qt::WidgetShortcut)
                   .Menu(pmMain)
                   .Folger(mniKopier);
    pmMarkerAlle = Handling(this, "pmMarkerAlle")
                       .Caption(QStringLiteral("Aktiver alle"))
                       .Shortcut(mniMarkerAlle->shortcut())
                       .ShortcutContext(Qt::WidgetShortcut)
                       .Menu(pmMain)
                       .Folger(mniMarkerAlle);

    cbMain = new QToolBar(this);
    cbMain->setObjectName(QStringLiteral("cbMain"));
    Knap(cbMain, "tbNy", QStringLiteral("Ny kobling"), mniNy);
    Knap(cbMain, "tbSlet", QStringLiteral("Slet kobling"), mniSlet);
    Knap(cbMain, "tbMarkerAlle", QStringLiteral("Aktiver alle"), mniMarkerAlle);
    Knap(cbMain, "tbKopier", QStringLiteral("Kopier til anden ejendom"), mniKopier);

    // The state before anything is listed depends on the user type alone; UpdateControlStates
    // later asks for at least one ticked rule as well.
    mniKopier->setEnabled(MaaAfkrydse());
}

void TfrmBankdataTekstTilKonto::OpretKolonner()
{
    // The order matters: VaelgKolonne is 0, so the column without a property has to stay first.
    // Moving it would make the callbacks below read and write ticks in another column.
    static const TQ27Kolonne kolonner[] = {
        {"Vælg", "", "", tyBoolean, 50, 10, 0, 0, taLeftJustify, true},
        {"Konto nr.", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
        {"Posteringstekst", "", "tekstKontoplan", tyString, 240, 45},
        {"Tekst", "", "tekst", tyString, 190, 35, 0, 0, taLeftJustify, true},
        {"Aktiv", "", "aktiv", tyBoolean, 50, 10, 0, 0, taLeftJustify, true},
        {"Ajourført", "Af", "ajourIni", tyString, 77},
        {"-", "Dato", "ajourDato", tyDate, 84},
    };
    TilfoejKolonner(ogMain, kolonner);
    ogMain->Loaded();
    ogMain->BrugSkaermensSkrift();
    ogMain->SetKOVLookupObjectController(pocMain);
    // Auto-commit is what carries an edited row to esMain's post-commit hook and so to the server;
    // the dialog has no separate save step.
    ogMain->SetKOVAutoCommit(true);
    // With read access only, the grid is locked, and UpdateControlStates turns off "Ny" and "Slet"
    // by asking the grid for this same setting.
    ogMain->SetKOVEditable(!SystemKlasse()->readAdgang());
    ogMain->SetKOVMaintainEmptyLine(true);
    ogMain->SetKOVMultipleNewObjects(false);
    ogMain->SetKOVTitleSort(true);
    ogMain->SetPopupMenu(pmMain);

    // The tick is no property of the rule, so the grid has to be given its value from FAfkrydsede
    // here and hand a changed one back in the next callback. The casts rely on the list holding
    // rules of this one class.
    ogMain->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col == VaelgKolonne)
            Value = ErAfkrydset(static_cast<TBankdataTekstTilKontoStateCO *>(Obj));
    });
    ogMain->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        if (Col == VaelgKolonne)
            SaetAfkrydset(static_cast<TBankdataTekstTilKontoStateCO *>(Obj), Value.toBool());
    });
    // "Vælg" depends on the user type and "Aktiv" on there being a link. The account and the text
    // match no branch, so the grid's own decision stands for them.
    ogMain->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        if (ErLaast(Egenskab))
            Tilladt = false;
        else if (Egenskab == kVaelg)
            Tilladt = MaaAfkrydse();
        else if (Egenskab == kAktiv)
            Tilladt = FSammenhaeng != nullptr;
    });
    // The grey conditions repeat those of the edit check above and have to change with them, or a
    // cell would look open and refuse typing. The account is tested first because it has the
    // lookup colour whatever the rest says.
    ogMain->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab == kKontonummer)
            Baggrund = kOpslag;
        else if (ErLaast(Egenskab) || (Egenskab == kAktiv && !FSammenhaeng) || (Egenskab == kVaelg && !MaaAfkrydse()))
            Baggrund = kIkkeRedigerbar;
    });
    // A new rule starts out active, also without a link, where the user could not tick "Aktiv"
    // because that column is locked. The value is set within esMain's scope.
    ogMain->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        const TKOVSessionScope session(esMain);
        static_cast<TBankdataTekstTilKontoStateCO *>(Obj)->Setaktiv(true);
    });
    // Queued until the grid has dealt with the move, so that AktuelTekst gives the row arrived at
    // and not the one being left.
    ogMain->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });
    // The cell's lookup opens the same account picker as the menu, and only while the menu item is
    // enabled.
    ogMain->RegistrerVisMulighed(kKontonummer, [this](TVisMulighederController *) {
        if (mniKontoplan->isEnabled())
            pmKontoplanClick();
    });
}

// Puts an account from the chart of accounts, with its text, on the current rule. Without a
// current rule the chart still opens, but the picker is told so by its second argument and the
// result is dropped.
void TfrmBankdataTekstTilKonto::pmKontoplanClick()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    TBankdataTekstTilKontoStateCO *regel = AktuelTekst();
    QString tekst;
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(
        ogMain->GetKolonneTekst(kKontonummer), regel != nullptr, tekst));
    // The picker can be left without a choice, and the current row may have changed while it was
    // open. The remembered pointer is only compared, not followed, until it is known to be the
    // current rule still; otherwise the account could land on another rule.
    if (!konto || !regel || AktuelTekst() != regel)
        return;
    {
        // Number and text are set in one session scope, so the rule does not show one account's
        // number with another's text.
        const TKOVSessionScope session(esMain);
        regel->kontonummer()->Assign(konto.get());
        regel->SettekstKontoplan(tekst);
    }
    // The rule was changed directly and not by typing in the grid, so the row has to be marked as
    // modified for the commit to take it along, and drawn again to show the new account.
    ogMain->SetRowModified();
    ogMain->RedrawCurrentRow();
}

// The link is set before the dialog opens, and destroying the dialog on return gives its reference
// back.
void TfrmBankdataTekstTilKonto::Vis(QWidget *Owner, TBankdataSammenhaengStateCO *Sammenhaeng)
{
    const std::unique_ptr<TfrmBankdataTekstTilKonto> dialog(TfrmQ27Dialog::Create<TfrmBankdataTekstTilKonto>(Owner));
    dialog->LaesTekster(Sammenhaeng);
    dialog->exec();
}

void TfrmBankdataTekstTilKonto::LaesTekster(TBankdataSammenhaengStateCO *Sammenhaeng)
{
    // The new link is counted before the old one is released, since on a reload they are the same
    // object. With a count of 1 it goes to 2 and back to 1; the other way round it would reach 0
    // and be destroyed while still needed.
    if (Sammenhaeng)
        Sammenhaeng->IncRefCount();
    TKOVForretningsKlasse::Free(FSammenhaeng);
    FSammenhaeng = Sammenhaeng;
    // Activating all needs a link, just as the column "Aktiv" does.
    mniMarkerAlle->setEnabled(FSammenhaeng != nullptr);
    // Stays null when the call fails, and the grid is then reloaded with null. The guard releases
    // the list on leaving the method, also by an exception, and therefore after the grid has been
    // given it.
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // A refusal is shown in the panel, over an empty list.
    KaldOgVisFejl(fmErrorPanel, [this, &liste] {
        const TTimeglas timeglas;
        // Listing changes nothing on the server, so a repeat needs no check of what an earlier try
        // achieved, unlike the saves in GemTekst.
        liste = MedGenforsoeg([this] {
            return SystemKlasse()->bankdataFacade()->listBankdataKontoTekst(SystemNummer(), FSammenhaeng, false);
        });
    });
    ogMain->GenindlaesListe(liste);
    UpdateControlStates();
}

// Gives -1 when no member is current. Listing and saving pass that on to the facade, while
// pmSletClick stops before it gets here.
int TfrmBankdataTekstTilKonto::SystemNummer() const
{
    return SystemKlasse()->aktueltMedlem() ? SystemKlasse()->aktueltMedlemSystemNummer() : -1;
}

// Lower numbers have the wider rights: user type 20 may tick and copy, 21 may not.
bool TfrmBankdataTekstTilKonto::MaaAfkrydse() const
{
    return SystemKlasse()->aktuelBrugertype() <= HoejesteKopiBrugertype;
}

// Null when there is no current row or its object is of another class, so callers have to test the
// result.
TBankdataTekstTilKontoStateCO *TfrmBankdataTekstTilKonto::AktuelTekst() const
{
    return dynamic_cast<TBankdataTekstTilKontoStateCO *>(pocMain->CurrentObject());
}

// Compares object pointers, not the rules' ids or texts.
bool TfrmBankdataTekstTilKonto::ErAfkrydset(const TBankdataTekstTilKontoStateCO *Tekst) const
{
    return FAfkrydsede.contains(Tekst);
}

void TfrmBankdataTekstTilKonto::SaetAfkrydset(TBankdataTekstTilKontoStateCO *Tekst, bool Afkrydset)
{
    // Setting the state a rule already has does nothing, which keeps one entry and one reference
    // for each ticked rule: ticking twice and unticking once leaves the count as it was at the
    // start.
    if (!Tekst || Afkrydset == ErAfkrydset(Tekst))
        return;
    if (Afkrydset) {
        Tekst->IncRefCount();
        FAfkrydsede.append(Tekst);
    } else {
        // Taken out of the list before the reference is given back, because that may destroy the
        // rule and the list would then hold a dead pointer.
        FAfkrydsede.removeOne(Tekst);
        TKOVForretningsKlasse::Free(Tekst);
    }
    UpdateControlStates();
}

// Saves one rule, with or without a link. A failed save leaves as an EKOVSaveException on the rule
// itself, whichever object the facade put it on.
void TfrmBankdataTekstTilKonto::GemTekst(TBankdataTekstTilKontoStateCO *Tekst)
{
    if (!Tekst)
        return;
    const TTimeglas timeglas;
    try {
        // A new rule whose answer was lost is looked for before the save goes again: a rule of the same text
        // twice makes the import match its lines twice.
        GemEnGang(
            [this, Tekst] {
                SystemKlasse()->bankdataFacade()->gemBankdataKontoTekst(SystemNummer(), FSammenhaeng, Tekst);
            },
            [this, Tekst] {
                return SystemKlasse()->bankdataFacade()->KontoTekstGemt(SystemNummer(), FSammenhaeng, Tekst);
            });
    } catch (const EKOVSaveException &E) {
        // The facade reports a refused rule on its link, or in the exception alone when there is none: the
        // rule's row carries it instead, so the panel shows it and the link keeps no error of a rule.
        if (const TKOVError *fejl = KaldetsFejl(E); fejl && fejl != Tekst->Error())
            Tekst->SetError(fejl->Clone());
        // Comes after the clone above, because clearing the link's error may destroy the very
        // error that was copied. Only an exception raised on the link clears it, so other errors
        // on the link are kept.
        if (FSammenhaeng && E.Object() == FSammenhaeng)
            FSammenhaeng->SetError(nullptr);
        // Thrown anew with the rule as its object, so that the error is shown for the rule's row
        // and not for the link.
        throw EKOVSaveException(Tekst);
    }
}

// IndsaetNy takes over the reference that comes from CreateNew, so nothing is released here.
void TfrmBankdataTekstTilKonto::mniNyClick()
{
    if (!BankdataOpsaetning::MaaOpretteNy(ogMain))
        return;
    BankdataOpsaetning::IndsaetNy(ogMain, CreateNew<TBankdataTekstTilKontoStateCO>());
    UpdateControlStates();
}

void TfrmBankdataTekstTilKonto::pmSletClick()
{
    fmErrorPanel->RydFejl();
    TBankdataTekstTilKontoStateCO *tekst = AktuelTekst();
    if (!tekst || !SystemKlasse()->aktueltMedlem())
        return;
    // Unticked first, so that a deleted rule does not stay among those to be copied. This gives
    // back only the tick's reference; the row still holds the rule, which the delete below needs.
    SaetAfkrydset(tekst, false);
    BankdataOpsaetning::SletLinie(ogMain, esMain, fmErrorPanel, tekst,
        [this, tekst] { SystemKlasse()->bankdataFacade()->sletBankdataKontoTekst(SystemNummer(), tekst); });
    UpdateControlStates();
}

// Takes back only what is being typed in the current cell. A committed row has already been saved
// and is not undone.
void TfrmBankdataTekstTilKonto::mniFortrydClick()
{
    ogMain->CancelCellEdit();
}

void TfrmBankdataTekstTilKonto::mniKontokortClick()
{
    const TBankdataTekstTilKontoStateCO *tekst = AktuelTekst();
    // Without a current rule 0 is passed, which opens the card of an empty account. Basic account
    // 1000 with sub-account 5 is passed as 100005.
    BankdataOpsaetning::VisKontokort(this, tekst ? tekst->kontonummer()->AsInteger() : 0);
}

// Activates the listed rules that are not active yet and sends just those. Of five rows with three
// active and one empty entry line, one rule is sent; if none is left, the server is not called.
void TfrmBankdataTekstTilKonto::pmMarkerAlleClick()
{
    QList<TBankdataTekstTilKontoStateCO *> aktiverede;
    const TKOVObjectList *liste = ogMain->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        auto *tekst = static_cast<TBankdataTekstTilKontoStateCO *>(liste->Items(i));
        // The empty line for entry is no rule yet.
        if (tekst->aktiv() || TKOVCorbaObject::IsNewID(tekst))
            continue;
        tekst->Setaktiv(true);
        aktiverede.append(tekst);
    }
    if (!aktiverede.isEmpty())
        GemAktiverede(aktiverede);
    // The rules were changed without the grid taking part, so "Aktiv" shows the new values only
    // once the rows are drawn again.
    ogMain->RedrawList();
}

void TfrmBankdataTekstTilKonto::GemAktiverede(const QList<TBankdataTekstTilKontoStateCO *> &Tekster)
{
    // Gathers the rules in the kind of list the facade takes; the grid's rows keep them alive
    // during the call.
    TKOVObjectList liste;
    for (TBankdataTekstTilKontoStateCO *tekst : Tekster)
        liste.Add(tekst);
    KaldOgVisFejl(fmErrorPanel, [this, &liste] {
        const TTimeglas timeglas;
        // Only stored rules are activated here, so the read-back finds none and their repeat changes them once more.
        GemEnGang(
            [this, &liste] {
                SystemKlasse()->bankdataFacade()->gemBankdataKontoTekster(SystemNummer(), FSammenhaeng, &liste);
            },
            [this, &liste] {
                return SystemKlasse()->bankdataFacade()->KontoTeksterGemt(
                    SystemNummer(), FSammenhaeng, &liste, QStringList());
            });
    });
}

void TfrmBankdataTekstTilKonto::pmKopierClick()
{
    KopierTilEjendom();
}

// Sends the ticked rules to a property the user names. It stops without a call when nothing is
// ticked, or when the dialog is cancelled or gives no number.
void TfrmBankdataTekstTilKonto::KopierTilEjendom()
{
    if (FAfkrydsede.isEmpty())
        return;
    bool aktiver = false;
    const int ejendom = TfrmBankdataTilEjendom::VaelgEjendom(this, aktiver);
    if (ejendom == TQ27CorbaObject::NullInt)
        return;
    // The list holds no references of its own: the dialog keeps the ticked rules.
    TKOVObjectList liste;
    for (TBankdataTekstTilKontoStateCO *tekst : std::as_const(FAfkrydsede))
        liste.Add(tekst);
    // Cleared only now, so an error already shown stays in view if the user cancels the choice of
    // property.
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [this, &liste, ejendom, aktiver] {
        const TTimeglas timeglas;
        MedGenforsoeg([this, &liste, ejendom, aktiver] {
            SystemKlasse()->bankdataFacade()->kopierBankdataKontoTeksterTilAndenEjendom(
                SystemNummer(), &liste, ejendom, aktiver);
        });
    });
}

void TfrmBankdataTekstTilKonto::pbLukClick()
{
    // "OK" first commits the row being edited, which also saves it. If that is refused the dialog
    // stays open, so the user can correct the rule.
    if (ogMain->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmBankdataTekstTilKonto::reject()
{
    // The unfinished cell is dropped before closing, so that closing cannot commit it. Rows saved
    // earlier in the dialog stay saved.
    ogMain->CancelCellEdit();
    done(Q27ModalResult::mrCancel);
}

// Sets the menu actions from the current row, the grid's edit setting, the current member and the
// ticks. mniMarkerAlle is not among them, as it depends only on the link and is set in
// LaesTekster.
void TfrmBankdataTekstTilKonto::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool aktuel = AktuelTekst() != nullptr;
    const bool redigerbar = ogMain->KOVEditable();
    mniNy->setEnabled(redigerbar);
    mniSlet->setEnabled(aktuel && redigerbar && SystemKlasse()->aktueltMedlem() != nullptr);
    mniKontokort->setEnabled(SystemKlasse()->aktueltMedlem() != nullptr);
    // Does not ask for a current rule, since the chart can be opened just to look in it.
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniKopier->setEnabled(MaaAfkrydse() && !FAfkrydsede.isEmpty());
}

bool TfrmBankdataTekstTilKonto::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Caught before the base class sees the key. Only a plain Escape closes; Shift+Escape, for
    // instance, goes on to the base class.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        reject();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

// Sends the dialog's errors to the same panel that shows failed loads, deletes and copies.
bool TfrmBankdataTekstTilKonto::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
