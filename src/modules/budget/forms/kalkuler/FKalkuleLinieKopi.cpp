/*
 * Copies calculation lines from the source row, index 0 of the grid, to the rows ticked below it.
 * Opening fetches the candidates for a start date; changing that date on row 1 fetches them again,
 * and changing the end line on the source carries it to all rows. The ticks live in FUdvalgte,
 * which points to rows of the grid's list and so must be emptied before that list is replaced.
 * Copying asks for confirmation, checks for overlap, asks again if there is any, and then calls
 * the server.
 */
#include "modules/budget/forms/kalkuler/FKalkuleLinieKopi.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The tick column has no property name and is addressed by its number. The closing true stands on
// the three columns MaaRedigere can open: the tick, fraDato and tilLinieNr.
const TQ27Kolonne kKalkuleKopiKolonner[] = {
    {"Vælg  kalkuler", "", "", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"", "", "kopierFraTil", tyString, 91, 20},
    {"Periode", "Fra", "fraDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "tilDato", tyDate, 80},
    {"Skabelon", "", "skabelon", tyBoolean, 60},
    {"Produktionsgreninterval", "Fra", "fraProduktionsgren", tyInteger, 80, 5, 5, 0, taRightJustify},
    {"-", "Til", "tilProduktionsgren", tyInteger, 80, 5, 5, 0, taRightJustify},
    {"Kalkule", "", "kopiMetode", tyString, 167, 40},
    {"Linie", "Fra", "fraLinieNr", tyInteger, 80, 10, 10, 0, taRightJustify},
    {"-", "Til", "tilLinieNr", tyInteger, 80, 10, 10, 0, taRightJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 60, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

const QString kKopiTilLinieNr = QStringLiteral("tilLinieNr");
const QString kKopiFraDato = QStringLiteral("fraDato");
// The tick column's number as text, the form in which MaaRedigere compares it as Egenskab.
const QString kKopiVaelg = QString::number(TfrmKalkuleLinieKopi::VaelgKolonne);

// A missing date becomes 0, the same value Aabn passes when there is no definition.
int KopiDatoTal(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

} // namespace

TfrmKalkuleLinieKopi::TfrmKalkuleLinieKopi(QWidget *Owner)
    : TfrmKalkuleKopiSuper(Owner)
    , FUdvalgte(std::make_unique<TKOVObjectList>())
{
    setObjectName(QStringLiteral("frmKalkuleLinieKopi"));
    setWindowTitle(QStringLiteral("Kalkuleliniekopi"));
    Opbyg(lbKopieringBudgetopgave, "lbKopieringBudgetopgave", "Kopiering af kalkulelinier", grKopiKalkuleLinier,
        "grKopiKalkuleLinier", QSize(1040, 260), kKalkuleKopiKolonner, false);
    TQ27BudgetGrid *grid = grKopiKalkuleLinier;
    // A tick is not stored in the row: reading the cell looks the row up in FUdvalgte, and writing
    // it adds or removes the row there. Other columns are left alone by both callbacks.
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Value) {
        if (Kol == VaelgKolonne)
            Value = ErValgt(Obj);
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kol, const QVariant &Value, TKOVError *&) {
        if (Kol == VaelgKolonne)
            SaetValgt(Obj, Value.toBool());
    });
    grid->SetOnKOVNewValue(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) { EfterRettelse(Obj, Egenskab); });
    connect(btnKopier, &QPushButton::clicked, this, [this] { btnKopierClick(); });
    resize(1078, 389);
}

TfrmKalkuleLinieKopi::~TfrmKalkuleLinieKopi()
{
    // Emptied here because the base destructor, which runs afterwards, clears the grid's list that
    // these pointers refer to.
    FUdvalgte->Clear();
}

bool TfrmKalkuleLinieKopi::Vis(
    QWidget *Owner, TKalkuledefinitionStateCO *Definition, TKalkuledefinitionslinieStateCO *Linie)
{
    const std::unique_ptr<TfrmKalkuleLinieKopi> dialog(TfrmQ27Dialog::Create<TfrmKalkuleLinieKopi>(Owner));
    dialog->Aabn(Definition, Linie);
    dialog->exec();
    return dialog->Resultat();
}

void TfrmKalkuleLinieKopi::Aabn(TKalkuledefinitionStateCO *Definition, TKalkuledefinitionslinieStateCO *Linie)
{
    FDefinition = Definition;
    FLinie = Linie;
    FResultat = false;
    // The flags are reset before the list is fetched, since a failed fetch sets FFokusFraDato
    // again and that must last until UpdateControlStates.
    FFokusTilLinieNr = false;
    FFokusFraDato = false;
    opbyg_grKopiKalkuleLinier(Definition ? KopiDatoTal(Definition->periodeFra()) : 0);
    if (grKopiKalkuleLinier->GetObjectList() && grKopiKalkuleLinier->GetObjectList()->Count() > 0) {
        // The cursor starts on the source row, in the end line, the one cell that can be edited
        // there.
        grKopiKalkuleLinier->GotoCell(grKopiKalkuleLinier->Col(), grKopiKalkuleLinier->FixedRows());
        grKopiKalkuleLinier->GaaTilKolonne(kKopiTilLinieNr);
    }
    grKopiKalkuleLinier->setFocus();
}

void TfrmKalkuleLinieKopi::opbyg_grKopiKalkuleLinier(int Dato)
{
    fmErrorPanel->RydFejl();
    TKOVObjectList *kandidater = nullptr;
    const auto frigiv = qScopeGuard([&kandidater] { FreeAndNilObjectList(kandidater); });
    // The old rows are about to be replaced, so the choice goes first. A new start date thus
    // removes all ticks, also when the fetch fails.
    FUdvalgte->Clear();
    const bool hentet = LaesOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            const QString definition = FDefinition ? FDefinition->ObjectID() : QString();
            const QString linie = FLinie ? FLinie->ObjectID() : QString();
            kandidater = SystemKlasse()->BudgetFacade()->listKalkulelinieKopiState(definition, linie, Dato);
        },
        {.Ryd = true, .KastUdenFejl = false});
    // On failure the grid keeps its former rows, the edit session is rolled back, and the flag
    // makes UpdateControlStates return the cursor to the start date.
    if (!hentet) {
        FFokusFraDato = true;
        esMain->Rollback();
        return;
    }
    if (kandidater && kandidater->Count() > 1) {
        // The order has a meaning beyond the display: Kilde takes index 0 as the source, and
        // MaaRedigere opens fraDato on index 1. Among rows equal in the first key, a
        // fraProduktionsgren of 100 comes before 200.
        kandidater->AddSortProperty(QStringLiteral("kopierFraTil"), false);
        kandidater->AddSortProperty(QStringLiteral("fraProduktionsgren"), false);
        kandidater->AddSortProperty(QStringLiteral("skabelon"), true);
        kandidater->AddSortProperty(QStringLiteral("tilProduktionsgren"), false);
        kandidater->AddSortProperty(QStringLiteral("fraDato"), false);
        kandidater->Sort();
        kandidater->ClearSortProperties();
    }
    grKopiKalkuleLinier->GenindlaesListe(kandidater);
}

TKalkuleKopiStateCO *TfrmKalkuleLinieKopi::Kilde() const
{
    const TKOVObjectList *liste = grKopiKalkuleLinier->GetObjectList();
    return liste && liste->Count() > 0 ? dynamic_cast<TKalkuleKopiStateCO *>(liste->Objects(0)) : nullptr;
}

// Gives -1 for null, without a list, or for an object not in it. Callers compare with 0 or 1 or
// test for above 0, so -1 counts as no row.
int TfrmKalkuleLinieKopi::RaekkeAf(const TKOVForretningsKlasse *Obj) const
{
    const TKOVObjectList *liste = grKopiKalkuleLinier->GetObjectList();
    return liste && Obj ? liste->IndexOf(Obj) : -1;
}

bool TfrmKalkuleLinieKopi::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    const int raekke = RaekkeAf(Obj);
    // Ticking is decided before the access test, so it does not depend on update access. With
    // access, index 0 opens tilLinieNr, index 1 the tick and fraDato, and index 2 and later just
    // the tick.
    if (Egenskab == kKopiVaelg)
        return raekke > 0;
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    return (raekke == 0 && Egenskab == kKopiTilLinieNr) || (raekke == 1 && Egenskab == kKopiFraDato);
}

bool TfrmKalkuleLinieKopi::ErValgt(const TKOVForretningsKlasse *Obj) const
{
    return Obj && FUdvalgte->IndexOf(Obj) >= 0;
}

void TfrmKalkuleLinieKopi::SaetValgt(TKOVForretningsKlasse *Obj, bool Valgt)
{
    // The source row, index 0, can't be chosen as its own target, and -1 shuts out objects that
    // are not in the grid.
    if (!Obj || RaekkeAf(Obj) <= 0)
        return;
    // The test keeps a row from being added twice, so the count of FUdvalgte is the number of
    // ticked rows.
    if (Valgt && !ErValgt(Obj))
        FUdvalgte->Add(Obj);
    else if (!Valgt)
        FUdvalgte->Remove(Obj);
}

void TfrmKalkuleLinieKopi::SaetTilLinieNr(int TilLinieNr)
{
    const TKOVObjectList *liste = grKopiKalkuleLinier->GetObjectList();
    // The end line is written to all rows, the source included, within one scope of the edit
    // session.
    const TKOVSessionScope session(esMain);
    for (int i = 0; liste && i < liste->Count(); ++i)
        if (auto *raekke = dynamic_cast<TKalkuleKopiStateCO *>(liste->Objects(i)))
            raekke->SettilLinieNr(TilLinieNr);
}

void TfrmKalkuleLinieKopi::EfterRettelse(TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    auto *raekke = dynamic_cast<TKalkuleKopiStateCO *>(Obj);
    const int index = RaekkeAf(Obj);
    if (!raekke)
        return;
    // The grid is still storing the cell: the list changes once it is done.
    if (index == 0 && Egenskab == kKopiTilLinieNr) {
        // The end line may equal the start line, which means one line: from 10, an end of 10 is
        // accepted and 9 is refused.
        if (raekke->tilLinieNr() < raekke->fraLinieNr()) {
            VisFejl(fmErrorPanel, TilLinieForLav);
            FFokusTilLinieNr = true;
            // Run from the event loop, after the cell has been stored. The open cell edit is
            // cancelled before the rollback, the grid is redrawn with the restored value, and
            // UpdateControlStates then uses the flag to move the cursor back.
            QTimer::singleShot(0, this, [this] {
                grKopiKalkuleLinier->CancelCellEdit();
                esMain->Rollback();
                grKopiKalkuleLinier->RedrawList();
                UpdateControlStates();
            });
            return;
        }
        const int til = raekke->tilLinieNr();
        QTimer::singleShot(0, this, [this, til] {
            SaetTilLinieNr(til);
            grKopiKalkuleLinier->RedrawList();
        });
    } else if (index == 1 && Egenskab == kKopiFraDato) {
        // Both values are copied out now, because the reload in the timer replaces the list and
        // this row may be gone by then.
        const int dato = KopiDatoTal(raekke->fraDato());
        const int til = raekke->tilLinieNr();
        QTimer::singleShot(0, this, [this, dato, til] {
            opbyg_grKopiKalkuleLinier(dato);
            // The fetched rows need not carry the end line chosen earlier, so it is put back after
            // the reload. If the fetch failed, the rows kept in the grid get the value they
            // already share.
            SaetTilLinieNr(til);
            grKopiKalkuleLinier->RedrawList();
        });
    }
}

// 0 gives "Ingen kalkulelinier", 1 gives "1 kalkulelinie" and 3 gives "3 kalkulelinier".
QString TfrmKalkuleLinieKopi::AntalTekst(int Antal)
{
    if (Antal == 0)
        return QStringLiteral("Ingen kalkulelinier");
    return QString::number(Antal) + (Antal == 1 ? QStringLiteral(" kalkulelinie") : QStringLiteral(" kalkulelinier"));
}

void TfrmKalkuleLinieKopi::btnKopierClick()
{
    if (!btnKopier->isEnabled())
        return;
    // Set at the press itself, so the dialog answers True even if a question is declined or a step
    // fails.
    FResultat = true;
    TKalkuleKopiStateCO *kilde = Kilde();
    if (!kilde || !Bekraeft(StartSpoergsmaal))
        return;
    int overlap = 0;
    // Without the check the copy could overwrite lines nobody was asked about: the error stays shown and
    // nothing is copied.
    if (!LaesOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                overlap = SystemKlasse()->BudgetFacade()->checkForOverlap(kilde, FUdvalgte.get());
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    // An overlap of 0 goes on without a question; 3 asks with "3" in the text, and a no ends the
    // copy.
    if (overlap >= 1 && !Bekraeft(OverlapSpoergsmaal, {QString::number(overlap)}))
        return;
    fmErrorPanel->RydFejl();
    // With nothing ticked a message is shown and the copy call is not made.
    if (FUdvalgte->Count() == 0) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Ingen kalkuler valgt")));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            const int antal = SystemKlasse()->BudgetFacade()->kopierKalkuleLinier(kilde, FUdvalgte.get());
            VisFejl(fmErrorPanel, LinierKopieret, {AntalTekst(antal)});
            // Skipped when the copy throws, so the button stays enabled for another try; after a
            // success the test at the top stops further copies.
            btnKopier->setEnabled(false);
        },
        {.Ryd = true, .KastUdenFejl = false});
}

void TfrmKalkuleLinieKopi::UpdateControlStates()
{
    TfrmKalkuleKopiSuper::UpdateControlStates();
    if (!grKopiKalkuleLinier)
        return;
    // Each flag is a single request to move the cursor. It is cleared before the move, so that an
    // update caused by the move does not repeat it. The source is at FixedRows() and the row with
    // the editable start date one below.
    if (FFokusTilLinieNr) {
        FFokusTilLinieNr = false;
        grKopiKalkuleLinier->GotoCell(grKopiKalkuleLinier->Col(), grKopiKalkuleLinier->FixedRows());
        grKopiKalkuleLinier->GaaTilKolonne(kKopiTilLinieNr);
    } else if (FFokusFraDato) {
        FFokusFraDato = false;
        grKopiKalkuleLinier->GotoCell(grKopiKalkuleLinier->Col(), grKopiKalkuleLinier->FixedRows() + 1);
        grKopiKalkuleLinier->GaaTilKolonne(kKopiFraDato);
    }
}
