/*
 * Reads a customer file or an item file through a named import filter, shows the converted lines
 * in a grid and sends them to the server as customers or items. A change of file or filter goes
 * through BestilOpdatering to the request reqOpdaterGrids, which fetches the filter, fills the
 * hidden grid of raw lines and then the result grid. The transfer takes its lines from the result
 * grid and uses the filter that refresh left in FFilter. The filter names and levels belong to a
 * stored set-up edited under esOpsaetning, while the file paths are plain edits outside it. Errors
 * gather in fmErrorPanel, and several methods read its state to learn whether an earlier step
 * failed, so it has to be cleared before a new action starts.
 */
#include "modules/kasseregistrering/forms/import/FIndlaesKundevare.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27ErrorList.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27ProgressBar.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/fakturering/businessclasses/FakturaKundeCO.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataController.h"
#include "modules/kasseregistrering/forms/import/BankfilVisning.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/kasseregistrering/forms/import/HentBankfil.h"
#include "modules/kasseregistrering/forms/import/IndlaesOpsaetning.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

// QWidget::palette() gives a const reference, so a copy is changed and set back. Only the Base
// role is replaced; the other colours of the edit stay as they were.
void Farv(QWidget *Felt, const QColor &Farve)
{
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, Farve);
    Felt->setPalette(palette);
}

// Null both without a system class and without a current member. Callers then leave the set-up
// unread and unsaved, or look filters up with system number -1.
const TMedlemsoplysningerStateCO *Medlem()
{
    return SystemKlasse() ? SystemKlasse()->aktueltMedlem() : nullptr;
}

// A key that counts as typing in a file or filter-name edit.
bool ErTastning(const QKeyEvent *Event)
{
    if (Event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    // Tab and Backtab leave the edit and F4 opens a selection, so none of them changes the text.
    // Were they counted, tabbing through an untouched edit would start a file check or a server
    // lookup.
    switch (Event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_F4:
        return false;
    default:
        return true;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

TfrmIndlaesKundevare::TfrmIndlaesKundevare(QWidget *Owner)
    : TfrmQ27(Owner)
    , FLaeser(std::make_unique<TBankdataController>())
{
    setObjectName(QStringLiteral("frmIndlaesKundevare"));
    setWindowTitle(QStringLiteral("Indlæs kunder/varer"));

    // The filter edits are bound by property name to the set-up object in this controller, and
    // esOpsaetning keeps track of its changes. HasChanges, Commit and Rollback further down
    // therefore cover names and levels, but not the two file edits, which have no Bind.
    const auto opsaetning
        = Q27_CONTROLLER(pocOpsaetning).Class<TOpsaetIndlaesDataStateCO>().Session(Q27_SESSION(esOpsaetning));
    // Member is a reference to the form's own pointer, so the new handler is stored there; the
    // callback captures only the form and the method pointer. The handlers are kept after a run
    // because they are posted again and again, for instance at each refresh.
    const auto anmodning
        = [this](TKOVRequestHandler *&Member, const char *Navn, void (TfrmIndlaesKundevare::*Udfoer)()) {
              Member = new TKOVRequestHandler(this);
              Member->setObjectName(QString::fromLatin1(Navn));
              Member->SetKOVFreeOnRequestHandled(false);
              Member->SetOnKOVExecute([this, Udfoer](QObject *) { (this->*Udfoer)(); });
          };
    anmodning(reqLaesOpsaetning, "reqLaesOpsaetning", &TfrmIndlaesKundevare::reqLaesOpsaetningKOVExecute);
    anmodning(reqOpdaterGrids, "reqOpdaterGrids", &TfrmIndlaesKundevare::reqOpdaterGridsKOVExecute);
    anmodning(
        reqOverfoerIndlaesData, "reqOverfoerIndlaesData", &TfrmIndlaesKundevare::reqOverfoerIndlaesDataKOVExecute);

    // The menu has to come first: the toolbar buttons are built on its actions, and mainMenu is
    // handed to the layout below.
    OpretMenu();
    QWidget *toolbar = OpretToolbar();
    const auto filternavn = [](TControl<TQ27ObjectEdit> Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(220).With([](TQ27ObjectEdit *E) { E->SetMaxLength(30); });
    };
    // The level is read-only for the user. It comes from the filter that was picked or looked up,
    // by way of SaetNiveau.
    const auto niveau = [](TControl<TQ27ObjectEdit> Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(40).With([](TQ27ObjectEdit *E) { E->setReadOnly(true); });
    };
    Build(this,
        Column({
                   Widget(toolbar),
                   Grid({{Field(Q27_CONTROL(lblKundefil).Caption("Kundefil til overførsel"),
                              Q27_CONTROL(edKundefilTilOverfoersel).MinimumWidth(360)),
                             Field(Q27_CONTROL(lblImportfilternavnKunde).Caption("Importfilternavn kunde"),
                                 filternavn(Q27_CONTROL(oedImportfilternavnKunde), "filterNavnKunde")),
                             Field(Q27_CONTROL(lblKundeNiveau).Caption("Niveau"),
                                 niveau(Q27_CONTROL(oedKundeNiveau), "filterNiveauKunde"))},
                            {Field(Q27_CONTROL(lblVarefil).Caption("Varefil til overførsel"),
                                 Q27_CONTROL(edVareFilTilOverfoersel).MinimumWidth(360)),
                                Field(Q27_CONTROL(lblImportfilternavnVare).Caption("Importfilternavn vare"),
                                    filternavn(Q27_CONTROL(oedImportfilternavnVare), "filterNavnVare")),
                                Field(Q27_CONTROL(lblVareNiveau).Caption("Niveau"),
                                    niveau(Q27_CONTROL(oedVareNiveau), "filterNiveauVare"))}})
                       .ColumnStretch(1, 1),
                   Row({Q27_CONTROL(btnOverfoerNu).Caption("&Start overførsel").NoAutoDefault(), Stretch()}),
                   Q27_CONTROL(lblResultat).Caption("Resultat af valg"),
                   Q27_CONTROL(grResultat).MinimumSize(600, 240).Stretch(1),
                   Q27_CONTROL(grKildefil).MinimumSize(600, 100),
                   Row({Q27_CONTROL(pbOverfoersel).Stretch(1), Q27_CONTROL(lblAntal).MinimumWidth(120)}),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mainMenu),
        {opsaetning});

    // The raw lines are read for the position of a converted line only.
    grKildefil->hide();
    // Shown by OverfoerVarer while items are sent, and hidden again when it returns.
    pbOverfoersel->hide();
    lblAntal->hide();
    for (TQ27Grid *grid : {grKildefil, grResultat}) {
        grid->Loaded();
        grid->SetKOVEditable(false);
        grid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    }
    grResultat->SetOnKOVFieldEditAllowed(
        [](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = false; });
    // The event filter sees the focus changes and keys of the four lookup edits, which is how
    // typing, Enter, F4 and leaving an edit are noticed.
    for (QWidget *felt : OpslagsFelter())
        felt->installEventFilter(this);
    // The button goes through the menu action, so button, menu and shortcut all end in
    // mniOverfoerNuClick.
    connect(btnOverfoerNu, &QPushButton::clicked, mniOverfoerNu, &QAction::trigger);
    esOpsaetning->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        esOpsaetningKOVHandleError(Obj, Error, Handled);
    });

    // Runs last because it colours the controls, merges the menu and posts the first request, all
    // of which need the construction above to be done.
    FormCreate();
}

TfrmIndlaesKundevare::~TfrmIndlaesKundevare()
{
    // The edits lose the focus as they go; that is no leaving to act on.
    for (QWidget *felt : OpslagsFelter())
        felt->removeEventFilter(this);
    // The views work on the grids, so they go while the grids still exist; the grids are child
    // widgets, deleted later by the base class. FFilter is owned by this form and is freed here
    // for the last time.
    FResultatVisning.reset();
    FKildeVisning.reset();
    pocOpsaetning->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FFilter);
}

void TfrmIndlaesKundevare::OpretMenu()
{
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    // The menu bar is not shown in the form itself; FormCreate merges it into the main window's
    // menu when there is one.
    mainMenu->hide();
    mniRediger = TilfoejGruppeMenu(mainMenu, "mniRediger", "&Redigér", 1);
    mniVis = TilfoejGruppeMenu(mainMenu, "mniVis", "&Vis", 2);
    mniFunktioner = TilfoejGruppeMenu(mainMenu, "mniFunktioner", "&Funktioner", 3);
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(mniRediger)
                  .Kald([this] { mniSletClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    mniGem = Handling(this, "mniGem")
                 .Caption(QStringLiteral("&Gem"))
                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                 .Menu(mniRediger)
                 .Kald([this] { mniGemClick(); });
    // Has no handler of its own. OpretToolbar gives the action to the control bar, and it starts
    // checked to match a visible toolbar.
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QStringLiteral("&Værktøjslinie")).Menu(mniVis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniHentkundeFil = Handling(this, "mniHentkundeFil")
                          .Caption(QStringLiteral("Hent k&undefil..."))
                          .Menu(mniFunktioner)
                          .Kald([this] { mniHentkundeFilClick(); });
    mniHentVarerFil = Handling(this, "mniHentVarerFil")
                          .Caption(QStringLiteral("Hent v&arerfil..."))
                          .Menu(mniFunktioner)
                          .Kald([this] { mniHentVarerFilClick(); });
    mniImportFilterKunde = Handling(this, "mniImportFilterKunde")
                               .Caption(QStringLiteral("Importfilter kun&de"))
                               .Menu(mniFunktioner)
                               .Kald([this] { mniImportFilterKundeClick(); });
    mniImportfilterVarer = Handling(this, "mniImportfilterVarer")
                               .Caption(QStringLiteral("Importfilter var&er..."))
                               .Menu(mniFunktioner)
                               .Kald([this] { mniImportfilterVarerClick(); });
    mniRetkildefil = Handling(this, "mniRetkildefil")
                         .Caption(QStringLiteral("&Ret kildefil"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                         .Menu(mniFunktioner)
                         .Kald([this] { mniRetkildefilClick(); });
    mniOverfoerNu = Handling(this, "mniOverfoerNu")
                        .Caption(QStringLiteral("&Start overførsel"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                        .Menu(mniFunktioner)
                        .Kald([this] { mniOverfoerNuClick(); });
}

QWidget *TfrmIndlaesKundevare::OpretToolbar()
{
    cbarIndlaes = NyControlBar(this, "cbarIndlaes", mniVisToolbar);
    Build(cbarIndlaes,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbSlet), mniSlet, QStringLiteral("Slet")),
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd")),
                Vaerktoejsknap(Q27_CONTROL(tbGem), mniGem, QStringLiteral("Gem")),
                Spacing(8),
                Vaerktoejsknap(Q27_CONTROL(tbHentKundefil), mniHentkundeFil, QStringLiteral("Hent kundefil")),
                Vaerktoejsknap(Q27_CONTROL(tbHentVarefil), mniHentVarerFil, QStringLiteral("Hent varefil")),
                Vaerktoejsknap(
                    Q27_CONTROL(tbImportfilterKunde), mniImportFilterKunde, QStringLiteral("Importfilter kunde")),
                Vaerktoejsknap(
                    Q27_CONTROL(tbImportfilterVare), mniImportfilterVarer, QStringLiteral("Importfilter vare")),
                Vaerktoejsknap(Q27_CONTROL(tbRetKildefil), mniRetkildefil, QStringLiteral("Ret kildefil")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(2));
    return cbarIndlaes;
}

void TfrmIndlaesKundevare::FormCreate()
{
    FTastet = false;
    FStartInformationVist = false;
    FBekraeftet = false;
    for (QWidget *felt : OpslagsFelter())
        Farv(felt, kOpslag);
    Farv(oedKundeNiveau, kIkkeRedigerbar);
    Farv(oedVareNiveau, kIkkeRedigerbar);
    // Kept in a variable because the main window may add to it; the title is set after that call
    // so the addition is shown. Without a main window the plain text is used.
    QString caption = QStringLiteral("Indlæs kunder/varer");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mainMenu, QStringLiteral("Hjælp til Indlæs kunder/varer"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);

    // The access is read once and kept. Without it the actions that pick, save, delete or transfer
    // are switched off here, while undo and the source file action are not in the list.
    // UpdateControlStates looks at FAdgang again for the transfer, since it sets that action anew
    // each time.
    FAdgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    for (QAction *punkt :
        {mniHentkundeFil, mniHentVarerFil, mniImportFilterKunde, mniImportfilterVarer, mniOverfoerNu, mniSlet, mniGem})
        punkt->setEnabled(FAdgang);

    // Both views must exist before the first request is posted, as the refresh handlers use them
    // without a null test.
    FKildeVisning = std::make_unique<TBankfilVisning>(grKildefil);
    FResultatVisning = std::make_unique<TBankfilKonverteretVisning>(grKildefil, grResultat);
    reqLaesOpsaetning->PostRequest(nullptr);
}

// The one list behind the colouring and behind both installing and removing the event filter. An
// edit added here also needs a branch in eventFilter and FormKeyDown, which compare the edits one
// by one.
QList<QWidget *> TfrmIndlaesKundevare::OpslagsFelter() const
{
    return {edKundefilTilOverfoersel, edVareFilTilOverfoersel, oedImportfilternavnKunde, oedImportfilternavnVare};
}

TfrmMainForm *TfrmIndlaesKundevare::Hovedvindue() const
{
    // Gives null when there is no system class or when its main window is of another type, so the
    // result must be tested.
    return SystemKlasse() ? qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue()) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// State

int TfrmIndlaesKundevare::AktuelArt() const
{
    if (!edVareFilTilOverfoersel->text().trimmed().isEmpty())
        return ArtVarer;
    if (!edKundefilTilOverfoersel->text().trimmed().isEmpty())
        return ArtKunder;
    return ArtIngen;
}

QString TfrmIndlaesKundevare::AktuelFil() const
{
    // With both files typed the items are read, so the file read is the item file.
    const QString vare = edVareFilTilOverfoersel->text().trimmed();
    return vare.isEmpty() ? edKundefilTilOverfoersel->text().trimmed() : vare;
}

// Moves the text of the bound edits into the set-up object without validating it. It has to run
// before HasChanges is asked or the set-up is saved, or text just typed would be missed.
void TfrmIndlaesKundevare::KopierFelter()
{
    pocOpsaetning->UpdateObjectNoValidate();
}

// Null as long as no set-up has been placed in the controller, for instance when there is no
// current member.
TOpsaetIndlaesDataStateCO *TfrmIndlaesKundevare::Opsaetning() const
{
    return dynamic_cast<TOpsaetIndlaesDataStateCO *>(pocOpsaetning->CurrentObject());
}

bool TfrmIndlaesKundevare::MarkoerFundet() const
{
    return FKildeVisning && FKildeVisning->MarkoerFundet();
}

// Takes over the caller's reference and frees the filter held before. Null is allowed and just
// empties the field. Do not pass the filter already held, since it is freed before the pointer is
// stored.
void TfrmIndlaesKundevare::SaetFilter(TImportFilterStateCO *Filter)
{
    TKOVForretningsKlasse::Free(FFilter);
    FFilter = Filter;
}

void TfrmIndlaesKundevare::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // A transfer needs access, at least one line and an empty error panel. With 12 lines and one
    // error, the source file can still be corrected but the transfer is off until the error is
    // gone. The button copies the state of the action.
    const bool raekker = grResultat->GetObjectList()->Count() > 0;
    mniRetkildefil->setEnabled(raekker);
    mniOverfoerNu->setEnabled(FAdgang && raekker && !fmErrorPanel->HarFejl());
    btnOverfoerNu->setEnabled(mniOverfoerNu->isEnabled());
}

// ---------------------------------------------------------------------------------------------------
// The set-up

void TfrmIndlaesKundevare::reqLaesOpsaetningKOVExecute()
{
    const TMedlemsoplysningerStateCO *medlem = Medlem();
    if (!medlem)
        return;
    SaetOpsaetning(HentIndlaesOpsaetning(fmErrorPanel, medlem->systemNummer()));
}

// Consumes the caller's reference: the controller gets the object first, then the reference is
// dropped. Callers must not use the pointer afterwards.
void TfrmIndlaesKundevare::SaetOpsaetning(TOpsaetIndlaesDataStateCO *Opsaetning)
{
    pocOpsaetning->SetObject(Opsaetning);
    Opsaetning->Free();
}

void TfrmIndlaesKundevare::mniGemClick()
{
    KopierFelter();
    esOpsaetning->Commit();
    fmErrorPanel->RydFejl();
    TOpsaetIndlaesDataStateCO *opsaetning = Opsaetning();
    const TMedlemsoplysningerStateCO *medlem = Medlem();
    if (!opsaetning || !medlem)
        return;
    // Only a set-up that was saved is shown again. The method returns nothing, so HentFilter and
    // GemAendringer, which also call it, look at the error panel to see whether the save went
    // well.
    if (GemIndlaesOpsaetning(fmErrorPanel, opsaetning, medlem->systemNummer()))
        pocOpsaetning->RefreshObject();
}

// Rollback restores the set-up and RefreshObject then puts the restored values back in the bound
// edits. The file paths lie outside the set-up and are cleared by hand. With no file left,
// BestilOpdatering posts a refresh that empties both grids.
void TfrmIndlaesKundevare::mniFortrydClick()
{
    esOpsaetning->Rollback();
    pocOpsaetning->RefreshObject();
    edKundefilTilOverfoersel->clear();
    edVareFilTilOverfoersel->clear();
    BestilOpdatering();
}

void TfrmIndlaesKundevare::mniSletClick()
{
    fmErrorPanel->RydFejl();
    TOpsaetIndlaesDataStateCO *opsaetning = Opsaetning();
    if (opsaetning && Medlem()) {
        // Its unsaved changes go with it.
        esOpsaetning->Rollback();
        if (!SletIndlaesOpsaetning(fmErrorPanel, opsaetning))
            return;
    }
    // Reached after a successful delete, and also when there was no set-up or member and so
    // nothing to delete. A failed delete returns earlier and keeps the current set-up on the
    // screen. The file edits are left alone, so the refresh runs for the same file with the new
    // set-up's filter name.
    SaetOpsaetning(NyIndlaesOpsaetning());
    BestilOpdatering();
}

void TfrmIndlaesKundevare::esOpsaetningKOVHandleError(
    TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)
{
    // The error passed in comes first; the one stored on the object is the fallback. Handled is
    // set even when neither exists, so the session takes each error as dealt with here.
    const TKOVError *fejl = Error ? Error : (ObjectInError ? ObjectInError->Error() : nullptr);
    if (fejl)
        fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
    Handled = true;
}

bool TfrmIndlaesKundevare::FormCloseQuery()
{
    // Copying first makes text count that is still only in an edit. Unsaved changes to the set-up
    // refuse the close with a message; a file path alone does not, as it is no part of the set-up.
    KopierFelter();
    if (!Opsaetning() || !esOpsaetning->HasChanges())
        return true;
    VisFejl(fmErrorPanel, FejlIkkeGemt);
    return false;
}

void TfrmIndlaesKundevare::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

// ---------------------------------------------------------------------------------------------------
// Files and filters

void TfrmIndlaesKundevare::SaetFil(TQ27Edit *Valgt, const QString &Sti)
{
    // Picking one kind of file clears the other edit, so the pick decides AktuelArt. Otherwise an
    // item path left from before would win over a customer file just chosen.
    Valgt->setText(Sti);
    (Valgt == edKundefilTilOverfoersel ? edVareFilTilOverfoersel : edKundefilTilOverfoersel)->clear();
}

void TfrmIndlaesKundevare::mniHentkundeFilClick()
{
    fmErrorPanel->RydFejl();
    QString fil;
    THentBankfil::HentFil(ArtKunder, QString(), fil);
    // An empty path means that no file was picked, and the edits stay as they are.
    // BestilOpdatering can still be called: with a file already read and nothing changed, it
    // returns without posting.
    if (!fil.isEmpty())
        SaetFil(edKundefilTilOverfoersel, fil);
    BestilOpdatering();
}

void TfrmIndlaesKundevare::mniHentVarerFilClick()
{
    fmErrorPanel->RydFejl();
    QString fil;
    {
        // The block ends the hourglass before the edits change and the refresh is ordered.
        const TTimeglas timeglas;
        THentBankfil::HentFil(ArtVarer, QString(), fil);
    }
    if (!fil.isEmpty())
        SaetFil(edVareFilTilOverfoersel, fil);
    BestilOpdatering();
}

void TfrmIndlaesKundevare::VaelgFilter(int Art)
{
    fmErrorPanel->RydFejl();
    TImportFilterStateCO *filter = TfrmVisImportFiltre::VisImportFiltre(this, QLatin1Char('E'), true, Art);
    if (filter) {
        // The picked filter is needed only for its name and level, and the guard frees it at the
        // end of the block. The name is copied to the set-up before the level is set on it, so
        // that copy cannot put the level edit's old letter over the new one.
        const auto frigiv = qScopeGuard([filter] { filter->Free(); });
        (Art == ArtKunder ? oedImportfilternavnKunde : oedImportfilternavnVare)->setText(filter->filterNavn());
        KopierFelter();
        SaetNiveau(Art, QString(filter->ejerNiveau()));
    }
    BestilOpdatering();
}

void TfrmIndlaesKundevare::mniImportFilterKundeClick()
{
    VaelgFilter(ArtKunder);
}

void TfrmIndlaesKundevare::mniImportfilterVarerClick()
{
    VaelgFilter(ArtVarer);
}

// Gives the level as the one letter the filter lookup needs. "E" gives E, while an empty edit or a
// null character gives a space.
QChar TfrmIndlaesKundevare::NiveauBogstav(int Art) const
{
    const QString niveau = (Art == ArtKunder ? oedKundeNiveau : oedVareNiveau)->text();
    // A set-up that never named the filter holds the null character.
    return niveau.isEmpty() || niveau.at(0).isNull() ? QLatin1Char(' ') : niveau.at(0);
}

void TfrmIndlaesKundevare::SaetNiveau(int Art, const QString &Niveau)
{
    TOpsaetIndlaesDataStateCO *opsaetning = Opsaetning();
    // Without a set-up there is no bound object to change, so the text goes straight into the
    // edit.
    if (!opsaetning) {
        (Art == ArtKunder ? oedKundeNiveau : oedVareNiveau)->setText(Niveau);
        return;
    }
    // The level is set inside the session, so it counts as a change that can be saved or rolled
    // back like the other fields. An empty level is stored as a space, the same letter
    // NiveauBogstav gives for an empty edit.
    const TKOVSessionScope session(esOpsaetning);
    const QChar bogstav = Niveau.isEmpty() ? QLatin1Char(' ') : Niveau.at(0);
    if (Art == ArtKunder)
        opsaetning->SetfilterNiveauKunde(bogstav);
    else
        opsaetning->SetfilterNiveauVare(bogstav);
}

void TfrmIndlaesKundevare::HentFilterNiveau(int Art)
{
    const QString navn = (Art == ArtKunder ? oedImportfilternavnKunde : oedImportfilternavnVare)->text();
    KopierFelter();
    // A blank name needs no server call; the level is just emptied along with it.
    if (navn.trimmed().isEmpty()) {
        SaetNiveau(Art, QString());
        return;
    }
    const TMedlemsoplysningerStateCO *medlem = Medlem();
    const int systemNummer = medlem ? medlem->systemNummer() : -1;
    const int kreds = SystemKlasse()->aktuelKredsnr();
    TImportFilterStateCO *filter = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        filter = MedGenforsoeg([&] {
            return SystemKlasse()->bankdataFacade()->hentImportfilterPaaFilterNavn(
                NiveauBogstav(Art), navn, ImportFilterType(Art), kreds, systemNummer);
        });
    });
    // When the filter is not found or the call fails, the level shown before is kept. Otherwise
    // the filter is used for its level alone and freed at once; the refresh fetches its own.
    if (!filter)
        return;
    SaetNiveau(Art, QString(filter->ejerNiveau()));
    filter->Free();
}

bool TfrmIndlaesKundevare::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *felt = qobject_cast<QWidget *>(Watched);
    switch (Event->type()) {
    case QEvent::FocusIn:
        // Each visit to an edit starts as untouched, so passing through without typing triggers
        // nothing on the way out.
        FTastet = false;
        break;
    case QEvent::KeyPress: {
        // Inside the main window's MDI area the forms' key preview reaches the main window, not this one.
        auto *tast = static_cast<QKeyEvent *>(Event);
        // Returning true stops the key, so the edit does not see it and it does not count as
        // typing. This is the case for Enter and for an F4 that opened a selection.
        if (FormKeyDown(felt, tast))
            return true;
        if (ErTastning(tast))
            FTastet = true;
        break;
    }
    case QEvent::FocusOut: {
        // Another window taking the focus is no leaving of the edit.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(Event)->reason();
        // A popup, such as the edit's context menu, is no leaving either. While the program shuts
        // down, no file check or lookup is started.
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || !FTastet || !SystemKlasse()
            || SystemKlasse()->programAfsluttes())
            break;
        if (felt == edKundefilTilOverfoersel || felt == edVareFilTilOverfoersel)
            FilExit(static_cast<TQ27Edit *>(felt));
        else if (felt == oedImportfilternavnKunde)
            FilterNavnExit(ArtKunder);
        else if (felt == oedImportfilternavnVare)
            FilterNavnExit(ArtVarer);
        break;
    }
    default:
        break;
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

void TfrmIndlaesKundevare::FilExit(TQ27Edit *Felt)
{
    // Cleared before anything else, so that a further loss of focus during the handling does not
    // run it again.
    FTastet = false;
    fmErrorPanel->RydFejl();
    const QString sti = Felt->text().trimmed();
    // An empty path is accepted, because emptying the edit is how a file is dropped; the refresh
    // then follows. A path that does not exist gives an error, puts the user back in the edit and
    // orders no refresh.
    if (!sti.isEmpty() && !QFileInfo::exists(sti)) {
        VisFejl(fmErrorPanel, FejlFilFindesIkke);
        FokuserSenere(Felt);
        return;
    }
    BestilOpdatering();
}

// The level must be looked up before the refresh is ordered, because HentFilter sends it along
// with the name.
void TfrmIndlaesKundevare::FilterNavnExit(int Art)
{
    FTastet = false;
    HentFilterNiveau(Art);
    BestilOpdatering();
}

bool TfrmIndlaesKundevare::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    // eventFilter passes the edit that got the key. Without a sender the widget with the focus is
    // used.
    const QWidget *fokus = Sender ? Sender : QApplication::focusWidget();
    const Qt::KeyboardModifiers modifiers
        = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Enter is stopped whatever control has the focus, but does something only in the two filter
    // names, where it fetches the level. The grids are not refreshed here; that happens when the
    // edit is left.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        fmErrorPanel->RydFejl();
        if (fokus == oedImportfilternavnKunde)
            HentFilterNiveau(ArtKunder);
        else if (fokus == oedImportfilternavnVare)
            HentFilterNiveau(ArtVarer);
        return true;
    }
    // F4 counts only without modifiers, so Alt+F4 passes through and can still close a window. In
    // a control with no selection of its own, F4 is reported as not handled.
    if (Event->key() != Qt::Key_F4 || modifiers != Qt::NoModifier)
        return false;
    fmErrorPanel->RydFejl();
    if (fokus == edKundefilTilOverfoersel)
        mniHentkundeFilClick();
    else if (fokus == edVareFilTilOverfoersel)
        mniHentVarerFilClick();
    else if (fokus == oedImportfilternavnKunde)
        mniImportFilterKundeClick();
    else if (fokus == oedImportfilternavnVare)
        mniImportfilterVarerClick();
    else
        return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Refresh

void TfrmIndlaesKundevare::BestilOpdatering()
{
    const int art = AktuelArt();
    // With no file the memory is emptied and the refresh is posted each time, since it is what
    // clears the grids.
    if (art == ArtIngen) {
        FSidsteVarefil.clear();
        FSidsteVarefilter.clear();
        FSidsteKundefil.clear();
        FSidsteKundefilter.clear();
        reqOpdaterGrids->PostRequest(nullptr);
        return;
    }
    const bool varer = art == ArtVarer;
    const QString fil = AktuelFil();
    const QString filter = (varer ? oedImportfilternavnVare : oedImportfilternavnKunde)->text();
    // References, so the assignments below land in the members of the current kind. Example: item
    // file a.txt with filter X is read once; a second call with the same pair returns here without
    // posting, while filter Y with a.txt posts again.
    QString &sidsteFil = varer ? FSidsteVarefil : FSidsteKundefil;
    QString &sidsteFilter = varer ? FSidsteVarefilter : FSidsteKundefilter;
    if (fil == sidsteFil && filter == sidsteFilter)
        return;
    // The pair is stored before the file is read. The other kind's pair is cleared, so going back
    // to a customer file read earlier reads it again, as the grids have shown items since then.
    sidsteFil = fil;
    sidsteFilter = filter;
    (varer ? FSidsteKundefil : FSidsteVarefil).clear();
    (varer ? FSidsteKundefilter : FSidsteVarefilter).clear();
    reqOpdaterGrids->PostRequest(nullptr);
}

void TfrmIndlaesKundevare::reqOpdaterGridsKOVExecute()
{
    // The order matters: the raw lines and FFilter are put in place first, the converted view,
    // which was built on both grids, comes next, and the controls are updated last, when the
    // number of lines and any errors are known.
    OpdaterKildefil();
    OpdaterResultat();
    if (!fmErrorPanel->HarFejl())
        VisStartInformation();
    UpdateControlStates();
}

void TfrmIndlaesKundevare::OpdaterKildefil()
{
    // The filter is kept after the refresh because the transfer uses it to decide on prices and
    // field names. Null replaces the old one too, and the raw lines are then cleared.
    SaetFilter(HentFilter());
    const QString fil = AktuelFil();
    if (!FFilter)
        FKildeVisning->Ryd();
    else if (!fil.isEmpty())
        FKildeVisning->VisFil(fil, FFilter);
}

void TfrmIndlaesKundevare::OpdaterResultat()
{
    TImportFilterStateCO *filter = HentFilter();
    // This is a second filter of its own, not FFilter, so it must be freed here. The guard stands
    // before the list and therefore runs after the list is gone.
    const auto frigiv = qScopeGuard([filter] { TKOVForretningsKlasse::Free(filter); });
    if (!filter) {
        FResultatVisning->Ryd();
        return;
    }
    const TEjetObjektListe linier(LaesFil(filter));
    // Lines of a file read before must not stay to be transferred in place of this one.
    if (!linier || linier->Count() == 0) {
        FResultatVisning->Ryd();
        return;
    }
    // The view gets the list on loan; linier still owns it and releases it on return.
    FResultatVisning->VisKonverteret(linier.get(), filter, AktuelArt(), fmErrorPanel);
}

TImportFilterStateCO *TfrmIndlaesKundevare::HentFilter()
{
    KopierFelter();
    // Unsaved set-up changes are saved as part of fetching the filter, so a refresh can write to
    // the server. Any error in the panel, from this save or from before, makes the method return
    // null.
    if (esOpsaetning->HasChanges())
        mniGemClick();
    if (fmErrorPanel->HarFejl())
        return nullptr;
    TImportFilterStateCO *filter = nullptr;
    const QString kundefilter = oedImportfilternavnKunde->text();
    const QString varefilter = oedImportfilternavnVare->text();
    if (!edKundefilTilOverfoersel->text().trimmed().isEmpty() && !kundefilter.trimmed().isEmpty())
        filter = HentFilterPaaNavn(NiveauBogstav(ArtKunder), kundefilter, ArtKunder);
    if (!edVareFilTilOverfoersel->text().trimmed().isEmpty() && !varefilter.trimmed().isEmpty()) {
        // With both files and both filter names filled in, the item filter replaces the customer
        // filter, which is freed first. This matches AktuelArt, where items win. The caller owns
        // the result.
        TKOVForretningsKlasse::Free(filter);
        filter = HentFilterPaaNavn(NiveauBogstav(ArtVarer), varefilter, ArtVarer);
    }
    return filter;
}

// Returns null when the call fails or finds nothing, and a failed call leaves its error in the
// panel. Without a member, system number -1 and the current kreds are used. The caller frees the
// result.
TImportFilterStateCO *TfrmIndlaesKundevare::HentFilterPaaNavn(QChar Niveau, const QString &Navn, int Art)
{
    const TMedlemsoplysningerStateCO *medlem = Medlem();
    const int systemNummer = medlem ? medlem->systemNummer() : -1;
    const int kreds = medlem ? medlem->kredsNummer() : SystemKlasse()->aktuelKredsnr();
    TImportFilterStateCO *filter = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        filter = MedGenforsoeg([&] {
            return SystemKlasse()->bankdataFacade()->hentImportfilterPaaFilterNavn(
                Niveau, Navn, ImportFilterType(Art), kreds, systemNummer);
        });
    });
    return filter;
}

TKOVObjectList *TfrmIndlaesKundevare::LaesFil(TImportFilterStateCO *Filter)
{
    const QString fil = AktuelFil();
    // The file may have gone since it was typed or picked, so it is checked again before reading.
    // Null makes OpdaterResultat clear the result grid.
    if (!fil.isEmpty() && !QFileInfo::exists(fil)) {
        VisFejl(fmErrorPanel, FejlFilFindesIkke);
        FokuserSenere(AktuelArt() == ArtVarer ? edVareFilTilOverfoersel : edKundefilTilOverfoersel);
        return nullptr;
    }
    bool markoer = false;
    return FLaeser->HentBankdata(Filter, fil, markoer, true);
}

void TfrmIndlaesKundevare::VisStartInformation()
{
    if (FStartInformationVist)
        return;
    const int art = AktuelArt();
    const QString filter = (art == ArtVarer ? oedImportfilternavnVare : oedImportfilternavnKunde)->text();
    if (art == ArtIngen || filter.trimmed().isEmpty())
        return;
    // Set before the message is shown, so a refresh that runs while it is open does not show it a
    // second time. The message comes once per form, the first time a file and its filter name are
    // both in place.
    FStartInformationVist = true;
    TUtil::Information(InfoStart);
}

void TfrmIndlaesKundevare::mniRetkildefilClick()
{
    const int raekke = grResultat->Row() - grResultat->FixedRows();
    const TKOVObjectList *linier = FKildeVisning->Linier();
    int linie = 0;
    if (linier && raekke >= 0 && raekke < linier->Count())
        linie = static_cast<const TBankdataImportLinieCO *>(linier->Objects(raekke))->linjeNr();
    if (!TfrmVisKildeFil::RetKildefil(this, AktuelFil(), linie))
        return;
    fmErrorPanel->RydFejl();
    // Posted directly, because neither path nor filter name has changed and BestilOpdatering would
    // see nothing to do.
    reqOpdaterGrids->PostRequest(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Transfer

void TfrmIndlaesKundevare::mniOverfoerNuClick()
{
    fmErrorPanel->RydFejl();
    if (!FBekraeftet) {
        FBekraeftet = true;
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergOverfoer, QString()));
        spoergsmaal->SetStyle(36);
        spoergsmaal->SetTitle(QStringLiteral("Bekræft"));
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != 6)
            return;
    }
    reqOverfoerIndlaesData->PostRequest(nullptr);
}

void TfrmIndlaesKundevare::reqOverfoerIndlaesDataKOVExecute()
{
    if (Overfoer())
        TUtil::Information(InfoOverfoert);
    // Errors shown by the transfer turn its action off, so the controls are updated after failure
    // as well as success.
    UpdateControlStates();
}

bool TfrmIndlaesKundevare::GemAendringer()
{
    KopierFelter();
    if (esOpsaetning->HasChanges())
        mniGemClick();
    // mniGemClick returns nothing, so the panel tells how the save went. An error left there from
    // before would also give false, which is why the panel is cleared when the transfer is
    // started.
    return !fmErrorPanel->HarFejl();
}

bool TfrmIndlaesKundevare::Overfoer()
{
    if (!GemAendringer())
        return false;
    switch (AktuelArt()) {
    case ArtVarer:
        return OverfoerVarer();
    case ArtKunder:
        return OverfoerKunder();
    default:
        return true;
    }
}

bool TfrmIndlaesKundevare::OverfoerVarer()
{
    // A field number above 0 in the filter turns the flag on; without a filter both are false. The
    // same two flags go to UdfyldVare and to the server call, and the two must agree on how the
    // prices are read.
    const bool kostInkl = FFilter && FFilter->feltNrKostprisIncl() > 0;
    const bool salgInkl = FFilter && FFilter->feltNrSalgsprisIncl() > 0;
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    const TKOVObjectList *linier = grResultat->GetObjectList();
    const int antal = linier->Count();
    pbOverfoersel->setRange(0, antal);
    pbOverfoersel->setValue(0);
    lblAntal->setText(QStringLiteral("0 af %1").arg(antal));
    pbOverfoersel->show();
    lblAntal->show();
    // The guard hides the progress on every way out, including the returns on errors inside the
    // loop.
    const auto skjul = qScopeGuard([this] {
        pbOverfoersel->hide();
        lblAntal->hide();
    });

    TEjetObjektListe sendte(new TKOVObjectList);
    for (int start = 0; start < antal; start += VareBatch) {
        // The last batch may be shorter. If VareBatch were 100, 250 lines would go as 0 to 99, 100
        // to 199 and 200 to 249.
        const int slut = std::min(antal, start + VareBatch);
        TEjetObjektListe batch(new TKOVObjectList);
        for (int i = start; i < slut; ++i) {
            auto *vare = CreateNew<TVareStateCO>();
            // Added to the batch before it is filled, so the batch owns it and releases it even if
            // UdfyldVare throws.
            batch->Add(vare);
            try {
                static_cast<const TFakturaVareCO *>(linier->Objects(i))->UdfyldVare(vare, kostInkl, salgInkl);
            } catch (const EKOVInvalidValue &E) {
                // An invalid value is shown as an error on the field konto, and the line it came
                // from is selected. The method returns before the current batch is sent.
                const std::unique_ptr<TKOVError> fejl(
                    TKOVError::CreateCode(QStringLiteral("konto"), E.Code, E.Message()));
                VisFejl(fmErrorPanel, fejl.get());
                grResultat->SetRow(grResultat->RowOfObject(linier->Objects(i)));
                grResultat->setFocus();
                return false;
            }
        }
        const bool sendt = KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                SystemKlasse()->faktureringFacade()->saveVareListe(
                    systemNummer, kostInkl, salgInkl, FFilter, batch.get(), MarkoerFundet());
            });
        });
        // A failed call ends the transfer at once. The batches before it have already been sent.
        if (!sendt)
            return false;
        lblAntal->setText(QStringLiteral("%1 af %2").arg(slut).arg(antal));
        lblAntal->repaint();
        // The cap keeps the last step within the range: with 250 lines and batches of 100 the bar
        // goes to 100, 200 and 250, not 300.
        pbOverfoersel->setValue(std::min(antal, pbOverfoersel->value() + VareBatch));
        QCoreApplication::processEvents();
        // Both lists release their objects, so each item gets an extra reference before it goes
        // into the second list. Items are added in line order, so number i in sendte is line i in
        // the grid, which VisFoersteFejl relies on.
        for (int i = 0; i < batch->Count(); ++i) {
            batch->Objects(i)->IncRefCount();
            sendte->Add(batch->Objects(i));
        }
    }
    return VisFoersteFejl(sendte.get());
}

bool TfrmIndlaesKundevare::OverfoerKunder()
{
    const TKOVObjectList *linier = grResultat->GetObjectList();
    // Worked out once, as the same fields apply to every line.
    const QStringList felter = hentFeltnavne(FFilter, grResultat, ArtKunder);
    TEjetObjektListe kunder(new TKOVObjectList);
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = static_cast<const TFakturaKundeCO *>(linier->Objects(i));
        TKundeStateCO *kunde = nullptr;
        // A line with a customer number fetches that customer, so the line's fields are put on top
        // of what is already stored. A number of 0, or one that finds nobody, gives a new customer
        // below. A failed fetch stops the transfer before anything is sent.
        if (linie->kundenr() > 0) {
            const bool fundet = KaldOgVisFejl(fmErrorPanel, [&] {
                const TTimeglas timeglas;
                kunde = TFakturaUtilController::HentKunde(true, linie->kundenr());
            });
            if (!fundet)
                return false;
        }
        if (!kunde)
            kunde = CreateNew<TKundeStateCO>();
        // Each line adds exactly one customer, so the two lists share their index. The list owns
        // the customer from here on.
        kunder->Add(kunde);
        linie->UdfyldKunde(kunde, felter);
    }
    // No lines counts as success, without a call to the server.
    if (kunder->Count() == 0)
        return true;
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    const bool sendt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg(
            [&] { SystemKlasse()->faktureringFacade()->saveKundeListe(systemNummer, kunder.get(), MarkoerFundet()); });
    });
    if (!sendt)
        return false;
    for (int i = 0; i < kunder->Count(); ++i) {
        if (const TKOVError *fejl = kunder->Objects(i)->Error()) {
            // The customers are released when the method returns, so the line in the grid gets its
            // own copy of the error. Only the first customer with an error is marked.
            linier->Objects(i)->SetError(fejl->Clone());
            grResultat->RedrawList();
            break;
        }
    }
    return VisFoersteFejl(kunder.get());
}

// Expects the objects in the same order as the lines in the result grid. It shows the error of the
// first object that has one, selects its line and returns false; without errors it returns true
// and touches nothing.
bool TfrmIndlaesKundevare::VisFoersteFejl(TKOVObjectList *Objekter)
{
    for (int i = 0; i < Objekter->Count(); ++i) {
        const TKOVError *fejl = Objekter->Objects(i)->Error();
        if (!fejl)
            continue;
        VisAfvisning(fejl);
        const TKOVObjectList *linier = grResultat->GetObjectList();
        if (i < linier->Count())
            grResultat->SetRow(grResultat->RowOfObject(linier->Objects(i)));
        grResultat->setFocus();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Errors

void TfrmIndlaesKundevare::VisAfvisning(const TKOVError *Fejl)
{
    // An error can also be a list of several errors. A single one is shown as it is.
    const auto *liste = dynamic_cast<const IQ27ErrorList *>(Fejl);
    if (!liste) {
        VisFejl(fmErrorPanel, Fejl);
        return;
    }
    // The facade hands the server's refusals on as questions; here they are what failed the transfer.
    fmErrorPanel->RydFejl();
    for (int i = 0; i < liste->Count(); ++i) {
        if (const TKOVError *del = liste->GetError(i)) {
            // The error is const and belongs to someone else, so a copy gets the new severity. The
            // panel is brought up once, after all parts have been added.
            const std::unique_ptr<TKOVError> fejl(del->Clone());
            fejl->SetSeverity(TfmErrorPanel::tyFejl);
            fmErrorPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, false);
        }
    }
    fmErrorPanel->VisPanel();
}

void TfrmIndlaesKundevare::FokuserSenere(QWidget *Fokus)
{
    // Waits until the current event is done: focus set while the edit is still losing it would be
    // taken over by the change in progress. Fokus is also the timer's context, so nothing runs if
    // the widget is deleted first.
    QTimer::singleShot(0, Fokus, [Fokus] { Fokus->setFocus(); });
}

// Shows the error in the form's own panel and returns true to say it was shown; without an error
// it returns false.
bool TfrmIndlaesKundevare::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    if (!Error)
        return false;
    fmErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, false);
    return true;
}
