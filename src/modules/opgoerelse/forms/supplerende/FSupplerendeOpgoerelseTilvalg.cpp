/*
 * Lets the user tick eight options for the current member and stores them on the server. Indlaes
 * first asks for the status, which decides whether anything may be changed, then fetches the
 * choice and hands it to pocMain, which feeds the check boxes. Edits collect in the session
 * esMain; OK runs SaveChanges, whose pre-commit hook calls Gem to send the choice. Errors from
 * reading and saving go to fmErrorPanel, which is cleared before a new load or save. The dialog
 * frees FTilvalg itself, after pocMain has let go of it.
 */
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOpgoerelseTilvalg.h"

#include <memory>

#include <QPushButton>

#include "controls/Q27EditSession.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

using namespace Q27Layout;

TfrmSupplerendeOpgoerelseTilvalg::TfrmSupplerendeOpgoerelseTilvalg(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSupplerendeOpgoerelseTilvalg"));
    setWindowTitle(QStringLiteral("Tilvalg af Fordelingsbilleder"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(panTop).Layout(Column({
                Q27_CONTROL(cbFordelingDaekningsbidrag)
                    .Caption("Fordeling af d&ækningsbidrag")
                    .Bind("fordelingDaekningsbidrag"),
                Q27_CONTROL(cbFordelingKapacitetsomkostninger)
                    .Caption("Fordeling på driftsgrene &2")
                    .Bind("fordelingKapacitetsomkostninger"),
                Q27_CONTROL(cbFordelingDriftsgrene).Caption("Fordeling på &driftsgrene").Bind("fordelingDriftsgrene"),
                Q27_CONTROL(cbFordelingAktiviteter).Caption("Fordeling på &aktiviteter").Bind("fordelingAktiviteter"),
                Q27_CONTROL(cbFordelingSteder).Caption("Fordeling på &steder").Bind("fordelingSteder"),
                Q27_CONTROL(cbFoelsomhedUdbytterOgPris)
                    .Caption("Følsomhed på ud&bytter og priser")
                    .Bind("foelsomhedUdbytterOgPris"),
                Q27_CONTROL(cbMaalOgPotentiale).Caption("Mål og &potentiale").Bind("maalOgPotentiale"),
                Q27_CONTROL(cbFremskrivning).Caption("&Fremskrivning").Bind("fremskrivning"),
            })),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbOk).Caption("&OK").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(pocMain).Class<TSupplerendeOpgoerelseTilvalgStateCO>().Session(Q27_SESSION(esMain))});
    // Shown with its first line.
    fmErrorPanel->SkjulPanel();

    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // This hook is the link between SaveChanges in pbOkClick and the server call in Gem.
    esMain->SetOnKOVPreCommit([this](QObject *) { Gem(); });
    // An error passed in directly wins over the one stored on the object. With neither, the panel
    // is left as it is, but the event still counts as handled.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
        if (fejl)
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        Handled = true;
    });

    // The error panel would make it as wide as the screen.
    resize(420, sizeHint().height());
    SetFirstControl(cbFordelingDaekningsbidrag);

    // Must come after the first control is set: for a choice that cannot be edited, Indlaes moves
    // the first focus on to pbAnnuller.
    Indlaes();
    SaetGenindlaesning([this] { Indlaes(); });
}

TfrmSupplerendeOpgoerelseTilvalg::~TfrmSupplerendeOpgoerelseTilvalg()
{
    // The controller must drop the object before it is freed, or the bound check boxes would be
    // left pointing at a dead choice.
    pocMain->SetObject(nullptr);
    if (FTilvalg)
        FTilvalg->Free();
}

QList<TQ27ObjectCheckBox *> TfrmSupplerendeOpgoerelseTilvalg::CheckBoxes() const
{
    return {cbFordelingDaekningsbidrag, cbFordelingKapacitetsomkostninger, cbFordelingDriftsgrene,
        cbFordelingAktiviteter, cbFordelingSteder, cbFoelsomhedUdbytterOgPris, cbMaalOgPotentiale, cbFremskrivning};
}

void TfrmSupplerendeOpgoerelseTilvalg::Indlaes()
{
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();

    bool redigerbar = false;
    KaldOgVisFejl(fmErrorPanel, [&] {
        TStatusoplysningerStateCO *status
            = MedGenforsoeg([&] { return system->opgoerelseFacade()->hentStatusoplysningerForStamdata(medlem); });
        // Editing needs all four: a status, a statement that is not LAAST, a current member and
        // update access. If the call fails, the assignment is never reached and redigerbar stays
        // false.
        redigerbar = status && status->tilstandDrift() != opgoerelse::LAAST && medlem
            && HarOpdateringsAdgang(QLatin1Char('E'), false);
        if (status)
            status->Free();
    });
    // Disabling the panel blocks the check boxes whatever UpdateControlStates later sets on each
    // one, because in Qt a child of a disabled parent stays disabled.
    panTop->setEnabled(redigerbar);
    pbOk->setEnabled(redigerbar);
    if (!redigerbar)
        SetFirstControl(pbAnnuller);

    // The choice is looked up by the member's systemNummer, so without a member there is nothing
    // to fetch and FTilvalg is left untouched.
    if (!medlem)
        return;
    KaldOgVisFejl(fmErrorPanel, [&] {
        TMultiError *advarsler = nullptr;
        FTilvalg = MedGenforsoeg([&] {
            return system->opgoerelseFacade()->hentSupplerendeOpgoerelseTilvalg(
                medlem->systemNummer(), FFastlaast, advarsler);
        });
        // Takes over the warnings the call handed back, so they are deleted when this block ends,
        // after the panel has shown them. Null means there were none.
        const std::unique_ptr<TMultiError> beskeder(advarsler);
        pocMain->SetObject(FTilvalg);
        if (FTilvalg->Error())
            fmErrorPanel->VisFejlOgPanel(FTilvalg->Error(), TfmErrorPanel::tyFejl, false);
        if (beskeder)
            fmErrorPanel->VisFejlOgPanel(beskeder.get(), TfmErrorPanel::tyAdvarsel, false);
    });
    // Runs after the load because it depends on both FFastlaast and the ticks that the new object
    // has just put in the boxes.
    UpdateControlStates();
}

void TfrmSupplerendeOpgoerelseTilvalg::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // A choice with a new ID is not stored yet, so nothing in it is fixed. For a stored, fixed
    // choice with only cbFordelingSteder ticked, that box is disabled while the other seven can
    // still be ticked.
    const bool fastlaast = FFastlaast && FTilvalg && !TKOVCorbaObject::IsNewID(FTilvalg);
    for (TQ27ObjectCheckBox *boks : CheckBoxes())
        boks->setEnabled(!(fastlaast && boks->isChecked()));
}

bool TfrmSupplerendeOpgoerelseTilvalg::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmSupplerendeOpgoerelseTilvalg::MarkerValgte()
{
    // Writing false and then true leaves the value as it was but gives the session a change to
    // record; writing true over true might not count as one. Options that are off are skipped.
    TKOVSessionScope session(esMain);
    for (const TQ27ObjectCheckBox *boks : CheckBoxes()) {
        const QString egenskab = boks->KOVObjectProperty();
        if (FTilvalg->GetPropertyByName(egenskab).toBool()) {
            FTilvalg->SetPropertyByName(egenskab, false);
            FTilvalg->SetPropertyByName(egenskab, true);
        }
    }
}

void TfrmSupplerendeOpgoerelseTilvalg::pbOkClick()
{
    // OK can be enabled without a choice when the status was read but fetching the choice failed.
    // There is nothing to save then, so the dialog just closes.
    if (!FTilvalg) {
        done(Q27ModalResult::mrOk);
        return;
    }
    // A new choice the user accepts untouched has no changes, and the test below would close
    // without saving its preset ticks. If nothing is ticked either, it still closes without a
    // server call.
    if (TKOVCorbaObject::IsNewID(FTilvalg) && !esMain->HasChanges())
        MarkerValgte();
    if (!esMain->HasChanges()) {
        done(Q27ModalResult::mrOk);
        return;
    }
    fmErrorPanel->RydFejl();
    TKOVForretningsKlasse *fejlObjekt = nullptr;
    // When saving fails the dialog stays open, with the error put in the panel by the session's
    // error handler.
    if (esMain->SaveChanges(fejlObjekt))
        done(Q27ModalResult::mrOk);
}

void TfrmSupplerendeOpgoerelseTilvalg::Gem()
{
    // Relies on a current member: Indlaes enables OK only when there is one, and FTilvalg was
    // checked in pbOkClick.
    TSystemKlasse *system = SystemKlasse();
    TTimeglas timeglas;
    MedGenforsoeg([&] {
        return system->opgoerelseFacade()->gemSupplerendeOpgoerelseTilvalg(
            system->aktueltMedlem()->systemNummer(), FTilvalg);
    });
}

bool VisSupplerendeOpgoerelseTilvalg(const QString &OkTekst)
{
    // The pointer deletes the dialog on return even though the main window is its parent; Qt then
    // removes it from the parent's children, so it is not deleted twice.
    std::unique_ptr<TfrmSupplerendeOpgoerelseTilvalg> dialog(
        TfrmQ27Dialog::Create<TfrmSupplerendeOpgoerelseTilvalg>(ApplicationMainForm()));
    if (!OkTekst.isEmpty())
        dialog->pbOk->setText(OkTekst);
    return dialog->exec() == Q27ModalResult::mrOk;
}
