/*
 * Shows and edits price groups at national, district or property level, with column headings
 * fetched from the server for the current group. The constructor sets up session, menus, controls,
 * grid, selection and paging in that order, and Initialiser then starts the load at the wanted
 * group. Rows arrive through Leveret, which finishes the first load by fetching headings, showing
 * a passed error and applying start values. Edits go through esPrisgrupper to EfterCommit, which
 * saves through FHentning. UpdateControlStates decides which commands are open, and several
 * commands call it first and then test their own menu item.
 */
#include "modules/opgoerelse/forms/prisgrupper/FPrisGrupper.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "controls/NiveauRamme.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/prisgruppe/co/PrisgruppeOverskriftStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGrupperSelectionController.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

using namespace Q27Layout;

namespace {

// Must be spelled as in the column table, because cells and the duplicate check identify the field
// by this name.
const QString kPrisgruppeNummer = QStringLiteral("prisgruppeNummer");

// Gives null both for a null Obj and for an object of another class, so callers need one test.
TPrisgruppeStateCO *SomPrisgruppe(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TPrisgruppeStateCO *>(Obj);
}

} // namespace

// OpretMenuer comes before Build, which is handed the menu bar, and OpretKolonner after it, since
// it works on the built grid. Grid callbacks may run before FValg exists, which is why MaaRedigere
// and UpdateControlStates test for it.
TfrmPrisGrupper::TfrmPrisGrupper(QWidget *Owner)
    : TfrmPrisGruppeDialog(Owner)
{
    setObjectName(QStringLiteral("frmPrisGrupper"));
    setWindowTitle(QStringLiteral("Prisgrupper"));
    setProperty("HelpContext", HelpContext);
    OpretSession<TPrisgruppeStateCO>(
        esPrisgrupper, "esPrisgrupper", pocPrisgrupper, "pocPrisgrupper", reqPrisgrupper, "reqPrisgrupper");

    OpretMenuer();
    Build(this,
        Column({
                   Q27_CONTROL(tbPrisgrupper),
                   Row({
                       Field(QString::fromUtf8("G&å til prisgruppenummer"),
                           Q27_CONTROL(edGaaTilPrisgruppe).MinimumWidth(70)),
                       Stretch(),
                       Q27_CONTROL(rbEjendom).Caption("Eje&ndom"),
                       Q27_CONTROL(rbKreds).Caption("&Kreds"),
                       Q27_CONTROL(rbLand).Caption("&Land"),
                   }),
                   Q27_CONTROL(grPrisgrupper).MinimumSize(900, 300).Stretch(1),
                   Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default()}),
               })
            .MenuBar(mmPrisgrupper));
    edGaaTilPrisgruppe->SetKOVCifre(6);
    tbPrisgrupper->addAction(mniSletVersion);
    tbPrisgrupper->addAction(mniOverskrift);
    tbPrisgrupper->addAction(mniFormler);
    TfmNiveauRamme::GrupperKnapper(this, {{rbEjendom, rbKreds, rbLand}});
    errPanel->SkjulPanel();
    OpretKolonner();

    ForbindGrid();
    TfmNiveauRamme::ForbindNiveauKnapper(this, rbLand, rbKreds, rbEjendom, [this](int Niveau) { NiveauValgt(Niveau); });

    // The selection gets Genindlaes as its callback and Genindlaes uses FHentning, so the paging
    // is created before VaelgStartNiveau sets a level.
    FValg = std::make_unique<TPrisGrupperSelectionController>(this, [this] { Genindlaes(); });
    OpretHentning(QStringLiteral("Prisgrupper"), std::make_unique<TPrisGrupperGridController>(FValg.get()));

    grPrisgrupper->SetKOVMaintainEmptyLine(false);
    VaelgStartNiveau();
    // Starts a load without start values, so that a dialog not opened through VisPrisGrupper also
    // has its rows. VisPrisGrupper calls Initialiser again with its own values.
    Initialiser(nullptr, nullptr);
    SetFirstControl(grPrisgrupper);
    SaetGenindlaesning([this] { Genindlaes(); });
}

// The list is freed here and not left to the base destructor, because its callbacks lead to
// Leveret, EfterCommit and MaaRedigere, which are pure virtual in the base.
TfrmPrisGrupper::~TfrmPrisGrupper()
{
    FrigivListe();
}

// The order of the calls is the order of the items in each menu. The item pointers are set here,
// and UpdateControlStates takes a null mniNy as a sign that this has not happened yet.
void TfrmPrisGrupper::OpretMenuer()
{
    mmPrisgrupper = new QMenuBar(this);
    mmPrisgrupper->setObjectName(QStringLiteral("mmPrisgrupper"));
    const TKontoKoblingMenuer menuer(this, mmPrisgrupper);
    QMenu *rediger = menuer.Menu("mniRediger", QStringLiteral("&Rediger"));
    OpretNy(rediger);
    mniSletPrisgruppe
        = Handling(this, "mniSletPrisgruppe").Caption(QStringLiteral("Slet &prisgruppe")).Menu(rediger).Kald([this] {
              SletPrisgruppe();
          });
    // Closed from the start, because UpdateControlStates leaves the items alone until FValg is
    // set.
    mniSletPrisgruppe->setEnabled(false);
    OpretKopi(rediger, QStringLiteral("&Kopi"));
    mniStopPrisgruppe
        = Handling(this, "mniStopPrisgruppe").Caption(QStringLiteral("S&TOP prisgruppe")).Menu(rediger).Kald([this] {
              StopPrisgruppe();
          });
    // The callback reads tbPrisgrupper when the item is switched, so it does not matter that the
    // tool bar is created further down.
    OpretFortrydOgVis(
        menuer, rediger, [this] { SletVersion(); }, [this] { Overskrift(); },
        [this](bool Vis) { tbPrisgrupper->setVisible(Vis); });
    QMenu *funktioner = menuer.Menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([this] {
                              // The grid is asked first, and only while it has the focus. If it
                              // lacks the focus or answers false, the general calculator opens
                              // instead.
                              if (!grPrisgrupper->hasFocus() || !grPrisgrupper->VisLommeregner())
                                  TQ27Lommeregner::VisLommeregner();
                          });
    mniFormler
        = Handling(this, "mniFormler").Dialog().Caption(QStringLiteral("&Formler")).Menu(funktioner).Kald([this] {
              Formler();
          });
    mniKursoversigt = Handling(this, "mniKursoversigt")
                          .Dialog()
                          .Caption(QString::fromUtf8("K&ursoversigt…"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_E))
                          .Menu(funktioner)
                          .Kald([this] { Kursoversigt(); });
    OpretOpsaetningOgHjaelp(menuer, HelpContext, "mniHjaelpPrisgrupper", QString::fromUtf8("H&jælp til Prisgrupper"));
    tbPrisgrupper = new QToolBar(this);
}

void TfrmPrisGrupper::OpretKolonner()
{
    // The property names are used again as plain text in MaaRedigere, HentOverskrifter and the
    // searches for a column, including the capital in "Diverse1", so a renamed property has to be
    // changed there too.
    static const TQ27Kolonne kolonner[] = {
        {"Pris", "gruppe", "prisgruppeNummer", tyInteger, 60, 6, 6, 0, taRightJustify, true, true, true},
        {"A/P", "", "aktiv", tyString, 32, 1, 0, 0, taLeftJustify, true},
        {"Prisgruppe tekst", "", "prisgruppeTekst", tyString, 160, 20, 0, 0, taLeftJustify, true},
        {"Talværdi 1", "Sats 1", "sats1", tyNumeric, 90, 12, 9, 2, taRightJustify, true, true, true},
        {"Talværdi 2", "Sats 2", "sats2", tyNumeric, 90, 12, 9, 2, taRightJustify, true, true, true},
        {"Talværdi 3", "Sats 3", "sats3", tyNumeric, 90, 12, 9, 2, taRightJustify, true, true, true},
        {"Talværdi 4", "Sats 4", "sats4", tyNumeric, 90, 12, 9, 2, taRightJustify, true, true, true},
        {"Antal enheder", "", "antalEnheder", tyNumeric, 90, 12, 7, 4, taRightJustify, true},
        {"Kode", "J/N", "janejKode", tyString, 40, 1, 0, 0, taLeftJustify, true},
        {"Talkode 1", "Kode 1", "talKode1", tyInteger, 60, 2, 2, 0, taRightJustify, true},
        {"Talkode 2", "Kode 2", "talKode2", tyInteger, 60, 2, 2, 0, taRightJustify, true},
        {"Talkode 3", "Kode 3", "talKode3", tyNumeric, 110, 15, 12, 0, taRightJustify, true, true, true},
        {"Diverse", "Diverse1", "Diverse1", tyString, 120, 20, 0, 0, taLeftJustify, true},
        {"Gyldighedsperiode", "Fra", "fraDato", tyDate, 74},
        {"-", "Til", "tilDato", tyDate, 74, 10, 0, 0, taLeftJustify, true},
        {"Ajourført", "Dato", "ajourfoertDato", tyDate, 74},
        {"-", "Af", "ajourfoertInitialer", tyString, 50, 6},
    };
    TQ27Grid *grid = grPrisgrupper;
    OpsaetKolonner(grid, kolonner);
    // In a restricted dialog only the start group's row opens: with FStartGruppe 120, row 120 can
    // be edited and row 121 cannot. Otherwise the general update access decides for every row.
    // Both fields are read at each call, so values set later by Initialiser take effect.
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *Obj, bool &Tilladt) {
        const TPrisgruppeStateCO *gruppe = SomPrisgruppe(Obj);
        Tilladt = FBegraenset ? gruppe && gruppe->prisgruppeNummer() == FStartGruppe : LandmandOpdateringsAdgang();
    });
    // The property is passed twice, so each cell is coloured by the level of its own value.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund,
                                 QColor &Tekst) { FarvCelle(Obj, Egenskab, Egenskab, Baggrund, Tekst); });
    IndlaesKolonner();
    // The group's number, its state and its text stay in view.
    grid->SetFixedCols(3);
}

// StartVaerdier is kept as a pointer and must live until exec returns, whereas Fejl is cloned. The
// result is that of exec, which is mrOk when "OK" has saved.
int TfrmPrisGrupper::VisPrisGrupper(
    QWidget *Owner, const TPrisGruppeStartVaerdier *StartVaerdier, int SkriveAdgang, const TKOVError *Fejl)
{
    const std::unique_ptr<TfrmPrisGrupper> dialog(TfrmQ27Dialog::Create<TfrmPrisGrupper>(Owner));
    // Set before Initialiser, which works out FBegraenset from GetSkriveAdgang.
    if (SkriveAdgang != -1)
        dialog->FSkriveAdgang = SkriveAdgang;
    dialog->Initialiser(StartVaerdier, Fejl);
    return dialog->exec();
}

// Prepares a first load and can be called again: the old error clone is replaced and the
// first-load work is done anew.
void TfrmPrisGrupper::Initialiser(const TPrisGruppeStartVaerdier *StartVaerdier, const TKOVError *Fejl)
{
    FStartVaerdier = StartVaerdier;
    FFejl.reset(Fejl ? Fejl->Clone() : nullptr);
    const int type = SystemKlasse()->aktuelBrugertype();
    // User type 40 is restricted with write access 50, but not with 35, since the type must not
    // exceed the access. Type 12 lies below 31 and is not restricted.
    FBegraenset = type >= 31 && type <= 255 && type <= GetSkriveAdgang();
    FStartGruppe = StartVaerdier ? StartVaerdier->prisgruppe : 0;
    // Set before the fetch is asked for, because Leveret tests it when rows arrive.
    FFoersteIndlaesning = true;
    FHentning->gaaTilLinie(FStartGruppe);
}

TPrisgruppeStateCO *TfrmPrisGrupper::AktuelPrisgruppe() const
{
    return SomPrisgruppe(pocPrisgrupper->CurrentObject());
}

// Access to the level shown comes first, and a missing selection closes the cell. The number can
// be typed only on a new row, as it identifies a saved one. The start date and the two update
// fields stay closed, and the end date is closed at national level.
bool TfrmPrisGrupper::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!FValg || !HarOpdateringsAdgang(FValg->NiveauTegn(), false))
        return false;
    if (Egenskab == QLatin1String("fraDato") || Egenskab == QLatin1String("ajourfoertDato")
        || Egenskab == QLatin1String("ajourfoertInitialer"))
        return false;
    if (Egenskab == kPrisgruppeNummer)
        return !Obj || TKOVCorbaObject::IsNewID(Obj);
    if (Egenskab == QLatin1String("tilDato"))
        return FValg->AktueltNiveau() != KontoKoblingNiveau::Land;
    return true;
}

void TfrmPrisGrupper::NiveauValgt(int Niveau)
{
    // Settled before the level changes, so that rows loaded for the new level meet the right
    // setting. The empty line needs user type 12 at national level, as mniNy does.
    grPrisgrupper->SetKOVMaintainEmptyLine(
        Niveau == KontoKoblingNiveau::Land && SystemKlasse()->aktuelBrugertype() == 12);
    FValg->SetAktueltNiveau(Niveau);
}

// Reads the list again around the current group. The number is taken from the row before the
// fetch, and 0 is used when there is no row.
void TfrmPrisGrupper::Genindlaes()
{
    const TTimeglas timeglas;
    const TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    KaldOgVisFejl(errPanel, [&] { FHentning->genlaesLinie(TIntegerGKItem(gruppe ? gruppe->prisgruppeNummer() : 0)); },
        {.Ryd = true, .KastUdenFejl = false});
    UpdateControlStates();
}

// Called for each delivery of rows. A new window may settle a pending go-to and end the first
// load, while rows delivered in front repeat the pending go-to, as the wanted group may be among
// them.
void TfrmPrisGrupper::Leveret(int Art)
{
    const int raekker = grPrisgrupper->GetObjectList()->Count();
    if (Art == TThreadFetchGridController::NytVindue) {
        const int aktuel = grPrisgrupper->Row() - grPrisgrupper->FixedRows();
        // A go-to that rests on the last loaded row is not taken as settled. With 50 rows, index 8
        // is below 49 and ends it, while index 49 leaves it pending.
        if (FGaaTilVenter && aktuel < raekker - 1)
            FGaaTilVenter = false;
        // The first load is over once no later fetch (the start group's) is still under way.
        if (FFoersteIndlaesning && !FSider->henter()) {
            FFoersteIndlaesning = false;
            HentOverskrifter();
            // Shown after the headings have been fetched, because that call runs with Ryd set and
            // may clear the panel. FBevarFejl then carries the message past the next change of
            // row.
            if (FFejl) {
                errPanel->VisFejlOgPanel(FFejl.get(), TfmErrorPanel::tyFejl, false);
                FBevarFejl = true;
            }
            const TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
            // Start values go only to the group they were meant for. If that group is not the
            // current row, neither branch runs and the values are left unused.
            if (FStartVaerdier && gruppe && gruppe->prisgruppeNummer() == FStartGruppe)
                AnvendStartVaerdier();
            else if (!FStartVaerdier)
                QTimer::singleShot(0, this, [this] {
                    // Runs when the current event has been handled, and not at all if the dialog
                    // is destroyed first. The number field takes the focus last, so the user can
                    // type a group at once.
                    int kolonne = 0;
                    if (grPrisgrupper->FindColumnByProperty(QStringLiteral("aktiv"), false, kolonne))
                        grPrisgrupper->GotoCell(kolonne, grPrisgrupper->Row());
                    edGaaTilPrisgruppe->setFocus();
                });
        }
    } else if (Art == TThreadFetchGridController::RaekkerFoer && FGaaTilVenter) {
        FHentning->gaaTilLinie(FGaaTilNummer);
    }
    UpdateControlStates();
}

// Fetches the headings that belong to the current group and puts them on the value columns.
// Without a current group, or when the server returns nothing, the old headings stay.
void TfrmPrisGrupper::HentOverskrifter()
{
    const TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    if (!gruppe)
        return;
    // The formula of the start values counts only for the start group: with group 120 and formula
    // 7, row 120 asks with 7 and row 121 with 0.
    const int formel = FStartVaerdier && FStartVaerdier->formel > 0 && gruppe->prisgruppeNummer() == FStartGruppe
        ? FStartVaerdier->formel
        : 0;
    TPrisgruppeOverskriftStateCO *overskrift = nullptr;
    if (!KaldOgVisFejl(errPanel,
            [&] {
                overskrift = MedGenforsoeg([&] {
                    return SystemKlasse()->prisgruppeFacade()->hentPrisgruppeOverskrift(
                        formel, gruppe->prisgruppeNummer());
                });
            },
            {.Ryd = true, .KastUdenFejl = false})) {
        // Keeps the failure visible through the next change of row.
        FBevarFejl = true;
        return;
    }
    if (!overskrift)
        return;
    // The returned object belongs to this method. The guard frees it on leaving, after the texts
    // have been put on the grid.
    const auto frigiv = qScopeGuard([overskrift] { TKOVForretningsKlasse::Free(overskrift); });
    const TQ27KolonneOverskrift overskrifter[] = {
        {"sats1", overskrift->sats1Linie1(), overskrift->sats1Linie2()},
        {"sats2", overskrift->sats2Linie1(), overskrift->sats2Linie2()},
        {"sats3", overskrift->sats3Linie1(), overskrift->sats3Linie2()},
        {"sats4", overskrift->sats4Linie1(), overskrift->sats4Linie2()},
        {"janejKode", overskrift->jaNejLinie1(), overskrift->jaNejLinie2()},
        {"talKode1", overskrift->talKode1Linie1(), overskrift->talKode1Linie2()},
        {"talKode2", overskrift->talKode2Linie1(), overskrift->talKode2Linie2()},
        {"talKode3", overskrift->talKode3Linie1(), overskrift->talKode3Linie2()},
        {"Diverse1", overskrift->Diverse1Linie1(), overskrift->Diverse1Linie2()},
    };
    SaetKolonneOverskrifter(grPrisgrupper, overskrifter);
}

// Writes the start values to the current row between Start and Stop, so the session records them
// as changes. Anvend returns the property whose column is to be shown; an empty name ends the
// method with the row left unmarked.
void TfrmPrisGrupper::AnvendStartVaerdier()
{
    TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    if (!gruppe || !FStartVaerdier)
        return;
    esPrisgrupper->Start();
    const QString foerste = FStartVaerdier->Anvend(gruppe);
    esPrisgrupper->Stop();
    if (foerste.isEmpty())
        return;
    // The values did not pass through a cell edit, so the row is marked as modified by hand.
    grPrisgrupper->SetRowModified();
    grPrisgrupper->RedrawCurrentRow();
    int kolonne = 0;
    if (grPrisgrupper->FindColumnByProperty(foerste, false, kolonne))
        grPrisgrupper->GotoCell(kolonne, grPrisgrupper->Row());
    // The focus goes to "OK" last, so the proposed values can be accepted with one key.
    pbOk->setFocus();
}

// Runs after each commit of the session and also directly from the copy command. Old messages are
// cleared before the save, so those left afterwards concern this row.
void TfrmPrisGrupper::EfterCommit()
{
    TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    if (!gruppe)
        return;
    RydFejl();
    bool flyttet = false;
    // A false result is treated as a number already in use and is reported on the number field.
    if (!FHentning->gemLinie(gruppe, flyttet))
        DimensionsDialog::AfvisDublet(gruppe, kPrisgruppeNummer, FejlAfvist);
    // A TMultiError on the row holds warnings, not a refusal. They are shown, and kept through the
    // next change of row, which may follow from the save itself.
    if (auto *advarsler = dynamic_cast<TMultiError *>(gruppe->Error())) {
        esPrisgrupper->DoHandleError(gruppe, advarsler);
        FBevarFejl = true;
    }
    if (flyttet)
        reqPrisgrupper->PostRequest(new TNewPositionRequest(grPrisgrupper, false, gruppe));
    UpdateControlStates();
}

// The states are updated first, so the test of mniSletVersion reflects the row as it is now.
void TfrmPrisGrupper::SletVersion()
{
    UpdateControlStates();
    TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    if (!gruppe || !mniSletVersion->isEnabled())
        return;
    // The list can show a version set at another level than the one chosen. Such a version is
    // refused here with a message, before the user is asked anything.
    if (gruppe->prisgruppeNiv() != FValg->NiveauTegn()) {
        TfrmQ27::VisFejl(errPanel, FejlAndetNiveau);
        QApplication::beep();
        return;
    }
    if (!Spoerg(SpoergSletVersion,
            {DatoTekst(gruppe->fraDato()), DatoTekst(gruppe->tilDato()), QString::number(gruppe->prisgruppeNummer())}))
        return;
    // 0 deletes the one version, whereas SletPrisgruppe passes 1.
    SletRaekke(gruppe, 0);
}

void TfrmPrisGrupper::SletPrisgruppe()
{
    UpdateControlStates();
    TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    if (!gruppe || !mniSletPrisgruppe->isEnabled())
        return;
    if (!Spoerg(SpoergSletPrisgruppe, {QString::number(gruppe->prisgruppeNummer())}))
        return;
    // -1 in both means that the selection is bound to neither a district nor a property. With
    // another value nothing is deleted, even after a yes.
    if (FValg->Kreds() != -1 || FValg->SystemNummer() != -1)
        return;
    SletRaekke(gruppe, 1);
}

// Calls the facade directly, without the session or the paging, so the row is redrawn by hand
// afterwards, whether or not the call succeeded.
void TfrmPrisGrupper::StopPrisgruppe()
{
    UpdateControlStates();
    TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    if (!gruppe || !mniStopPrisgruppe->isEnabled())
        return;
    if (!Spoerg(SpoergStop, {QString::number(gruppe->prisgruppeNummer()), OpgaveSlutTekst()}))
        return;
    errPanel->RydFejl();
    KaldOgVisFejl(errPanel,
        [&] {
            const TTimeglas timeglas;
            SystemKlasse()->prisgruppeFacade()->stopPrisgruppe(gruppe);
        },
        {.Ryd = true, .KastUdenFejl = false});
    const int raekke = grPrisgrupper->GetObjectList()->IndexOf(gruppe);
    if (raekke >= 0)
        grPrisgrupper->RedrawRow(raekke);
    UpdateControlStates();
}

// The open row and then the session's remaining changes are saved before the headings are fetched.
// If either save is refused, the headings stay as they are and the focus is not moved.
void TfrmPrisGrupper::Overskrift()
{
    if (!grPrisgrupper->UpdateCurrentRow())
        return;
    TKOVForretningsKlasse *fejl = nullptr;
    if (esPrisgrupper->HasChanges() && !esPrisgrupper->SaveChanges(fejl))
        return;
    HentOverskrifter();
    grPrisgrupper->setFocus();
}

void TfrmPrisGrupper::Formler()
{
    TfrmVisMuligeFormler::VisMuligeFormler(this, 0, nullptr, TfrmVisMuligeFormler::vjPrisgruppe, false);
}

// Opens the securities for choosing only when the grid has the focus, there is a current row and
// the level may be updated; otherwise just for viewing. The focus is tested before the dialog
// opens, since the dialog takes it.
void TfrmPrisGrupper::Kursoversigt()
{
    TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    const bool vaelg = grPrisgrupper->hasFocus() && gruppe && FValg && HarOpdateringsAdgang(FValg->NiveauTegn(), false);
    if (!vaelg) {
        TFrmKursoversigt::VisKursoversigt(this, QString());
        return;
    }
    QString kode;
    TFrmKursoversigt::VaelgPapir(this, gruppe->Diverse1().trimmed(), kode);
    if (kode.isEmpty())
        return;
    // The chosen code is set between Start and Stop so that the session sees the change. The row
    // is then marked and updated by hand, as no cell edit took place.
    esPrisgrupper->Start();
    errPanel->RydFejl();
    gruppe->SetDiverse1(kode);
    esPrisgrupper->Stop();
    grPrisgrupper->SetRowModified();
    grPrisgrupper->UpdateCurrentRow();
}

void TfrmPrisGrupper::GaaTil()
{
    errPanel->RydFejl();
    if (grPrisgrupper->GetObjectList()->Count() == 0)
        return;
    // Set before the fetch, so that Leveret can repeat the go-to if the group is not reached at
    // once.
    FGaaTilVenter = true;
    // Text that is not a number gives 0: " 120 " becomes 120 and "abc" becomes 0.
    FGaaTilNummer = edGaaTilPrisgruppe->text().trimmed().toInt();
    FHentning->gaaTilLinie(FGaaTilNummer);
    int kolonne = 0;
    if (grPrisgrupper->FindColumnByProperty(QStringLiteral("aktiv"), false, kolonne))
        grPrisgrupper->GotoCell(kolonne, grPrisgrupper->Row());
    grPrisgrupper->setFocus();
}

bool TfrmPrisGrupper::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // Enter is used up here, as it would otherwise reach the default button "OK", which saves and
    // closes.
    if (enter && Sender == edGaaTilPrisgruppe) {
        GaaTil();
        return true;
    }
    // A long error list is paged from anywhere in the dialog, two pages a key.
    const bool side = Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown;
    // Takes Ctrl with a page key, and only from four lines in the panel; with fewer the key goes
    // on to the base dialog.
    if (side && Event->modifiers() == Qt::ControlModifier && errPanel->LinjeAntal() >= 4) {
        for (int i = 0; i < 2; ++i) {
            // The copy is sent without Ctrl, so the list sees a plain page key. sendEvent finishes
            // before it returns, so the event can live on the stack.
            QKeyEvent kopi(QEvent::KeyPress, Event->key(), Qt::NoModifier);
            QApplication::sendEvent(errPanel->listFejl, &kopi);
        }
        return true;
    }
    return TfrmPrisGruppeDialog::FormKeyDown(Sender, Event);
}

// Works out the commands from the current row, the level, the access and unsaved changes. It stops
// early while the dialog is still being built.
void TfrmPrisGrupper::UpdateControlStates()
{
    TfrmPrisGruppeDialog::UpdateControlStates();
    if (!FValg || !mniNy)
        return;
    const TPrisgruppeStateCO *gruppe = AktuelPrisgruppe();
    const bool gemt = gruppe && !TKOVCorbaObject::IsNewID(gruppe);
    const bool ret = HarOpdateringsAdgang(FValg->NiveauTegn(), false);
    const bool land = FValg->AktueltNiveau() == KontoKoblingNiveau::Land;
    const bool aendret = esPrisgrupper->HasChanges() || grPrisgrupper->IsRowModified();
    // A new or copied group needs user type 12, the national level, a saved current row and no
    // pending change. One typed but unsaved value is enough to close both commands.
    const bool nyTilladt = SystemKlasse()->aktuelBrugertype() == 12 && land && !aendret && gemt;
    mniNy->setEnabled(nyTilladt);
    mniKopi->setEnabled(nyTilladt);
    // An error in the panel normally closes the command, but messages kept by FBevarFejl, such as
    // warnings after a save, do not.
    mniSletVersion->setEnabled(gemt && ret && !grPrisgrupper->IsRowModified() && (!errPanel->HarFejl() || FBevarFejl));
    mniStopPrisgruppe->setEnabled(gruppe && ret && land);
    mniSletPrisgruppe->setEnabled(gruppe && ret && land);
    // Open for a new row as well, where undoing means removing it.
    mniFortryd->setEnabled(gruppe != nullptr);
    OpdaterNiveauKnapper();
}
