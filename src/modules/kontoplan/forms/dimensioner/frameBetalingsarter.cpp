/*
 * Shows the payment types of the session's level in a grid and sends each committed line to the
 * server. FHentning fills the grid through FArter, which reads, saves and deletes through the
 * facade with the numbers of the current session. A change of line ends in LinieSkiftet, which
 * remembers in FTilvalgt whether the property took the type; a commit ends in GemEllerFravaelg,
 * which compares the line with that memory to choose between saving and deleting. MaaRedigere
 * decides for both the editing and the background of a cell. The host reads the result through
 * ValgtKode and AktuelKonto.
 */
#include "modules/kontoplan/forms/dimensioner/frameBetalingsarter.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The order of the entries gives the column indexes: "Tilvalgt" is the second and so has index 1,
// which TilvalgtKolonne repeats. An entry put in front of it means changing that constant as well.
// Its property name is empty because the handlers in OpretKolonner supply and take its value.
const TQ27Kolonne kBetalingsarterKolonner[] = {
    {"Nr", "", "betalingsArtNummer", tyInteger, 25, 10, 2, 0, taRightJustify, true},
    {"Tilvalgt", "", "", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"Kontonr.", "", "kontonummer", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
    {"Tekst", "", "kontoTekst", tyString, 229, 45},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 69},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// A column without a property name reaches the handlers under its index as text, here "1";
// MaaRedigere and the cell handler compare with this.
const QString kTilvalgtKolonne = QString::number(TfmBetalingsarter::TilvalgtKolonne);

// The property's system number, or -1 when no member is chosen, so that the read, save and delete
// calls can pass it at district level too.
int BetalingsartSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return medlem ? medlem->systemNummer() : -1;
}

// The property takes the payment type or has it as its own: it may be chosen.
bool MaaVaelges(const TBetalingsArtStateCO *Art)
{
    // A line not yet stored fails here even when it is marked as the property's own, so it gives
    // neither a code nor an account until it has been saved.
    return Art && Art->Stored() && (Art->erEjendomsNiveau() || Art->findesKunPaaEjendomsNiveau());
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The payment types on the server

QChar TBetalingsArterGridController::NiveauTegn()
{
    const TSystemKlasse *system = SystemKlasse();
    if (system->aktueltMedlem())
        return QLatin1Char('E');
    return system->aktuelKredsnr() < 0 ? QLatin1Char('L') : QLatin1Char('K');
}

// Built on NiveauTegn, so the letter and the number cannot disagree: a session with a member gives
// 'E' and 2, one with just a district 'K' and 1.
int TBetalingsArterGridController::Niveau()
{
    return KontoKoblingNiveau::AfBogstav(NiveauTegn());
}

// Key, direction and page size are ignored: the whole list is read in one call. The session's
// numbers are fetched inside the function handed over, thus at the moment the call is made.
TKOVObjectList *TBetalingsArterGridController::laesFraServer(int, bool, int)
{
    const TSystemKlasse *system = SystemKlasse();
    return DimensionLinier::LaesListe([system] {
        return SystemKlasse()->kontoplanOvrigeFacade()->listBetalingsArter(
            system->aktuelKontoplan(), system->aktuelKredsnr(), BetalingsartSystemNummer());
    });
}

void TBetalingsArterGridController::Gem(TBetalingsArtStateCO *Linie)
{
    const TSystemKlasse *system = SystemKlasse();
    const TTimeglas timeglas;
    // The chart and district are read once and shared by the save and the search for its result,
    // so both ask about the same place.
    const int kontoplan = system->aktuelKontoplan();
    const int kreds = system->aktuelKredsnr();
    // A new payment type whose answer was lost is looked for before the save goes again: its repeat would be
    // refused as a number taken.
    GemEnGang(
        [&] {
            SystemKlasse()->kontoplanOvrigeFacade()->SaveBetalingsArt(
                Linie, Niveau(), kontoplan, kreds, BetalingsartSystemNummer());
        },
        [&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->BetalingsArtGemt(
                Linie, Niveau(), kontoplan, kreds, BetalingsartSystemNummer());
        });
}

void TBetalingsArterGridController::Slet(TBetalingsArtStateCO *Linie)
{
    const TSystemKlasse *system = SystemKlasse();
    DimensionsDialog::SletMedServerFejl(Linie, [&] {
        const TTimeglas timeglas;
        SystemKlasse()->kontoplanOvrigeFacade()->DeleteBetalingsArt(Linie, Linie->betalingsArtNummer(), Niveau(),
            system->aktuelKontoplan(), system->aktuelKredsnr(), BetalingsartSystemNummer());
    });
}

// This number is the key of a line: GemLinie is given the same property by name and gaaTilLinie
// the same value, so the three have to be changed together.
int TBetalingsArterGridController::Noegle(const TBetalingsArtStateCO *Linie)
{
    return Linie->betalingsArtNummer();
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmBetalingsarter::TfmBetalingsarter(QWidget *Parent)
    : TfmNiveauRamme(Parent)
{
    setObjectName(QStringLiteral("fmBetalingsarter"));
    const auto betalingsArter
        = Q27_CONTROLLER(pocBetalingsArter).Class<TBetalingsArtStateCO>().Session(Q27_SESSION(esBetalingsArter));
    reqSetGridPosition = new TKOVRequestHandler(this);
    reqSetGridPosition->setObjectName(QStringLiteral("reqSetGridPosition"));

    pmBetalingsarter = new QMenu(this);
    pmBetalingsarter->setObjectName(QStringLiteral("pmBetalingsarter"));
    mniNyBetalingsart = Handling(this, "mniNyBetalingsart")
                            .Caption(QStringLiteral("&Ny betalingsart"))
                            .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                            .Menu(pmBetalingsarter)
                            .Kald([this] { NyBetalingsart(); });
    mniSletBetalingsart = Handling(this, "mniSletBetalingsart")
                              .Dialog()
                              .Caption(QStringLiteral("&Slet betalingsart"))
                              .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                              .Menu(pmBetalingsarter)
                              .Kald([this] { SletBetalingsart(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmBetalingsarter)
                             .Kald([this] { FortrydRettelse(); });

    // Build comes before the handlers below, as they are set on the controls, the controller and
    // the session named in it.
    Build(this,
        Column({
                   Q27_CONTROL(grBetalingsarter).Help(GridHelpContext).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Group(Q27_CONTROL(gbOverfoer).Help(OverfoerHelpContext), QString::fromUtf8("Overfør"),
                       Row({Q27_CONTROL(raBetalingsart).Caption("&Betalingsart"),
                           Q27_CONTROL(rabOmpostering).Caption("&Ompostering"),
                           Q27_CONTROL(rabRettelse).Caption("&Rettelse"),
                           Q27_CONTROL(rabInternOmsaetning).Caption("&Intern omsætning"), Stretch()})),
               })
            .Margins(0),
        {betalingsArter});
    GrupperKnapper(this, {{raBetalingsart, rabOmpostering, rabRettelse, rabInternOmsaetning}});
    // The first kind is chosen from the start, so ValgtKode begins by answering with the current
    // line's number.
    raBetalingsart->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // FHentning gets a plain pointer to FArter, so FArter is made first and has to outlive it.
    FArter = std::make_unique<TBetalingsArterGridController>();
    FHentning = std::make_unique<TSimpleFetchGridController>(grBetalingsarter, FArter.get());

    pocBetalingsArter->SetOnKOVChange([this](QObject *) { LinieSkiftet(); });
    // Runs after the line's values are committed locally; the server is asked here. The refresh of
    // the actions waits for the event loop, so it sees the session after the commit has ended.
    esBetalingsArter->SetOnKOVPostCommit([this](QObject *) {
        if (TBetalingsArtStateCO *art = AktuelBetalingsart())
            GemEllerFravaelg(art);
        QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
    });
    DimensionsDialog::VisSessionsFejl(esBetalingsArter, fmErrorPanel, [this] { OpdaterKontroller(); });

    // A payment type is picked in the grid, so choosing this kind moves the focus there; the three
    // other kinds need no line.
    connect(raBetalingsart, &QRadioButton::clicked, this, [this] { grBetalingsarter->setFocus(); });
}

TfmBetalingsarter::~TfmBetalingsarter()
{
    // The fetcher works on the grid and on FArter, so it goes before the grid is released.
    FHentning.reset();
    FrigivGrid(grBetalingsarter, pocBetalingsArter);
}

void TfmBetalingsarter::OpretKolonner()
{
    TilfoejKolonner(grBetalingsarter, kBetalingsarterKolonner);
    // The box shows a tick for a type the property takes from its district. With erEjendomsNiveau
    // true and findesKunPaaEjendomsNiveau true the value is false, since an own type is not
    // something taken.
    grBetalingsarter->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *art = dynamic_cast<TBetalingsArtStateCO *>(Obj);
        if (Col == TilvalgtKolonne && art)
            Value = art->erEjendomsNiveau() && !art->findesKunPaaEjendomsNiveau();
    });
    // An own type ignores the new value, which matches the lock in MaaRedigere. For other types
    // just the flag changes here; the server hears of it after the commit.
    grBetalingsarter->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *art = dynamic_cast<TBetalingsArtStateCO *>(Obj);
        if (Col == TilvalgtKolonne && art && !art->findesKunPaaEjendomsNiveau())
            art->SeterEjendomsNiveau(Value.toBool());
    });
    grBetalingsarter->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            Tilladt = MaaRedigere(dynamic_cast<TBetalingsArtStateCO *>(Obj), Egenskab);
        });
    // Asks the same MaaRedigere as the editing does, so a cell with the locked background is one
    // that refuses input.
    grBetalingsarter->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (!MaaRedigere(dynamic_cast<TBetalingsArtStateCO *>(Obj), Egenskab))
                Baggrund = IkkeRedigerbar;
        });
    // The property's own payment types are not taken: their box has no frame.
    grBetalingsarter->SetOnKOVCustomizeCell(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Column) {
            const auto *art = dynamic_cast<TBetalingsArtStateCO *>(Obj);
            if (Egenskab == kTilvalgtKolonne)
                Column->CheckBoxFramed = !(art && art->findesKunPaaEjendomsNiveau());
        });
    // The mark locks the "Tilvalgt" cell of the new line and, in the mode RedigerKonti, opens its
    // account cell at a property.
    grBetalingsarter->SetOnKOVNewObjectCreated([](TKOVForretningsKlasse *Obj) {
        if (auto *art = dynamic_cast<TBetalingsArtStateCO *>(Obj))
            art->SetfindesKunPaaEjendomsNiveau(true);
    });
    OpdaterVedRaekkeskift(this, grBetalingsarter, [this] { OpdaterKontroller(); });
    DimensionLinier::OpsaetGrid(grBetalingsarter, pocBetalingsArter, pmBetalingsarter, 200);
}

void TfmBetalingsarter::Initialiser(QWidget *Owner, bool VaelgTilladt, int Tilstand)
{
    // Kept before the list is read, since MaaRedigere needs the mode to decide on the account
    // cells as they are drawn.
    FTilstand = Tilstand;
    for (QAbstractButton *b : {raBetalingsart, rabOmpostering, rabRettelse, rabInternOmsaetning})
        b->setEnabled(VaelgTilladt);
    // The data import takes only payment types.
    if (VaelgTilladt && Owner && Owner->objectName() == QLatin1String("frmIndlaesData")) {
        for (QAbstractButton *b : {rabOmpostering, rabRettelse, rabInternOmsaetning})
            b->setEnabled(false);
    }
    Genlaes();
}

// Call it once after the frame is built: each call without a property lowers the minimum width by
// the column's width. With a ColWidth of 95 the minimum drops by 95 and 95 is answered, so the
// host can narrow itself by as much; with a property nothing changes and the answer is 0.
int TfmBetalingsarter::TilpasKolonner()
{
    if (SystemKlasse()->aktueltMedlem())
        return 0;
    TObjectColumn *tilvalgt = grBetalingsarter->KOVColumns()->GetItem(TilvalgtKolonne);
    const int bredde = tilvalgt->ColWidth;
    tilvalgt->SetVisible(false);
    grBetalingsarter->ReloadColumns();
    grBetalingsarter->setMinimumWidth(grBetalingsarter->minimumWidth() - bredde);
    return bredde;
}

void TfmBetalingsarter::Genlaes()
{
    FHentning->genlaesLinie(0);
    // Called directly, so that FTilvalgt and the error panel fit the new current line even if the
    // reload reports no change of line.
    LinieSkiftet();
}

// Without write access the grid loses both its editing and the empty line at the end, where a new
// type would be typed.
void TfmBetalingsarter::SetSkriveadgang(bool Value)
{
    FSkriveadgang = Value;
    grBetalingsarter->SetKOVEditable(Value);
    grBetalingsarter->SetKOVMaintainEmptyLine(Value);
    OpdaterKontroller();
}

// Null when no line is current, so the callers check the answer before they use it.
TBetalingsArtStateCO *TfmBetalingsarter::AktuelBetalingsart() const
{
    return dynamic_cast<TBetalingsArtStateCO *>(pocBetalingsArter->CurrentObject());
}

QString TfmBetalingsarter::AktuelKode() const
{
    const TBetalingsArtStateCO *art = AktuelBetalingsart();
    return MaaVaelges(art) ? QString::number(art->betalingsArtNummer()) : QString();
}

QString TfmBetalingsarter::ValgtKode() const
{
    // The fixed kinds are tested first and do not look at the grid. With none of them checked the
    // number is given, for example "12", or an empty text when the current line may not be chosen.
    if (rabOmpostering->isChecked())
        return QStringLiteral("O");
    if (rabRettelse->isChecked())
        return QStringLiteral("R");
    if (rabInternOmsaetning->isChecked())
        return QStringLiteral("I");
    return AktuelKode();
}

TQ27KontoNr *TfmBetalingsarter::AktuelKonto() const
{
    const TBetalingsArtStateCO *art = AktuelBetalingsart();
    if (!MaaVaelges(art))
        return nullptr;
    auto *konto = new TQ27KontoNr();
    konto->Assign(art->kontonummer());
    return konto;
}

// Write access is tested first and overrules the rest. After that a property name not mentioned
// here is refused, so a new column stays locked until it gets a rule of its own.
bool TfmBetalingsarter::MaaRedigere(TBetalingsArtStateCO *Art, const QString &Egenskab) const
{
    if (!FSkriveadgang)
        return false;
    // A null line counts as not stored, which lets the number be typed in the empty line; once
    // saved, the number is fixed.
    const bool gemt = Art && Art->Stored();
    if (Egenskab == QLatin1String("betalingsArtNummer"))
        return !gemt;
    if (Egenskab == kTilvalgtKolonne)
        return !(Art && Art->findesKunPaaEjendomsNiveau());
    if (Egenskab == QLatin1String("kontonummer")) {
        // At a property only the payment types it takes or owns have an account of its own.
        const bool egen
            = !SystemKlasse()->aktueltMedlem() || !Art || Art->erEjendomsNiveau() || Art->findesKunPaaEjendomsNiveau();
        // Both conditions are needed: a district type the property has not taken stays locked in
        // mode 3, and a taken one is locked in the other modes.
        return FTilstand == RedigerKonti && egen;
    }
    return false;
}

void TfmBetalingsarter::LinieSkiftet()
{
    fmErrorPanel->RydFejl();
    const TBetalingsArtStateCO *art = AktuelBetalingsart();
    // This is the state GemEllerFravaelg compares with, so it has to be set before the user can
    // change the box.
    FTilvalgt = art && art->erEjendomsNiveau();
    OpdaterKontroller();
}

void TfmBetalingsarter::GemEllerFravaelg(TBetalingsArtStateCO *Art)
{
    // False only when the flag went from true to false. FTilvalgt false and the flag now true
    // saves, as does true and still true, or false and still false; true and now false goes on to
    // the deletion below.
    if (Art->erEjendomsNiveau() || Art->erEjendomsNiveau() == FTilvalgt) {
        // A true answer leads to a request for a new position, which is posted and not carried out
        // in the middle of the commit.
        if (DimensionLinier::GemLinie(*FHentning, Art, QStringLiteral("betalingsArtNummer"), DubletFejl))
            reqSetGridPosition->PostRequest(new TNewPositionRequest(grBetalingsarter, false, Art));
        // The saved state becomes the new base; without this, taking a type and dropping it again
        // on the same line would look like no change.
        FTilvalgt = Art->erEjendomsNiveau();
        fmErrorPanel->RydFejl();
        return;
    }
    // Unticked "Tilvalgt": the property no longer takes the payment type.
    try {
        // The line takes over the server's answer, so the flag is read back from it and not
        // assumed to be false.
        FArter->sletPaaServer(Art);
        FTilvalgt = Art->erEjendomsNiveau();
    } catch (const EQ27ServerFejl &E) {
        // The commit itself stands; once it is done the line is read again as the server keeps it,
        // and the refusal shown.
        const std::shared_ptr<TKOVError> fejl(E.Fejl() ? E.Fejl()->Clone() : nullptr);
        // The number is copied and the error cloned because the exception ends with this handler,
        // and Art may be gone once the list has been read again.
        const int nummer = Art->betalingsArtNummer();
        QTimer::singleShot(0, this, [this, fejl, nummer] {
            Genlaes();
            FHentning->gaaTilLinie(nummer);
            LinieSkiftet();
            // Has to follow Genlaes and LinieSkiftet, since LinieSkiftet clears the panel and
            // would wipe the refusal away.
            TfrmQ27::VisFejl(fmErrorPanel, fejl.get());
            grBetalingsarter->setFocus();
            OpdaterKontroller();
        });
    }
}

void TfmBetalingsarter::NyBetalingsart()
{
    // Brings the enabled state up to date before it is tested, so the method itself refuses when
    // the line or the rights have changed.
    OpdaterKontroller();
    if (!mniNyBetalingsart->isEnabled())
        return;
    FHentning->nyLinie();
    grBetalingsarter->setFocus();
    OpdaterKontroller();
}

void TfmBetalingsarter::SletBetalingsart()
{
    OpdaterKontroller();
    if (!mniSletBetalingsart->isEnabled())
        return;
    // The open editor is closed without its value first, so that it does not write to a line that
    // is about to go.
    grBetalingsarter->CancelCellEdit();
    try {
        FHentning->sletMarkeredeLinier();
    } catch (const EQ27ServerFejl &E) {
        TfrmQ27::VisFejl(fmErrorPanel, E.Fejl(), E.Object());
    }
    grBetalingsarter->setFocus();
    OpdaterKontroller();
}

void TfmBetalingsarter::FortrydRettelse()
{
    if (TBetalingsArtStateCO *art = AktuelBetalingsart()) {
        // The order matters: the editor is dropped, the session puts the old values back, and then
        // the line is drawn from them.
        grBetalingsarter->CancelCellEdit();
        esBetalingsArter->Rollback();
        FHentning->genvisLinie(art);
    }
    fmErrorPanel->RydFejl();
    OpdaterKontroller();
}

void TfmBetalingsarter::VisKontokort()
{
    const TBetalingsArtStateCO *art = AktuelBetalingsart();
    if (!art || !SystemKlasse()->aktueltMedlem())
        return;
    // An account number of 0 or less means there is no account to show, and nothing happens.
    const int nummer = art->kontonummer()->AsInteger();
    if (nummer > 0)
        TfrmKontokort::VisKontokortForKonto(this, nummer);
}

void TfmBetalingsarter::OpdaterKontroller()
{
    const TBetalingsArtStateCO *art = AktuelBetalingsart();
    const bool gemt = art && art->Stored();
    const bool ejendom = SystemKlasse()->aktueltMedlem() != nullptr;
    // At a property just its own types can be deleted here; a district type is dropped by
    // unticking "Tilvalgt". The test of gemt comes before art is used, as gemt is false for a null
    // line.
    mniSletBetalingsart->setEnabled(
        FSkriveadgang && gemt && (!ejendom || art->findesKunPaaEjendomsNiveau()) && !fmErrorPanel->HarFejl());
    // While the current line is itself unsaved, no further one can be started.
    mniNyBetalingsart->setEnabled(FSkriveadgang && (!art || gemt));
    mniFortrydRettelse->setEnabled(FSkriveadgang);
}
