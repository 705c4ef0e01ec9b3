/*
 * Sends the current selection to the server, turns the answer into client objects and hands them
 * over to the caller in one go. The answer is first unpacked into a local TPreviewSvar, and its
 * members are exchanged with the caller's only when that has succeeded, so a failure on the way
 * leaves the caller's preview standing. The previous objects end up in the local holder, whose
 * destructor gives their references back. The node classes at the end supply the rows for the line
 * grid and match them by object id.
 */
#include "modules/opgoerelse/forms/preview/PreviewController.h"

#include <QScopeGuard>

#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

using namespace FacadeCalls;

namespace {

// A list of the answer's values; null for an empty sequence.
template<class TCO, class TValue>
TKOVObjectList *PreviewListe(const QList<std::shared_ptr<TValue>> &Values, TRefresh Refresh)
{
    if (Values.isEmpty())
        return nullptr;
    return ListFromStates(TCO::StaticClass(), ToStates(Values), Refresh);
}

// One tab of the answer as its client object, through a list of its class: the first object keeps one
// reference, the list's are given back. Null for no tab or a tab without id.
template<class TCO, class TValue>
TCO *PreviewFane(const std::shared_ptr<TValue> &Value)
{
    if (!Value)
        return nullptr;
    TKOVObjectList *liste = ListFromStates(TCO::StaticClass(), {Value}, TRefresh::Reload);
    TCO *fane = nullptr;
    if (liste->Count() > 0) {
        fane = static_cast<TCO *>(liste->Objects(0));
        // The reference has to be taken before the list is freed below, otherwise the object could
        // go together with the list.
        fane->IncRefCount();
    }
    FreeAndNilObjectList(liste);
    return fane;
}

// Null for an empty list is what BehandlPreview tests for when it decides whether the caller's
// earlier messages stay.
std::unique_ptr<TMultiError> PreviewFejlliste(const generel::InvalidStateStates &Liste)
{
    if (Liste.isEmpty())
        return nullptr;
    return std::unique_ptr<TMultiError>(TMultiError::CreateFromStates(Liste, false));
}

const QColor kPreviewNodeFarve(0x00, 0x00, 0x80);

} // namespace

// Runs both for the caller's holder and for the local one in BehandlPreview, which after the
// exchange carries the previous answer. The two error lists are not mentioned since their
// unique_ptr members release them.
TPreviewSvar::~TPreviewSvar()
{
    for (TKOVObjectList **liste : {&PrimaerSupplerende, &SekundaerSupplerende, &KontrolUdfald, &Statistik}) {
        if (*liste)
            FreeAndNilObjectList(*liste);
    }
    TKOVForretningsKlasse::Free(Status);
    for (auto *fane : Arbejdsblokke)
        TKOVForretningsKlasse::Free(fane);
    for (auto *fane : Bemerkninger)
        TKOVForretningsKlasse::Free(fane);
}

void TPreviewController::BehandlPreview(const QString &BilledUndertype, QChar Udgave, bool VisAlle, bool VisSidsteAar,
    bool BeregnIntern, bool &Intern, int &Version, TPreviewSvar &Svar)
{
    TSystemKlasse &system = System();
    auto *ind = ::CreateNew<TPreviewInStateCO>();
    const auto frigivInd = qScopeGuard([ind] { ind->Free(); });
    TPreviewOutStateCO *ud = ::CreateNew<TPreviewOutStateCO>();
    // Captured by reference because the call below can put another object in ud; ind keeps its
    // value and is captured by copy.
    const auto frigivUd = qScopeGuard([&ud] { TKOVForretningsKlasse::Free(ud); });
    // With no current member the number sent is -1.
    ind->SetsysNummer(system.aktueltMedlem() ? system.aktueltMedlem()->systemNummer() : -1);
    ind->SetaktuelKredsnr(system.aktuelKredsnr());
    ind->SetliniestyringVersion(system.aktuelBudgetVersionNr());
    ind->SetberegningVersion(Version);
    ind->SetbilledUndertype(BilledUndertype);
    ind->SetvisAlle(VisAlle);
    ind->SetvisSidsteAar(VisSidsteAar);
    ind->Setudgave(Udgave);
    ind->SetberegnIntern(BeregnIntern);
    ind->Setintern(Intern);
    ind->SetaktuelBrugersKredsNr(system.aktuelBrugerKredsNr());
    ind->SetaktuelBrugertype(system.aktuelBrugertype());

    // The answer is a new reference; the empty object sent is given back.
    MedGenforsoeg([&] {
        // The facade works on a local pointer, so if the call throws, ud still points to the
        // object that the guard frees and that a second attempt starts from.
        TPreviewOutStateCO *svar = ud;
        system.opgoerelseBillederFacade()->behandlPreview(ind, svar);
        if (svar != ud) {
            TKOVForretningsKlasse::Free(ud);
            ud = svar;
        }
    });

    // Everything is built in nyt first. If a conversion throws, its destructor gives back what was
    // already made and Svar has not been touched.
    TPreviewSvar nyt;
    nyt.Fejl = PreviewFejlliste(ud->fejl());
    nyt.Meddelelser = PreviewFejlliste(ud->meddelelser());
    nyt.PrimaerSupplerende
        = PreviewListe<TSupplerendeOplysningStateCO>(ud->primaerSupplerendeOplysninger(), TRefresh::KeepLive);
    nyt.SekundaerSupplerende
        = PreviewListe<TSupplerendeOplysningStateCO>(ud->sekundaerSupplerendeOplysninger(), TRefresh::KeepLive);
    nyt.KontrolUdfald = PreviewListe<TKontrolUdfaldStateCO>(ud->kontrolUdfald(), TRefresh::Reload);
    // A status without id is treated like no status, and nyt.Status stays null.
    if (const auto &status = ud->statusOplysninger(); status && !status->id().isEmpty())
        nyt.Status = TQ27CorbaFacade::GetObjectFromState<TStatusoplysningerStateCO>(status->id(), status);
    // The position decides the tab: index 0 is fane01 and index 4 is fane05. The loop runs to the
    // size of the member array, so this array must have at least as many entries.
    const opgoerelsebilleder::PreviewArbejdsblokFaneState arbejdsblokke[]
        = {ud->fane01(), ud->fane02(), ud->fane03(), ud->fane04(), ud->fane05()};
    for (std::size_t i = 0; i < nyt.Arbejdsblokke.size(); ++i)
        nyt.Arbejdsblokke[i] = PreviewFane<TPreviewArbejdsblokFaneStateCO>(arbejdsblokke[i]);
    // The remark tabs start over at index 0, so fane06 is Bemerkninger[0] and fane13 is
    // Bemerkninger[7].
    const opgoerelsebilleder::PreviewBemerkningFaneState bemerkninger[] = {
        ud->fane06(), ud->fane07(), ud->fane08(), ud->fane09(), ud->fane10(), ud->fane11(), ud->fane12(), ud->fane13()};
    for (std::size_t i = 0; i < nyt.Bemerkninger.size(); ++i)
        nyt.Bemerkninger[i] = PreviewFane<TPreviewBemerkningFaneStateCO>(bemerkninger[i]);
    nyt.StatistikTitel = ud->statistikTitle();
    nyt.Statistik = PreviewListe<TPreviewStatistikStateCO>(ud->statistik(), TRefresh::Reload);
    nyt.Bestillingsnummer = ud->bestillingsnummer();

    // Messages and errors the caller held before stay when the answer has none.
    if (!nyt.Fejl)
        nyt.Fejl = std::move(Svar.Fejl);
    // The old list is moved to nyt before the exchange, which then carries it back to Svar. Done
    // after the exchange, it would be lost with nyt.
    if (!nyt.Meddelelser)
        nyt.Meddelelser = std::move(Svar.Meddelelser);
    // From here on members only change places. nyt leaves the method with what the caller held
    // before and releases it.
    std::swap(Svar.Bestillingsnummer, nyt.Bestillingsnummer);
    std::swap(Svar.Meddelelser, nyt.Meddelelser);
    std::swap(Svar.Fejl, nyt.Fejl);
    std::swap(Svar.PrimaerSupplerende, nyt.PrimaerSupplerende);
    std::swap(Svar.SekundaerSupplerende, nyt.SekundaerSupplerende);
    std::swap(Svar.KontrolUdfald, nyt.KontrolUdfald);
    std::swap(Svar.Status, nyt.Status);
    std::swap(Svar.Arbejdsblokke, nyt.Arbejdsblokke);
    std::swap(Svar.Bemerkninger, nyt.Bemerkninger);
    std::swap(Svar.StatistikTitel, nyt.StatistikTitel);
    std::swap(Svar.Statistik, nyt.Statistik);
    // Written last, so that a failure earlier on leaves the caller's two variables as they were
    // sent.
    Intern = ud->beregningIntern();
    Version = ud->beregningVersion();
}

TOpgorelsePreviewNode::TOpgorelsePreviewNode(TKOVForretningsKlasse *Objekt)
    : TNode(true, 1, kPreviewNodeFarve, Objekt)
{ }

bool TOpgorelsePreviewNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Compares ids and not pointers, so a reloaded object still finds its row. A missing object on
    // either side matches nothing, not even another missing one.
    return Obj && objekt && Obj->ObjectID() == objekt->ObjectID();
}

std::unique_ptr<TNode> TOpgorelsePreviewNodeContainer::NyNode(TKOVForretningsKlasse *Objekt)
{
    return std::make_unique<TOpgorelsePreviewNode>(Objekt);
}

std::unique_ptr<TNodeContainer> TOpgorelsePreviewNodeContainer::NyContainer() const
{
    // The new container has this same class, so the rows made through it are also
    // TOpgorelsePreviewNode.
    return std::make_unique<TOpgorelsePreviewNodeContainer>();
}
