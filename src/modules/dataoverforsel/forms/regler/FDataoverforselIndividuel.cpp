/*
 * Shows a property's posting rules in an editable grid and sends each changed rule to the server.
 * Forbered stores what to look up and posts reqListe, whose handler LaesListe asks the facade for
 * the rules and loads them into gMain. Edits run in the session esMain, and its post-commit event
 * calls Gem, which saves the rule that is current in pocMain. The commands start from that same
 * current rule through AktuelRegel, and those that change it after a dialog check that it is still
 * current. MaaRette guards the editing throughout, in the grid's handlers as well as in the
 * commands.
 */
#include "modules/dataoverforsel/forms/regler/FDataoverforselIndividuel.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/HjelpeVaretekstStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogHjelpetekst.h"
#include "modules/dataoverforsel/forms/regler/FVaredeltekster.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;
using dataoverforsel::KSKode;
using dataoverforsel::NiveauKode;

namespace {

// These names tie the columns to the choice dialogs, the edit rules and the sorting, so they must
// equal the property names in the column table below.
const QString kDIKonto = QStringLiteral("kontonummer");
const QString kDIVaretekst = QStringLiteral("varetekst");
const QString kDIDeltekst = QStringLiteral("varedeltekst");

// The order of the columns counts: the constructor gives the company list to column 0, Ny puts the
// cursor there, and VaelgHjaelpetekst steps two columns to the right.
const TQ27Kolonne kIndividuelKolonner[] = {
    {"Virksomhed", "", "virkId", tyString, 140, 40, 0, 0, taLeftJustify, true},
    {"Varetekst", "", "varetekst", tyString, 110, 40, 0, 0, taLeftJustify, true},
    {"Varedeltekst", "", "varedeltekst", tyString, 70, 35},
    {"Køb/  salg", "", "koebSalgTekst", tyString, 28, 1, 0, 0, taCenter},
    {"Kontonr", "", "kontonummer", tyEmbedded, 45, 7, 0, 0, taLeftJustify, true},
    {"Kontotekst", "", "kontoTekst", tyString, 60, 40},
    {"Moms", "", "kontoMoms", tyInteger, 30, 1, 1, 0, taCenter, true},
    {"Kvt", "1", "kontoKvantum1", tyInteger, 22, 1, 1, 0, taCenter, true},
    {"-", "2", "kontoKvantum2", tyInteger, 22, 1, 1, 0, taCenter, true},
    {"Sum", "", "kontoSum", tyInteger, 28, 1, 1, 0, taCenter, true},
    {"Sidst   anvendt", "", "senestAnvendt", tyDate, 48, 10},
    {"Ajourført", "Af", "ajourInit", tyString, 48, 10},
    {"-", "Dato", "ajourdato", tyDate, 50, 10},
};

// The four codes that a new rule holds at property level from the start and that are locked for a
// rule of the fixed-codes mailbox.
const QStringList kDIKoder = {QStringLiteral("kontoMoms"), QStringLiteral("kontoKvantum1"),
    QStringLiteral("kontoKvantum2"), QStringLiteral("kontoSum")};
const QStringList kDILyseblaa = {QStringLiteral("kontonummer"), QStringLiteral("kontoTekst"),
    QStringLiteral("varedeltekst"), QStringLiteral("varetekst")};
const QStringList kDILysegraa
    = {QStringLiteral("ajourInit"), QStringLiteral("ajourdato"), QStringLiteral("senestAnvendt")};

const QColor kDIGroen(0x00, 0x80, 0x00);
const QColor kDIBlaa(0xD2, 0xE1, 0xF6);
const QColor kDIGraa(0xEA, 0xEA, 0xEA);

// The constructor looks up a company id for the project number together with each company number.
// Either id may be empty, so both are tested before they are used.
constexpr int kDIStandardProjekt = 3771;
constexpr int kDIStandardVirksomhed = 4001;
constexpr int kDIFasteKoderVirksomhed = 4002;

} // namespace

TfrmDataoverforselIndividuel::TfrmDataoverforselIndividuel(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselIndividuel"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel individuel"));
    setProperty("HelpContext", HelpContext);
    // The actions must exist before the buttons are connected to them further down, and pmMain
    // before OpretGrid hands it to the grid.
    OpretMenu();

    const auto knap = &ReglDialoger::TitelKnap;
    // Build fills the member pointers named here, so the code that uses the grid, the error panel,
    // the buttons or the session has to come after it.
    Build(this,
        Column({
            Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel individuel")), Stretch(),
                knap(Q27_CONTROL(btnKontoplan), "Kontoplan...", "Ctrl+K"),
                knap(Q27_CONTROL(btnHjaelpetekst), "Hjælpe varetekst...", "Ctrl+T"),
                knap(Q27_CONTROL(btnVaredeltekster), "Varedeltekster...", "Ctrl+D"),
                knap(Q27_CONTROL(btnFortryd), "Fortryd", "Ctrl+Z")}),
            Q27_CONTROL(gMain).MinimumSize(1160, 360).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TKonteringsreglStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);
    fmErrorPanel->SkjulPanel();
    // A click on one of these leaves the focus in the grid, so the command works on the row and
    // cell where the user stands.
    for (QPushButton *b : {btnKontoplan, btnHjaelpetekst, btnVaredeltekster, btnFortryd})
        b->setFocusPolicy(Qt::NoFocus);
    connect(btnKontoplan, &QPushButton::clicked, mniKontoplan, &QAction::trigger);
    connect(btnHjaelpetekst, &QPushButton::clicked, mniHjaelpetekst, &QAction::trigger);
    connect(btnVaredeltekster, &QPushButton::clicked, mniVaredeltekster, &QAction::trigger);
    connect(btnFortryd, &QPushButton::clicked, mniFortryd, &QAction::trigger);
    connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });

    reqListe = new TKOVRequestHandler(this);
    reqListe->setObjectName(QStringLiteral("reqListe"));
    // The handler is a member and a child of the form, so it must not be freed once a request has
    // been handled.
    reqListe->SetKOVFreeOnRequestHandled(false);
    reqListe->SetOnKOVExecute([this](QObject *) { LaesListe(); });

    OpretGrid();
    const ReglDialoger::TVirksomheder virksomheder = ReglDialoger::TVirksomheder::HentAktive();
    // Column 0 is virkId, and it exists only once OpretGrid has added the columns.
    virksomheder.SaetKolonne(gMain->GetColumnByGridCol(0));
    FStandardVirksomhed = virksomheder.Id(kDIStandardProjekt, kDIStandardVirksomhed);
    FFasteKoderVirksomhed = virksomheder.Id(kDIStandardProjekt, kDIFasteKoderVirksomhed);
    // Commit comes first and the server call after it: the session accepts the row's values, then
    // Gem sends the rule.
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    VisRaekkefejl(esMain, fmErrorPanel);
    SetFirstControl(gMain);
    resize(1240, 560);
    SaetGenindlaesning([this] { LaesListe(); });
}

TfrmDataoverforselIndividuel::~TfrmDataoverforselIndividuel()
{
    // The controller and the grid's lookup let go of the rules before the list is emptied, so
    // neither is left pointing at a rule that the list has released.
    pocMain->SetObject(nullptr);
    gMain->SetKOVLookupObjectController(nullptr);
    gMain->ClearList();
}

void TfrmDataoverforselIndividuel::OpretMenu()
{
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Genvej(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(pmMain)
                       .Kald([this] { VaelgKonto(); });
    mniHjaelpetekst = Handling(this, "mniHjaelpetekst")
                          .Dialog()
                          .Caption(QString::fromUtf8("Hjælpe varetekst... "))
                          .Genvej(QKeySequence(Qt::CTRL | Qt::Key_T))
                          .Menu(pmMain)
                          .Kald([this] { VaelgHjaelpetekst(); });
    mniVaredeltekster = Handling(this, "mniVaredeltekster")
                            .Dialog()
                            .Caption(QStringLiteral("Varedeltekster..."))
                            .Genvej(QKeySequence(Qt::CTRL | Qt::Key_D))
                            .Menu(pmMain)
                            .Kald([this] { VisVaredeltekster(); });
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("Ny"))
                .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(pmMain)
                .Kald([this] { Ny(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("Slet"))
                  .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(pmMain)
                  .Kald([this] { Slet(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(pmMain)
                     .Kald([this] { Fortryd(); });
}

// Sets up columns first and behaviour after. The handlers hold the editing rules: who may edit,
// which fields, what a new rule starts with, and which level a changed value belongs to.
void TfrmDataoverforselIndividuel::OpretGrid()
{
    TQ27Grid *grid = gMain;
    TilfoejKolonner(grid, kIndividuelKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("kontoTekst"));
    grid->SetKOVLookupObjectController(pocMain);
    // Leaving a changed row commits the session, which is what leads to Gem; there is no separate
    // save command.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmMain);
    grid->RegistrerVisMulighed(kDIKonto, [this](TVisMulighederController *) { VaelgKonto(); });
    grid->RegistrerVisMulighed(QStringLiteral("kontoTekst"), [this](TVisMulighederController *) { VaelgKonto(); });
    grid->RegistrerVisMulighed(kDIVaretekst, [this](TVisMulighederController *) { VaelgHjaelpetekst(); });
    grid->RegistrerVisMulighed(kDIDeltekst, [this](TVisMulighederController *) { VisVaredeltekster(); });

    // Ny fetches and calls this same handler, so a rule made by the command and one made on the
    // grid's empty line start with the same values.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *regel = dynamic_cast<TKonteringsreglStateCO *>(Obj))
            InitierNyRegel(regel);
    });
    grid->SetOnKOVOkAtOpretteNytObjekt([](bool &Ok) { Ok = MaaRette(); });
    grid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaRette(); });
    // The answer is only ever narrowed: a refusal that is already in Tilladt stands, whatever
    // MaaRedigereFelt says.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Tilladt && MaaRedigereFelt(dynamic_cast<TKonteringsreglStateCO *>(Obj), Egenskab);
    });
    grid->SetOnKOVGetEditValue([this](TKOVForretningsKlasse *Obj, const QString &, QVariant &) {
        auto *regel = dynamic_cast<TKonteringsreglStateCO *>(Obj);
        // The fixed-codes mailbox's codes are the server's own: they are emptied once its rule is edited.
        if (!regel || FFasteKoderVirksomhed.isEmpty() || regel->virkId() != FFasteKoderVirksomhed
            || regel->kontoMoms() == TQ27CorbaObject::NullInt)
            return;
        // kontoMoms stands for all four codes in the test above, so they are emptied once and
        // later edits return early. A new rule starts with 9, 2, 2 and 1; if its company is
        // changed to the fixed-codes mailbox, the next cell edit sets all four to NullInt.
        const TKOVSessionScope scope(esMain);
        regel->SetkontoMoms(TQ27CorbaObject::NullInt);
        regel->SetkontoKvantum1(TQ27CorbaObject::NullInt);
        regel->SetkontoKvantum2(TQ27CorbaObject::NullInt);
        regel->SetkontoSum(TQ27CorbaObject::NullInt);
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (auto *regel = dynamic_cast<TKonteringsreglStateCO *>(Obj))
            NyVaerdi(regel, Egenskab);
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
        if (kDILyseblaa.contains(Egenskab))
            Baggrund = kDIBlaa;
        else if (kDILysegraa.contains(Egenskab))
            Baggrund = kDIGraa;
        // The text colour is decided per field, not per row: NiveauFelt finds the level getter
        // that belongs to the property, and a property without one keeps its normal text colour.
        // One row can therefore mix green values with inherited ones.
        const auto *regel = dynamic_cast<const TKonteringsreglStateCO *>(Obj);
        const ReglDialoger::TNiveauFelt *felt = ReglDialoger::NiveauFelt(Egenskab);
        if (regel && felt && (regel->*felt->Niveau)() == NiveauKode::EJENDOMSINDIVIDUELNIVEAU)
            Tekst = kDIGroen;
    });
    grid->SetOnKOVSortList([this](QObject *) { TilfoejSortering(); });
}

int TfrmDataoverforselIndividuel::Vis(QWidget *Owner, const QString &Varetekst, TQ27KontoNr *Konto, int Noegle)
{
    const std::unique_ptr<TfrmDataoverforselIndividuel> skaerm(
        TfrmQ27Dialog::Create<TfrmDataoverforselIndividuel>(Owner));
    // Must come before exec, which does not return until the screen is closed.
    skaerm->Forbered(Varetekst, Konto, Noegle);
    return skaerm->exec();
}

// The text and the key stay set for the life of the screen, so a later reload through LaesListe
// asks for the same rules.
void TfrmDataoverforselIndividuel::Forbered(const QString &Varetekst, TQ27KontoNr *Konto, int Noegle)
{
    FVaretekst = Varetekst;
    FKonto = Konto;
    FNoegle = Noegle;
    reqListe->PostRequest(nullptr);
}

bool TfrmDataoverforselIndividuel::MaaRette()
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

// Null when no row is current or the object is of another type, so callers test it. The pointer is
// borrowed: a caller that needs the rule to outlive a dialog takes its own reference, as
// VaelgHjaelpetekst does.
TKonteringsreglStateCO *TfrmDataoverforselIndividuel::AktuelRegel() const
{
    return dynamic_cast<TKonteringsreglStateCO *>(pocMain->CurrentObject());
}

// Reads the rules again and keeps the cursor near its old place. Without a current member there is
// no system number to ask with, and the list is left as it is.
void TfrmDataoverforselIndividuel::LaesListe()
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    // Read before the reload changes the grid. On the first load the list is empty, so the cursor
    // stays where the load or Ny puts it.
    const bool husk = gMain->GetObjectList()->Count() > 0;
    const int kolonne = gMain->Col();
    const int raekke = gMain->Row();
    fmErrorPanel->RydFejl();
    // Tells a failed call from an empty answer. Without it a failure on an empty grid would open a
    // new rule beneath the error message.
    bool vistFejl = false;
    const auto liste = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg([&] {
                return SystemKlasse()->DataoverforselFacade()->listIndividuelKonteringsregler(
                    systemNummer, FVaretekst, FNoegle);
            });
        },
        {.Ryd = true, .Derefter = [&vistFejl](const EKOVSaveException &) { vistFejl = true; }});
    if (liste) {
        TKOVObjectList *regler = *liste;
        // The returned list is this method's to free, and the guard does so even if the reload
        // throws.
        const auto frigiv = qScopeGuard([&regler] { FreeAndNilObjectList(regler); });
        gMain->GenindlaesListe(regler);
    }
    // Nothing to show yet: the user starts on a new rule.
    if (gMain->GetObjectList()->Count() == 0 && !vistFejl)
        Ny();
    if (husk) {
        // The last row that holds a rule, counted with the header rows. With 2 fixed rows and 5
        // rules it is 2 + 5 - 1 = 6, so a cursor that stood on row 8 before the reload goes to row
        // 6, while one on row 4 stays there.
        const int sidste = gMain->FixedRows() + gMain->GetObjectList()->Count() - 1;
        gMain->GotoCell(kolonne, std::min(raekke, sidste));
    }
    gMain->setFocus();
}

// Gives a new rule its starting values inside the session. It runs from the grid's new-object
// event, before the user has typed anything.
void TfrmDataoverforselIndividuel::InitierNyRegel(TKonteringsreglStateCO *Regel)
{
    const TSystemKlasse *system = SystemKlasse();
    const TKOVSessionScope scope(esMain);
    if (system && system->aktueltMedlem())
        Regel->Setsystemnr(system->aktueltMedlem()->systemNummer());
    TQ27KontoNr tom;
    tom.SetAsInteger(-1);
    Regel->Setkontonummer(&tom);
    Regel->Setvaretekst(QString());
    Regel->SetkoebSalgKode(KSKode::BLANK);
    Regel->SetkontoMoms(9);
    Regel->SetkontoKvantum1(2);
    Regel->SetkontoKvantum2(2);
    Regel->SetkontoSum(1);
    // Of the fields that carry a level, only the four codes are marked here, since they have just
    // been given values. The others are marked when they are filled in, by NyVaerdi or VaelgKonto.
    for (const ReglDialoger::TNiveauFelt &f : ReglDialoger::NiveauFelter()) {
        if (kDIKoder.contains(QLatin1String(f.Egenskab)))
            (Regel->*f.SaetNiveau)(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);
    }
    // With the owner already at property level, Gem skips its takeover of inherited rules, so the
    // system number of a new rule comes from the assignment above.
    Regel->SetejerNiveauKode(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);
    if (!FStandardVirksomhed.isEmpty())
        Regel->SetvirkId(FStandardVirksomhed);
}

// Decides field by field. The goods text can be typed only until the rule is stored. For a stored
// rule of the fixed-codes mailbox, kontoMoms is refused as well, while kontonummer is open. With
// no rule yet, on the empty line, the update right alone decides.
bool TfrmDataoverforselIndividuel::MaaRedigereFelt(TKonteringsreglStateCO *Regel, const QString &Egenskab) const
{
    if (!MaaRette())
        return false;
    if (!Regel)
        return true;
    if (Egenskab == kDIVaretekst && !TKOVCorbaObject::IsNewID(Regel))
        return false;
    // The test for an empty id matters: without it, a rule that has no company would equal an id
    // that was not found, and its codes would be locked.
    if (kDIKoder.contains(Egenskab) && !FFasteKoderVirksomhed.isEmpty() && Regel->virkId() == FFasteKoderVirksomhed)
        return false;
    return true;
}

// Marks the edited field as the property's own, which also turns its text green. Properties that
// carry no level are ignored.
void TfrmDataoverforselIndividuel::NyVaerdi(TKonteringsreglStateCO *Regel, const QString &Egenskab)
{
    const ReglDialoger::TNiveauFelt *felt = ReglDialoger::NiveauFelt(Egenskab);
    if (!felt)
        return;
    const TKOVSessionScope scope(esMain);
    (Regel->*felt->SaetNiveau)(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);
}

// Saves whichever rule is current, not one handed to it, so the commit must happen while the
// edited row is still the current one.
void TfrmDataoverforselIndividuel::Gem()
{
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    fmErrorPanel->RydFejl();
    // A rule of a level above, once changed here, is saved as this property's own.
    const TSystemKlasse *system = SystemKlasse();
    if (regel->ejerNiveauKode() != NiveauKode::EJENDOMSINDIVIDUELNIVEAU && system && system->aktueltMedlem()) {
        regel->Setsystemnr(system->aktueltMedlem()->systemNummer());
        regel->Setkredsnr(system->aktuelKredsnr());
    }
    // A refusal goes to the session's error event with the rule, which keeps what was typed.
    const TTimeglas timeglas;
    // The facade is fetched inside the lambda, so each run of it asks for the facade anew. An
    // exception leaves the method here, before the row is redrawn.
    MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->gemKonteringsregl(true, regel); });
    gMain->RedrawCurrentRow();
}

// Creates a rule, fills it through the grid's own handler and inserts it near the cursor.
// LaesListe also calls it when the list comes back empty.
void TfrmDataoverforselIndividuel::Ny()
{
    if (!MaaRette())
        return;
    TKonteringsreglStateCO *ny = nullptr;
    {
        const TKOVSessionScope scope(esMain);
        ny = CreateNew<TKonteringsreglStateCO>();
        if (const auto &oprettet = gMain->OnKOVNewObjectCreated())
            oprettet(ny);
    }
    // Drops the reference held here on the way out; from then on the rule lives by the grid's
    // list.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const TKOVObjectList *liste = gMain->GetObjectList();
    int position = 0;
    if (!liste->IsEmpty()) {
        const int indeks = gMain->Row() - gMain->FixedRows();
        // One past the cursor, but no higher than the last index. With 5 rules, a cursor on index
        // 1 gives position 2, while index 3 and index 4 both give 4. An empty list gives 0.
        position = indeks >= liste->Count() - 1 ? std::max(liste->Count() - 1, 0) : indeks + 1;
    }
    gMain->InsertObject(ny, position, true, true);
    // The row is found from the object and not from position, so the cursor follows the rule
    // wherever the grid has placed it.
    gMain->GotoCell(0, gMain->RowOfObject(ny));
}

// A rule that still has a new id is dropped locally through Fortryd; a stored one goes to the
// facade. The update right is tested here too, because the method can be called without the menu
// action that UpdateControlStates disables.
void TfrmDataoverforselIndividuel::Slet()
{
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (!regel || !MaaRette())
        return;
    fmErrorPanel->RydFejl();
    if (TKOVCorbaObject::IsNewID(regel)) {
        // Never stored: there is nothing to delete on the server.
        Fortryd();
        return;
    }
    const TTimeglas timeglas;
    // The facade sends nothing for a rule of a level above the property's own.
    MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->sletIndividuelKonteringsregl(regel); });
}

void TfrmDataoverforselIndividuel::Fortryd()
{
    fmErrorPanel->RydFejl();
    // The open cell editor is cancelled before the rollback; otherwise its text could be written
    // into the rule after the old values are back.
    gMain->CancelCellEdit();
    esMain->Rollback();
    // A stored rule stays in the list with its restored values. A new one has nothing to go back
    // to, so its row is removed.
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (regel && TKOVCorbaObject::IsNewID(regel))
        gMain->RemoveObject(regel);
    gMain->RedrawList();
}

void TfrmDataoverforselIndividuel::VaelgKonto()
{
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (!regel || !MaaRette())
        return;
    // The dialog hands over ownership of the account it returns, and null means that none was
    // chosen.
    const std::unique_ptr<TQ27KontoNr> konto(
        TfrmKontoplanDialog::VaelgKontonummer(gMain->GetKolonneTekst(kDIKonto), true));
    // The current row may have changed while the dialog was open. The pointers are compared before
    // regel is used again, so the account cannot end up on another rule.
    if (!konto || AktuelRegel() != regel)
        return;
    // The account and its level are set in the same step, so the chosen account counts as the
    // property's own just as a typed one does.
    gMain->SaetValgtVaerdi(esMain, kDIKonto, [&] {
        regel->Setkontonummer(konto.get());
        regel->SetkontoNiveauKode(NiveauKode::EJENDOMSINDIVIDUELNIVEAU);
    });
}

void TfrmDataoverforselIndividuel::VaelgHjaelpetekst()
{
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    // The extra reference keeps the rule alive while the dialog is open, even if the list lets go
    // of it. Free in the guard gives that one reference back.
    regel->IncRefCount();
    const auto frigivRegel = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    // The same condition as in MaaRedigereFelt: the goods text may change only with the update
    // right and only on a rule that is not stored yet. For other rules the dialog still opens,
    // with false passed.
    THjelpeVaretekstStateCO *tekst
        = TfrmDataoverforselSogHjelpetekst::Vaelg(this, MaaRette() && TKOVCorbaObject::IsNewID(regel));
    if (!tekst)
        return;
    const auto frigiv = qScopeGuard([tekst] { TKOVForretningsKlasse::Free(tekst); });
    if (AktuelRegel() != regel)
        return;
    gMain->SaetValgtVaerdi(esMain, QString(), [&] { regel->Setvaretekst(tekst->hjelpeTekst()); });
    // From the goods text in column 1 this lands in column 3, the buy or sale column, passing over
    // the part text.
    gMain->GotoCell(gMain->Col() + 2, gMain->Row());
}

// Hands the rule's part text and buy or sale value to the other screen and writes nothing back, so
// no update right is asked for.
void TfrmDataoverforselIndividuel::VisVaredeltekster()
{
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    TfrmVaredeltekster::Vis(this, QString(), regel->varedeltekst(), ReglDialoger::KSVaerdi(regel->koebSalgKode()));
}

// Adds further sort keys after the one the user picked, so rows that are equal in it still get a
// fixed order. Only the first key is looked at, and the added ones follow its direction: goods
// text descending adds koebSalgSortering, kontoGrund and kontoSpec, all descending. Columns not
// named here get no extra keys.
void TfrmDataoverforselIndividuel::TilfoejSortering()
{
    const TSortCollection *noegler = gMain->KOVSortCollection();
    if (noegler->Count() == 0)
        return;
    const QString foerste = noegler->GetItem(0)->PropertyName;
    const bool faldende = noegler->GetItem(0)->SortOrder == soDescending;
    QStringList flere;
    if (foerste == QLatin1String("virkId"))
        flere = {QStringLiteral("varetekst"), QStringLiteral("koebSalgSortering"), QStringLiteral("kontoGrund"),
            QStringLiteral("kontoSpec")};
    else if (foerste == kDIVaretekst)
        flere = {QStringLiteral("koebSalgSortering"), QStringLiteral("kontoGrund"), QStringLiteral("kontoSpec")};
    else if (foerste == QLatin1String("koebSalgTekst") || foerste == kDIKonto)
        flere = {QStringLiteral("varetekst"), QStringLiteral("koebSalgSortering"), QStringLiteral("virkId")};
    for (const QString &n : std::as_const(flere))
        gMain->GetObjectList()->AddSortProperty(n, faldende);
}

void TfrmDataoverforselIndividuel::Ok()
{
    // Enter can press the default button while the focus is still in a cell. Moving the focus
    // makes the cell editor finish before the row is stored.
    btnOk->setFocus();
    // With no current rule there is nothing to store and the screen closes at once. If
    // UpdateCurrentRow answers false, the screen stays open with the row as typed.
    if (!AktuelRegel() || gMain->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// Both actions need a current rule. An empty list does not depend on mniNy, because LaesListe
// calls Ny directly.
void TfrmDataoverforselIndividuel::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool aktuel = AktuelRegel() != nullptr;
    const bool ret = MaaRette();
    mniNy->setEnabled(aktuel && ret);
    mniSlet->setEnabled(aktuel && ret);
}

// Stores the row on the same terms as Ok and stays open if that fails; only the modal result
// differs.
void TfrmDataoverforselIndividuel::reject()
{
    if ((!AktuelRegel() || gMain->UpdateCurrentRow()))
        done(Q27ModalResult::mrCancel);
}

bool TfrmDataoverforselIndividuel::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The Esc handling comes first, and a key it has taken is not passed on to the base dialog.
    return ReglDialoger::EscLukker(this, Sender, Event) || TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
