/*
 * Lets the user look through the help goods texts in a grey, read-only grid, delete one, or pick
 * one for the caller. Vaelg makes the dialog, fills the grid through Soeg, runs it modally and
 * reads the grid's current object once it closes. Soeg hands the facade's list to the grid and
 * then frees the list, so afterwards the texts are reached through the grid alone. FKanOverfoere,
 * set by Vaelg before the dialog runs, decides both whether the transfer button is enabled and
 * whether a text is returned.
 */
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogHjelpetekst.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/HjelpeVaretekstStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kHjelpetekstKolonner[] = {
    {"Hjælpe varetekst", "", "hjelpeTekst", tyString, 368, 50},
    {"Ajourført", "Af", "ajourIni", tyString, 75, 10, 0, 0, taCenter},
    {"-", "Dato", "ajourDato", tyDate, 75, 10, 0, 0, taCenter},
};

const QColor kHjelpetekstGraa(0xEA, 0xEA, 0xEA);

} // namespace

TfrmDataoverforselSogHjelpetekst::TfrmDataoverforselSogHjelpetekst(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselSogHjelpetekst"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel hjælpe varetekster"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel hjælpe varetekster")),
            Q27_CONTROL(grMain).MinimumSize(546, 380).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext).With([](TfmErrorPanel *P) {
                P->setMinimumHeight(52);
            }),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<THjelpeVaretekstStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiSletLinie = Handling(this, "pmiSletLinie")
                       .Caption(QStringLiteral("Sl&et linie"))
                       .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(pmGrid)
                       .Kald([this] { SletLinie(); });

    TilfoejKolonner(grMain, kHjelpetekstKolonner);
    grMain->Loaded();
    grMain->BrugSkaermensSkrift();
    grMain->SetFyldKolonne(QStringLiteral("hjelpeTekst"));
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVEditable(false);
    grMain->SetKOVMaintainEmptyLine(false);
    grMain->SetPopupMenu(pmGrid);
    // The callback ignores object and property, so all cells get the same background; the text
    // colour is left as it came.
    grMain->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kHjelpetekstGraa; });
    VisRaekkefejl(esMain, fmErrorPanel);

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });
    SetFirstControl(grMain);
    // Must come after Build, which sets fmErrorPanel: a reload reports its failure through that
    // panel.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { Soeg(); }); });
    // The columns are the list's widths: the dialog opens wide enough for most of them.
    resize(900, 560);
}

// The child controls still exist here, since Qt deletes children in the QWidget destructor, after
// this body. The grid lets go of the controller before its list is cleared, so the clearing has no
// controller to report to.
TfrmDataoverforselSogHjelpetekst::~TfrmDataoverforselSogHjelpetekst()
{
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

THjelpeVaretekstStateCO *TfrmDataoverforselSogHjelpetekst::Vaelg(QWidget *Owner, bool KanOverfoere)
{
    const std::unique_ptr<TfrmDataoverforselSogHjelpetekst> dialog(
        TfrmQ27Dialog::Create<TfrmDataoverforselSogHjelpetekst>(Owner));
    // Create passes on nothing but the owner, so the choice is set here; until then the member's
    // default, false, keeps the transfer closed.
    dialog->FKanOverfoere = KanOverfoere;
    dialog->Soeg();
    if (dialog->exec() != Q27ModalResult::mrOk || !KanOverfoere)
        return nullptr;
    THjelpeVaretekstStateCO *tekst = dialog->AktuelTekst();
    // The dialog is deleted when this method returns, and its destructor clears the grid's list.
    // The extra reference keeps the text alive beyond that, and the caller has to release it. With
    // no current row the answer is null, even after "Ov&erfør".
    if (tekst)
        tekst->IncRefCount();
    return tekst;
}

THjelpeVaretekstStateCO *TfrmDataoverforselSogHjelpetekst::AktuelTekst() const
{
    return dynamic_cast<THjelpeVaretekstStateCO *>(grMain->GetCurrentObject());
}

void TfrmDataoverforselSogHjelpetekst::Soeg()
{
    const TSystemKlasse *system = SystemKlasse();
    // Without a current property there is no number to search by; the rows already in the grid
    // stay as they are.
    if (!system || !system->aktueltMedlem())
        return;
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    TKOVObjectList *liste = nullptr;
    {
        // The inner block ends timeglas as soon as the facade has answered, before the grid is
        // reloaded.
        const TTimeglas timeglas;
        liste = SystemKlasse()->DataoverforselFacade()->listHjaelpeVaretekster(systemNummer);
    }
    // Frees the list on the way out, also if the reload throws. Had the facade call thrown, liste
    // would still be null and this guard not yet made.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grMain->GenindlaesListe(liste);
}

void TfrmDataoverforselSogHjelpetekst::SletLinie()
{
    THjelpeVaretekstStateCO *tekst = AktuelTekst();
    // The right is tested here as well as in UpdateControlStates, because this public method can
    // be called without going through the menu item.
    if (!tekst || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return;
    {
        const TTimeglas timeglas;
        SystemKlasse()->DataoverforselFacade()->sletHjaelpeVaretekst(tekst);
    }
    grMain->setFocus();
}

void TfrmDataoverforselSogHjelpetekst::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool aktuel = AktuelTekst() != nullptr;
    pmiSletLinie->setEnabled(aktuel && HarOpdateringsAdgang(QLatin1Char('E'), false));
    btnOverfoer->setEnabled(FKanOverfoere && aktuel);
}
