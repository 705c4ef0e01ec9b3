/*
 * Builds the entry fields of a new bank agreement and keeps the sign-up object that they edit. The
 * base class places the frame in its panel, makes the sign-up and stores the last typed field on
 * request. Each derived constructor binds its own fields by property name and creates the sign-up
 * last, since that needs the controller and session named in Build. Both solutions write aftaleNr
 * and aktivieringsKode, only under different captions.
 */
#include "modules/efaktura/forms/frameOpretAftale.h"

#include <QBoxLayout>
#include <QPalette>

#include "controls/Q27Colors.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVObjectController.h"
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"

using namespace Q27Layout;

TfmOpretAftaleSuper::TfmOpretAftaleSuper(QWidget *Panel)
    : TframeQ27(Panel)
{
    // A layout already on the panel is reused with its own margins; only a panel without one gets
    // a new layout with no margins.
    if (Panel) {
        QLayout *layout = Panel->layout();
        if (!layout) {
            layout = new QVBoxLayout(Panel);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(this);
    }
}

TfmOpretAftaleSuper::~TfmOpretAftaleSuper()
{
    // Null when only the base constructor has run, since the derived ones name the controller in
    // Build.
    if (pocAftale)
        pocAftale->SetObject(nullptr);
}

void TfmOpretAftaleSuper::OpretAftaleObjekt(qint64 Cvr, int KredsNr, int BetalLosning)
{
    auto *aftale = CreateNew<TActivateServiceAgreementStateCO>();
    {
        const TKOVSessionScope session(esAftale);
        aftale->Setcvr(Cvr);
        aftale->SetlandeKode(QStringLiteral("DK"));
        aftale->SetbetalLosning(BetalLosning);
        aftale->SetkredsNr(KredsNr);
    }
    // The controller takes the sign-up before the local reference is released; Aftale() later
    // fetches it from there.
    pocAftale->SetObject(aftale);
    TKOVForretningsKlasse::Free(aftale);
}

void TfmOpretAftaleSuper::SaetCvrFelt(TQ27ObjectEdit *Felt)
{
    Felt->setReadOnly(true);
    Felt->setFocusPolicy(Qt::NoFocus);
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, kIkkeRedigerbar);
    Felt->setPalette(palette);
}

void TfmOpretAftaleSuper::SaetFokus()
{
    FokuserFelt(FFoersteFelt);
}

bool TfmOpretAftaleSuper::Valider(TKOVError *&Fejl)
{
    return Fejl == nullptr;
}

TActivateServiceAgreementStateCO *TfmOpretAftaleSuper::Aftale()
{
    // Every field typed in counts, also one whose value the focus has not yet carried away.
    {
        const TKOVSessionScope session(esAftale);
        pocAftale->PerformFieldAction(KOVFieldAction::Store);
    }
    // Null when the controller has no object or one of another class.
    return dynamic_cast<TActivateServiceAgreementStateCO *>(pocAftale->CurrentObject());
}

void TfmOpretAftaleSuper::FokuserFelt(QWidget *Felt)
{
    // Qt counts a widget under a hidden parent as not visible, so a call before the dialog shows
    // does nothing, as does a null field.
    if (Felt && isVisible() && Felt->isEnabled() && Felt->isVisible())
        Felt->setFocus();
}

TfmOpretAftaleBCKK::TfmOpretAftaleBCKK(QWidget *Panel, qint64 Cvr, int KredsNr)
    : TfmOpretAftaleSuper(Panel)
{
    setObjectName(QStringLiteral("fmOpretAftaleBCKK"));
    Build(this,
        Form({
                 Field("Cvr nr.:", Q27_CONTROL(edCvr).Bind("cvr").MinimumWidth(160)),
                 Field("Bank Connect Id:", Q27_CONTROL(edAftaleNr).Bind("aftaleNr")),
                 Field("Hovedregistreringsnummer:", Q27_CONTROL(edHregnr).Bind("hregnr")),
                 Field("Landekode:", Q27_CONTROL(edLandeKode).Bind("landeKode")),
                 Field("Aktiveringskode:", Q27_CONTROL(edAktiveringsKode).Bind("aktivieringsKode")),
             })
            .Margins(0),
        {Q27_CONTROLLER(pocAftale).Class<TActivateServiceAgreementStateCO>().Session(Q27_SESSION(esAftale))});
    SaetCvrFelt(edCvr);
    FFoersteFelt = edAftaleNr;
    OpretAftaleObjekt(Cvr, KredsNr, BetalLosning);
}

TfmOpretAftaleDBKK::TfmOpretAftaleDBKK(QWidget *Panel, qint64 Cvr, int KredsNr)
    : TfmOpretAftaleSuper(Panel)
{
    setObjectName(QStringLiteral("fmOpretAftaleDBKK"));
    Build(this,
        Form({
                 Field("Cvr nr.:", Q27_CONTROL(edCvr).Bind("cvr").MinimumWidth(160)),
                 Field("Bruger Id   (EDI WS):", Q27_CONTROL(edBrugerId).Bind("aftaleNr")),
                 Field("Pinkode:", Q27_CONTROL(edPinkode).Bind("aktivieringsKode")),
             })
            .Margins(0),
        {Q27_CONTROLLER(pocAftale).Class<TActivateServiceAgreementStateCO>().Session(Q27_SESSION(esAftale))});
    SaetCvrFelt(edCvr);
    FFoersteFelt = edBrugerId;
    // No field here shows landeKode, so the "DK" set with the new sign-up stays as it is.
    OpretAftaleObjekt(Cvr, KredsNr, BetalLosning);
}
