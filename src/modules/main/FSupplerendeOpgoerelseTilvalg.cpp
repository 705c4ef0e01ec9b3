/*
 * Shows the optional distribution pictures as check boxes bound to one FTilvalg object and saves
 * the choice. The constructor builds and binds the controls, then Indlaes decides whether they may
 * be edited and reads the object, and UpdateControlStates locks boxes that may no longer be
 * cleared. OK goes through the edit session esMain, whose pre-commit hook calls Gem to send the
 * object to the server. Failures are shown in fmErrorPanel.
 */
#include "modules/main/FSupplerendeOpgoerelseTilvalg.h"

#include <memory>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27EditSession.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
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

namespace {

// The options with their check boxes, in the dialog's order.
struct TValg
{
    const char *Navn;
    const char *Egenskab;
    // UTF-8, because the labels hold Danish letters; the ampersand marks the shortcut key.
    const char *Tekst;
};

// Row i belongs to entry i of felter in the constructor, so a new or moved row needs the same
// change there, and a new one also in CheckBoxes.
const TValg kValg[] = {
    {"cbFordelingDaekningsbidrag", "fordelingDaekningsbidrag", "Fordeling af d&ækningsbidrag"},
    {"cbFordelingKapacitetsomkostninger", "fordelingKapacitetsomkostninger", "Fordeling på driftsgrene &2"},
    {"cbFordelingDriftsgrene", "fordelingDriftsgrene", "Fordeling på &driftsgrene"},
    {"cbFordelingAktiviteter", "fordelingAktiviteter", "Fordeling på &aktiviteter"},
    {"cbFordelingSteder", "fordelingSteder", "Fordeling på &steder"},
    {"cbFoelsomhedUdbytterOgPris", "foelsomhedUdbytterOgPris", "Følsomhed på ud&bytter og priser"},
    {"cbMaalOgPotentiale", "maalOgPotentiale", "Mål og &potentiale"},
    {"cbFremskrivning", "fremskrivning", "&Fremskrivning"},
};

// The state text of a locked statement.
const QString kLaast = QString::fromUtf8("Låst");

} // namespace

TfrmSupplerendeOpgoerelseTilvalg::TfrmSupplerendeOpgoerelseTilvalg(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSupplerendeOpgoerelseTilvalg"));
    setWindowTitle(QStringLiteral("Tilvalg af Fordelingsbilleder"));
    setProperty("HelpContext", HelpContext);

    esMain = new TQ27EditSession(this);
    esMain->setObjectName(QStringLiteral("esMain"));
    pocMain = new TKOVObjectController(this);
    pocMain->setObjectName(QStringLiteral("pocMain"));
    pocMain->SetKOVClassType(QStringLiteral("TSupplerendeOpgoerelseTilvalgStateCO"));
    pocMain->SetKOVEditSession(esMain);

    panTop = new TQ27Panel(this);
    panTop->setObjectName(QStringLiteral("panTop"));
    auto *valg = new QVBoxLayout(panTop);
    // Addresses of the member pointers, filled by index in the loop below. Row 2 of kValg, for
    // example, creates the box that cbFordelingDriftsgrene then points to. With the orders out of
    // step a member would point to another option's box.
    TQ27ObjectCheckBox **felter[] = {&cbFordelingDaekningsbidrag, &cbFordelingKapacitetsomkostninger,
        &cbFordelingDriftsgrene, &cbFordelingAktiviteter, &cbFordelingSteder, &cbFoelsomhedUdbytterOgPris,
        &cbMaalOgPotentiale, &cbFremskrivning};
    for (std::size_t i = 0; i < std::size(kValg); ++i) {
        auto *boks = new TQ27ObjectCheckBox(panTop);
        boks->setObjectName(QString::fromLatin1(kValg[i].Navn));
        boks->setText(QString::fromUtf8(kValg[i].Tekst));
        // The box reads and writes its property through pocMain, so no code here copies check
        // marks to or from FTilvalg.
        boks->SetKOVObjectController(pocMain);
        boks->SetKOVObjectProperty(QString::fromLatin1(kValg[i].Egenskab));
        valg->addWidget(boks);
        *felter[i] = boks;
    }

    pbHjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
    pbHjaelp->setObjectName(QStringLiteral("pbHjaelp"));
    pbHjaelp->setAutoDefault(false);
    pbOk = new QPushButton(QStringLiteral("&OK"), this);
    pbOk->setObjectName(QStringLiteral("pbOk"));
    pbOk->setDefault(true);
    pbAnnuller = new QPushButton(QStringLiteral("Ann&uller"), this);
    pbAnnuller->setObjectName(QStringLiteral("pbAnnuller"));
    pbAnnuller->setAutoDefault(false);
    fmErrorPanel = new TfmErrorPanel(this);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    // Shown with its first line.
    fmErrorPanel->SkjulPanel();

    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Gem is reached only from here, as part of esMain's save; pbOkClick never calls it directly.
    esMain->SetOnKOVPreCommit([this](QObject *) { Gem(); });
    // The error passed in comes first, then the object's own. Handled is set even when neither
    // exists, and then nothing is shown.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
        if (fejl)
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        Handled = true;
    });

    auto *knapper = new QHBoxLayout;
    knapper->addWidget(pbHjaelp);
    knapper->addStretch();
    knapper->addWidget(pbOk);
    knapper->addWidget(pbAnnuller);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panTop);
    layout->addLayout(knapper);
    layout->addWidget(fmErrorPanel);
    // The error panel would make it as wide as the screen.
    resize(420, sizeHint().height());
    SetFirstControl(cbFordelingDaekningsbidrag);

    // Must come last: it uses the panel, the controller and the buttons made above, and may
    // replace the first control just set.
    Indlaes();
}

TfrmSupplerendeOpgoerelseTilvalg::~TfrmSupplerendeOpgoerelseTilvalg()
{
    // The controller lets go of the object before it is freed, since pocMain and the boxes outlive
    // this destructor body as child objects.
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

    // Stays false when the status call fails, which leaves the options and OK disabled.
    bool redigerbar = false;
    KaldOgVisFejl(fmErrorPanel, [&] {
        TStatusoplysningerStateCO *status
            = MedGenforsoeg([&] { return system->opgoerelseFacade()->hentStatusoplysningerForStamdata(medlem); });
        // Access is asked for last, and only with a status that isn't locked and a current member.
        // A status of "Låst" gives false, yet the options are still read below and shown disabled.
        // The result is a plain bool, so the status can be freed right after.
        redigerbar
            = status && status->tilstandDrift() != kLaast && medlem && HarOpdateringsAdgang(QLatin1Char('E'), false);
        if (status)
            status->Free();
    });
    panTop->setEnabled(redigerbar);
    pbOk->setEnabled(redigerbar);
    if (!redigerbar)
        SetFirstControl(pbAnnuller);

    // Without a member FTilvalg is left unset, a case pbOkClick and the destructor both check for.
    if (!medlem)
        return;
    KaldOgVisFejl(fmErrorPanel, [&] {
        TMultiError *advarsler = nullptr;
        FTilvalg = MedGenforsoeg([&] {
            return system->opgoerelseFacade()->hentSupplerendeOpgoerelseTilvalg(
                medlem->systemNummer(), FFastlaast, advarsler);
        });
        // Takes over the warnings before anything else can fail, so they are deleted however the
        // block ends.
        const std::unique_ptr<TMultiError> beskeder(advarsler);
        pocMain->SetObject(FTilvalg);
        if (FTilvalg->Error())
            fmErrorPanel->VisFejlOgPanel(FTilvalg->Error(), TfmErrorPanel::tyFejl, false);
        if (beskeder)
            fmErrorPanel->VisFejlOgPanel(beskeder.get(), TfmErrorPanel::tyAdvarsel, false);
    });
    // Has to follow the read, because the locking depends on FTilvalg and on which boxes are
    // checked.
    UpdateControlStates();
}

void TfrmSupplerendeOpgoerelseTilvalg::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // With FFastlaast set and an object already stored, a checked box is disabled but an unchecked
    // one can still be added. For an object with a new id every box stays enabled as far as this
    // rule goes.
    const bool fastlaast = FFastlaast && FTilvalg && !TKOVCorbaObject::IsNewID(FTilvalg);
    for (TQ27ObjectCheckBox *boks : CheckBoxes())
        boks->setEnabled(!(fastlaast && boks->isChecked()));
}

bool TfrmSupplerendeOpgoerelseTilvalg::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Touches each chosen option of a new object so that the session has changes to save although the
// user altered nothing. Requires FTilvalg to be set.
void TfrmSupplerendeOpgoerelseTilvalg::MarkerValgte()
{
    TKOVSessionScope session(esMain);
    for (const TValg &valg : kValg) {
        const QString egenskab = QString::fromLatin1(valg.Egenskab);
        if (FTilvalg->GetPropertyByName(egenskab).toBool()) {
            // Setting true over true would leave the value unchanged, so it goes by way of false
            // and ends as it began. Options that are off are left alone.
            FTilvalg->SetPropertyByName(egenskab, false);
            FTilvalg->SetPropertyByName(egenskab, true);
        }
    }
}

void TfrmSupplerendeOpgoerelseTilvalg::pbOkClick()
{
    if (!FTilvalg) {
        done(Q27ModalResult::mrOk);
        return;
    }
    // Comes before the next check, which would otherwise close the dialog without storing the
    // preselected options of a new object.
    if (TKOVCorbaObject::IsNewID(FTilvalg) && !esMain->HasChanges())
        MarkerValgte();
    if (!esMain->HasChanges()) {
        done(Q27ModalResult::mrOk);
        return;
    }
    fmErrorPanel->RydFejl();
    TKOVForretningsKlasse *fejlObjekt = nullptr;
    // On false the dialog stays open with the user's choices intact; fejlObjekt isn't used here,
    // as the error hook does the showing.
    if (esMain->SaveChanges(fejlObjekt))
        done(Q27ModalResult::mrOk);
}

// Relies on a current member: FTilvalg is filled only when Indlaes found one, and pbOkClick
// doesn't save without FTilvalg.
void TfrmSupplerendeOpgoerelseTilvalg::Gem()
{
    TSystemKlasse *system = SystemKlasse();
    TTimeglas timeglas;
    MedGenforsoeg([&] {
        return system->opgoerelseFacade()->gemSupplerendeOpgoerelseTilvalg(
            system->aktueltMedlem()->systemNummer(), FTilvalg);
    });
}

bool VisSupplerendeOpgoerelseTilvalg(const QString &OkTekst)
{
    std::unique_ptr<TfrmSupplerendeOpgoerelseTilvalg> dialog(
        TfrmQ27Dialog::Create<TfrmSupplerendeOpgoerelseTilvalg>(ApplicationMainForm()));
    // An empty text keeps the standard caption of the button.
    if (!OkTekst.isEmpty())
        dialog->pbOk->setText(OkTekst);
    return dialog->exec() == Q27ModalResult::mrOk;
}
