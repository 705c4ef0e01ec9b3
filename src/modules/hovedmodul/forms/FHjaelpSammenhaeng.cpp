/*
 * Shows and edits the help links of one help area at a time. The area number is the key by which
 * the controller lists links, and each link also carries it itself: NyLinieOprettet writes it into
 * a new link, so GemLinie needs to send only the link. The right to edit is asked of
 * TfrmHjaelpOmraade, which also provides the dialog behind RedigerOmraader. The constructor builds
 * the controls first and sets up the grid last, because the column settings need the finished
 * columns.
 */
#include "modules/hovedmodul/forms/FHjaelpSammenhaeng.h"

#include <QComboBox>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/FHjaelpOmraade.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

constexpr int kHyperlinkMindste = 480;

// Only the name column lacks a property, and KolonneVaerdi fills it by its position,
// OmraadeNavnKolonne. The area number comes from the link's own omraadenr.
const TQ27Kolonne kHjaelpSammenhaengKolonner[] = {
    {"Område", "Nr.", "omraadenr", tyInteger, 60, 10, 5, 0, taRightJustify},
    {"Navn", "", "", tyString, 160, 30},
    {"Hjælpe sammenhænge", "Nr.", "ident", tyInteger, 170, 10, 3, 0, taRightJustify, true},
    {"Hyperlink", "", "hyperlink", tyString, 480, 500, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 70},
    {"Dato", "", "ajourdato", tyDate, 80},
};

// The spelling differs on purpose of use: "omraadeNr" is the property of an area, "omraadenr" that
// of a link. With FejlVedNul false, a typed 0 is not reported as an unknown area, whereas a number
// above 0 that is not in the list gives UkendtFejl.
const TfrmOmraadeLinier::TOpsaetning kSammenhaengOpsaetning{
    .Caption = "Hjælp sammenhænge",
    .HjaelpTekst = "Hjælp til hjælp sammenhænge",
    .LinieKlasse = "THjaelpesammenhaengStateCO",
    .NyTekst = "&Ny hjælpetekst",
    .SletTekst = "&Slet hjælpetekst",
    .NummerEgenskab = "omraadeNr",
    .NavnEgenskab = "omraadeNavn",
    .OmraadeCifre = 5,
    .UkendtFejl = TfrmHjaelpSammenhaeng::OmraadeUkendt,
    .UkendtEgenskab = "omraadenr",
    .FejlVedNul = false,
};

} // namespace

// The area number arrives as Noegle and selects which links are read; within an area, ident alone
// tells the links apart.
THjaelpeSammenhaengGridController::THjaelpeSammenhaengGridController()
    : TOmraadeGridController(
        [](int Noegle) { return SystemKlasse()->stamoplysningerFacade()->listHjaelpeSammenhaeng(Noegle); },
        [](TKOVForretningsKlasse *Obj) {
            SystemKlasse()->stamoplysningerFacade()->deleteHjaelpeSammenhaeng(
                static_cast<THjaelpesammenhaengStateCO *>(Obj));
        },
        [] { return CreateNew<THjaelpesammenhaengStateCO>(); }, "ident", {"ident"})
{ }

TfrmHjaelpSammenhaeng::TfrmHjaelpSammenhaeng(QWidget *Owner)
    : TfrmOmraadeLinier(Owner, kSammenhaengOpsaetning)
{
    setObjectName(QStringLiteral("frmHjaelpSammenhaeng"));
    setProperty("HelpContext", HelpContext);
    FNoegler = {QStringLiteral("ident")};

    using namespace Q27Layout;
    Build(this,
        Column({
                   Widget(cbarMain).Layout(Row({Field("Vælg områ&de", Q27_CONTROL(edOmraade).MinimumWidth(60)),
                                                   Q27_CONTROL(cbOmraade).MinimumWidth(220), Stretch()})
                                               .Margins(4)),
                   Q27_CONTROL(grSammenhaeng).Help(GridHelpContext).MinimumSize(600, 240).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0));
    // Field and grid columns pad alike, so area 42 reads 00042 in both places.
    edOmraade->SetKOVPrependZeroes(true);
    Faerdiggoer(grSammenhaeng, kHjaelpSammenhaengKolonner, std::make_unique<THjaelpeSammenhaengGridController>());
    // Must follow Faerdiggoer, which receives the column table; FindColumn is dereferenced without
    // a test, so both names have to exist in that table.
    for (const char *egenskab : {"omraadenr", "ident"})
        grSammenhaeng->FindColumn(QString::fromLatin1(egenskab))->PrependZeroes = true;
    // The text column gives way to its designed width, so that the grid fits the screen in the cells' larger font.
    grSammenhaeng->SetFyldKolonne(QStringLiteral("hyperlink"), kHyperlinkMindste);
    grSammenhaeng->setMinimumWidth(grSammenhaeng->MindsteBredde());
}

TfrmHjaelpSammenhaeng::~TfrmHjaelpSammenhaeng() = default;

TKOVObjectList *TfrmHjaelpSammenhaeng::HentOmraader()
{
    return SystemKlasse()->stamoplysningerFacade()->listHjaelpeOmraade();
}

// Uses the area dialog's own test, so that links and areas are open to the same users.
bool TfrmHjaelpSammenhaeng::HarRet() const
{
    return TfrmHjaelpOmraade::HarHjaelpRet();
}

// Gives a new link its area before it is saved. A number in the area field goes first: with 120
// typed, the link gets 120. If the field holds its null value, the number of the current area is
// used instead. An object of another class is left untouched.
void TfrmHjaelpSammenhaeng::NyLinieOprettet(TKOVForretningsKlasse *Linie)
{
    auto *link = dynamic_cast<THjaelpesammenhaengStateCO *>(Linie);
    const double nummer = edOmraade->GetKOVValue();
    if (link)
        link->Setomraadenr(nummer == edOmraade->NullValue() ? AktueltOmraadeNummer() : int(nummer));
}

// The area number is not passed separately, unlike for error texts; the link must already hold it
// in omraadenr.
void TfrmHjaelpSammenhaeng::GemLinie(TKOVForretningsKlasse *Linie)
{
    const TTimeglas timeglas;
    auto *link = static_cast<THjaelpesammenhaengStateCO *>(Linie);
    // A new link whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // help context linked already.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveHjaelpeSammenhaeng(link); },
        [&] { return SystemKlasse()->stamoplysningerFacade()->hjaelpeSammenhaengGemt(link); });
}

// Deletes the current link alone, through the controller's delete lambda, and does nothing when
// there is none.
void TfrmHjaelpSammenhaeng::SletLinier()
{
    if (TKOVForretningsKlasse *link = AktuelLinie())
        FFag->sletPaaServer(link);
}

bool TfrmHjaelpSammenhaeng::RedigerOmraader()
{
    return TfrmHjaelpOmraade::RedigerOmraader();
}

// Only the name column is answered here. The number column gets an invalid QVariant like the
// others, since it has a property of its own.
QVariant TfrmHjaelpSammenhaeng::KolonneVaerdi(int Kolonne) const
{
    const TKOVForretningsKlasse *omraade = AktueltOmraade();
    if (!omraade || Kolonne != OmraadeNavnKolonne)
        return QVariant();
    return const_cast<TKOVForretningsKlasse *>(omraade)->GetPropertyByName(QStringLiteral("omraadeNavn"));
}
