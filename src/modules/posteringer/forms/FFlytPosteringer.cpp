/*
 * Shows the orders that move postings between accounts in an editable grid, on the national ('L'),
 * district ('K') or property ('E') level, and lets the user enter, delete, print and carry them
 * out. Loading, saving, deleting and moving go through the postings facade, and failed calls end
 * in the message panel. A row's commit in the edit session esMain triggers its save, so an order
 * reaches the server when its row is committed and not when the dialog closes. FFlytningVenter
 * carries the server's word that orders wait from one call to the next and decides, with level and
 * access, whether the move function is open. Row selection and focus changes are posted as
 * requests, so that they run after the event that caused them.
 */
#include "modules/posteringer/forms/FFlytPosteringer.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioGroup.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/FKonteringPrisGrupper.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// These serve both as property names of the order and as column names of the grid, so they must
// match the strings in kFlytningKolonner.
const QString kFlytKontoFra = QStringLiteral("KontonummerFra");
const QString kFlytKontoTil = QStringLiteral("KontonummerTil");

// The third string of a row is the property name by which the hiding, editing and colouring rules
// of this form find the column. A name changed here must be changed in those lists too, or the
// rule silently stops applying.
const TQ27Kolonne kFlytningKolonner[] = {
    {"Fra", "Kontonr.", "KontonummerFra", tyEmbedded, 70, 8, 0, 0, taLeftJustify, true},
    {"-", "Kontotekst", "KontoFraTekst", tyString, 130},
    {"Til", "Kontonr.", "KontonummerTil", tyEmbedded, 70, 8, 0, 0, taLeftJustify, true},
    {"-", "Kontotekst", "KontoTilTekst", tyString, 130},
    {"Alle", "spec.", "alleSpec", tyBoolean, 40, 1, 0, 0, taLeftJustify, true},
    {"Dato", "start", "startDato", tyDate, 84, 10, 0, 0, taLeftJustify, true},
    {"Regn-", "skab", "regnskab", tyBoolean, 44, 1, 0, 0, taLeftJustify, true},
    {"Økonomi-", "styring", "okonomiStyring", tyBoolean, 64, 1, 0, 0, taLeftJustify, true},
    {"Konto-", "plan 1", "kontoplan1", tyBoolean, 50, 1, 0, 0, taLeftJustify, true},
    {"-", "plan 5", "kontoplan5", tyBoolean, 50, 1, 0, 0, taLeftJustify, true},
    {"Bestil", "Flyt", "bestilFlyt", tyBoolean, 50, 1, 0, 0, taLeftJustify, true},
    {"-", "Udskrift", "bestilUdskrift", tyBoolean, 56, 1, 0, 0, taLeftJustify, true},
    {"Flyttet", "ok", "flyttetOk", tyString, 120},
    {"Ajourført", "Dato", "AjourDato", tyDate, 84},
    {"-", "Klok", "AjourKlok", tyTime, 50},
    {"-", "Af", "AjourIni", tyString, 44},
};

// The columns of the national and district orders' choices; a property's order has none of them.
const char *const kLandKredsKolonner[]
    = {"alleSpec", "startDato", "kontoplan1", "kontoplan5", "bestilFlyt", "bestilUdskrift"};
// What a property's order may not change.
const QStringList kFlytIkkeEjendom = {QStringLiteral("kontoplan1"), QStringLiteral("kontoplan5"),
    QStringLiteral("bestilFlyt"), QStringLiteral("alleSpec"), QStringLiteral("bestilUdskrift")};

const QColor kFlytKontoFarve(0xf6e1d2);
const QColor kFlytGraa(0xeaeaea);

constexpr int kGemFlytningStil = 52;

const QString kFlytningerTilbage
    = QString::fromUtf8("Serveren melder stadig om flytninger, der venter, men flyttede intet. De resterende "
                        "flytninger er ikke gennemført.");

// The grid's focus is given back once the current event is done.
class TFlytFokusRequest : public TKOVRequest
{
public:
    // Grid may be null: then only the focus moves and no cell edit is cancelled.
    TFlytFokusRequest(QWidget *Widget, TQ27Grid *Grid)
        : FWidget(Widget)
        , FGrid(Grid)
    { }
    void Execute() override
    {
        // The cell edit goes first, while its editor can still hold the focus that the next step
        // moves away.
        if (FGrid)
            FGrid->CancelCellEdit();
        if (FWidget)
            FWidget->setFocus();
    }

private:
    // Guarded pointers, because the request runs later and the dialog with its widgets may be gone
    // by then; they read as null in that case and Execute does nothing.
    QPointer<QWidget> FWidget;
    QPointer<TQ27Grid> FGrid;
};

} // namespace

// A negative column, such as a failed column lookup would give, leaves FKolonne at its initial
// value.
TVaelgRaekkeRequest::TVaelgRaekkeRequest(TxCustomGrid *Grid, int Raekke, int Kolonne)
    : FGrid(Grid)
    , FRaekke(Raekke)
{
    if (Kolonne >= 0)
        FKolonne = Kolonne;
}

// Checks the row when the request runs and not when it is posted, since the list can be reloaded
// or shortened in between. With 1 fixed row and a row count of 4, rows 1 to 3 are accepted; an
// empty list selects nothing.
void TVaelgRaekkeRequest::Execute()
{
    if (FRaekke < FGrid->FixedRows() || FRaekke >= FGrid->RowCount())
        return;
    FGrid->SetRow(FRaekke);
    if (FKolonne < FGrid->ColCount())
        FGrid->SetCol(FKolonne);
}

TFrmFlytPosteringer::TFrmFlytPosteringer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("FrmFlytPosteringer"));
    setWindowTitle(QStringLiteral("Flyt posteringer"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    // The request handlers must exist before OpsaetKolonner runs further down, because it posts a
    // focus request the first time it is called.
    reqVaelgRaekke = new TKOVRequestHandler(this);
    reqVaelgRaekke->setObjectName(QStringLiteral("reqVaelgRaekke"));
    reqFokus = new TKOVRequestHandler(this);
    reqFokus->setObjectName(QStringLiteral("reqFokus"));

    // Menus come before the toolbar: the tool buttons and the control bar are given the menu
    // actions, which would still be unset the other way round. Both come before Build, which
    // places cbMain and mmMain in the dialog.
    OpretMenuer();
    OpretVaerktoejslinie();
    Build(this,
        Column(
            {
                Widget(cbMain),
                Row({Q27_CONTROL(rgFlyttet).Caption("Flyttet:"), Q27_CONTROL(rgNiveau).Caption("Niveau:"), Stretch()}),
                // Every column of the national and district orders shows on a screen 1280 pixels wide.
                Q27_CONTROL(grFlytninger).MinimumSize(1220, 260).Stretch(1),
                Q27_CONTROL(fmMeddelelsespanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(pbOK).Caption("OK").Default()}),
            })
            .MenuBar(mmMain),
        {Q27_CONTROLLER(pocMain).Class<TFlytningAfPosterStateCO>().Session(Q27_SESSION(esMain))});
    rgFlyttet->SetItems({QStringLiteral("Vis a&lle"), QString::fromUtf8("Vis &ikke-flyttede")});
    rgFlyttet->SetColumns(2);
    rgFlyttet->SetItemIndex(1);
    rgNiveau->SetItems({QStringLiteral("Land (&x)"), QStringLiteral("Kre&ds"), QStringLiteral("Eje&ndom")});
    rgNiveau->SetColumns(3);
    rgNiveau->SetItemIndex(2);
    fmMeddelelsespanel->SkjulPanel();
    // Needs the grid and the object controller that Build has just created.
    OpretGrid();

    const TSystemKlasse *system = SystemKlasse();
    FBrugertype = system->aktuelBrugertype();
    // Types 30 to 99 may only look. SaetStandardNiveau accepts types up to 999, so 100 to 999 open
    // on the property level with editing allowed.
    FSkrivebeskyttet = FBrugertype >= 30 && FBrugertype <= 99;
    // Without the empty line a read-only user has no row in which to start a new order.
    if (FSkrivebeskyttet) {
        grFlytninger->SetKOVMaintainEmptyLine(false);
        grFlytninger->RedrawList();
    }
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    FEjendom = medlem && medlem->ejendomsNummer() >= 0;
    // FSidsteNiveau is still null here, so this first call arranges the columns whatever the level
    // is.
    OpsaetKolonner();

    // Qt emits clicked for the user's clicks and not when code checks a button, so setting a
    // default level does not load the list; exec does that itself.
    for (int i = 0; i < rgFlyttet->ButtonCount(); ++i)
        connect(rgFlyttet->Button(i), &QRadioButton::clicked, this, [this] { IndlaesFlytninger(); });
    for (int i = 0; i < rgNiveau->ButtonCount(); ++i)
        connect(rgNiveau->Button(i), &QRadioButton::clicked, this, [this] { NiveauKlik(); });
    pocMain->SetOnKOVChange([this](QObject *) { SaetSletRaekke(); });
    // Runs after the session has committed the row, so GemFlytning sends the values the user left
    // in it.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemFlytning(); });
    VisRaekkefejl(esMain, fmMeddelelsespanel);
    connect(pbOK, &QPushButton::clicked, this, [this] { pbOKClick(); });
    SetFirstControl(grFlytninger);
    SaetGenindlaesning([this] { IndlaesFlytninger(); });
}

// The controller lets go of its current order and the grid of the controller before the list is
// cleared, so neither still points at an order while the list releases them.
TFrmFlytPosteringer::~TFrmFlytPosteringer()
{
    pocMain->SetObject(nullptr);
    grFlytninger->SetKOVLookupObjectController(nullptr);
    grFlytninger->ClearList();
}

// The dialog is destroyed when exec returns, although it also has the main form as its Qt owner.
void TFrmFlytPosteringer::VisFlytPosteringer()
{
    const std::unique_ptr<TFrmFlytPosteringer> dialog(
        TfrmQ27Dialog::Create<TFrmFlytPosteringer>(ApplicationMainForm()));
    dialog->exec();
}

// The level is chosen before loading, because the load asks the server for the orders of the level
// the buttons show. A user type without a level raises an exception here, before the dialog is
// shown.
int TFrmFlytPosteringer::exec()
{
    SaetStandardNiveau();
    IndlaesFlytninger();
    SaetSletRaekke();
    return TfrmQ27Dialog::exec();
}

void TFrmFlytPosteringer::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    QAction *punkt = nullptr;
    mniMenu = TilfoejMenu(mmMain, punkt, "mniMenu", QStringLiteral("&Menu"));
    mniVisUdskrift = Handling(this, "mniVisUdskrift")
                         .Dialog()
                         .Caption(QStringLiteral("V&is Udskrift"))
                         .Shortcut(Qt::CTRL | Qt::Key_U)
                         .Menu(mniMenu)
                         .Kald([this] { UdskrivFlytninger(true); });
    mniUdskriv = Handling(this, "mniUdskriv")
                     .Dialog()
                     .Caption(QStringLiteral("&Udskriv..."))
                     .Shortcut(Qt::CTRL | Qt::Key_P)
                     .Menu(mniMenu)
                     .Kald([this] { UdskrivFlytninger(false); });
    mniRediger = TilfoejMenu(mmMain, punkt, "mniRediger", Utf8Tekst("&Redigér"));
    mniSlet = Handling(this, "mniSlet")
                  .Caption(Utf8Tekst("Slet række"))
                  .Shortcut(Qt::CTRL | Qt::Key_Delete)
                  .Menu(mniRediger)
                  .Kald([this] { mniSletClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Caption(QStringLiteral("Vis &kontokort"))
                          .Shortcut(Qt::Key_F12)
                          .Menu(vis)
                          .Kald([this] { mniVisKontokortClick(); });
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(Utf8Tekst("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    mniFunktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(mniFunktioner)
                          .Kald([this] {
                              // The calculator opens from the grid when the grid has the focus and
                              // admits it there; otherwise it opens on its own, without a cell to
                              // work for.
                              if (grFlytninger->HarFokus() && grFlytninger->LommeregnerTilladt())
                                  grFlytninger->VisLommeregner();
                              else
                                  TQ27Lommeregner::VisLommeregner();
                          });
    mniFlyt = Handling(this, "mniFlyt").Caption(QStringLiteral("Fl&yt")).Menu(mniFunktioner).Kald([this] {
        mniFlytClick();
    });
    mniKonteringAfPrisgruppe = Handling(this, "mniKonteringAfPrisgruppe")
                                   .Caption(QStringLiteral("&Kontering af prisgruppe..."))
                                   .Menu(mniFunktioner)
                                   .Kald([this] { mniKonteringAfPrisgruppeClick(); });
    QMenu *opsaetning = TilfoejMenu(mmMain, punkt, "mniOpsaetning", Utf8Tekst("&Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mmMain, punkt, "mniHjaelp", Utf8Tekst("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpOmraade = {"mniHjaelpAktueltOmraade"},
            .HjaelpSkaerm = {"mniHjaelpFlytPosteringer", Utf8Tekst("H&jælp til Flyt posteringer på ejendom")},
            .HelpContext = HelpContext});
}

// Each button is tied to the menu action it stands for, with its shortcut as a label beneath. Of
// these labels only lblFlyt is kept as a member, because SaetFlyt greys it together with the
// button.
void TFrmFlytPosteringer::OpretVaerktoejslinie()
{
    cbMain = NyControlBar(this, "cbMain", mniVaerktoejslinie, false);
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const char *Caption, QAction *Punkt, TControl<QLabel> Genvej) {
        return Column({Knap.Caption(Caption).With([Punkt](TQ27SpeedButton *B) { B->SetMenuItem(Punkt); }),
                          Genvej.Align(Qt::AlignHCenter)})
            .Spacing(0);
    };
    Build(cbMain,
        Row({
                knap(Q27_CONTROL(sbFlyt), "Flyt", mniFlyt, Q27_CONTROL(lblFlyt).Caption("Alt+F+Y")),
                knap(Q27_CONTROL(sbUdskriv), "Udskriv...", mniUdskriv, Label(QStringLiteral("Ctrl+P"))),
                knap(Q27_CONTROL(sbKonteringAfPrisgruppe), "Kontering af prisgruppe...", mniKonteringAfPrisgruppe,
                    Label(QStringLiteral("Alt+F+K"))),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(4));
}

// Prints the rows now in the grid, without asking the server again. The filter's title and the
// chosen option head the report, so that a list of unmoved orders can be told from the full one.
void TFrmFlytPosteringer::UdskrivFlytninger(bool Vis)
{
    const int valgt = rgFlyttet->ItemIndex();
    // HeaderLines keeps the address of this list, so it must live as long as the report object;
    // declared first, it is destroyed last. An index outside the items gives an empty second line.
    const QStringList hoved = {TUdskrivGridController::StripAmpersands(rgFlyttet->title()),
        valgt >= 0 && valgt < rgFlyttet->Items().size()
            ? TUdskrivGridController::StripAmpersands(rgFlyttet->Items().at(valgt))
            : QString()};
    TUdskrivGridController udskrift;
    udskrift.SetGrid(grFlytninger);
    udskrift.HeaderLines = &hoved;
    udskrift.FontSize = 7;
    // The paper's direction is settled after the grid and the font size are set, and before the
    // report is built.
    udskrift.Portrait = udskrift.FitsPortrait();
    udskrift.BuildReport(windowTitle());
    try {
        if (Vis)
            udskrift.Preview(this);
        else
            udskrift.Print(this);
    } catch (const Exception &E) {
        // A failed preview or print becomes an ordinary error in the panel and the dialog carries
        // on. Exceptions from BuildReport are outside the try and pass to the caller.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        TfrmQ27::VisFejl(fmMeddelelsespanel, fejl.get());
    }
}

// Prepares the grid once: columns first, then behaviour, then the callbacks that tie editing and
// colours to the order and the level. The callbacks read the level when they are called, so a
// change of level needs no new set-up.
void TFrmFlytPosteringer::OpretGrid()
{
    TQ27Grid *grid = grFlytninger;
    TilfoejKolonner(grid, kFlytningKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetDesignOrderOnly(true);
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    TUtil::SaetFireCifretAar(grid, QStringLiteral("startDato"));
    TUtil::SaetFireCifretAar(grid, QStringLiteral("AjourDato"));
    // All four account columns open the same account chooser; VaelgKontoTilFlytning works out from
    // the current column which side is meant.
    for (const char *kolonne : {"KontonummerFra", "KontoFraTekst", "KontonummerTil", "KontoTilTekst"})
        grid->RegistrerVisMulighed(
            QString::fromLatin1(kolonne), [this](TVisMulighederController *) { VaelgKontoTilFlytning(); });

    // A null order is the empty line, which stays open so that a new order can be entered. An
    // order that has been moved is closed as a whole.
    grid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *Obj, bool &Tilladt) {
        const auto *flytning = static_cast<TFlytningAfPosterStateCO *>(Obj);
        Tilladt = !flytning || !flytning->ErFlyttet();
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigereFelt(static_cast<TFlytningAfPosterStateCO *>(Obj), Egenskab);
    });
    // The tests run from weakest to strongest and later ones overwrite earlier ones. On the
    // property level, text and background get the same grey, which makes the contents of the
    // barred columns invisible; for a read-only user every background turns grey, account columns
    // included.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
        if (Egenskab == kFlytKontoFra || Egenskab == kFlytKontoTil)
            Baggrund = kFlytKontoFarve;
        if (Niveau() == u'E' && kFlytIkkeEjendom.contains(Egenskab)) {
            Baggrund = kFlytGraa;
            Tekst = kFlytGraa;
        }
        if (FSkrivebeskyttet)
            Baggrund = kFlytGraa;
    });
    // The cursor passes over the cells of an order that cannot be changed.
    grid->SetOnSelectCell([this](QObject *, int ACol, int ARow, bool &) {
        // Read-only users and moved orders are left out because all their cells are closed: the
        // Tab would lead to another closed cell, and the cursor would run on through the row.
        if (FSkrivebeskyttet)
            return;
        auto *flytning = static_cast<TFlytningAfPosterStateCO *>(grFlytninger->ObjectOfRow(ARow));
        const TObjectColumn *kolonne = grFlytninger->GetColumnByGridCol(ACol);
        if (!flytning || flytning->ErFlyttet() || !kolonne)
            return;
        // The Tab is posted and not sent, so the grid finishes selecting this cell before it moves
        // on to the next.
        if (kolonne->ReadOnly || !MaaRedigereFelt(flytning, kolonne->PropertyName))
            QApplication::postEvent(grFlytninger, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    });
}

QChar TFrmFlytPosteringer::Niveau() const
{
    // The buttons are checked before the group's index follows a click.
    if (rgNiveau->Button(0)->isChecked())
        return QLatin1Char('L');
    if (rgNiveau->Button(1)->isChecked())
        return QLatin1Char('K');
    return QLatin1Char('E');
}

TFlytningAfPosterStateCO *TFrmFlytPosteringer::AktuelFlytning() const
{
    return static_cast<TFlytningAfPosterStateCO *>(pocMain->CurrentObject());
}

// Gives 0 when no member is chosen.
int TFrmFlytPosteringer::SystemNummer() const
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return medlem ? medlem->systemNummer() : 0;
}

int TFrmFlytPosteringer::Nummer() const
{
    return Niveau() == u'E' ? SystemNummer() : SystemKlasse()->aktuelKredsnr();
}

bool TFrmFlytPosteringer::VisAlle() const
{
    return rgFlyttet->Button(0)->isChecked();
}

// Null stands for the empty line, for which only the user and the level count. For example,
// bestilFlyt is refused on 'E' but open on 'K' as long as the order has not been moved.
bool TFrmFlytPosteringer::MaaRedigereFelt(TFlytningAfPosterStateCO *Flytning, const QString &Egenskab) const
{
    if (FSkrivebeskyttet || (Flytning && Flytning->ErFlyttet()))
        return false;
    return Niveau() != u'E' || !kFlytIkkeEjendom.contains(Egenskab);
}

// Picks the starting button from the user type: 1 to 12 national, 20 to 29 the property if the
// member has a property number above 0 and else the district, 30 to 999 the property. Type 21
// without a member thus gets index 1. Types outside these ranges, such as 0 or 15, raise the
// technical error.
void TFrmFlytPosteringer::SaetStandardNiveau()
{
    int niveau = -1;
    if (FBrugertype >= 1 && FBrugertype <= 12) {
        niveau = 0;
    } else if (FBrugertype >= 20 && FBrugertype <= 29) {
        const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
        niveau = medlem && medlem->ejendomsNummer() > 0 ? 2 : 1;
    } else if (FBrugertype >= 30 && FBrugertype <= 999) {
        niveau = 2;
    }
    if (niveau < 0)
        throw Exception(QString::fromLatin1(TekniskFejl));
    rgNiveau->SetItemIndex(niveau);
    // Must follow SetItemIndex, since the level is read from the checked button.
    OpsaetKolonner();
}

// Shows or hides the choices that a property's order lacks.
void TFrmFlytPosteringer::OpsaetKolonner()
{
    const QChar niveau = Niveau();
    const bool ejendom = niveau == u'E';
    // Work is needed only when the level crosses between the property and the other two. From 'L'
    // to 'K' both sides of the comparison are false and the columns stay; from 'K' to 'E' they
    // differ and the columns are rearranged.
    if (FSidsteNiveau.isNull() || (FSidsteNiveau == u'E') != ejendom) {
        for (const char *kolonne : kLandKredsKolonner) {
            if (ejendom)
                grFlytninger->SkjulKolonne(QString::fromLatin1(kolonne));
            else
                grFlytninger->VisKolonne(QString::fromLatin1(kolonne));
        }
        grFlytninger->ArrangeColumns();
        // No grid is passed as the second argument, so the grid gets the focus but no cell edit is
        // cancelled.
        reqFokus->PostRequest(new TFlytFokusRequest(grFlytninger, nullptr));
    }
    FSidsteNiveau = niveau;
}

// The columns are set for the new level before its orders are fetched into them.
void TFrmFlytPosteringer::NiveauKlik()
{
    OpsaetKolonner();
    IndlaesFlytninger();
}

// Replaces the grid's contents with the orders of the chosen level and filter. The list is emptied
// before the call, so after a failure the grid is empty and does not show orders of another level.
void TFrmFlytPosteringer::IndlaesFlytninger()
{
    TTimeglas timeglas;
    fmMeddelelsespanel->RydFejl();
    grFlytninger->RydListe();
    // Runs on every way out, also after a failure. The top row and the column index are read at
    // that point, when the new list is in place, and the focus ends on the filter buttons.
    const auto efter = qScopeGuard([this] {
        reqVaelgRaekke->PostRequest(
            new TVaelgRaekkeRequest(grFlytninger, grFlytninger->TopRow(), grFlytninger->KolonneIndeks(kFlytKontoFra)));
        reqFokus->PostRequest(new TFlytFokusRequest(rgFlyttet, grFlytninger));
    });
    TKOVObjectList *liste = nullptr;
    // Releases the fetched list on both ways out, also after it has been shown.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    TMultiError *fejl = nullptr;
    const auto hent = [&] {
        liste = MedGenforsoeg([&] {
            // The call may be repeated, and each successful attempt sets a new message object; the
            // one from an earlier attempt is deleted first so that it does not leak.
            delete fejl;
            fejl = nullptr;
            return SystemKlasse()->posteringerFacade()->hentFlytninger(
                Niveau(), FFlytningVenter, fejl, Nummer(), VisAlle(), true);
        });
    };
    if (!KaldOgVisFejl(fmMeddelelsespanel, hent, {.Ryd = true, .KastUdenFejl = false}))
        return;
    const std::unique_ptr<TMultiError> ejer(fejl);
    if (liste)
        grFlytninger->ShowList(liste);
    // The message object exists even when the server sent nothing, so it is the count that tells
    // whether there is something to show. The messages appear beside the list and do not replace
    // it.
    if (fejl && fejl->Count() > 0)
        VisFejl(fmMeddelelsespanel, fejl);
    SaetFlyt();
}

// Moving is open only on the property level, for a user who may write and has update access, and
// while the server says orders wait. Call it after anything that changes FFlytningVenter or the
// level.
void TFrmFlytPosteringer::SaetFlyt()
{
    const bool flyt
        = !FSkrivebeskyttet && Niveau() == u'E' && FFlytningVenter && HarOpdateringsAdgang(QLatin1Char('E'), false);
    mniFlyt->setEnabled(flyt);
    sbFlyt->setEnabled(flyt);
    lblFlyt->setEnabled(flyt);
}

// The controller calls this whenever its current order changes. Without a current order, or with
// one already moved, deleting is closed.
void TFrmFlytPosteringer::SaetSletRaekke()
{
    const TFlytningAfPosterStateCO *flytning = AktuelFlytning();
    mniSlet->setEnabled(
        flytning && !flytning->ErFlyttet() && !FSkrivebeskyttet && HarOpdateringsAdgang(QLatin1Char('E'), false));
}

// Sends the committed order and repeats the call with confirmation 1 for as long as the server
// answers with messages and the user says yes. It ends when an answer has none, or with a rollback
// at the first refusal.
void TFrmFlytPosteringer::GemFlytning()
{
    fmMeddelelsespanel->RydFejl();
    TFlytningAfPosterStateCO *flytning = AktuelFlytning();
    if (FSkrivebeskyttet || !flytning)
        return;
    flytning->SetSystemnr(FEjendom ? SystemNummer() : 0);
    // Remembered now, because the rollback can move the cursor away from the row.
    const int raekke = grFlytninger->Row();
    // A new order's repeat after a lost answer would store a second one beside it.
    const TKOVObjectList *kendte = grFlytninger->GetObjectList();
    int bekraeftet = 0;
    for (;;) {
        // Level and district are written before every send, as gemFlytning reloads the order from
        // the stored one. A national order's district is left as it is.
        flytning->Setniveau(Niveau());
        if (Niveau() != u'L')
            flytning->SetKredsnr(SystemKlasse()->aktuelKredsnr());
        TMultiError *svar = nullptr;
        // The second function is for a lost answer: it finds out whether the order was stored
        // after all, by looking for one that is not in the list the grid had read.
        GemEnGang([&] { SystemKlasse()->posteringerFacade()->gemFlytning(flytning, svar, bekraeftet); },
            [&] { return SystemKlasse()->posteringerFacade()->flytningGemt(flytning, Niveau(), Nummer(), kendte); });
        const std::unique_ptr<TMultiError> fejl(svar);
        if (!fejl || fejl->Count() == 0)
            break;
        // Only the first message is put to the user; one yes confirms them all in the next send.
        TKOVError *spoergsmaal = fejl->GetError(0);
        spoergsmaal->SetStyle(kGemFlytningStil);
        spoergsmaal->SetTitle(QStringLiteral("Q27 - Gem flytning"));
        // Any answer but yes, closing the box included, gives the order its earlier values back.
        // The row is selected again and FFlytningVenter is left alone, since nothing new was
        // stored.
        if (SystemKlasse()->ShowError(spoergsmaal, nullptr) != KOVMessageBox::IDYES) {
            esMain->Rollback();
            reqVaelgRaekke->PostRequest(new TVaelgRaekkeRequest(grFlytninger, raekke, 0));
            return;
        }
        bekraeftet = 1;
    }
    if (const int index = grFlytninger->GetObjectList()->IndexOf(flytning); index >= 0)
        grFlytninger->RedrawRow(index);
    // A saved order waits to be carried out, so the flag is set without asking the server.
    FFlytningVenter = true;
    SaetFlyt();
}

// Opens the chart of accounts for the side of the order the cursor is on and puts the chosen
// account into the order. The chooser also opens for a moved order or a read-only user, but is
// then told that no account may be transferred.
void TFrmFlytPosteringer::VaelgKontoTilFlytning()
{
    const TObjectColumn *kolonne = grFlytninger->GetCurrentColumn();
    if (!kolonne)
        return;
    // The text columns stand for their account: KontoTilTekst becomes KontonummerTil. Columns
    // other than these four end the method.
    QString egenskab = kolonne->PropertyName;
    if (egenskab == QLatin1String("KontoFraTekst"))
        egenskab = kFlytKontoFra;
    else if (egenskab == QLatin1String("KontoTilTekst"))
        egenskab = kFlytKontoTil;
    if (egenskab != kFlytKontoFra && egenskab != kFlytKontoTil)
        return;
    TFlytningAfPosterStateCO *flytning = AktuelFlytning();
    const bool overfoer
        = flytning && !flytning->ErFlyttet() && !FSkrivebeskyttet && HarOpdateringsAdgang(QLatin1Char('E'), false);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(grFlytninger->GetKolonneTekst(egenskab), overfoer));
    // The chooser runs its own dialog, and the current order may be another one afterwards. The
    // account is then dropped, so it cannot land in the wrong row.
    if (!konto || !flytning || AktuelFlytning() != flytning)
        return;
    esMain->Start();
    {
        // The inner block ends the session's step before the row is marked and the cursor moved,
        // also if setting the account throws.
        const auto stop = qScopeGuard([this] { esMain->Stop(); });
        if (egenskab == kFlytKontoFra)
            flytning->SetKontonummerFra(konto.get());
        else
            flytning->SetKontonummerTil(konto.get());
    }
    // The account was set from code and not typed in a cell, so the grid has to be told that the
    // row needs committing.
    grFlytninger->SetRowModified();
    grFlytninger->GaaTilKolonne(egenskab);
}

// Carries out the property's waiting orders one by one, each in a server call of its own, until
// the server says none are left, a call fails or a round makes no progress. Orders moved before a
// failure stay moved.
void TFrmFlytPosteringer::mniFlytClick()
{
    TTimeglas timeglas;
    fmMeddelelsespanel->RydFejl();
    // An order still being edited is committed first, which saves it, so that the server moves by
    // what the screen shows. If the commit is refused, nothing is moved.
    if (AktuelFlytning() && grFlytninger->IsRowModified() && !grFlytninger->UpdateCurrentRow())
        return;
    TKOVObjectList *liste = grFlytninger->GetObjectList();
    // Finds an order by its stored id and gives its index in the list, or -1; the index does not
    // count the grid's fixed rows.
    const auto findRaekke = [liste](const QString &Id) {
        for (int i = 0; i < liste->Count(); ++i) {
            if (liste->Objects(i)->ObjectID() == Id)
                return i;
        }
        return -1;
    };
    // An answer that moves nothing, or names an order it named before, would otherwise be asked for
    // again as long as the server says orders wait.
    QSet<QString> flyttede;
    for (;;) {
        bool venter = false;
        TFlytningAfPosterStateCO *flyttet = nullptr;
        QString id;
        const auto flyt = [&] {
            MedGenforsoeg([&] {
                // A repeated attempt must first release the order that an earlier one handed over,
                // as the caller holds a reference to it.
                if (flyttet)
                    TKOVForretningsKlasse::Free(flyttet);
                flyttet = nullptr;
                SystemKlasse()->posteringerFacade()->flytPosteringerFraEenKonto(
                    venter, flyttet, id, SystemNummer(), VisAlle(), true);
            });
        };
        if (!KaldOgVisFejl(fmMeddelelsespanel, flyt, {.Ryd = true, .KastUdenFejl = false})) {
            // After a failure the cursor goes to the order the server would take next, so the user
            // can see where the run stopped.
            GaaTilNaesteFlytning();
            return;
        }
        // One guard for each round: the order is released before the next call, and also when the
        // loop is left.
        const auto frigiv = qScopeGuard([flyttet] {
            if (flyttet)
                TKOVForretningsKlasse::Free(flyttet);
        });
        // The id of the order this round got done. It stays empty when the answer shows no moved
        // order, and that ends the loop below if orders still wait.
        QString fremskridt;
        if (flyttet && !flyttet->ObjectID().isEmpty() && !TKOVCorbaObject::IsNewID(flyttet)) {
            if (const int index = findRaekke(flyttet->ObjectID()); index >= 0) {
                TKOVForretningsKlasse *raekke = liste->Objects(index);
                // The returned order may be the very object in the list, already refreshed; only a
                // separate copy has to be assigned to the row.
                if (raekke != flyttet)
                    raekke->Assign(flyttet);
                grFlytninger->RedrawRow(index);
            } else {
                const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0,
                    QStringLiteral("Flytning fra ") + flyttet->KontonummerFra()->AsString().trimmed()
                        + QStringLiteral(" til ") + flyttet->KontonummerTil()->AsString().trimmed()
                        + QString::fromUtf8(" er gennemført (denne meddelelse burde ikke forekomme)")));
                besked->SetTitle(windowTitle());
                SystemKlasse()->ShowMessageBox(besked.get());
            }
            // An order that came back without being moved updates its row but does not count as
            // progress.
            if (flyttet->ErFlyttet())
                fremskridt = flyttet->ObjectID();
        } else if (const int index = id.isEmpty() ? -1 : findRaekke(id); index >= 0) {
            // Here the server named the order without sending it, so there is nothing to refresh
            // the row from and it leaves the list.
            grFlytninger->RemoveObject(liste->Objects(index));
            fremskridt = id;
        }
        FFlytningVenter = venter;
        if (!venter)
            break;
        // If the rounds answer A, B and B again with orders still waiting, the third finds B in
        // the set, shows the message and stops. Without this test the loop would not end.
        if (fremskridt.isEmpty() || flyttede.contains(fremskridt)) {
            fmMeddelelsespanel->VisFejlOgPanel(
                std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 0, kFlytningerTilbage)).get(),
                TfmErrorPanel::tyFejl, true);
            break;
        }
        flyttede.insert(fremskridt);
    }
    SaetFlyt();
    SaetSletRaekke();
}

// Asks the server for the next waiting order and puts the cursor on its row; if none waits or it
// is not in the list, the cursor stays.
void TFrmFlytPosteringer::GaaTilNaesteFlytning()
{
    QString id;
    const auto hent
        = [&] { MedGenforsoeg([&] { SystemKlasse()->posteringerFacade()->hentNaesteFlytning(SystemNummer(), id); }); };
    if (!KaldOgVisFejl(fmMeddelelsespanel, hent, {.Ryd = true, .KastUdenFejl = false}))
        return;
    const TKOVObjectList *liste = grFlytninger->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        if (!id.isEmpty() && liste->Objects(i)->ObjectID() == id) {
            // List indexes start at 0 below the headings: index 3 with 2 fixed rows is grid row 5.
            grFlytninger->SetRow(i + grFlytninger->FixedRows());
            return;
        }
    }
}

void TFrmFlytPosteringer::mniSletClick()
{
    fmMeddelelsespanel->RydFejl();
    TFlytningAfPosterStateCO *flytning = AktuelFlytning();
    if (!flytning || !mniSlet->isEnabled())
        return;
    // The extra reference keeps the order alive through the facade's delete and the removal from
    // the grid, both of which can give up theirs. The guards run in reverse, so the order is
    // released last.
    flytning->IncRefCount();
    const auto frigiv = qScopeGuard([flytning] { TKOVForretningsKlasse::Free(flytning); });
    const auto fokus = qScopeGuard([this] { reqFokus->PostRequest(new TFlytFokusRequest(grFlytninger, nullptr)); });
    // An order without a stored id is unknown to the server, so it is dropped here without a call.
    // The cell edit and the session are ended before the object leaves the grid, so neither refers
    // to a removed order.
    if (TKOVCorbaObject::IsNewID(flytning)) {
        grFlytninger->CancelCellEdit();
        esMain->Rollback();
        grFlytninger->RemoveObject(flytning);
        return;
    }
    const auto slet = [&] {
        TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->posteringerFacade()->sletFlytning(Niveau(), FFlytningVenter, flytning); });
    };
    if (!KaldOgVisFejl(fmMeddelelsespanel, slet, {.Ryd = true, .KastUdenFejl = false}))
        return;
    grFlytninger->RemoveObject(flytning);
    grFlytninger->RedrawList();
    // sletFlytning has updated FFlytningVenter; with the last waiting order gone, moving closes.
    SaetFlyt();
}

// Drops the edit in the current cell and redraws the row. The edit session is not rolled back
// here, unlike when a new order is deleted.
void TFrmFlytPosteringer::mniFortrydClick()
{
    fmMeddelelsespanel->RydFejl();
    grFlytninger->CancelCellEdit();
    grFlytninger->RedrawCurrentRow();
}

// Opens the account card for the account the current order moves from, over the period of the
// chosen task. Without an order the account object is passed on as it was created. The guards
// release both helper objects once the card returns.
void TFrmFlytPosteringer::mniVisKontokortClick()
{
    const TSystemKlasse *system = SystemKlasse();
    auto *periode = CreateNew<TPeriodeStateCO>();
    const auto frigivPeriode = qScopeGuard([periode] { TKOVForretningsKlasse::Free(periode); });
    periode->fraDato()->SetAsInteger(system->opgaveValgFradato());
    periode->tilDato()->SetAsInteger(system->opgaveValgTildato());
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigivKonto = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    if (const TFlytningAfPosterStateCO *flytning = AktuelFlytning()) {
        konto->SetkontoGrundkonto(flytning->KontoGrundFra());
        konto->SetkontoSpecifikation(flytning->KontoSpecFra());
        konto->kontonummer()->SetAsInteger(flytning->KontonummerFra()->AsInteger());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

// Account 0 is passed when no order is selected.
void TFrmFlytPosteringer::mniKonteringAfPrisgruppeClick()
{
    const TFlytningAfPosterStateCO *flytning = AktuelFlytning();
    const int konto = flytning ? flytning->KontonummerFra()->AsInteger() : 0;
    TfrmKonteringPrisGrupper::VisKonteringPrisGrupper(this, konto, -1, nullptr);
}

// Closes only when the current row could be committed; otherwise the dialog stays open with the
// row as it is.
void TFrmFlytPosteringer::pbOKClick()
{
    if (grFlytninger->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TFrmFlytPosteringer::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The base class can ask for the states before Build has created the grid; the members used
    // below would then still be unset.
    if (!grFlytninger)
        return;
    const bool ret = !FSkrivebeskyttet;
    mniRediger->menuAction()->setEnabled(ret);
    mniFunktioner->menuAction()->setEnabled(ret);
    mniKonteringAfPrisgruppe->setEnabled(ret);
    sbKonteringAfPrisgruppe->setEnabled(ret);
    SaetFlyt();
    // Filter and level are locked while there are unsaved changes, because switching either
    // empties and reloads the list.
    const bool fri = !esMain->HasChanges();
    rgFlyttet->setEnabled(fri);
    rgNiveau->setEnabled(fri);
    // Each level has its own condition: national needs type 1 to 12, district type 1 to 12 or 20
    // to 22, property a member with a property. Type 5 without a property can therefore choose
    // between the first two.
    rgNiveau->Button(0)->setEnabled(fri && FBrugertype >= 1 && FBrugertype <= 12);
    rgNiveau->Button(1)->setEnabled(
        fri && ((FBrugertype >= 1 && FBrugertype <= 12) || (FBrugertype >= 20 && FBrugertype <= 22)));
    rgNiveau->Button(2)->setEnabled(fri && FEjendom);
}

// Qt calls this for Escape and for the window's close button. Both go the way of OK, so a changed
// row is committed, or keeps the dialog open, and is not lost.
void TFrmFlytPosteringer::reject()
{
    pbOKClick();
}

// Sends errors raised for the dialog to its message panel, with the control they concern.
bool TFrmFlytPosteringer::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmMeddelelsespanel, Error, Control);
}
