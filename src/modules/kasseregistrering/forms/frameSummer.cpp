/*
 * Builds a two-part sum panel and feeds it through a TSumFeltController. On the left, HentSaldi
 * fetches balance lines, corrects them for the postings in the host's grid and shows them;
 * JusterSaldo later changes those same lines through Saldi() and redraws. On the right, the fields
 * are bound to two object controllers, and Vis swaps the object behind them instead of writing to
 * the fields. Requests back to the host go out as signals. SetPosteringsGrid has to be called
 * before HentSaldi, or the correction has no postings to work from.
 */
#include "modules/kasseregistrering/forms/frameSummer.h"

#include <QLabel>
#include <QScopeGuard>

#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/kasseregistrering/controlclasses/SumFeltController.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QColor kLaestFarve(0xE4, 0xE4, 0xE4);
// The designed column widths add up to 29 + 75 + 258 + 116 = 478, and with the 20 added in the
// constructor to 498, which fits in 504. If the font widens the columns beyond that, the grid's
// own minimum width takes over.
constexpr int kVenstreBredde = 504;

// The third value of each row names the property shown in the column. "kontoTekst" is repeated in
// the SetFyldKolonne call of the constructor, so a rename has to be made in both places.
const TQ27Kolonne kSummerKolonner[] = {
    {"Be", "", "betalingsArt", tyInteger, 29, 10, 0, 0, taRightJustify},
    {"Konto", "", "kontoNr", tyEmbedded, 75},
    {"Kontotekst", "", "kontoTekst", tyString, 258},
    {"Beløb", "", "ultimoSaldo", tyDouble, 116, 10, 10, 2, taRightJustify, false, true, true},
};

// MaxLaengde of 0 means that the field keeps the length limit it already has.
void Beloebsfelt(TQ27ObjectNumEdit *Edit, int MaxLaengde)
{
    Edit->SetKOVDataType(TKOVNumEdit::NT_Double);
    Edit->SetKOVCifre(12);
    Edit->SetKOVDecimaler(2);
    Edit->SetKOVThousandSeparator(true);
    if (MaxLaengde > 0)
        Edit->SetMaxLength(MaxLaengde);
}

// Unlike in Beloebsfelt, the length limit is passed on without a test, so the caller has to give a
// real one: oneBilag gets 5 digits in at most 6 characters.
void Heltalsfelt(TQ27ObjectNumEdit *Edit, int Cifre, int MaxLaengde)
{
    Edit->SetKOVDataType(TKOVNumEdit::NT_Integer);
    Edit->SetKOVCifre(Cifre);
    Edit->SetKOVDecimaler(0);
    Edit->SetMaxLength(MaxLaengde);
}

// The class is given by name as text, so a misspelling is not caught when the code is compiled.
TKOVObjectController *NyController(QObject *Owner, const char *Navn, const char *Klasse)
{
    TKOVObjectController *controller = nullptr;
    ObjectController(controller, Navn).Class(QString::fromLatin1(Klasse)).Owner(Owner);
    return controller;
}

} // namespace

TfmSummer::TfmSummer(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmSummer"));
    ocSummerVenstre = NyController(this, "ocSummerVenstre", "TAfstemningsLinieStateCO");
    ocSummerHoejre = NyController(this, "ocSummerHoejre", "TSumFelterStateCO");
    ocSummerHoejreNotater = NyController(this, "ocSummerHoejreNotater", "TSumFelterNotaterStateCO");
    // Has to come before the next line, which passes esSummer on to the balance controller.
    const auto summer = Q27_SESSION(esSummer);
    ocSummerVenstre->SetKOVEditSession(esSummer);

    // Member is a reference because the new widget is stored in it. The controller pointer is
    // passed as it is now, so the three controllers must have been made above.
    auto felt = [](TQ27ObjectNumEdit *&Member, const char *Navn, TKOVObjectController *Controller,
                    const char *Egenskab) { return Control(Member, Navn).Bind(Controller, Egenskab); };
    // The right side is a grid of four rows with five cells each; Empty() holds the place where a
    // row has no field, so that the sums stay under their captions.
    Build(this,
        Column(
            {
                Q27_CONTROL(panSummer).NoFrame().Stretch(1).Layout(Row(
                    {
                        Q27_CONTROL(panVenstreSummer)
                            .NoFrame()
                            .PanelNumber(4)
                            .MinimumWidth(kVenstreBredde)
                            .Layout(Column({Q27_CONTROL(grSummer).Stretch(1)}).Margins(0)),
                        Q27_CONTROL(panHoejreSummer)
                            .NoFrame()
                            .Stretch(1)
                            .Layout(Grid(
                                {
                                    {Empty(), Q27_CONTROL(lbNr).Caption("Nr."), Q27_CONTROL(lbBeloeb).Caption("Beløb"),
                                        Q27_CONTROL(lbExclMoms).Caption("Excl.moms"),
                                        Q27_CONTROL(lbMoms).Caption("Moms")},
                                    {Q27_CONTROL(lbBilag).Caption("Bilag"),
                                        felt(oneBilag, "oneBilag", ocSummerHoejre, "aktuelleBilagNummer"),
                                        felt(oneSumBilagBrutto, "oneSumBilagBrutto", ocSummerHoejre, "sumBilagBrutto"),
                                        felt(oneSumBilagNetto, "oneSumBilagNetto", ocSummerHoejre, "sumBilagNetto"),
                                        felt(oneSumBilagMoms, "oneSumBilagMoms", ocSummerHoejre, "sumBilagMoms")},
                                    {Q27_CONTROL(lbRef).Caption("Ref."),
                                        Q27_CONTROL(oeIdFelter).Bind(ocSummerHoejre, "reference"),
                                        felt(oneSumIDFelter, "oneSumIDFelter", ocSummerHoejre, "sumIdFelter"), Empty(),
                                        Q27_CONTROL(lbAabneNotater).Caption("Åbne notater")},
                                    {Q27_CONTROL(lbType).Caption("Type"),
                                        felt(oeBetalingsArt, "oeBetalingsArt", ocSummerHoejre, "aktuelleBetalingsArt"),
                                        felt(oneSumBetalingsArt, "oneSumBetalingsArt", ocSummerHoejre,
                                            "sumBetalingsArt"),
                                        Empty(),
                                        felt(Q27ObjectNumEdit2, "Q27ObjectNumEdit2", ocSummerHoejreNotater,
                                            "antalNotaterKasseregistrering")},
                                })
                                        .Margins(4, 2, 4, 2)),
                    })
                                                                       .Margins(0)),
            })
            .Margins(0),
        {summer});

    // The fields are made while the layout above is put together, so none of this formatting can
    // be moved in front of it.
    Heltalsfelt(oneBilag, 5, 6);
    Beloebsfelt(oneSumBilagBrutto, 16);
    Beloebsfelt(oneSumBilagNetto, 16);
    Beloebsfelt(oneSumBilagMoms, 16);
    Beloebsfelt(oneSumIDFelter, 0);
    Heltalsfelt(oeBetalingsArt, 2, 3);
    Beloebsfelt(oneSumBetalingsArt, 0);
    Beloebsfelt(Q27ObjectNumEdit2, 0);
    oeIdFelter->setMaxLength(8);
    // The list type is spelled out because the fields are of two different classes, and the
    // compiler could not deduce a common one.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{oneBilag, oneSumBilagBrutto, oneSumBilagNetto,
             oneSumBilagMoms, oeIdFelter, oneSumIDFelter, oeBetalingsArt, oneSumBetalingsArt, Q27ObjectNumEdit2}) {
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, kLaestFarve);
        edit->setPalette(palette);
    }
    // Has to follow the loop, which right-aligned this text field together with the numbers.
    oeIdFelter->setAlignment(Qt::AlignLeft);

    TilfoejKolonner(grSummer, kSummerKolonner);
    grSummer->Loaded();
    // The columns as widened for the grid's font.
    int bredde = 0;
    for (int i = 0; i < grSummer->ColCount(); ++i)
        bredde += grSummer->ColWidths(i);
    grSummer->SetKOVEditable(false);
    grSummer->SetKOVAutoCommit(true);
    grSummer->SetKOVMaintainEmptyLine(false);
    grSummer->SetKOVMultipleNewObjects(false);
    grSummer->SetKOVAutoDisableFarve(true);
    grSummer->SetFyldKolonne(QStringLiteral("kontoTekst"));
    grSummer->SetKOVLookupObjectController(ocSummerVenstre);
    grSummer->setMinimumWidth(bredde + 20);

    // Without a system or a current member the controller is made with system number 0. The number
    // is read once, here; the frame does not look it up again.
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    const int sysNummer = medlem ? medlem->systemNummer() : 0;
    FController = std::make_unique<TSumFeltController>(sysNummer);
}

TfmSummer::~TfmSummer()
{
    // The grid lets go of ocSummerVenstre before its list is cleared, so the clearing cannot reach
    // the controller through that link. The controllers are then emptied while the fields bound to
    // them still exist; child widgets are deleted after this body.
    grSummer->SetKOVLookupObjectController(nullptr);
    grSummer->ClearList();
    ocSummerHoejre->SetObject(nullptr);
    ocSummerHoejreNotater->SetObject(nullptr);
    ocSummerVenstre->SetObject(nullptr);
}

void TfmSummer::SetPosteringsGrid(TKOVObjectListCtrl *Grid)
{
    // Held by a QPointer and not owned: if the host deletes its grid, the pointer becomes null and
    // HentSaldi goes on without postings.
    FPosteringsGrid = Grid;
}

TKOVObjectList *TfmSummer::Saldi() const
{
    // Asked of the grid at each call, since HentSaldi frees its own list once it has been shown.
    // Do not keep the pointer across a HentSaldi.
    return grSummer->GetObjectList();
}

void TfmSummer::HentSaldi()
{
    TKOVObjectList *linier = nullptr;
    // Runs on each way out, also on the early return and on an exception. linier is captured by
    // reference because it is still null here. The signal is sent from a destructor, so a directly
    // connected slot must not let an exception out.
    const auto afslut = qScopeGuard([this, &linier] {
        FreeAndNilObjectList(linier);
        emit SummerIndlaest();
    });
    // Emptied before the read, so a failed read leaves an empty grid and not outdated balances.
    grSummer->ClearList();
    linier = FController->ListSaldi();
    if (!linier)
        return;
    QList<TEksternposteringStateCO *> posteringer;
    // Objects of another class are skipped by the cast. Without a grid the list stays empty and
    // the balances are shown without corrections from postings.
    if (FPosteringsGrid)
        if (TKOVObjectList *vist = FPosteringsGrid->GetObjectList())
            for (int i = 0; i < vist->Count(); ++i)
                if (auto *p = dynamic_cast<TEksternposteringStateCO *>(vist->Items(i)))
                    posteringer.append(p);
    // Changes the lines in place, so it has to come before they are shown.
    TSumFeltController::KorrigerForFejlramte(posteringer, linier);
    grSummer->ShowList(linier);
}

void TfmSummer::VisSummer(bool Skjul, int Hoejde)
{
    // A frame of height 0 still counts as visible to Qt; disabling it keeps the Tab key from
    // moving into its fields.
    setEnabled(!Skjul);
    setFixedHeight(Skjul ? 0 : Hoejde);
}

void TfmSummer::HuskPostering(TEksternposteringStateCO *Postering)
{
    FController->HuskPostering(Postering);
}

void TfmSummer::JusterSaldo(TEksternposteringStateCO *Postering)
{
    // The lines of the grid are changed directly, so a redraw is enough and the server is not
    // asked for the balances again.
    FController->JusterSaldo(Postering, Saldi());
    grSummer->RedrawList();
}

void TfmSummer::KontrollerBetalingsart(TEksternposteringStateCO *Postering)
{
    if (TSumFeltController::KontrollerBetalingsart(Postering, Saldi()))
        emit ListSummerOensket();
}

void TfmSummer::Vis(TKOVObjectController *Controller, TKOVForretningsKlasse *Obj)
{
    // A null object leaves the values shown before in place. Otherwise the caller's reference is
    // released here, so Obj must not be used after the call.
    if (!Obj)
        return;
    Controller->SetObject(Obj);
    Obj->Free();
}

bool TfmSummer::VisSum(TEksternposteringStateCO *Postering)
{
    // Filled by the controller during the call below. The notes count is refreshed whether the
    // answer is true or false.
    bool resultat = false;
    Vis(ocSummerHoejre, FController->VisSummerForPostering(Postering, resultat));
    VisNotatAntal(Postering);
    return resultat;
}

void TfmSummer::VisNotatAntal(TEksternposteringStateCO *Postering)
{
    Vis(ocSummerHoejreNotater, FController->VisNotatAntal(Postering));
}
