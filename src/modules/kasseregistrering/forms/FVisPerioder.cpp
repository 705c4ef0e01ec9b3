/*
 * Shows the server's periods with their states and turns the ticked ones into a single from-to
 * interval. VisPerioder sets the kind of list first, because it decides which periods are fetched,
 * which are ticked beforehand, how ticks affect one another and how the interval is worked out.
 * Forvaelg and VaelgSkiftet keep the ticks in the line objects, and BeregnInterval reads them from
 * there when the user transfers. The line order carries meaning: the first ticked line gives the
 * to-date, and lines further down can only supply the from-date. FLinier owns the lines that the
 * grid shows.
 */
#include "modules/kasseregistrering/forms/FVisPerioder.h"

#include <memory>

#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kVaelgEgenskab = QStringLiteral("vaelg");
// Background of the cells the user may not edit.
const QColor kLaast(234, 234, 234);

// A period without a state may come as a space or as a null character; both count as blank.
bool Blank(QChar Tilstand)
{
    return Tilstand == QLatin1Char(' ') || Tilstand.isNull();
}

} // namespace

TfrmVisPerioder::TfrmVisPerioder(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisPerioder"));
    setWindowTitle(QStringLiteral("Vis perioder"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(panGrid).PanelNumber(1).Help(90109100).Stretch(1).Layout(
                Column({Q27_CONTROL(grVisPerioder).MinimumSize(311, 300).Stretch(1)}).Margins(0)),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Q27_CONTROL(panBotton).PanelNumber(2).Layout(
                Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                        Q27_CONTROL(btnAnuller).Caption("Ann&uller").NoAutoDefault(),
                        Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()})
                    .Margins(0)),
        }),
        {Q27_CONTROLLER(pocVisPerioder).Class<TPeriodeTilstandStateCO>().Session(Q27_SESSION(esVisPerioder))});
    OpretKolonner();

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnAnuller, &QPushButton::clicked, this, [this] { btnAnullerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { pbHjaelpClick(); });

    SetFirstControl(grVisPerioder);
    move(5, 20);
}

TfrmVisPerioder::~TfrmVisPerioder()
{
    // The grid and the controller outlive FLinier during destruction, so they must drop the lines
    // before the list is freed.
    pocVisPerioder->SetObject(nullptr);
    grVisPerioder->ClearList();
}

void TfrmVisPerioder::OpretKolonner()
{
    const auto kolonne = [this](const char *Titel, const char *Undertitel, const char *Egenskab, TColumnType Type,
                             int Bredde, bool Redigerbar) {
        TObjectColumn *k = grVisPerioder->KOVColumns()->Add();
        k->ColName = QString::fromUtf8(Titel);
        k->SubCaption = QString::fromUtf8(Undertitel);
        k->PropertyName = QString::fromLatin1(Egenskab);
        k->ColType = Type;
        k->ColWidth = Bredde;
        k->Editable = Redigerbar;
        return k;
    };
    // Wide enough for a date at the grid's font.
    kolonne("Periode", "Fra", "periodeFra", tyDate, 90, false);
    kolonne("-", "Til", "periodeTil", tyDate, 90, false);
    kolonne("Vælg", "", "vaelg", tyBoolean, 50, true);
    // This column names no property; its text is made from the line's state by the value handler
    // below.
    kolonne("Tilstand", "", "", tyString, 90, false);

    grVisPerioder->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        if (const auto *linie = dynamic_cast<TPeriodeTilstandStateCO *>(Obj))
            Value = TilstandTekst(linie->tilstand());
    });
    // Editing and the grey background both ask MaaRettes, so a cell's colour agrees with whether
    // it can be changed.
    grVisPerioder->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab,
                                                bool &EditAllowed) { EditAllowed = MaaRettes(Egenskab); });
    grVisPerioder->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &BackColor, QColor &) {
            if (!MaaRettes(Egenskab))
                BackColor = kLaast;
        });
    grVisPerioder->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (Egenskab.compare(kVaelgEgenskab, Qt::CaseInsensitive) == 0)
            VaelgSkiftet(dynamic_cast<TPeriodeTilstandStateCO *>(Obj));
    });
    // Errors are cleared when the user moves to another row; a move between cells of the same row
    // keeps them in view.
    grVisPerioder->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != grVisPerioder->Row())
            fmErrorPanel->RydFejl();
    });
    // Errors raised by the session are shown in this dialog's panel and reported as handled.
    esVisPerioder->SetOnKOVHandleError([this](TKOVForretningsKlasse *, TKOVError *Error, bool &Handled) {
        fmErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, true);
        Handled = true;
    });
    grVisPerioder->Loaded();
    grVisPerioder->SetKOVLookupObjectController(pocVisPerioder);
    grVisPerioder->SetKOVAutoCommit(true);
    grVisPerioder->SetKOVVisitStrategy(vs_Edit);
    grVisPerioder->SetKOVEditable(true);
}

bool TfrmVisPerioder::MaaRettes(const QString &Egenskab) const
{
    // The access is looked up only for the tick column, as the other columns are closed to
    // everyone. The last argument is false, as in the cash-book screen's check before the opening
    // balances.
    return Egenskab.compare(kVaelgEgenskab, Qt::CaseInsensitive) == 0 && HarOpdateringsAdgang(QLatin1Char('E'), false);
}

QString TfrmVisPerioder::TilstandTekst(QChar Tilstand)
{
    switch (Tilstand.unicode()) {
    case 'A':
        return QStringLiteral("Afstemt");
    case 'L':
        return QStringLiteral("Låst");
    case 'T':
        return QStringLiteral("Tjekket");
    case 'U':
        return QStringLiteral("Udskrevet");
    // Blank and unknown states give an empty text.
    default:
        return QString();
    }
}

void TfrmVisPerioder::SaetArt(int Art)
{
    // Must be set before LaesPerioder, which uses the kind both for the server call and for the
    // ticks.
    FArt = Art;
    setWindowTitle(QStringLiteral("Vis perioder")
        + (Art == arAfstemningsliste ? QStringLiteral(" (Afstemningsliste)") : QStringLiteral(" (Kasseliste)")));
}

TKOVObjectList *TfrmVisPerioder::Linier() const
{
    return grVisPerioder->GetObjectList();
}

TPeriodeTilstandStateCO *TfrmVisPerioder::Linie(int Index) const
{
    // Null for a missing list or an index outside it. The static cast relies on the list holding
    // period lines and nothing else.
    const TKOVObjectList *linier = Linier();
    return linier && Index >= 0 && Index < linier->Count()
        ? static_cast<TPeriodeTilstandStateCO *>(linier->Items(Index))
        : nullptr;
}

void TfrmVisPerioder::LaesPerioder()
{
    TSystemKlasse *system = SystemKlasse();
    // Without a current member the number sent is 0.
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TKOVObjectList *linier = nullptr;
    const auto laes = [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            linier = system->kasseregistreringFacade()->listPerioderTilstande(
                system->aktuelKredsnr(), kasseregistrering::periodeListTyper(FArt), systemNummer);
        });
    };
    // On a failure the message is in the panel and the lines already held are left alone.
    if (!KaldOgVisFejl(fmErrorPanel, laes, {.Ryd = true, .KastUdenFejl = false}))
        return;
    TEjetObjektListe nye(linier);
    FLinier = std::move(nye);
    // The ticks are set before the grid receives the list, so it is drawn with them from the
    // start.
    Forvaelg();
    grVisPerioder->ShowList(FLinier.get());
    grVisPerioder->GaaTilKolonne(kVaelgEgenskab);
}

void TfrmVisPerioder::Forvaelg()
{
    const TKOVObjectList *linier = FLinier.get();
    if (!linier || linier->Count() == 0)
        return;
    const auto linie = [linier](int I) { return static_cast<TPeriodeTilstandStateCO *>(linier->Items(I)); };
    // The first line is ticked whatever its state, so a non-empty list starts with at least one
    // choice.
    linie(0)->Setvaelg(true);
    if (FArt == arAfstemningsliste) {
        // The unreconciled months up to the newest.
        for (int i = 0; i < linier->Count() && Blank(linie(i)->tilstand()); ++i)
            linie(i)->Setvaelg(true);
        return;
    }
    // For the cash list more lines are ticked only when the first is locked. The loop then does
    // not stop at other states: L, U, L gives ticks on the first and third lines.
    if (linie(0)->tilstand() != QLatin1Char('L'))
        return;
    for (int i = 0; i < linier->Count(); ++i) {
        if (linie(i)->tilstand() == QLatin1Char('L'))
            linie(i)->Setvaelg(true);
    }
}

void TfrmVisPerioder::VaelgSkiftet(TPeriodeTilstandStateCO *Linie)
{
    // Only setting a tick in the cash list affects other lines; removing one, or ticking in the
    // reconciliation list, changes nothing else.
    if (FArt != arKasseliste || !Linie || !Linie->vaelg())
        return;
    const QChar tilstand = Linie->tilstand();
    if (tilstand != QLatin1Char('U') && tilstand != QLatin1Char('L'))
        return;
    for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
        auto *anden = static_cast<TPeriodeTilstandStateCO *>(FLinier->Items(i));
        if (anden == Linie)
            continue;
        // A printed period stands alone, while locked ones may be combined. Ticking a U line
        // clears all the others; ticking an L line clears just the U lines and leaves other L
        // lines ticked.
        if (tilstand == QLatin1Char('U') || anden->tilstand() == QLatin1Char('U'))
            anden->Setvaelg(false);
    }
    // The other lines were changed directly in their objects, so the grid has to be redrawn to
    // show it.
    grVisPerioder->RedrawList();
}

void TfrmVisPerioder::BeregnInterval(int &FraDato, int &TilDato) const
{
    // Both stay 0 when nothing is ticked, which btnOverfoerClick takes as no period.
    FraDato = 0;
    TilDato = 0;
    const TKOVObjectList *linier = FLinier.get();
    for (int i = 0; linier && i < linier->Count(); ++i) {
        const auto *linie = static_cast<const TPeriodeTilstandStateCO *>(linier->Items(i));
        // The first ticked line fixes the to-date and each later ticked one moves the from-date.
        // With March and January ticked but not February, in that order, the result is 20240101 to
        // 20240331: the gap is included.
        if (FArt == arAfstemningsliste) {
            if (!linie->vaelg())
                continue;
            if (TilDato == 0)
                TilDato = linie->periodeTil()->AsInteger();
            FraDato = linie->periodeFra()->AsInteger();
            continue;
        }
        // Lines before the first ticked one are skipped. If that line is printed, its own period
        // is the whole answer.
        if (TilDato == 0) {
            if (!linie->vaelg())
                continue;
            if (linie->tilstand() == QLatin1Char('U')) {
                FraDato = linie->periodeFra()->AsInteger();
                TilDato = linie->periodeTil()->AsInteger();
                return;
            }
            TilDato = linie->periodeTil()->AsInteger();
        }
        // From the first ticked line on, locked lines move the from-date without their ticks being
        // read. With March L ticked, February L and January U, the interval runs from 20240201 to
        // 20240331. If no L line is met, the from-date stays 0.
        if (linie->tilstand() == QLatin1Char('L'))
            FraDato = linie->periodeFra()->AsInteger();
    }
}

void TfrmVisPerioder::btnOverfoerClick()
{
    // Commits the tick still being edited, since BeregnInterval reads the line objects and not the
    // grid cells.
    if (!grVisPerioder->UpdateCurrentRow())
        return;
    int fra = 0;
    int til = 0;
    BeregnInterval(fra, til);
    // The result fields are filled only for a complete interval; otherwise the dialog stays open
    // with an error.
    if (fra > 0 && til > 0) {
        FFraDato = fra;
        FTilDato = til;
        FOverfoert = true;
        done(Q27ModalResult::mrOk);
        return;
    }
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QStringLiteral("periodeFra"), IngenPeriode, QString()));
    fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
}

void TfrmVisPerioder::btnAnullerClick()
{
    FOverfoert = false;
    done(Q27ModalResult::mrCancel);
}

void TfrmVisPerioder::pbHjaelpClick()
{
    SystemKlasse()->ShowHelp(HelpContext);
}

bool TfrmVisPerioder::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    fmErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, true);
    // True tells the caller that the error has been shown.
    return true;
}

bool VisPerioder(QWidget *Owner, int Art, int &FraDato, int &TilDato)
{
    const std::unique_ptr<TfrmVisPerioder> dialog(TfrmQ27Dialog::Create<TfrmVisPerioder>(Owner));
    dialog->SaetArt(Art);
    // A failed read does not prevent the dialog from opening; it then shows the error in its
    // panel.
    dialog->LaesPerioder();
    dialog->exec();
    // The transfer flag decides, not the modal result, and the caller's dates are written only
    // when it is set.
    if (!dialog->Overfoert())
        return false;
    FraDato = dialog->FraDato();
    TilDato = dialog->TilDato();
    return true;
}
