/*
 * Fetches one fixed item into an edit and writes it back through a temporary one-item batch line.
 * HentFastOplysning asks the facade with the parameters from FastParametre and shows the answer;
 * GemFastOplysning compares the edit with the item, puts the edit's text on a line and saves it,
 * and then fetches again or restores the old value. GemFastVaerdi saves a given number the same
 * way without an edit. The methods are static and keep no state between calls, so the caller holds
 * the item from fetch to save.
 */
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"

#include <memory>

#include <QPalette>
#include <QScopeGuard>
#include <QStyle>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Form.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVNumEdit.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

using supplerendeoplysninger::SupplOplDialogbetegnelse;
using supplerendeoplysninger::SupplOplNiveau;
using supplerendeoplysninger::SupplOplType;

namespace {

const QString kFastRetOK = QStringLiteral("SoOtRetFastOplysningOK");
const QString kFastSpoergsmaalIkkeOK = QStringLiteral("SoOtSpørgsmålIkkeOK");

// The text edit when the item is a yes/no item, otherwise null. The callers use this one test to
// decide whether "Ja"/"Nej" handling applies, so a text edit paired with another type is neither
// filled, compared nor saved.
TKOVEdit *JaNejEdit(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit)
{
    auto *tekst = qobject_cast<TKOVEdit *>(Edit);
    return tekst && Oplysning && Oplysning->oplysningsType() == SupplOplType::SO_TYPE_BOOLSK ? tekst : nullptr;
}

// Saves the line until the user's answers are in: true when it was saved, false when it was refused (the
// error shown in Panel) or the user declined.
bool GemFastLinie(TSupplerendeOplysningBatchCO *Linie, TSupplerendeOplysningerParamStateCO *Param,
    TOpdateringsTilstand &Tilstand, TfmErrorPanel *Panel)
{
    // Each pass sends the whole line again. The loop ends on a result or a declined question; an
    // accepted one goes round once more with the answer recorded in Tilstand, which must therefore
    // outlive the passes.
    for (;;) {
        try {
            // A commit without an error still counts as refused when it leaves the "not OK"
            // question flag set to yes in Tilstand.
            return TfrmQ27::KaldOgVisFejl(
                       Panel, [&] { Linie->commitTilServer(Param, &Tilstand); }, {.Ryd = true, .KastUdenFejl = false})
                && !Tilstand.ErJa(kFastSpoergsmaalIkkeOK);
        } catch (const ESORetFastOplysningKonsekvens &e) {
            if (!TfrmSORetFastOplysning::VisRetFastOplysning(
                    Param, e.Foer(), e.Sletning(), e.Fejl(), e.Efter(), e.Ny()))
                return false;
            Tilstand.SaetJa(kFastRetOK);
        }
    }
}

} // namespace

// Creates a new parameter object for each call, and the caller must free it. The dates are read
// from the system class every time, so a change of task period takes effect at the next fetch or
// save.
TSupplerendeOplysningerParamStateCO *TSupplerendeOplysningHentGemController::FastParametre()
{
    const TSystemKlasse *system = SystemKlasse();
    auto *param = CreateNew<TSupplerendeOplysningerParamStateCO>();
    TKOVDate primo, ultimo;
    primo.SetAsInteger(system->opgaveValgFradato());
    ultimo.SetAsInteger(system->opgaveValgTildato());
    param->SetdatoPrimo(&primo);
    param->SetdatoUltimo(&ultimo);
    param->SetkredsNummer(system->aktuelKredsnr());
    param->SetdialogBetegnelse(SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
    param->Setniveau(SupplOplNiveau::EJENDOMS_NIVEAU);
    // Without a current member the system number is -1.
    param->SetsystemNummer(system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1);
    param->SetvisAlle(true);
    return param;
}

TSupplerendeOplysningStateCO *TSupplerendeOplysningHentGemController::HentFastOplysning(
    int ReferenceNummer, QWidget *Edit)
{
    // Any standard exception from the fetch becomes a null result, so callers need only test the
    // pointer. The scope guard frees the parameters on that path too.
    try {
        TSupplerendeOplysningerParamStateCO *param = FastParametre();
        auto frigiv = qScopeGuard([param] { TKOVForretningsKlasse::Free(param); });
        TSupplerendeOplysningStateCO *opl = SystemKlasse()->supplerendeOplysningerFacade()->hentSupplerendeOplysning(
            false, param, ReferenceNummer, 0);
        if (opl)
            VisVaerdi(opl, Edit);
        return opl;
    } catch (const std::exception &) {
        return nullptr;
    }
}

// Oplysning must not be null here. The colour is set after the text, also for an edit whose text
// was left alone because it does not fit the item's type.
void TSupplerendeOplysningHentGemController::VisVaerdi(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit)
{
    if (auto *tal = qobject_cast<TKOVNumEdit *>(Edit))
        tal->SetKOVValue(Oplysning->numeriskOplysning());
    else if (TKOVEdit *tekst = JaNejEdit(Oplysning, Edit))
        tekst->setText(Oplysning->boolskOplysning() ? QStringLiteral("Ja") : QStringLiteral("Nej"));
    FarvEdit(Oplysning, Edit);
}

void TSupplerendeOplysningHentGemController::FarvEdit(TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit)
{
    if (!qobject_cast<TKOVNumEdit *>(Edit) && !qobject_cast<TKOVEdit *>(Edit))
        return;
    // Both colours are set explicitly, so an edit that was green for a property value goes back to
    // the style's text colour when the next item comes from another level.
    QPalette farver = Edit->palette();
    farver.setColor(QPalette::Text,
        Oplysning->oplysningNiv() == SupplOplNiveau::EJENDOMS_NIVEAU
            ? QColor(0x00, 0x80, 0x00)
            : Edit->style()->standardPalette().color(QPalette::Text));
    Edit->setPalette(farver);
}

// Vaerdi is written only when the result is true, so the caller's start value survives unreadable
// text. Blanks around the answer are ignored: " ja " gives true, while "jo" or an empty edit is
// refused.
bool TSupplerendeOplysningHentGemController::LaesJaNej(
    TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit, bool &Vaerdi)
{
    const TKOVEdit *tekst = JaNejEdit(Oplysning, Edit);
    if (!tekst)
        return false;
    const QString svar = tekst->text().trimmed().toUpper();
    if (svar == u"J" || svar == u"JA") {
        Vaerdi = true;
        return true;
    }
    if (svar == u"N" || svar == u"NEJ") {
        Vaerdi = false;
        return true;
    }
    return false;
}

bool TSupplerendeOplysningHentGemController::ErAendret(QWidget *Edit, TSupplerendeOplysningStateCO *Oplysning)
{
    if (auto *tal = qobject_cast<TKOVNumEdit *>(Edit))
        return tal->GetKOVValue() != Oplysning->numeriskOplysning();
    if (JaNejEdit(Oplysning, Edit)) {
        bool vaerdi = false;
        // Text that cannot be read as yes or no counts as changed. An emptied edit thus reaches
        // the save, where it becomes a deletion, and a mistyped answer is sent on instead of being
        // dropped silently. With a stored yes, "j" is unchanged, "nej" and "x" are changed.
        return !LaesJaNej(Oplysning, Edit, vaerdi) || vaerdi != Oplysning->boolskOplysning();
    }
    return false;
}

void TSupplerendeOplysningHentGemController::SaetVaerdi(TSupplerendeOplysningBatchCO *Linie, QWidget *Edit,
    TSupplerendeOplysningerParamStateCO *Param, TSupplerendeOplysningStateCO *Oplysning)
{
    if (auto *tal = qobject_cast<TKOVNumEdit *>(Edit)) {
        // An empty edit means delete the value, not store zero. Other text goes to the line as
        // typed, with only the outer blanks removed.
        if (tal->text().trimmed().isEmpty())
            Linie->markerTilSletning(Param);
        else
            Linie->saetOplysning(0, tal->text().trimmed());
    } else if (TKOVEdit *tekst = JaNejEdit(Oplysning, Edit)) {
        const QString vaerdi = tekst->text().trimmed();
        if (vaerdi.isEmpty())
            Linie->markerTilSletning(Param);
        else
            Linie->saetOplysning(0, vaerdi);
    }
}

// Does nothing for a null item or an unchanged edit, so it can be called whenever the edit is
// left.
void TSupplerendeOplysningHentGemController::GemFastOplysning(
    TSupplerendeOplysningStateCO *Oplysning, QWidget *Edit, TfmErrorPanel *Panel)
{
    if (!Oplysning || !ErAendret(Edit, Oplysning))
        return;
    // The copy is taken before the line is built from the item and edited, so that a refusal can
    // put back the values from before the save.
    auto *kopi = CreateNew<TSupplerendeOplysningStateCO>();
    kopi->Assign(Oplysning);
    TSupplerendeOplysningerParamStateCO *param = FastParametre();
    TSupplerendeOplysningBatchCO *linie = TSupplerendeOplysningBatchCO::CreateFraOplysning(Oplysning);
    auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(linie);
        TKOVForretningsKlasse::Free(param);
        TKOVForretningsKlasse::Free(kopi);
    });
    SaetVaerdi(linie, Edit, param, linie->singleOplysning(0));
    TOpdateringsTilstand tilstand;
    if (!GemFastLinie(linie, param, tilstand, Panel)) {
        // Refused or declined: the item and the edit both return to the old value, and the focus
        // goes back to the edit if it can take it.
        Oplysning->Assign(kopi);
        VisVaerdi(Oplysning, Edit);
        if (Edit->isEnabled() && Edit->isVisible())
            Edit->setFocus();
        return;
    }
    // The new fetch also refreshes the edit's text and colour, since the saved value may now come
    // from another level, as after a deletion. The caller's object is kept and only its contents
    // replaced; the fetched reference is released here. If the fetch fails, Oplysning stays as it
    // is.
    if (TSupplerendeOplysningStateCO *hentet = HentFastOplysning(Oplysning->referenceNummer(), Edit)) {
        Oplysning->Assign(hentet);
        hentet->Free();
    }
}

// Builds the line from nothing instead of from a fetched item, so reference number, type and level
// must all be set here. The outcome is not returned; a refusal shows only in Panel.
void TSupplerendeOplysningHentGemController::GemFastVaerdi(
    int ReferenceNummer, int OplysningsType, TfmErrorPanel *Panel, double Vaerdi)
{
    TSupplerendeOplysningerParamStateCO *param = FastParametre();
    TSupplerendeOplysningBatchCO *linie = TSupplerendeOplysningBatchCO::CreateTom(1);
    auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(linie);
        TKOVForretningsKlasse::Free(param);
    });
    TSupplerendeOplysningStateCO *opl = linie->singleOplysning(0);
    opl->SetreferenceNummer(ReferenceNummer);
    opl->SetoplysningsType(SupplOplType(OplysningsType));
    opl->Setfejlramt(false);
    if (opl->oplysningsType() == SupplOplType::SO_TYPE_BOOLSK)
        opl->SetboolskOplysning(Vaerdi == 1);
    else
        opl->SetnumeriskOplysning(Vaerdi);
    const bool jaNej = opl->oplysningsType() == SupplOplType::SO_TYPE_BOOLSK;
    // The line's text must agree with the value set on the item above. It uses a decimal comma, so
    // 1234.5 becomes "1234,5"; for a yes/no item 1 gives "J" and any other number "N".
    linie->Setoplysning01(jaNej ? (Vaerdi == 1 ? QStringLiteral("J") : QStringLiteral("N"))
                                : QString::number(Vaerdi, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    opl->SetoplysningNiv(SupplOplNiveau::INDTASTET);
    TOpdateringsTilstand tilstand;
    GemFastLinie(linie, param, tilstand, Panel);
}
