/*
 * Searches the server for notes, shows them in a read-only grid and ties the grid to pocNotat,
 * from which the current note is read. The constructor makes that tie; Initialiser must come
 * before IndlaesNotater if the search is to be narrowed by the call parameters. Saving is handed
 * to the editing frame's static GemNotat with the parameters and error panel held here.
 */
#include "modules/notater/forms/frameNotatListe.h"

#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "interfaces/notater/co/NotatSoegeParamStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotatTekstLinie.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/forms/frameNotatVedligehold.h"

using namespace Q27Layout;

namespace {

// The order counts: TekstKolonne (2) and GetItem(0) in the constructor point at positions in this
// table. The text column names no field, as its value comes from the grid's value handler.
const TQ27Kolonne kNotatListeKolonner[] = {
    {"Konto", "", "kontonummer", tyEmbedded, 75},
    {"Flere", "linier", "moreTekst", tyBoolean, 34, 1, 0, 0, taCenter},
    {"Tekst", "", "", tyString, 568, 80},
    {"Acc. notat", "Af", "acceptIni", tyString, 50},
    {"-", "Dato", "acceptDato", tyDate, 75},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 50},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

QString NotatsFoersteLinie(const TNotatStateCO *Notat)
{
    const TKOVObjectList *linier = Notat->tekster();
    // A note without line objects falls back on its joined text; value(0) then gives an empty
    // string if the split yields nothing.
    if (linier && !linier->IsEmpty())
        return static_cast<const TNotatTekstLinieCO *>(linier->Objects(0))->tekst();
    return TNotatStateCO::SplitText(Notat->notatTekst()).value(0);
}

} // namespace

bool TNotatListeGrid::SelectCell(int ACol, int ARow)
{
    // Moving between columns of the same row is not asked about, and without a MaaForlade no row
    // is refused.
    if (ARow != Row() && MaaForlade && !MaaForlade())
        return false;
    return TQ27Grid::SelectCell(ACol, ARow);
}

TfmNotatListe::TfmNotatListe(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmNotatListe"));

    // Must run first: grNotater and pocNotat are null until Build has made them.
    Build(this, Column({Q27_CONTROL(grNotater).MinimumSize(400, 120).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocNotat).Class<TNotatStateCO>()});
    TilfoejKolonner(grNotater, kNotatListeKolonner);
    grNotater->KOVColumns()->GetItem(0)->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    grNotater->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const auto *notat = dynamic_cast<TNotatStateCO *>(Obj); notat && Col == TekstKolonne)
            Value = NotatsFoersteLinie(notat);
    });
    grNotater->Loaded();
    grNotater->BrugSkaermensSkrift();
    grNotater->SetKOVLookupObjectController(pocNotat);
    grNotater->SetKOVAutoCommit(false);
    grNotater->SetKOVMaintainEmptyLine(false);
    grNotater->SetKOVEditable(false);
}

TfmNotatListe::~TfmNotatListe()
{
    pocNotat->SetObject(nullptr);
    grNotater->SetKOVLookupObjectController(nullptr);
    grNotater->ClearList();
    if (FParametre)
        FParametre->Free();
}

void TfmNotatListe::Initialiser(TfmErrorPanel *Fejlpanel, TNotatKaldParametreCO *Parametre)
{
    FFejlpanel = Fejlpanel;
    // The new reference is taken before the old one is released. If the same object is given again
    // and only this frame holds it, its count goes 1, 2, 1 and does not touch 0.
    if (Parametre)
        Parametre->IncRefCount();
    if (FParametre)
        FParametre->Free();
    FParametre = Parametre;
}

void TfmNotatListe::IndlaesNotater(notater::SoegeKriterier Kriterie)
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    auto *soeg = CreateNew<TNotatSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { soeg->Free(); });
    // Without a current member the search is still sent, with -1 as the system number.
    soeg->SetsystemNummer(medlem ? medlem->systemNummer() : -1);
    if (FParametre) {
        soeg->SetbilledUndertype(FParametre->billedUndertype());
        soeg->Setopgavetype(FParametre->opgavetype());
        soeg->SetvisDato(FParametre->visDato());
    }
    soeg->Setsoegekriterie(Kriterie);
    // The list hands out a reference to each note; the grid takes its own.
    const TEjetObjektListe notater(MedGenforsoeg([soeg] { return SystemKlasse()->notatFacade()->listNotater(soeg); }));
    // Not reached when the call throws, so the grid then keeps the list it had.
    grNotater->ShowList(notater.get());
}

TNotatStateCO *TfmNotatListe::AktuelNotat() const
{
    return dynamic_cast<TNotatStateCO *>(pocNotat->CurrentObject());
}

bool TfmNotatListe::VisKonto(int Kontonummer)
{
    const TKOVObjectList *notater = grNotater->GetObjectList();
    for (int i = 0; notater && i < notater->Count(); ++i) {
        const auto *notat = static_cast<const TNotatStateCO *>(notater->Objects(i));
        // The empty test comes first, so a note without an account is passed over and not read as
        // a number.
        if (!notat->kontonummer()->IsEmpty() && notat->kontonummer()->AsInteger() == Kontonummer) {
            // List index to grid row: with one fixed row the third note, i = 2, is row 3.
            grNotater->SetRow(grNotater->FixedRows() + i);
            return true;
        }
    }
    return false;
}

bool TfmNotatListe::GemNotat(TNotatStateCO *Notat, notater::Handlinger Handling)
{
    return TfmNotatVedligehold::GemNotat(Notat, Handling, FParametre, FFejlpanel);
}

void TfmNotatListe::VisKontokortForNotat()
{
    const TNotatStateCO *notat = AktuelNotat();
    if (!notat || notat->notatkontoGrundkonto() <= 0)
        return;
    // Puts the account number together from its two parts: 1234 and 5 give 123405. A negative
    // specification counts as 0, so 1234 alone gives 123400.
    TfrmKontokort::VisKontokortForKonto(
        this, notat->notatkontoGrundkonto() * 100 + std::max(notat->notatkontoSpecifikation(), 0));
}
