/*
 * Fits the shared order screen to the orders of one district: its columns, its choice of action
 * and the server calls behind the list, the save, the deletion and the run. The constructor lets
 * Byg make the grid and then refines the action column and the Return key. The overrides supply a
 * new order and pass the rest to the facade that SystemKlasse holds. The district number is not
 * kept here but read from SystemKlasse at each use.
 */
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendom.h"

#include <memory>

#include "controls/Q27Grid.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendomKvitteringView.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The constructor and its key handler find columns by the names "kodeFlytSlet" and
// "ejendomTilNummer", so a renamed property must change there too.
const TQ27Kolonne kFlytNedlaegEjendomKolonner[] = {
    {"Fra Ejendom", "Ejendom", "ejendomFraNummer", tyInteger, 80, 10, 4, 0, taRightJustify, true},
    {"-", "Navn", "ejendomFraNavn", tyString, 348, 60},
    {"", "Flyt / Kopi / Nedlæg / ", "kodeFlytSlet", tyString, 105, 1, 0, 0, taLeftJustify, true},
    {"Til Ejendom", "Ejendom", "ejendomTilNummer", tyInteger, 80, 10, 4, 0, taRightJustify, true},
};

// The order class stands here as text, while NyOrdre, Ordre and ErOrdre use the type itself; a
// renamed class must be changed in both.
const TfrmFlytEjendomOrdrer::TOpsaetning kNedlaegOpsaetning{
    .Titel = "Flyt, Kopi og nedlæg ejendomme",
    .HjaelpTekst = "Hjælp til Flyt, Kopi og nedlæg ejendomme",
    .OrdreKlasse = "TFlytNedlaegEjendomStateCO",
    .HelpContext = TfrmFlytNedlaegEjendom::HelpContext,
    .Kolonner = kFlytNedlaegEjendomKolonner,
    .TitelSortering = false,
    .GraaUdefraGrid = false,
};

// The cast is unchecked: the key handler asks ErOrdre first, while GemOrdre and SletOrdre rely on
// being given an order of this class.
TFlytNedlaegEjendomStateCO *Ordre(TKOVForretningsKlasse *Obj)
{
    return static_cast<TFlytNedlaegEjendomStateCO *>(Obj);
}

} // namespace

TfrmFlytNedlaegEjendom::TfrmFlytNedlaegEjendom(QWidget *Owner)
    : TfrmFlytEjendomOrdrer(Owner, kNedlaegOpsaetning)
{
    setObjectName(QStringLiteral("frmFlytNedlaegEjendom"));
    Byg(nullptr);
    TObjectColumn *handling = grMain->FindColumn(QStringLiteral("kodeFlytSlet"));
    handling->ColButtonStyle = cbsCombo;
    // Texts and stored letters are paired by position, so choosing "Nedlæg" stores "S"; a new
    // action needs an entry at the same place in both lists.
    handling->ComboItems = {QStringLiteral("Flyt"), QString::fromUtf8("Nedlæg"), QStringLiteral("Kopi")};
    handling->ComboValues = {QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("K")};
    // A move or a copy needs its target: Return goes on to it instead of saving the order without it.
    grMain->SetOnKeyDown([this](QObject *, int &Key, TShiftState) {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
            return;
        TKOVForretningsKlasse *aktuel = AktuelOrdre();
        if (!ErOrdre(aktuel) || grMain->GetCurrentColumn() != grMain->FindColumn(QStringLiteral("kodeFlytSlet")))
            return;
        // The choice may still sit in the cell's editor, so it is written to the order first;
        // otherwise the test below would judge the action chosen before.
        grMain->UpdateCurrentCell();
        const TFlytNedlaegEjendomStateCO *ordre = Ordre(aktuel);
        const bool kraeverMaal
            = ordre->kodeFlytSlet() == QLatin1String("F") || ordre->kodeFlytSlet() == QLatin1String("K");
        const int maal = ordre->ejendomTilNummer();
        // Zero, a negative number and NullInt all count as no target. "F" with target 0 drops the
        // key and moves on to the target column; "F" with target 1234, or "S" with target 0, lets
        // Return go its usual way.
        if (kraeverMaal && (maal <= 0 || maal == TQ27CorbaObject::NullInt)) {
            Key = 0;
            grMain->GaaTilKolonne(QStringLiteral("ejendomTilNummer"));
        }
    });
}

TfrmFlytNedlaegEjendom::~TfrmFlytNedlaegEjendom() = default;

void TfrmFlytNedlaegEjendom::FormShow()
{
    setWindowTitle(
        QStringLiteral("Flyt og nedlæg ejendomme - kreds: ") + QString::number(SystemKlasse()->aktuelKredsnr()));
    SaetRettigheder();
    TfrmFlytEjendomOrdrer::FormShow();
}

TKOVForretningsKlasse *TfrmFlytNedlaegEjendom::NyOrdre()
{
    return CreateNew<TFlytNedlaegEjendomStateCO>();
}

TKOVObjectList *TfrmFlytNedlaegEjendom::HentOrdrer()
{
    return SystemKlasse()->stamoplysningerFacade()->listFlytNedlaegEjendomme(SystemKlasse()->aktuelKredsnr());
}

void TfrmFlytNedlaegEjendom::GemOrdre(TKOVForretningsKlasse *Obj)
{
    TFlytNedlaegEjendomStateCO *ordre = Ordre(Obj);
    // The order gets the current district before the save and before the lookup, so both see the
    // same district.
    ordre->SetkredsNummer(SystemKlasse()->aktuelKredsnr());
    // A new order whose answer was lost is looked for before it goes again: its repeat would be refused as a target
    // taken, or a closing stored twice.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveFlytNedlaegEjendom(ordre); },
        [&] {
            return SystemKlasse()->stamoplysningerFacade()->flytNedlaegEjendomGemt(ordre, grMain->GetObjectList());
        });
}

bool TfrmFlytNedlaegEjendom::SletOrdre(TKOVForretningsKlasse *Obj)
{
    return SystemKlasse()->stamoplysningerFacade()->deleteFlytNedlaegEjendom(Ordre(Obj));
}

bool TfrmFlytNedlaegEjendom::StartKoersel()
{
    return SystemKlasse()->stamoplysningerFacade()->triggerNedlaegEjendomJob(SystemKlasse()->aktuelKredsnr());
}

void TfrmFlytNedlaegEjendom::VisKvitteringer()
{
    // The dialog has this window as its owner but is deleted as soon as exec returns, so opening
    // the receipts repeatedly does not pile up dialogs.
    const std::unique_ptr<TfrmFlytNedlaegEjendomKvitteringView> view(
        TfrmQ27Dialog::Create<TfrmFlytNedlaegEjendomKvitteringView>(this));
    view->exec();
}

bool TfrmFlytNedlaegEjendom::ErOrdre(const TKOVForretningsKlasse *Obj) const
{
    // A null pointer also gives false here, so callers need no test of their own.
    return dynamic_cast<const TFlytNedlaegEjendomStateCO *>(Obj) != nullptr;
}

bool TfrmFlytNedlaegEjendom::HarRet() const
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}
