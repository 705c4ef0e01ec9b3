/*
 * Lists reconciliation periods with a mark and a state for each kind of posting, and turns the
 * user's ticks into a check, lock or undo on the server. Indlaes fetches the periods twice: one
 * list is shown and marked, the other is kept as the baseline that ErPeriodernAendret compares
 * with a fresh fetch. One rule, grTjekOgLaasKOVFieldEditAllowed, governs editing, grey cells and
 * the starting cell, while grTjekOgLaasKOVNewValue spreads a tick over neighbouring periods. That
 * spreading and Ophaev both rely on the list being sorted by date. FMode, set by Indlaes, steers
 * all of these.
 */
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"

#include <algorithm>
#include <vector>

#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The kinds of posting in the order of their columns.
const QString kPosteringsArter[] = {QStringLiteral("KassePostering"), QStringLiteral("OmPostering"),
    QStringLiteral("RetPostering"), QStringLiteral("InternPostering")};
// Positions in kPosteringsArter, in the title array and in the order of the column pairs; changing
// one means changing all.
constexpr int kKasse = 0;
constexpr int kOm = 1;
constexpr int kRet = 2;
constexpr int kIntern = 3;
constexpr int kAntalArter = 4;

// Builds the property name of a mark, so kind 2 gives "erMarkeretRetPostering". The texts in
// kPosteringsArter are therefore part of property names and not free to reword.
QString Markering(int Art)
{
    return QStringLiteral("erMarkeret") + kPosteringsArter[Art];
}

bool ErMarkeret(TTjekOgLaasAfstemPeriodeStateCO *Linie, int Art)
{
    return Linie->GetPropertyByName(Markering(Art)).toBool();
}

bool ErArtLaast(TTjekOgLaasAfstemPeriodeStateCO *Linie, int Art)
{
    return Linie->GetPropertyByName(QStringLiteral("erLaast") + kPosteringsArter[Art]).toBool();
}

// The state letter; the property reads as a one-letter text.
QChar Tilstand(TTjekOgLaasAfstemPeriodeStateCO *Linie, int Art)
{
    const QString tekst = Linie->GetPropertyByName(QStringLiteral("tilstand") + kPosteringsArter[Art]).toString();
    // An empty state becomes the null character, which TilstandsTekst shows as blank.
    return tekst.isEmpty() ? QChar() : tekst.at(0);
}

QString TilstandsTekst(QChar Tilstand)
{
    switch (Tilstand.unicode()) {
    case u'A':
        return QStringLiteral("Afstemt");
    case u'L':
        return QString::fromUtf8("Låst");
    case u'T':
        return QStringLiteral("Tjekket");
    default:
        return QString();
    }
}

// The kind whose mark column is Property; -1 for the other columns.
int ArtAfMarkering(const QString &Property)
{
    // The unbound state columns have an empty property name, which matches no mark and so ends at
    // -1 like the date columns.
    for (int art = 0; art < kAntalArter; ++art) {
        if (Property == Markering(art))
            return art;
    }
    return -1;
}

// Keeps a listing's objects apart from other listings of the same periods in the identity map.
void GivNyeId(TKOVObjectList *Liste, const QString &Endelse)
{
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        auto *linie = static_cast<TKOVForretningsKlasse *>(Liste->Items(i));
        TaskBroker()->ChangeObjectID(linie, linie->ObjectID() + Endelse);
    }
}

// Orders by start date, then by end date. The order is worked out on a copy of the pointers and
// then carried out by exchanges within the list. With C, A, B the first exchange gives A, C, B and
// the second A, B, C; places before i are already final, so a later exchange does not disturb
// them.
void Sorter(TKOVObjectList *Liste)
{
    std::vector<TObject *> orden;
    for (int i = 0; i < Liste->Count(); ++i)
        orden.push_back(Liste->Items(i));
    std::stable_sort(orden.begin(), orden.end(), [](TObject *A, TObject *B) {
        auto *a = static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(A);
        auto *b = static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(B);
        const int fra = a->fraDato()->AsInteger() - b->fraDato()->AsInteger();
        return fra != 0 ? fra < 0 : a->tilDato()->AsInteger() < b->tilDato()->AsInteger();
    });
    for (int i = 0; i < int(orden.size()); ++i)
        Liste->Exchange(i, Liste->IndexOf(orden[std::size_t(i)]));
}

} // namespace

// The caller owns the returned list. Mode is cast straight to TjekLaasAktivitet, so the frame's
// mode constants must keep the same values as that enumeration.
TKOVObjectList *TTjekOgLaasGridController::HentPerioder(int Mode, int SysNummer)
{
    return MedGenforsoeg([&] {
        return SystemKlasse()->kasseregistreringFacade()->listPosteringsTilstand(
            static_cast<kasseregistrering::TjekLaasAktivitet>(Mode), SysNummer);
    });
}

// Fejl is an out parameter whose object the caller must free. Liste holds every period shown,
// marked or not; the marks on its lines tell what the action covers.
void TTjekOgLaasGridController::GemTilstand(
    int Mode, int SysNummer, bool LaasRettelser, TPosteringError *&Fejl, const TKOVObjectList *Liste)
{
    MedGenforsoeg([&] {
        SystemKlasse()->kasseregistreringFacade()->tjekPosteringTilstand(
            static_cast<kasseregistrering::TjekLaasAktivitet>(Mode), Fejl, LaasRettelser, SysNummer, Liste);
    });
}

void TTjekOgLaasGridController::GemDetail(int Mode, int SysNummer, TPosteringError *&Fejl, const TKOVObjectList *Liste,
    const QString &Posteringstype, TPeriodeStateCO *Periode, bool Flag)
{
    MedGenforsoeg([&] {
        SystemKlasse()->kasseregistreringFacade()->changePosteringDetail(
            static_cast<kasseregistrering::TjekLaasAktivitet>(Mode), SysNummer, Flag, Periode, Posteringstype, Liste,
            Fejl);
    });
}

// Takes one date and no list of marks. There is no error parameter either; TfrmTjekOgLaas::Vis
// runs the call inside KaldOgVisFejl to have a failure shown.
void TTjekOgLaasGridController::Ophaev(int SysNummer, const TKOVDate *Dato)
{
    MedGenforsoeg([&] { SystemKlasse()->kasseregistreringFacade()->ophaevAfstemOgTjek(Dato, SysNummer); });
}

// Splits a collected error into one kept message per entry, each shown as a warning or an error by
// its own severity. A null error or panel is ignored, so callers may pass on a missing panel.
void TTjekOgLaasGridController::SaetFasteFejl(const TKOVError *Fejl, TfmErrorPanel *Panel)
{
    if (!Fejl || !Panel)
        return;
    const auto vis = [Panel](const TKOVError *Enkelt) {
        Panel->SaetFasteFejl(Enkelt,
            Enkelt->Severity() == TKOVError::sevWarning ? TfmErrorPanel::tyAdvarsel : TfmErrorPanel::tyFejl, false);
    };
    if (const auto *liste = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < liste->Count(); ++i)
            vis(liste->GetError(i));
    } else {
        vis(Fejl);
    }
}

namespace {

// Shows the lines' new marks row by row: a redraw of the whole list would put the cursor back on the first
// period, and the user ticks on from where he is.
void TegnMarkeringer(TQ27Grid *Grid, int Antal)
{
    for (int i = 0; i < Antal; ++i)
        Grid->RedrawRow(i);
}

} // namespace

TfmTjekOgLaas::TfmTjekOgLaas(QWidget *Parent)
    : TframeQ27(Parent)
    , FKontroller(std::make_unique<TTjekOgLaasGridController>())
{
    setObjectName(QStringLiteral("fmTjekOgLaas"));
    Build(this, Column({Q27_CONTROL(grTjekOgLaas).MinimumSize(0, 300).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocTjekOgLaas).Class<TTjekOgLaasAfstemPeriodeStateCO>().Session(Q27_SESSION(esMain))});

    const auto kolonne = [this](const QString &Titel, const QString &Undertitel, const QString &Property,
                             TColumnType Type, int Bredde) {
        TObjectColumn *k = grTjekOgLaas->KOVColumns()->Add();
        k->ColName = Titel;
        k->SubCaption = Undertitel;
        k->PropertyName = Property;
        k->ColType = Type;
        k->ColWidth = Bredde;
        // Only the marks can be edited. A column without a property gets its text from the value
        // callback below.
        k->Editable = Type == tyBoolean;
        k->EventBased = Property.isEmpty();
        if (Type == tyBoolean)
            k->ColAlignment = taCenter;
    };
    kolonne(QStringLiteral("Periode"), QStringLiteral("Fra"), QStringLiteral("fraDato"), tyDate, 80);
    kolonne(QStringLiteral("-"), QStringLiteral("Til"), QStringLiteral("tilDato"), tyDate, 80);
    const QString titler[] = {QStringLiteral("Kassepostering"), QStringLiteral("Ompostering"),
        QStringLiteral("Rettelsespostering"), QStringLiteral("Interne posteringer")};
    for (int art = 0; art < kAntalArter; ++art) {
        // A title spans its two columns only above a second title row; the sub-titles are blank.
        kolonne(titler[art], QStringLiteral(" "), Markering(art), tyBoolean, 40);
        kolonne(QStringLiteral("-"), QString(), QString(), tyString, 75);
    }
    // The state columns are unbound: their text is the state's name.
    grTjekOgLaas->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        auto *linie = dynamic_cast<TTjekOgLaasAfstemPeriodeStateCO *>(Obj);
        // Columns count from 0: the two dates, then a mark and a state for each kind, which puts
        // the states at 3, 5, 7 and 9. Column 7 gives (7 - 3) / 2 = 2, the correction postings. A
        // new column in front of these would shift the calculation.
        const int art = (Col - 3) / 2;
        if (linie && Col >= 3 && Col % 2 == 1 && art < kAntalArter)
            Value = TilstandsTekst(Tilstand(linie, art));
    });
    grTjekOgLaas->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Property, bool &Tilladt) {
        if (auto *linie = dynamic_cast<TTjekOgLaasAfstemPeriodeStateCO *>(Obj))
            grTjekOgLaasKOVFieldEditAllowed(linie, Property, Tilladt);
    });
    grTjekOgLaas->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Property, QColor &BackColor, QColor &) {
            auto *linie = dynamic_cast<TTjekOgLaasAfstemPeriodeStateCO *>(Obj);
            if (!linie)
                return;
            // Grey comes from the editing rule itself, so a cell's look and its behaviour cannot
            // drift apart. Date and state columns are refused by that rule in every mode and are
            // thus always grey.
            bool tilladt = true;
            grTjekOgLaasKOVFieldEditAllowed(linie, Property, tilladt);
            if (!tilladt)
                BackColor = QColor::fromRgb(GraaFarve);
        });
    grTjekOgLaas->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Property, TKOVError *&) {
        if (auto *linie = dynamic_cast<TTjekOgLaasAfstemPeriodeStateCO *>(Obj))
            grTjekOgLaasKOVNewValue(linie, Property);
    });
    grTjekOgLaas->Loaded();
    grTjekOgLaas->BrugSkaermensSkrift();
    // Room for every column with its grid line, and the scroll bar.
    int bredde = 0;
    for (int k = 0; k < grTjekOgLaas->ColCount(); ++k)
        bredde += grTjekOgLaas->ColWidths(k) + grTjekOgLaas->GridLineWidth();
    grTjekOgLaas->setMinimumWidth(
        bredde + 2 * grTjekOgLaas->frameWidth() + grTjekOgLaas->verticalScrollBar()->sizeHint().width());

    // The marks are sent by the dialog's action, never saved row by row.
    grTjekOgLaas->SetKOVAutoCommit(false);
    grTjekOgLaas->SetKOVEditable(true);
    grTjekOgLaas->SetKOVLookupObjectController(pocTjekOgLaas);
}

TfmTjekOgLaas::~TfmTjekOgLaas()
{
    // The members, FPerioder among them, are destroyed before the base class deletes the child
    // widgets. The grid must let go of the controller and the lines here, while both still exist.
    grTjekOgLaas->SetKOVLookupObjectController(nullptr);
    grTjekOgLaas->ClearList();
}

int TfmTjekOgLaas::SysNummer() const
{
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

void TfmTjekOgLaas::Indlaes(int Mode)
{
    FMode = Mode;
    // This mode fetches nothing; its periods are handed in through VisPerioder.
    if (Mode == mOphaevLaas)
        return;
    const TTimeglas timeglas;
    TKOVObjectList *perioder = FKontroller->HentPerioder(Mode, SysNummer());
    // The shown objects get their new ids before the second fetch. Otherwise the baseline could
    // share objects with the list the user marks, and the later comparison would be made against
    // his changes.
    GivNyeId(perioder, QStringLiteral("x"));
    VisListe(perioder);
    FUdgangspunkt.reset(FKontroller->HentPerioder(Mode, SysNummer()));
    GivNyeId(FUdgangspunkt.get(), QStringLiteral("y"));
    Sorter(FUdgangspunkt.get());
}

void TfmTjekOgLaas::VisPerioder(TKOVObjectList *Liste)
{
    VisListe(Liste);
}

// Takes ownership of Liste; null is shown as an empty list. The grid is given the new list before
// FPerioder is replaced, since the assignment gives up the old lines that the grid showed until
// then.
void TfmTjekOgLaas::VisListe(TKOVObjectList *Liste)
{
    TEjetObjektListe liste(Liste ? Liste : new TKOVObjectList);
    Sorter(liste.get());
    grTjekOgLaas->ShowList(liste.get());
    FPerioder = std::move(liste);
}

int TfmTjekOgLaas::Antal() const
{
    return FPerioder ? FPerioder->Count() : 0;
}

// Index must lie from 0 to Antal() - 1, and a list must be loaded; neither is checked.
TTjekOgLaasAfstemPeriodeStateCO *TfmTjekOgLaas::Linie(int Index) const
{
    return static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(FPerioder->Items(Index));
}

void TfmTjekOgLaas::Gem(int Mode, TPosteringError *&Fejl, bool LaasRettelser)
{
    GemForSysnr(Mode, Fejl, SysNummer(), LaasRettelser);
}

void TfmTjekOgLaas::GemForSysnr(int Mode, TPosteringError *&Fejl, int SysNummer, bool LaasRettelser)
{
    // A tick still held by the cell editor is brought into the line first, or it would be missing
    // from the list sent.
    grTjekOgLaas->UpdateCurrentCell();
    FKontroller->GemTilstand(Mode, SysNummer, LaasRettelser, Fejl, FPerioder.get());
}

// Sends only the start date of the earliest marked period. That is enough because a tick in undo
// mode runs on to the last period: with January to March listed and February ticked, February and
// March are marked and February's start date is sent. Without marks no call is made.
void TfmTjekOgLaas::Ophaev()
{
    grTjekOgLaas->UpdateCurrentCell();
    for (int i = 0; i < Antal(); ++i) {
        TTjekOgLaasAfstemPeriodeStateCO *linie = Linie(i);
        for (int art = 0; art < kAntalArter; ++art) {
            if (ErMarkeret(linie, art)) {
                FKontroller->Ophaev(SysNummer(), linie->fraDato());
                return;
            }
        }
    }
}

void TfmTjekOgLaas::VisTomListe(TfmErrorPanel *Panel)
{
    constexpr int kTomListe[] = {1610125, 1610126, 1610197};
    // The table is indexed by the mode, so the range is checked first; a mode outside it gives no
    // message.
    if (FMode >= mTjek && FMode <= mOphaev) {
        const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateCode(QString(), kTomListe[FMode], QString()));
        advarsel->SetSeverity(TKOVError::sevWarning);
        TTjekOgLaasGridController::SaetFasteFejl(advarsel.get(), Panel);
    }
}

// Fetches the periods again and compares them with the baseline, not with the shown list, whose
// lines carry the user's marks.
bool TfmTjekOgLaas::ErPeriodernAendret()
{
    TEjetObjektListe frisk;
    try {
        frisk.reset(FKontroller->HentPerioder(FMode, SysNummer()));
        GivNyeId(frisk.get(), QStringLiteral("z"));
    } catch (const std::exception &) {
        // When the periods cannot be read they count as changed, so a check or lock is not sent on
        // a state that could not be confirmed.
        return true;
    }
    if (!frisk || !FUdgangspunkt || frisk->Count() != FUdgangspunkt->Count())
        return true;
    // The baseline was sorted the same way when loaded, which is what allows the comparison
    // position by position.
    Sorter(frisk.get());
    for (int i = 0; i < frisk->Count(); ++i) {
        auto *ny = static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(frisk->Items(i));
        if (!ny->HasSameTilstand(static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(FUdgangspunkt->Items(i))))
            return true;
    }
    return false;
}

// Without a button, as when no dialog has set one, "Nej" counts as not chosen and correction marks
// stay allowed.
bool TfmTjekOgLaas::NejValgt() const
{
    return NejKnap && NejKnap->isChecked();
}

// Decides whether a cell may be ticked and always overwrites Tilladt. When locks are lifted, only
// locked kinds qualify, and only with update access. In the other modes a cash posting qualifies
// while it is not locked.
void TfmTjekOgLaas::grTjekOgLaasKOVFieldEditAllowed(
    TTjekOgLaasAfstemPeriodeStateCO *Linie, const QString &Property, bool &Tilladt)
{
    const int art = ArtAfMarkering(Property);
    if (FMode == mOphaevLaas) {
        Tilladt = art >= 0 && ErArtLaast(Linie, art) && HarOpdateringsAdgang(QChar(u'K'), false);
        return;
    }
    if (art < 0) {
        Tilladt = false;
        return;
    }
    if (art == kKasse) {
        Tilladt = !ErArtLaast(Linie, kKasse);
        return;
    }
    if (FMode == mOphaev) {
        // In undo mode corrections can be ticked on their own only where the cash postings are
        // locked but the corrections are not. Where the cash postings are open, their own mark is
        // the one to tick.
        Tilladt = art == kRet && ErArtLaast(Linie, kKasse) && !ErArtLaast(Linie, kRet);
        return;
    }
    Tilladt = !ErArtLaast(Linie, art) && !(FMode == mLaas && art == kRet && NejValgt());
}

// Sets or clears one kind's marks from Fra to Til, both included. The range is clipped to the
// list, and an empty one such as 0 to -1 does nothing. Lines whose lock state rules the action out
// are skipped: unlocked ones when lifting locks, locked ones otherwise.
void TfmTjekOgLaas::Marker(int Art, bool Vaerdi, int Fra, int Til)
{
    for (int i = std::max(Fra, 0); i <= Til && i < Antal(); ++i) {
        TTjekOgLaasAfstemPeriodeStateCO *linie = Linie(i);
        const bool laast = ErArtLaast(linie, Art);
        if (FMode == mOphaevLaas ? !laast : laast)
            continue;
        // "Nej" only blocks setting correction marks; clearing them goes through.
        if (Vaerdi && FMode == mLaas && Art == kRet && NejValgt())
            continue;
        linie->SetPropertyByName(Markering(Art), Vaerdi);
    }
}

void TfmTjekOgLaas::grTjekOgLaasKOVNewValue(TTjekOgLaasAfstemPeriodeStateCO *Linie, const QString &Property)
{
    const int art = ArtAfMarkering(Property);
    const int r = FPerioder ? FPerioder->IndexOf(Linie) : -1;
    if (art < 0 || r < 0)
        return;
    // The line already holds the new value when this is called, so the mark tells whether the user
    // ticked or unticked.
    const bool sat = ErMarkeret(Linie, art);
    const int sidste = Antal() - 1;
    switch (FMode) {
    case mTjek:
        // Marks run without gaps from the first period, and another kind goes no further than the
        // cash postings. With rows 0 to 3, ticking "Ompostering" in row 2 marks it and the cash
        // postings in rows 0 to 2. Unticking the cash posting in row 1 then clears it there and
        // below, and the other kinds from row 1 down, which leaves row 0. Locked cells are passed
        // over.
        if (sat) {
            Marker(art, true, 0, r);
            if (art != kKasse)
                Marker(kKasse, true, 0, r);
        } else {
            Marker(art, false, r + 1, sidste);
            if (art == kKasse) {
                for (const int anden : {kOm, kRet, kIntern})
                    Marker(anden, false, r, sidste);
            }
        }
        break;
    case mLaas:
        // All kinds follow the tick together. Of four periods, ticking row 2 marks rows 0 to 2;
        // unticking row 1 then clears rows 1 to 3 and leaves row 0.
        for (int a = 0; a < kAntalArter; ++a)
            Marker(a, sat, sat ? 0 : r, sat ? r : sidste);
        break;
    case mOphaev:
        // The mirror image of locking, since an undo reaches forward in time. Ticking row 1 of
        // four marks rows 1 to 3; unticking row 2 then clears rows 0 to 2 and leaves row 3. Marker
        // does not ask the editing rule, so unlocked kinds that the user cannot tick himself are
        // marked along.
        for (int a = 0; a < kAntalArter; ++a)
            Marker(a, sat, sat ? r : 0, sat ? sidste : r);
        break;
    case mOphaevLaas:
        // Only ticking a cash posting spreads: to the earlier cash postings, and to the other
        // kinds up to and including this period. Other ticks, and any unticking, stay in their own
        // cell.
        if (sat && art == kKasse) {
            Marker(kKasse, true, 0, r - 1);
            for (const int anden : {kOm, kRet, kIntern})
                Marker(anden, true, 0, r);
        }
        break;
    default:
        break;
    }
    TegnMarkeringer(grTjekOgLaas, Antal());
}

// Runs when "Nej" is clicked. The button is already checked by then, so the redraw also turns the
// correction cells grey.
void TfmTjekOgLaas::FjernRettelsesmarkeringer()
{
    for (int i = 0; i < Antal(); ++i)
        Linie(i)->SetPropertyByName(Markering(kRet), false);
    TegnMarkeringer(grTjekOgLaas, Antal());
}

// Puts the cursor on the first mark of the latest period that the user may tick. In undo mode with
// the cash postings locked and the corrections open, the first two kinds are refused and the
// cursor lands in the correction column. If nothing can be ticked, the cursor is not moved and the
// grid only takes the focus.
void TfmTjekOgLaas::GaaTilSidstePeriode()
{
    if (Antal() == 0)
        return;
    TTjekOgLaasAfstemPeriodeStateCO *sidste = Linie(Antal() - 1);
    for (int art = 0; art < kAntalArter; ++art) {
        bool tilladt = true;
        grTjekOgLaasKOVFieldEditAllowed(sidste, Markering(art), tilladt);
        if (tilladt) {
            int kolonne = -1;
            grTjekOgLaas->FindColumnByProperty(Markering(art), false, kolonne);
            if (kolonne >= 0)
                grTjekOgLaas->FocusCell(kolonne, grTjekOgLaas->RowOfObject(sidste), true);
            break;
        }
    }
    grTjekOgLaas->setFocus(Qt::OtherFocusReason);
}
