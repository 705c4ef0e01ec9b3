/*
 * Lists the property's bank data links in an editable grid and returns the one the user transfers.
 * Rows are edited through one controller and one session, and a committed row goes straight to the
 * server through GemSammenhaeng, so there is no save command. The look-up commands write to the
 * current link inside a session scope and mark its row modified, which leaves the saving to the
 * next commit. Transfer commits the row, checks it with KontrollerValgt, requires an active link
 * in the list and keeps a reference in FResultat, from which Vaelg gives the caller one of its
 * own.
 */
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"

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
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These must match the property names in the column table of OpretKolonner, as the grid's handlers
// and look-ups find their column by them.
const QString kFilterNavn = QStringLiteral("filterNavn");
const QString kBetalingsart = QStringLiteral("betalingsart");

// The payment types whose postings go through an intermediate account.
bool HarMellemregning(const QString &Betalingsart)
{
    // "I" counts here, so a row with it may hold an account, although KontrollerValgt refuses the
    // type on transfer. Blanks and case do not matter: " o" is taken as "O".
    const QString art = Betalingsart.trimmed().toUpper();
    return art == QLatin1String("I") || art == QLatin1String("O") || art == QLatin1String("R");
}

// The one rule for fields the user cannot type in. Both the edit check and the cell colours ask
// it, so a locked cell also looks locked.
bool ErOpsaetningLaast(const QString &Egenskab)
{
    return Egenskab == QLatin1String("ejerNiveau") || Egenskab == QLatin1String("ajourIni")
        || Egenskab == QLatin1String("ajourDato");
}

int OpsaetningSystemNummer()
{
    // -1 stands for no current member, and is passed to the server calls in place of a system
    // number.
    return SystemKlasse()->aktueltMedlem() ? SystemKlasse()->aktueltMedlemSystemNummer() : -1;
}

} // namespace

TfrmVaelgOpsaetningBankdata::TfrmVaelgOpsaetningBankdata(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaelgOpsaetningBankdata"));
    setWindowTitle(QString::fromUtf8("Vælg opsætning bankdata"));
    setProperty("HelpContext", HelpContext);

    // Comes before Build, which places the tool bar and the menu bar created here.
    OpretMenuer();
    Build(this,
        Column({
                   Widget(cbOpsaetBankdata),
                   Q27_CONTROL(grSammenhaeng).MinimumSize(960, 240).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                       Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mmOpsaetBankdata),
        {Q27_CONTROLLER(pocTilknytSammenhaeng)
                .Class<TBankdataSammenhaengStateCO>()
                .Session(Q27_SESSION(esTilknytSammenhaeng))});
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // A committed row is saved at once; a refusal keeps the user's values, with the error shown.
    esTilknytSammenhaeng->SetOnKOVPostCommit([this](QObject *) {
        // The commit has put the typed values on the link by now, so the current link is sent as
        // it stands.
        GemSammenhaeng(AktuelSammenhaeng());
        // Runs from the event loop, after the commit that led here has returned.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    VisRaekkefejl(esTilknytSammenhaeng, fmErrorPanel, [this] { UpdateControlStates(); });
    pocTilknytSammenhaeng->SetOnKOVChange([this](QObject *) {
        // Moving to a link that carries an error shows that error again; moving to one without
        // clears the panel, so a message does not stay behind on another row.
        TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
        if (sammenhaeng && sammenhaeng->Error()) {
            VisFejl(fmErrorPanel, sammenhaeng->Error());
            UpdateControlStates();
        } else {
            fmErrorPanel->RydFejl();
        }
    });

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { btnAnnullerClick(); });
    SetFirstControl(grSammenhaeng);
    // Hands the base dialog the way to reload, which is the same reading that Vaelg does before
    // the dialog opens.
    SaetGenindlaesning([this] { LaesSammenhaenge(); });
}

TfrmVaelgOpsaetningBankdata::~TfrmVaelgOpsaetningBankdata()
{
    // The controller lets go of its link and the grid of its controller before the list is
    // emptied, so neither is left pointing at a row that is being released.
    pocTilknytSammenhaeng->SetObject(nullptr);
    grSammenhaeng->SetKOVLookupObjectController(nullptr);
    grSammenhaeng->ClearList();
    // Vaelg has counted a reference for its caller by now, so a transferred link outlives this.
    TKOVForretningsKlasse::Free(FResultat);
}

// Creates the actions first and then the popup entries and tool buttons, which are built from
// them. An action must therefore exist before the entry or button that uses it.
void TfrmVaelgOpsaetningBankdata::OpretMenuer()
{
    using namespace BankdataOpsaetning;
    mmOpsaetBankdata = new QMenuBar(this);
    mmOpsaetBankdata->setObjectName(QStringLiteral("mmOpsaetBankdata"));
    TomMenu(mmOpsaetBankdata, "mniMenu", QStringLiteral("Menu"));
    QMenu *rediger = Menu(mmOpsaetBankdata, "mniRediger", QStringLiteral("&Redigér"));
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("Ny"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .IFormen()
                .Kald([this] { mniNyClick(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger)
                  .IFormen()
                  .Kald([this] { mniSletClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { mniFortrydClick(); });
    QMenu *vis = Menu(mmOpsaetBankdata, "mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .IFormen()
                          .Kald([this] { mniVisKontokortClick(); });
    QMenu *funktioner = Menu(mmOpsaetBankdata, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniImportfiltre = Handling(this, "mniImportfiltre")
                          .Caption(QStringLiteral("Importfiltre..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                          .Menu(funktioner)
                          .IFormen()
                          .Kald([this] { mniImportfiltreClick(); });
    mniBetalingsart = Handling(this, "mniBetalingsart")
                          .Caption(QStringLiteral("Betalingsart..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                          .Menu(funktioner)
                          .IFormen()
                          .Kald([this] { mniBetalingsartClick(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { mniKontoplanClick(); });
    mniTekstTilKonto = Handling(this, "mniTekstTilKonto")
                           .Caption(QStringLiteral("Kobling mellem tekst og konto..."))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                           .Menu(funktioner)
                           .IFormen()
                           .Kald([this] { mniTekstTilKontoClick(); });
    TomMenu(mmOpsaetBankdata, "mniOpsaetning", QString::fromUtf8("Opsætning"));
    HjaelpMenu(this, mmOpsaetBankdata, "mniBankdataHjaelp", QString::fromUtf8("Hjælp til konter bankdata"), HelpContext,
        "mniAbout");

    pmSammenhaeng = new QMenu(this);
    pmSammenhaeng->setObjectName(QStringLiteral("pmSammenhaeng"));
    // The popup entries show the same keys as the menu. The widget context keeps them from
    // competing with the menu's actions, since Qt triggers neither of two enabled actions that
    // share a key in the same window.
    pmNy = Handling(this, "pmNy")
               .Caption(QStringLiteral("Ny"))
               .Shortcut(mniNy->shortcut())
               .ShortcutContext(Qt::WidgetShortcut)
               .Menu(pmSammenhaeng)
               .Folger(mniNy);
    pmSlet = Handling(this, "pmSlet")
                 .Caption(QStringLiteral("Slet"))
                 .Shortcut(mniSlet->shortcut())
                 .ShortcutContext(Qt::WidgetShortcut)
                 .Menu(pmSammenhaeng)
                 .Folger(mniSlet);
    pmFortryd = Handling(this, "pmFortryd")
                    .Caption(QStringLiteral("Fortryd"))
                    .Shortcut(mniFortryd->shortcut())
                    .ShortcutContext(Qt::WidgetShortcut)
                    .Menu(pmSammenhaeng)
                    .Folger(mniFortryd);

    cbOpsaetBankdata = new QToolBar(this);
    cbOpsaetBankdata->setObjectName(QStringLiteral("cbOpsaetBankdata"));
    Knap(cbOpsaetBankdata, "tbNy", QString::fromUtf8("Ny opsætning"), mniNy);
    Knap(cbOpsaetBankdata, "tbSlet", QString::fromUtf8("Slet opsætning"), mniSlet);
    Knap(cbOpsaetBankdata, "tbTekstTilKonto", QStringLiteral("Kobling mellem tekst og konto"), mniTekstTilKonto);
    Knap(cbOpsaetBankdata, "tbImportfiltre", QStringLiteral("Importfiltre..."), mniImportfiltre);
    Knap(cbOpsaetBankdata, "tbBetalingsart", QStringLiteral("Betalingsart..."), mniBetalingsart);
    Knap(cbOpsaetBankdata, "tbKontoplan", QStringLiteral("Kontoplan..."), mniKontoplan);
}

void TfrmVaelgOpsaetningBankdata::OpretKolonner()
{
    // The columns without the closing true are the same three that ErOpsaetningLaast names. A
    // column made editable or locked must be changed in both places.
    static const TQ27Kolonne kolonner[] = {
        {"Aktiv", "", "aktiv", tyBoolean, 56, 10, 0, 0, taLeftJustify, true},
        {"Navn", "", "navn", tyString, 231, 30, 0, 0, taLeftJustify, true},
        {"Filternavn", "", "filterNavn", tyString, 231, 30, 0, 0, taLeftJustify, true},
        {"Filter niveau", "", "ejerNiveau", tyString, 70, 1},
        {"Betalingsart", "", "betalingsart", tyString, 80, 2, 0, 0, taLeftJustify, true},
        {"Mellemregning", "", "kontonummer", tyEmbedded, 100, 7, 0, 0, taLeftJustify, true},
        {"Ajourført", "Af", "ajourIni", tyString, 77},
        {"-", "Dato", "ajourDato", tyDate, 84},
    };
    TilfoejKolonner(grSammenhaeng, kolonner);
    grSammenhaeng->Loaded();
    grSammenhaeng->BrugSkaermensSkrift();
    grSammenhaeng->SetKOVLookupObjectController(pocTilknytSammenhaeng);
    grSammenhaeng->SetKOVAutoCommit(true);
    // UpdateControlStates reads this setting back, so read access also turns off Ny and Slet.
    grSammenhaeng->SetKOVEditable(!SystemKlasse()->readAdgang());
    // The line kept for entry is an object in the grid's list like the others, which is why
    // btnAnnullerClick has to tell stored links from new ones.
    grSammenhaeng->SetKOVMaintainEmptyLine(true);
    grSammenhaeng->SetKOVMultipleNewObjects(false);
    grSammenhaeng->SetPopupMenu(pmSammenhaeng);

    // Runs for the cell about to be edited. The account opens only under a payment type that takes
    // one, and without an object it stays closed; for the remaining fields the grid's own answer
    // stands.
    grSammenhaeng->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        if (ErOpsaetningLaast(Egenskab))
            Tilladt = false;
        else if (Egenskab == kKontonummer)
            Tilladt = Obj && HarMellemregning(static_cast<TBankdataSammenhaengStateCO *>(Obj)->betalingsart());
    });
    // Goes by column only, so the account cell keeps its look-up colour even when the row's
    // payment type does not let it be edited.
    grSammenhaeng->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab == kFilterNavn || Egenskab == kBetalingsart || Egenskab == kKontonummer)
            Baggrund = kOpslag;
        else if (ErOpsaetningLaast(Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    grSammenhaeng->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *sammenhaeng = static_cast<TBankdataSammenhaengStateCO *>(Obj);
        if (!sammenhaeng || (Egenskab != kBetalingsart && Egenskab != kKontonummer))
            return;
        const TKOVSessionScope session(esTilknytSammenhaeng);
        // Stored in capitals before the account is judged. Changing "O" to a code outside I, O and
        // R sets the account to 0 in the same step.
        if (Egenskab == kBetalingsart)
            sammenhaeng->Setbetalingsart(sammenhaeng->betalingsart().toUpper());
        // No account is 0, as a new link holds it: an emptied cell's null would travel as basic account and
        // sub-account -1, which the server keeps as an account that no list can read back.
        if (!HarMellemregning(sammenhaeng->betalingsart()) || sammenhaeng->kontonummer()->AsInteger() < 0)
            sammenhaeng->kontonummer()->SetAsInteger(0);
        // The handler may have changed a cell other than the one typed in, so the whole row is
        // drawn again.
        grSammenhaeng->RedrawCurrentRow();
    });
    // The grid calls this while the selection is still moving; the delay lets UpdateControlStates
    // see the row that has become current.
    grSammenhaeng->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });

    // The filter list opens without a test because UpdateControlStates does not switch its action.
    // The two look-ups below depend on a registered dialog and follow their action's state.
    grSammenhaeng->RegistrerVisMulighed(kFilterNavn, [this](TVisMulighederController *) { mniImportfiltreClick(); });
    grSammenhaeng->RegistrerVisMulighed(kBetalingsart, [this](TVisMulighederController *) {
        if (mniBetalingsart->isEnabled())
            mniBetalingsartClick();
    });
    grSammenhaeng->RegistrerVisMulighed(kKontonummer, [this](TVisMulighederController *) {
        if (mniKontoplan->isEnabled())
            mniKontoplanClick();
    });
}

TBankdataSammenhaengStateCO *TfrmVaelgOpsaetningBankdata::Vaelg(QWidget *Owner)
{
    const std::unique_ptr<TfrmVaelgOpsaetningBankdata> dialog(
        TfrmQ27Dialog::Create<TfrmVaelgOpsaetningBankdata>(Owner));
    // Read before exec, so the dialog opens with its rows, or with the refusal, in place.
    dialog->LaesSammenhaenge();
    if (dialog->exec() != Q27ModalResult::mrOk || !dialog->FResultat)
        return nullptr;
    TBankdataSammenhaengStateCO *resultat = dialog->FResultat;
    // The dialog releases FResultat when it is destroyed on return, so the caller gets a counted
    // reference of its own and must free it.
    resultat->IncRefCount();
    return resultat;
}

void TfrmVaelgOpsaetningBankdata::LaesSammenhaenge()
{
    // An earlier result may belong to the list about to be replaced.
    SaetResultat(nullptr);
    TKOVObjectList *liste = nullptr;
    // Captures the pointer by reference because the list is fetched later. It is released when the
    // method ends, after the grid has been loaded from it.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // A refusal is shown in the panel, over an empty list.
    const bool hentet = KaldOgVisFejl(fmErrorPanel, [&liste] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg(
            [] { return SystemKlasse()->bankdataFacade()->listBankdataSammenhaeng(OpsaetningSystemNummer()); });
    });
    grSammenhaeng->GenindlaesListe(liste);
    // FixedRows is the index of the first row below the headings.
    grSammenhaeng->GotoCell(1, grSammenhaeng->FixedRows());
    // The message about no links is for a call that succeeded. After a refusal the list is empty
    // as well, and the message would replace the reason shown.
    if (hentet && (!liste || liste->Count() == 0))
        VisFejl(fmErrorPanel, IngenSammenhaenge);
    UpdateControlStates();
}

void TfrmVaelgOpsaetningBankdata::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A dialog can be shown more than once; only the first time moves the focus to the grid.
    if (FVist)
        return;
    FVist = true;
    QTimer::singleShot(0, this, [this] { grSammenhaeng->setFocus(); });
}

TBankdataSammenhaengStateCO *TfrmVaelgOpsaetningBankdata::AktuelSammenhaeng() const
{
    // Gives null when no row is current, which the callers must test for.
    return dynamic_cast<TBankdataSammenhaengStateCO *>(pocTilknytSammenhaeng->CurrentObject());
}

void TfrmVaelgOpsaetningBankdata::GemSammenhaeng(TBankdataSammenhaengStateCO *Sammenhaeng)
{
    if (!Sammenhaeng)
        return;
    const TTimeglas timeglas;
    // A new link whose answer was lost is looked for before the save goes again, which would store it twice.
    GemEnGang(
        [Sammenhaeng] {
            SystemKlasse()->bankdataFacade()->gemBankdataSammenhaeng(Sammenhaeng, OpsaetningSystemNummer());
        },
        [Sammenhaeng] {
            // Asks with the same system number as the save, so the link is looked for where it
            // would have been stored.
            return SystemKlasse()->bankdataFacade()->SammenhaengGemt(Sammenhaeng, OpsaetningSystemNummer());
        });
    // The save may also have deactivated another link, refreshed by the facade.
    grSammenhaeng->RedrawList();
}

void TfrmVaelgOpsaetningBankdata::mniNyClick()
{
    if (!BankdataOpsaetning::MaaOpretteNy(grSammenhaeng))
        return;
    // The new link exists only in the grid until its row is committed, when the handler set in the
    // constructor saves it.
    BankdataOpsaetning::IndsaetNy(grSammenhaeng, CreateNew<TBankdataSammenhaengStateCO>());
    UpdateControlStates();
}

void TfrmVaelgOpsaetningBankdata::mniSletClick()
{
    fmErrorPanel->RydFejl();
    TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    if (!sammenhaeng || !SystemKlasse()->aktueltMedlem())
        return;
    // Keeps a deleted link from being handed out as the result.
    if (FResultat == sammenhaeng)
        SaetResultat(nullptr);
    BankdataOpsaetning::SletLinie(grSammenhaeng, esTilknytSammenhaeng, fmErrorPanel, sammenhaeng,
        [sammenhaeng] { SystemKlasse()->bankdataFacade()->sletBankdataSammenhaeng(sammenhaeng); });
    UpdateControlStates();
}

void TfrmVaelgOpsaetningBankdata::mniFortrydClick()
{
    // Reaches only the edit in progress; a row already committed has been sent to the server.
    grSammenhaeng->CancelCellEdit();
}

void TfrmVaelgOpsaetningBankdata::mniVisKontokortClick()
{
    const TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    // 0 stands for no account when no row is current.
    BankdataOpsaetning::VisKontokort(this, sammenhaeng ? sammenhaeng->kontonummer()->AsInteger() : 0);
}

void TfrmVaelgOpsaetningBankdata::mniImportfiltreClick()
{
    TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    // The list also opens without a current link, to be looked at. The third argument is then
    // false, and a filter that still came back would only be released.
    TImportFilterStateCO *filter = TfrmVisImportFiltre::VisImportFiltre(
        this, QLatin1Char('E'), sammenhaeng != nullptr, int(ImportFilterType::BANKDATA));
    const auto frigiv = qScopeGuard([filter] { TKOVForretningsKlasse::Free(filter); });
    if (!filter || !sammenhaeng)
        return;
    {
        const TKOVSessionScope session(esTilknytSammenhaeng);
        // The three are set together. Name and level are what HentFilter searches by when a link
        // has no filter object, so they must describe the same filter.
        sammenhaeng->Setfilter(filter);
        sammenhaeng->SetfilterNavn(filter->filterNavn());
        sammenhaeng->SetejerNiveau(filter->ejerNiveau());
    }
    // The values went to the link directly and not through a cell, so the grid has to be told that
    // the row has changed.
    grSammenhaeng->SetRowModified();
    grSammenhaeng->GaaTilKolonne(kFilterNavn);
    grSammenhaeng->RedrawCurrentRow();
}

void TfrmVaelgOpsaetningBankdata::mniBetalingsartClick()
{
    TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    QString kode;
    // The dialog is opened without a current link as well, but a code can then not be stored
    // anywhere.
    if (!TModulDialoger::VaelgBetalingsart(this, sammenhaeng != nullptr, kode) || !sammenhaeng)
        return;
    {
        const TKOVSessionScope session(esTilknytSammenhaeng);
        sammenhaeng->Setbetalingsart(kode);
    }
    grSammenhaeng->SetRowModified();
    grSammenhaeng->GaaTilKolonne(kBetalingsart);
    grSammenhaeng->RedrawCurrentRow();
}

void TfrmVaelgOpsaetningBankdata::mniKontoplanClick()
{
    TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    // The chart of accounts may be opened for any row, but an account can be taken over only under
    // a payment type that uses one.
    const bool overfoer = sammenhaeng && HarMellemregning(sammenhaeng->betalingsart());
    // The chosen account is set on the link however the client validates account numbers just now.
    TQ27KontoNr::SetIgnorerValidering(true);
    // Turns validation on again on every way out. The setting is static and reaches account
    // numbers beyond this dialog, so it must not be left on.
    const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(grSammenhaeng->GetKolonneTekst(kKontonummer), overfoer));
    // Rows can change while the chart is open, for instance through a reload, so the link is
    // written to only if it is still the current one.
    if (!konto || !sammenhaeng || AktuelSammenhaeng() != sammenhaeng)
        return;
    {
        const TKOVSessionScope session(esTilknytSammenhaeng);
        sammenhaeng->kontonummer()->Assign(konto.get());
    }
    grSammenhaeng->SetRowModified();
    grSammenhaeng->GaaTilKolonne(kKontonummer);
    grSammenhaeng->RedrawCurrentRow();
}

void TfrmVaelgOpsaetningBankdata::mniTekstTilKontoClick()
{
    // A link typed but not yet saved is saved first, so its rules have a link to belong to.
    if (!grSammenhaeng->UpdateCurrentRow())
        return;
    TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    // The line for entry still has a new ID after the commit above and is passed as null, which
    // opens the rules without a link.
    TfrmBankdataTekstTilKonto::Vis(this, sammenhaeng && !TKOVCorbaObject::IsNewID(sammenhaeng) ? sammenhaeng : nullptr);
}

void TfrmVaelgOpsaetningBankdata::btnOverfoerClick()
{
    fmErrorPanel->RydFejl();
    // Commits first, so that the checks below see what was typed. A row that cannot be committed
    // stops the transfer.
    if (!grSammenhaeng->UpdateCurrentRow())
        return;
    TBankdataSammenhaengStateCO *sammenhaeng = AktuelSammenhaeng();
    if (!KontrollerValgt(sammenhaeng))
        return;
    // The list needs one active link, which need not be the chosen one. With A active and B
    // inactive, choosing B warns and returns B; with neither active, the transfer is refused.
    if (!HarAktivSammenhaeng()) {
        VisFejl(fmErrorPanel, IngenAktiv);
        UpdateControlStates();
        return;
    }
    // Taken before the warning, so the reference is already held while that message is open.
    SaetResultat(sammenhaeng);
    if (!sammenhaeng->aktiv())
        AdvarInaktiv();
    done(Q27ModalResult::mrOk);
}

// Runs the checks in a fixed order and shows the first that fails: link, filter name, filter,
// payment type, user type, account, then type "I". The link is changed only when all have passed.
bool TfrmVaelgOpsaetningBankdata::KontrollerValgt(TBankdataSammenhaengStateCO *Sammenhaeng)
{
    if (!Sammenhaeng) {
        VisFejl(fmErrorPanel, IngenSammenhaeng);
        UpdateControlStates();
        return false;
    }
    if (Sammenhaeng->filterNavn().trimmed().isEmpty()) {
        VisFejl(fmErrorPanel, IngenFilternavn);
        UpdateControlStates();
        return false;
    }
    TImportFilterStateCO *filter = nullptr;
    const auto frigiv = qScopeGuard([&filter] { TKOVForretningsKlasse::Free(filter); });
    // The local pointer stays null when the link already has its filter, and the end of the method
    // then has nothing to set.
    if (!Sammenhaeng->filter()) {
        filter = HentFilter(Sammenhaeng);
        if (!filter)
            return false;
    }
    const QString betalingsart = Sammenhaeng->betalingsart().trimmed().toUpper();
    // An empty payment type is reported with the same code as a missing link.
    if (betalingsart.isEmpty()) {
        VisFejl(fmErrorPanel, IngenSammenhaeng);
        UpdateControlStates();
        return false;
    }
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    // User type 30 passes and 31 is refused, the same limit as RMaxBrugertype in the dialog for a
    // single link.
    if (betalingsart == QLatin1String("R") && brugertype > 30) {
        VisFejl(fmErrorPanel, BetalingsartRForBrugertype, {QString::number(brugertype)});
        UpdateControlStates();
        return false;
    }
    // The grid stores 0 for no account, so 0 has to fail here along with negative values. "I" is
    // left out because the next check refuses it with or without an account.
    if ((betalingsart == QLatin1String("R") || betalingsart == QLatin1String("O"))
        && Sammenhaeng->kontonummer()->AsInteger() <= 0) {
        VisFejl(fmErrorPanel, IngenMellemregning);
        UpdateControlStates();
        return false;
    }
    if (betalingsart == QLatin1String("I")) {
        VisFejl(fmErrorPanel, BetalingsartI);
        UpdateControlStates();
        return false;
    }
    if (filter) {
        const TKOVSessionScope session(esTilknytSammenhaeng);
        // Saves a later look-up by name. The local reference is released by the guard on return.
        Sammenhaeng->Setfilter(filter);
    }
    return true;
}

// Returns a reference that the caller must free, or null when the call was refused and its error
// is in the panel.
TImportFilterStateCO *TfrmVaelgOpsaetningBankdata::HentFilter(TBankdataSammenhaengStateCO *Sammenhaeng)
{
    TImportFilterStateCO *filter = nullptr;
    KaldOgVisFejl(fmErrorPanel, [Sammenhaeng, &filter] {
        const TTimeglas timeglas;
        filter = MedGenforsoeg([Sammenhaeng] {
            // Searches at the level stored on the link, since the filter chosen for it may belong
            // to another level than the property's own.
            return SystemKlasse()->bankdataFacade()->hentImportfilterPaaFilterNavn(Sammenhaeng->ejerNiveau(),
                Sammenhaeng->filterNavn(), ImportFilterType::BANKDATA, SystemKlasse()->aktuelKredsnr(),
                OpsaetningSystemNummer());
        });
    });
    return filter;
}

bool TfrmVaelgOpsaetningBankdata::HarAktivSammenhaeng() const
{
    // Reads the rows in the grid, not the server, so links not yet saved count as well.
    const TKOVObjectList *liste = grSammenhaeng->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        if (static_cast<TBankdataSammenhaengStateCO *>(liste->Items(i))->aktiv())
            return true;
    }
    return false;
}

void TfrmVaelgOpsaetningBankdata::AdvarInaktiv()
{
    // Owned here and released after ShowError returns. The warning does not use the panel, because
    // the dialog closes right after it.
    const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateCode(QString(), ValgtInaktiv, QString()));
    advarsel->SetStyle(48);
    SystemKlasse()->ShowError(advarsel.get(), nullptr);
}

void TfrmVaelgOpsaetningBankdata::btnAnnullerClick()
{
    // Drops the edit in progress and rolls the session back before the list is judged, so an
    // active mark that was never committed does not count. Rows committed earlier stay saved.
    grSammenhaeng->CancelCellEdit();
    esTilknytSammenhaeng->Rollback();
    // The empty line for entry, or a link typed there and never saved, is no link of the property.
    bool gemte = false;
    const TKOVObjectList *liste = grSammenhaeng->GetObjectList();
    for (int i = 0; i < liste->Count() && !gemte; ++i)
        gemte = !TKOVCorbaObject::IsNewID(static_cast<TKOVForretningsKlasse *>(liste->Items(i)));
    // Stored links without an active one keep the dialog open. Two stored, inactive links give
    // IngenAktiv, while a list with only the entry line closes.
    if (!gemte || HarAktivSammenhaeng()) {
        done(Q27ModalResult::mrCancel);
        return;
    }
    VisFejl(fmErrorPanel, IngenAktiv);
    UpdateControlStates();
}

void TfrmVaelgOpsaetningBankdata::SaetResultat(TBankdataSammenhaengStateCO *Sammenhaeng)
{
    // Counted before the old one is released, so setting the link that is already held cannot drop
    // its last reference.
    if (Sammenhaeng)
        Sammenhaeng->IncRefCount();
    TKOVForretningsKlasse::Free(FResultat);
    FResultat = Sammenhaeng;
}

void TfrmVaelgOpsaetningBankdata::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool aktuel = AktuelSammenhaeng() != nullptr;
    const bool medlem = SystemKlasse()->aktueltMedlem() != nullptr;
    mniNy->setEnabled(grSammenhaeng->KOVEditable());
    // Asks for the same link and member as mniSletClick, which does nothing without them.
    mniSlet->setEnabled(aktuel && medlem && grSammenhaeng->KOVEditable());
    mniBetalingsart->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter));
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniVisKontokort->setEnabled(medlem);
}

bool TfrmVaelgOpsaetningBankdata::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // Escape takes the same way out as Annuller and is held back by the same check for an
        // active link.
        reject();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmVaelgOpsaetningBankdata::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmVaelgOpsaetningBankdata::reject()
{
    // Sends the dialog's own rejection through the check as well. btnAnnullerClick closes with
    // done and not with reject, so the two do not call each other in a loop.
    btnAnnullerClick();
}
