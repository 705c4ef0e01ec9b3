/*
 * Shows and edits the text lines of one error-text area at a time. The area number drives the
 * window: it is the key by which the controller lists lines, the condition on the search field's
 * hint and an argument of each save. The constructor first builds the controls, then binds the
 * search field and the focus controller to pocLinier, and last hands grid, columns and controller
 * to the base through Faerdiggoer. HentOmraader supplies the areas to choose from, and
 * RedigerOmraader opens the dialog that maintains them.
 */
#include "modules/hovedmodul/forms/FFejltekster.h"

#include <QComboBox>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Equals the width given for "tekst" in the table below; change the two together.
constexpr int kTekstMindste = 600;

// The first two rows name no property, because a text line does not hold its area's number and
// name in them; KolonneVaerdi supplies both. It goes by position, so OmraadeNrKolonne and
// OmraadeNavnKolonne must follow if rows are moved or inserted before them.
const TQ27Kolonne kFejltekstKolonner[] = {
    {"Område", "Nr.", "", tyInteger, 60, 10, 3, 0, taRightJustify},
    {"Navn", "", "", tyString, 160, 30},
    {"Fejl", "Nr.", "fejlNummer", tyInteger, 50, 10, 3, 0, taRightJustify, true},
    {"Linie", "", "linieNummer", tyInteger, 40, 10, 1, 0, taRightJustify, true},
    {"Tekst", "", "tekst", tyString, 600, 3000, 0, 0, taLeftJustify, true},
};

// NummerEgenskab and NavnEgenskab are read from the area objects that HentOmraader returns, while
// LinieKlasse names the class of the lines.
const TfrmOmraadeLinier::TOpsaetning kFejltekstOpsaetning{
    .Caption = "Fejltekster",
    .HjaelpTekst = "Hjælp til Fejltekster",
    .LinieKlasse = "TFejlTekstStateCO",
    .NyTekst = "&Ny fejltekst",
    .SletTekst = "&Slet fejltekst",
    .NummerEgenskab = "delopgaveNummer",
    .NavnEgenskab = "navn",
    .OmraadeCifre = 3,
    .UkendtFejl = TfrmFejltekster::OmraadeUkendt,
    .UkendtEgenskab = "delopgaveNummer",
    .FejlVedNul = true,
};

} // namespace

TFejltekstGridController::TFejltekstGridController()
    : TOmraadeGridController(
        [](int Noegle) { return SystemKlasse()->stamoplysningerFacade()->listFejltekster(Noegle); },
        [](TKOVForretningsKlasse *Obj) {
            SystemKlasse()->stamoplysningerFacade()->deleteFejltekst(static_cast<TFejlTekstStateCO *>(Obj));
        },
        [] { return CreateNew<TFejlTekstStateCO>(); }, "fejlNummer", {"fejlNummer", "linieNummer"})
{ }

TfrmFejltekster::TfrmFejltekster(QWidget *Owner)
    : TfrmOmraadeLinier(Owner, kFejltekstOpsaetning)
{
    setObjectName(QStringLiteral("frmFejltekster"));
    setProperty("HelpContext", HelpContext);
    // The same pair, in the same order, as the controller's last argument; keep the two alike.
    FNoegler = {QStringLiteral("fejlNummer"), QStringLiteral("linieNummer")};

    using namespace Q27Layout;
    Build(this,
        Column({
                   Widget(cbarMain)
                       .Help(ControlBarHelpContext)
                       .Layout(Row({Field("&Gå til fejl", Q27_CONTROL(edGaaTilFejl).MinimumWidth(50)), Spacing(24),
                                       Field("Vælg områ&de", Q27_CONTROL(edOmraade).MinimumWidth(50)),
                                       Q27_CONTROL(cbOmraade).MinimumWidth(220), Stretch()})
                                   .Margins(4)),
                   Q27_CONTROL(grFejltekster).Help(GridHelpContext).MinimumSize(600, 240).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0));

    // "&Gå til fejl" finds a number among the lines of the current area.
    edGaaTilFejl->SetKOVCifre(3);
    // The member pointers are null until Build has run, so this binding and the ones below cannot
    // be moved above it.
    edGaaTilFejl->SetKOVObjectController(pocLinier);
    edGaaTilFejl->SetKOVObjectProperty(QStringLiteral("fejlNummer"));
    edGaaTilFejl->SetKOVSearchField(true);
    // The area number is read each time a hint is asked for, not once at construction, so the
    // search follows the user from area to area.
    pocLinier->SetOnKOVEditHint([this](QObject *, TKOVHint *&Hint) {
        if (Hint)
            Hint->AddCondition(QStringLiteral("delopgaveNummer"), AktueltOmraadeNummer(), ctEqual);
    });
    // The window is the Qt parent and deletes this object. Its controller and grid are set before
    // Loaded is called.
    fokusFejl = new TQ27GridFokusController(this);
    fokusFejl->setObjectName(QStringLiteral("fokusFejl"));
    fokusFejl->SetKOVObjectController(pocLinier);
    fokusFejl->SetKOVGrid(grFejltekster);
    fokusFejl->Loaded();

    // The "tekst" column comes from the table passed here, so the fill column and the minimum
    // width can only be set afterwards.
    Faerdiggoer(grFejltekster, kFejltekstKolonner, std::make_unique<TFejltekstGridController>());
    // The text column gives way to its designed width, so that the grid fits the screen in the cells' larger font.
    grFejltekster->SetFyldKolonne(QStringLiteral("tekst"), kTekstMindste);
    grFejltekster->setMinimumWidth(grFejltekster->MindsteBredde());
}

TfrmFejltekster::~TfrmFejltekster() = default;

TKOVObjectList *TfrmFejltekster::HentOmraader()
{
    return SystemKlasse()->stamoplysningerFacade()->listFejltekstDelopgaver();
}

void TfrmFejltekster::GemLinie(TKOVForretningsKlasse *Linie)
{
    const TTimeglas timeglas;
    auto *linie = static_cast<TFejlTekstStateCO *>(Linie);
    // Read once, so that the save, the lookup and a repeated save all name the same area.
    const int omraade = AktueltOmraadeNummer();
    // A new line whose answer was lost is looked for before the save goes again: the server would store it twice.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveFejltekst(omraade, linie); },
        [&] { return SystemKlasse()->stamoplysningerFacade()->fejltekstGemt(omraade, linie, FGrid->GetObjectList()); });
}

bool TfrmFejltekster::RedigerOmraader()
{
    return TfrmFejltekstDelopgaver::RedigerOmraader();
}

// Answers for the two columns that have no property. Without a current area, or for another
// column, the result is an invalid QVariant.
QVariant TfrmFejltekster::KolonneVaerdi(int Kolonne) const
{
    const TKOVForretningsKlasse *omraade = AktueltOmraade();
    if (!omraade)
        return QVariant();
    if (Kolonne == OmraadeNrKolonne)
        return AktueltOmraadeNummer();
    if (Kolonne == OmraadeNavnKolonne)
        return const_cast<TKOVForretningsKlasse *>(omraade)->GetPropertyByName(QStringLiteral("navn"));
    return QVariant();
}
