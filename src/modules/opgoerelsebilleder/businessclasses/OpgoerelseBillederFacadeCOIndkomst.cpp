// TOpgoerelseBillederFacadeCO: the income disposition, the statement's VAT picture and its preview with the
// preview's line and remark saves, the test of the tax calculation, the trade information and the mark that
// a statement is open in a picture.

#include <memory>

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCOCalls.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

using namespace FacadeCalls;
using namespace opgoerelsebillederfacade;

namespace {

// The caller goes on with the answer's client object, so an out value without id is a faulty answer
// rather than no answer.
template<class TValue>
QString AnswerId(const std::shared_ptr<TValue> &Value, const char *Operation)
{
    if (!Value || Value->id().isEmpty())
        throw Exception(QStringLiteral("%1: the answer's out value holds no id").arg(QLatin1String(Operation)));
    return Value->id();
}

// The VAT picture and the preview: a read that re-raises; after the mapping the in object reloads from the
// value it sent and OutState receives the answer's object.
template<class TOutValue, class TInCO, class TOutCO, class TCall>
void ReadInOut(TInCO *InState, TOutCO *&OutState, const char *Operation, TCall Call)
{
    decltype(InState->GetState()) inValue;
    TOutValue outValue;
    const bool done = TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] {
        inValue = InState->GetState();
        Call(inValue, outValue);
        AnswerId(outValue, Operation);
    });
    if (!done)
        return;
    TKOVForretningsKlasse::Free(TQ27CorbaFacade::GetObjectFromState<TInCO>(inValue->id(), inValue));
    OutState = TQ27CorbaFacade::GetObjectFromState<TOutCO>(outValue->id(), outValue);
}

} // namespace

void TOpgoerelseBillederFacadeCO::behandlIndkomstDisponering(
    TIndkomstDisponeringInparamStateCO *&InState, TIndkomstDisponeringOutStateCO *&OutState)
{
    const auto inValue = InState->GetState();
    opgoerelsebilleder::IndkomstDisponeringOutState outValue;
    // Every failure reaches the caller as it came, but a lost connection, which goes to the reconnect.
    if (!Guarded(&PassUnlessConnectionLost, [&] { Stub().behandlIndkomstDisponering(inValue, outValue); }))
        return;
    const QString outId = AnswerId(outValue, "behandlIndkomstDisponering");
    TIndkomstDisponeringInparamStateCO *in
        = GetObjectFromState<TIndkomstDisponeringInparamStateCO>(inValue->id(), inValue);
    // An answer the out object refuses leaves both variables as they were.
    auto release = qScopeGuard([in] { TKOVForretningsKlasse::Free(in); });
    OutState = GetObjectFromState<TIndkomstDisponeringOutStateCO>(outId, outValue);
    release.dismiss();
    InState = in;
}

void TOpgoerelseBillederFacadeCO::behandlOpgoerelseMoms(
    TOpgoerelseMomsInStateCO *InState, TOpgoerelseMomsOutStateCO *&OutState)
{
    ReadInOut<opgoerelsebilleder::OpgoerelseMomsOutState>(InState, OutState, "behandlOpgoerelseMoms",
        [&](const auto &In, auto &Out) { Stub().behandlOpgoerelseMoms(In, Out); });
}

void TOpgoerelseBillederFacadeCO::behandlPreview(TPreviewInStateCO *InState, TPreviewOutStateCO *&OutState)
{
    ReadInOut<opgoerelsebilleder::PreviewOutState>(
        InState, OutState, "behandlPreview", [&](const auto &In, auto &Out) { Stub().behandlPreview(In, Out); });
}

void TOpgoerelseBillederFacadeCO::HentTestSkatteberegning(const QString &Param, QString &Resultat)
{
    Guarded(&PassUnlessConnectionLost, [&] { Resultat = Stub().HentTestSkatteberegning(Param); });
}

void TOpgoerelseBillederFacadeCO::hentFagoplysninger(
    int Kredsnr, int SystemNummer, int FraDato, int TilDato, int FraEjendomsnr, int TilEjendomsnr, QString &Tekst)
{
    Guarded(&PassUnlessConnectionLost, [&] {
        Tekst = Stub().hentFagoplysninger(Kredsnr, SystemNummer, FraDato, TilDato, FraEjendomsnr, TilEjendomsnr);
    });
}

void TOpgoerelseBillederFacadeCO::markerOpgoerelseIBrug(
    int SystemNummer, bool IBrug, TKOVDate *FraDato, TKOVDate *TilDato)
{
    Guarded(&HandleCallError, true,
        [&] { Stub().markerOpgoerelseIBrug(SystemNummer, IBrug, FraDato->AsInteger(), TilDato->AsInteger()); });
}

void TOpgoerelseBillederFacadeCO::savePreviewLinie(
    TPreviewLinieStateCO *Linie, int SystemNummer, int Kredsnr, int Bestillingsnummer)
{
    SaveAndTake(Linie, "savePreviewLinie",
        [&](const auto &Value) { return Stub().savePreviewLinie(SystemNummer, Kredsnr, Bestillingsnummer, Value); });
}

void TOpgoerelseBillederFacadeCO::saveBemPreview(
    int Kredsnr, int SystemNummer, int Bestillingsnummer, TPreviewBemerkningStateCO *Bemerkning)
{
    SaveAndTake(Bemerkning, "saveBemPreview",
        [&](const auto &Value) { return Stub().saveBemPreview(Kredsnr, SystemNummer, Bestillingsnummer, Value); });
}

bool TOpgoerelseBillederFacadeCO::bemPreviewGemt(int Kredsnr, int SystemNummer, const QString &BilledUndertype,
    QChar Udgave, TPreviewBemerkningStateCO *Bemerkning, const TKOVObjectList *Kendte)
{
    if (!IsNewID(Bemerkning))
        return false;
    // The preview is the only read of the remarks; its order is one more, which nothing lists.
    auto ind = std::make_shared<opgoerelsebilleder::TPreviewInState>();
    ind->setSysNummer(SystemNummer);
    ind->setAktuelKredsnr(Kredsnr);
    ind->setBilledUndertype(BilledUndertype);
    ind->setUdgave(Udgave);
    ind->setBeregnIntern(true);
    ind->setBeregningVersion(-1);
    opgoerelsebilleder::PreviewOutState ud;
    Guarded(&HandleCallError, true, [&] { Stub().behandlPreview(ind, ud); });
    opgoerelsebilleder::PreviewBemerkningStateArray gemte;
    if (ud) {
        for (const auto &fane : {ud->fane06(), ud->fane07(), ud->fane08(), ud->fane09(), ud->fane10(), ud->fane11(),
                 ud->fane12(), ud->fane13()})
            if (fane)
                gemte.append(fane->linier());
    }
    // The server takes any number of remarks alike, so only one the screen does not show is the one sent.
    return TagGemt(Bemerkning, gemte, [&](const opgoerelsebilleder::TPreviewBemerkningState &Gemt) {
        return Gemt.afsnit() == Bemerkning->afsnit() && Gemt.delAfsnit() == Bemerkning->delAfsnit()
            && Gemt.note() == Bemerkning->note() && Gemt.produktionsGren() == Bemerkning->produktionsGren()
            && Gemt.sekvens() == Bemerkning->sekvens() && Gemt.placeringsTekst() == Bemerkning->placeringsTekst()
            && Gemt.navn() == Bemerkning->navn() && Gemt.tekst() == Bemerkning->tekst()
            && Gemt.tekstNummer() == Bemerkning->tekstNummer() && Gemt.aktiv() == Bemerkning->aktiv()
            && !ErKendt(Kendte, Gemt.id());
    });
}

void TOpgoerelseBillederFacadeCO::deleteBemPreview(
    int Kredsnr, int SystemNummer, int Bestillingsnummer, TPreviewBemerkningStateCO *Bemerkning)
{
    Guarded(&HandleSaveError, Bemerkning, [&] {
        TakeRemainingAnswer(
            Bemerkning, Stub().deleteBemPreview(Kredsnr, SystemNummer, Bestillingsnummer, Bemerkning->GetState()));
    });
}
