/*
 * Fits the shared order screen to orders that cross districts, with a second set of columns for
 * the medio copy. The constructor makes the heading panel, hands it to Byg and then sets up
 * choices and widths on the finished grid. From then on PlacerOverskrifter keeps the two headings
 * in step with the grid's horizontal scrolling. The overrides pass listing, saving, deletion and
 * the run to the facade without a district, and MaaRedigere limits editing to new orders.
 */
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendom.h"

#include <memory>

#include <QLabel>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendomKvitteringView.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The order of the rows matters: counted from 0, "kredsFra" is column 0, "ejendomTil" column 7 and
// "kopiTilMedio" column 8, the value of kFoersteMedioKolonne. A column put in before the medio
// copy must raise that constant by one.
const TQ27Kolonne kFlytningKopiEjendomKolonner[] = {
    {"Fra Kreds/Ejendom", "Kreds", "kredsFra", tyInteger, 40, 10, 3, 0, taRightJustify, true},
    {"-", "Navn", "kredsFraNavn", tyString, 240, 45},
    {"-", "Ejendom", "ejendomFra", tyInteger, 65, 10, 4, 0, taRightJustify, true},
    {"-", "Navn", "ejendomFraNavn", tyString, 275, 60},
    {"Flyt/Kopi", "", "flytningKopi", tyString, 65, 1, 0, 0, taLeftJustify, true},
    {"Til Kreds/Ejendom", "Kreds", "kredsTil", tyInteger, 40, 10, 3, 0, taRightJustify, true},
    {"-", "Navn", "kredsTilNavn", tyString, 240, 45},
    {"-", "Ejendom", "ejendomTil", tyInteger, 65, 10, 4, 0, taRightJustify, true},
    {"Kopi", "", "kopiTilMedio", tyString, 65, 1, 0, 0, taLeftJustify, true},
    {"Til Kreds/Ejendom", "Kreds", "kredsTilMedio", tyInteger, 40, 10, 3, 0, taRightJustify, true},
    {"-", "Ejendom", "ejendomTilMedio", tyInteger, 65, 10, 4, 0, taRightJustify, true},
};
// The medio copy's columns begin with "Kopi".
constexpr int kFoersteMedioKolonne = 8;

const TfrmFlytEjendomOrdrer::TOpsaetning kKopiOpsaetning{
    .Titel = "Flytning og kopi af ejendomme",
    .HjaelpTekst = "Hjælp til Flytning og kopi af ejendomme",
    .OrdreKlasse = "TFlytningKopiEjendomStateCO",
    .HelpContext = TfrmFlytningKopiEjendom::HelpContext,
    .Kolonner = kFlytningKopiEjendomKolonner,
    .TitelSortering = true,
    .GraaUdefraGrid = true,
};

// Unchecked cast; the caller must already know that the object is an order of this class.
TFlytningKopiEjendomStateCO *KopiOrdre(TKOVForretningsKlasse *Obj)
{
    return static_cast<TFlytningKopiEjendomStateCO *>(Obj);
}

// Tekster and Vaerdier are paired by position and must have the same length. Both lists passed in
// begin with an empty entry, which lets a choice be taken back to blank.
void SaetListe(TObjectColumn *Kolonne, const QStringList &Tekster, const QStringList &Vaerdier)
{
    Kolonne->ColButtonStyle = cbsCombo;
    Kolonne->ComboItems = Tekster;
    Kolonne->ComboValues = Vaerdier;
}

} // namespace

TfrmFlytningKopiEjendom::TfrmFlytningKopiEjendom(QWidget *Owner)
    : TfrmFlytEjendomOrdrer(Owner, kKopiOpsaetning)
{
    setObjectName(QStringLiteral("frmFlytningKopiEjendom"));
    using namespace Q27Layout;
    pnlOverskrift = new QWidget(this);
    pnlOverskrift->setObjectName(QStringLiteral("pnlOverskrift"));
    Build(pnlOverskrift,
        Row({Q27_CONTROL(lblProduktion).Caption("Produktion"), Q27_CONTROL(lblMedio).Caption("Medio"), Stretch()})
            .Margins(0)
            .Spacing(0));
    // The panel must be filled before this call, and grMain is used only after it.
    Byg(pnlOverskrift);
    SaetListe(grMain->FindColumn(QStringLiteral("flytningKopi")),
        {QString(), QStringLiteral("Flyt"), QStringLiteral("Kopi")},
        {QString(), QStringLiteral("F"), QStringLiteral("K")});
    SaetListe(grMain->FindColumn(QStringLiteral("kopiTilMedio")), {QString(), QStringLiteral("Kopi")},
        {QString(), QStringLiteral("K")});
    // The cells' larger font widens the text columns past the screen: they keep their designed widths, which the
    // names of districts and properties and the one-letter choices fill. A grid still too wide scrolls inside the
    // screen: the titles above follow its columns and never widen the screen.
    for (const TQ27Kolonne &k : kFlytningKopiEjendomKolonner) {
        // The grid's index is found by property name rather than by counting. The number columns
        // keep the width the grid gave them.
        if (k.Type == tyString)
            grMain->SetColWidths(grMain->KolonneIndeks(QString::fromLatin1(k.Egenskab)), k.Bredde);
    }
    pnlOverskrift->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grMain->SetOnTopLeftChanged([this](QObject *) { PlacerOverskrifter(); });
    // The widths have just been set and nothing has scrolled yet, so the headings are placed once
    // by hand.
    PlacerOverskrifter();
    SaetRettigheder();
}

TfrmFlytningKopiEjendom::~TfrmFlytningKopiEjendom() = default;

// Adds up the widths of the columns from the leftmost scrolled one to the last, each with its grid
// line, and splits the sum at the first medio column. With the table's widths and a grid line of
// 1, an unscrolled grid gives 1030 + 8 = 1038 for "Produktion" and 170 + 3 = 173 for "Medio".
// Scrolled to column 3, "Produktion" shrinks to 685 + 5 = 690.
void TfrmFlytningKopiEjendom::PlacerOverskrifter()
{
    int produktion = 0;
    int medio = 0;
    for (int c = grMain->LeftCol(); c < grMain->ColCount(); ++c)
        (c < kFoersteMedioKolonne ? produktion : medio) += grMain->ColWidths(c) + grMain->GridLineWidth();
    lblProduktion->setFixedWidth(produktion);
    // Once the grid is scrolled to column 8 or beyond, no production column is left and the
    // heading is hidden. "Medio" needs no such test, as its columns are the last ones.
    lblProduktion->setVisible(produktion > 0);
    lblMedio->setFixedWidth(medio);
}

TKOVForretningsKlasse *TfrmFlytningKopiEjendom::NyOrdre()
{
    return CreateNew<TFlytningKopiEjendomStateCO>();
}

TKOVObjectList *TfrmFlytningKopiEjendom::HentOrdrer()
{
    return SystemKlasse()->stamoplysningerFacade()->listFlytningKopiEjendomme();
}

void TfrmFlytningKopiEjendom::GemOrdre(TKOVForretningsKlasse *Obj)
{
    // No district is set here: the order carries its own districts in "kredsFra", "kredsTil" and
    // "kredsTilMedio".
    TFlytningKopiEjendomStateCO *ordre = KopiOrdre(Obj);
    // A new order whose answer was lost is looked for before it goes again: its repeat would be refused as a target
    // taken.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveFlytningKopiEjendom(ordre); },
        [&] {
            return SystemKlasse()->stamoplysningerFacade()->flytningKopiEjendomGemt(ordre, grMain->GetObjectList());
        });
}

bool TfrmFlytningKopiEjendom::SletOrdre(TKOVForretningsKlasse *Obj)
{
    return SystemKlasse()->stamoplysningerFacade()->deleteFlytningKopiEjendom(KopiOrdre(Obj));
}

bool TfrmFlytningKopiEjendom::StartKoersel()
{
    return SystemKlasse()->stamoplysningerFacade()->triggerFlytningKopiJob();
}

void TfrmFlytningKopiEjendom::VisKvitteringer()
{
    const std::unique_ptr<TfrmFlytningKopiEjendomKvitteringView> view(
        TfrmQ27Dialog::Create<TfrmFlytningKopiEjendomKvitteringView>(this));
    view->exec();
}

bool TfrmFlytningKopiEjendom::ErOrdre(const TKOVForretningsKlasse *Obj) const
{
    return dynamic_cast<const TFlytningKopiEjendomStateCO *>(Obj) != nullptr;
}

bool TfrmFlytningKopiEjendom::HarRet() const
{
    return HarOpdateringsAdgang(QLatin1Char('L'), false);
}

// Without the update right nothing may be edited. With it, a null object passes, and so does an
// order that still has a new ID; a stored order is locked. An object that is no TQ27CorbaObject is
// refused before IsNewID is asked. The const_cast is there because IsNewID takes a pointer to
// non-const.
bool TfrmFlytningKopiEjendom::MaaRedigere(const TKOVForretningsKlasse *Obj) const
{
    if (!HarRet())
        return false;
    return !Obj
        || (dynamic_cast<const TQ27CorbaObject *>(Obj)
            && TKOVCorbaObject::IsNewID(const_cast<TKOVForretningsKlasse *>(Obj)));
}
