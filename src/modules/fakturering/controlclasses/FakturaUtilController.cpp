/*
 * Looks up customers, forms, payment terms, payment methods and items for the current member, and
 * reads or writes a few of the member's settings. Calls that go through MedGenforsoeg may run
 * their lambda a second time, so a search object is made and freed inside it. A look-up that picks
 * one object from a list takes a reference to it before a scope guard frees the list, and the
 * caller must give that reference up. FindVarer instead hands over the whole list.
 */
#include "modules/fakturering/controlclasses/FakturaUtilController.h"

#include <functional>
#include <memory>

#include <QScopeGuard>

#include "interfaces/fakturering/co/BlanketSoegeParamStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"
#include "platform/Exception.h"

namespace {

// The entry of the list (read once more after EReconnected) whose id is Id, or with a blank Id the one the
// member's setting Noegle names; with one reference for the caller.
template<class T>
T *HentAktivtElement(
    const QString &Id, const QString &Noegle, const std::function<TKOVObjectList *(TSystemKlasse &, int)> &Liste)
{
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    QString id = Id.trimmed();
    // The setting is read only for a blank id; a given id that is not in the list does not fall
    // back on it.
    if (id.isEmpty())
        MedGenforsoeg([&] { system.stamoplysningerFacade()->readStringConfig(sysNr, Noegle, id); });
    // Trimmed again, as the setting may have replaced it; if it is still blank, nothing is listed.
    id = id.trimmed();
    if (id.isEmpty())
        return nullptr;
    TKOVObjectList *liste = MedGenforsoeg([&] { return Liste(system, sysNr); });
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    for (int i = 0; liste && i < liste->Count(); ++i) {
        if (auto *element = dynamic_cast<T *>(liste->Objects(i)); element && element->ObjectID().trimmed() == id) {
            // The guard frees the list on return, so without this reference the caller could be
            // left with a freed object.
            element->IncRefCount();
            return element;
        }
    }
    return nullptr;
}

} // namespace

TKundeStateCO *TFakturaUtilController::HentKunde(bool SkipDefault, qint64 KundeNr)
{
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    // soeg is local to one attempt: its guard frees it even when the call throws, and a second
    // attempt starts from a new one.
    TKOVObjectList *kunder = MedGenforsoeg([&] {
        TKundeSoegeParamStateCO *soeg = CreateNew<TKundeSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
        soeg->SetsysNr(sysNr);
        soeg->SetkundeNr(KundeNr);
        return system.faktureringFacade()->findKunder(soeg);
    });
    const auto frigivListe = qScopeGuard([&kunder] { FreeAndNilObjectList(kunder); });
    for (int i = 0; i < kunder->Count(); ++i) {
        auto *kunde = static_cast<TKundeStateCO *>(kunder->Objects(i));
        // Without SkipDefault the first row is taken, default customer or not.
        if (!SkipDefault || !kunde->defaultKunde()) {
            kunde->IncRefCount();
            return kunde;
        }
    }
    return nullptr;
}

TBlanketStateCO *TFakturaUtilController::HentBlanket(const QString &Id, int SidstOpdaterede, int SidstBogfoerte)
{
    // An id, the last saved and the last posted exclude each other. ("", 1, -1) and ("A", -1, -1)
    // pass; ("", 1, 1) and ("A", 1, -1) throw. An empty id with both at -1 passes too.
    if ((SidstOpdaterede >= 0 && SidstBogfoerte >= 0)
        || ((SidstOpdaterede >= 0 || SidstBogfoerte >= 0) && !Id.isEmpty()))
        throw Exception(QStringLiteral("HentBlanket kan ikke kaldes med anvendte parametre"));
    const TTimeglas timeglas;
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    // Declared outside the lambda because listBlanketter fills it as an argument. The guard holds
    // it by reference, so it frees whatever list the last attempt left.
    TKOVObjectList *blanketter = nullptr;
    const auto frigiv = qScopeGuard([&blanketter] { FreeAndNilObjectList(blanketter); });
    MedGenforsoeg([&] {
        // Clears a list that a failed first attempt may have left, so that the second starts from
        // none.
        FreeAndNilObjectList(blanketter);
        TBlanketSoegeParamStateCO *soeg = CreateNew<TBlanketSoegeParamStateCO>();
        const auto frigivSoeg = qScopeGuard([soeg] { soeg->Free(); });
        soeg->SetsysNr(sysNr);
        soeg->SetblanketId(Id);
        soeg->SetsidstOpdaterede(SidstOpdaterede);
        soeg->SetsidstBogfoerte(SidstBogfoerte);
        soeg->SetmedtagBlanketLinier(true);
        system.faktureringFacade()->listBlanketter(soeg, blanketter);
    });
    if (!blanketter || blanketter->Count() == 0)
        return nullptr;
    auto *blanket = static_cast<TBlanketStateCO *>(blanketter->Objects(0));
    blanket->IncRefCount();
    return blanket;
}

TBlanketStateCO *TFakturaUtilController::HentBlanket(int FakturaNr, const TKOVDate *Fra, const TKOVDate *Til)
{
    const TTimeglas timeglas;
    // The facade gives the form itself and no list, so no reference is taken here. Fra and Til are
    // dereferenced and must not be null.
    return MedGenforsoeg([&] {
        return FacadeCalls::System().faktureringFacade()->hentNyesteFakturaPaaFakturaNrIPeriode(
            FacadeCalls::MedlemSystemNummer(), FakturaNr, Fra->AsInteger(), Til->AsInteger());
    });
}

TBlanketStateCO *TFakturaUtilController::HentBlanketMedId(const QString &Id)
{
    return HentBlanket(Id, -1, -1);
}

TBlanketStateCO *TFakturaUtilController::HentSidstBogfoerteBlanket()
{
    // Only the argument for posted forms is set; with the one for saved forms at 1 as well, the
    // call would throw.
    return HentBlanket(QString(), -1, 1);
}

TBlanketStateCO *TFakturaUtilController::HentSidstGemteBlanket()
{
    return HentBlanket(QString(), 1, -1);
}

namespace {

const QString kNyFakturaDato = QStringLiteral("FAKTURA_NY_FAKTURA_DATO");

} // namespace

int TFakturaUtilController::NyFakturaDatoValg()
{
    const int valg = FacadeCalls::System().stamoplysningerFacade()->readIntegerConfig(
        FacadeCalls::MedlemSystemNummer(), kNyFakturaDato);
    // GemNyFakturaDatoValg stores its value without a check, so the narrowing to 0 or 1 happens
    // here.
    return valg == 1 ? 1 : 0;
}

void TFakturaUtilController::GemNyFakturaDatoValg(int Valg)
{
    FacadeCalls::System().stamoplysningerFacade()->writeIntegerConfig(
        FacadeCalls::MedlemSystemNummer(), kNyFakturaDato, Valg);
}

TBetalBetingStateCO *TFakturaUtilController::HentBetalBeting(const QString &Id)
{
    // The lambda only supplies the list; the choice between Id and the setting is made in
    // HentAktivtElement, which HentIndbetalMaade shares.
    return HentAktivtElement<TBetalBetingStateCO>(Id, QStringLiteral("AKT_BETALBETING"),
        [](TSystemKlasse &System, int SysNr) { return System.faktureringFacade()->listBetalBeting(SysNr); });
}

TIndbetalMaadeStateCO *TFakturaUtilController::HentIndbetalMaade(const QString &Id)
{
    return HentAktivtElement<TIndbetalMaadeStateCO>(Id, QStringLiteral("AKT_INDBETALMAADE"),
        [](TSystemKlasse &System, int SysNr) { return System.faktureringFacade()->listIndbetalMaade(SysNr); });
}

void TFakturaUtilController::setValueForAllObjectsInList(
    TKOVObjectList *Liste, const QString &Egenskab, const QVariant &Vaerdi)
{
    // Whatever is thrown becomes one Exception with a fixed text. Objects before the failing one
    // keep the new value, as nothing is rolled back.
    try {
        for (int i = 0; Liste && i < Liste->Count(); ++i)
            Liste->Objects(i)->SetPropertyByName(Egenskab, Vaerdi);
    } catch (...) {
        throw Exception(QStringLiteral("TFakturaUtilController.setValueForAllObjectsInList: Uventet fejl"));
    }
}

namespace {

const QString kTillaegVareNr = QStringLiteral("FAKTURA_TILLAEG_VARENR");

} // namespace

TKOVObjectList *TFakturaUtilController::FindVarer(const QString &VareNr)
{
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    TKOVObjectList *varer = MedGenforsoeg([&] {
        TVareSoegeParamStateCO *soeg = CreateNew<TVareSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
        soeg->SetsysNr(sysNr);
        soeg->SetvareNr(VareNr);
        return system.faktureringFacade()->listVarer(soeg);
    });
    // A lone hit is kept even if its number is longer: "10" finding only "100" gives "100". Of
    // "10", "100" and "101" only "10" stays, and of "100" and "101" none. The loop runs backwards
    // so that a deletion does not shift the rows still to be looked at.
    if (varer && varer->Count() > 1)
        for (int i = varer->Count() - 1; i >= 0; --i) {
            auto *vare = static_cast<TVareStateCO *>(varer->Objects(i));
            if (vare->vareNr() != VareNr) {
                // Taken out of the list first, so that the list does not hold a pointer to a freed
                // object.
                varer->Delete(i);
                TKOVForretningsKlasse::Free(vare);
            }
        }
    return varer;
}

TVareStateCO *TFakturaUtilController::HentTillaegVare()
{
    QString vareNr;
    MedGenforsoeg([&] {
        FacadeCalls::System().stamoplysningerFacade()->readStringConfig(
            FacadeCalls::MedlemSystemNummer(), kTillaegVareNr, vareNr);
    });
    if (vareNr.trimmed().isEmpty())
        return nullptr;
    // Trimmed because FindVarer compares the numbers as they stand; a space around the setting
    // would spoil the exact match.
    TKOVObjectList *varer = FindVarer(vareNr.trimmed());
    const auto frigiv = qScopeGuard([&varer] { FreeAndNilObjectList(varer); });
    // Also the outcome when several items begin with the number but none equals it, as FindVarer
    // then empties the list.
    if (!varer || varer->Count() == 0)
        return nullptr;
    auto *vare = static_cast<TVareStateCO *>(varer->Objects(0));
    vare->IncRefCount();
    return vare;
}

void TFakturaUtilController::GemTillaegVare(TVareStateCO *Vare)
{
    // Only the number is stored, and HentTillaegVare searches for the item anew. Vare must not be
    // null.
    MedGenforsoeg([&] {
        FacadeCalls::System().stamoplysningerFacade()->writeStringConfig(
            FacadeCalls::MedlemSystemNummer(), kTillaegVareNr, Vare->vareNr());
    });
}
