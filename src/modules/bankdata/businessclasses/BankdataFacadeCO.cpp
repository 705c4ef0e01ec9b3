/*
 * Turns the client's bank-data requests into stub calls and feeds the answers back into client
 * objects, with failures routed through Guarded or the FacadeCalls helpers. When the save of a new
 * object loses its answer, the matching method ending in Gemt lists what the server holds, looks
 * for an entry equal to what was sent, and lets the object take it over, so that the caller need
 * not send it twice. For import filters the ids from ImportfiltreFoer must be fetched before the
 * save, since they tell an older filter from the new one.
 */
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"

#include <utility>

#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_c.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

namespace {

// The server is asked to delete only what it has stored; a "[NEW]" object is deleted on the client alone.
template<class TCall>
void SletGemt(TKOVCorbaObject *Obj, TCall Call)
{
    // Both steps share one guard: when the server call throws, DeleteObject is skipped and the
    // client object stays, with the error left on it.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, Obj, [&] {
        if (!TKOVCorbaObject::IsNewID(Obj))
            Call();
        Obj->DeleteObject(nullptr);
    });
}

// A call whose answer refreshes no client object.
template<class TCall>
void Kommando(TCall Call)
{
    // No object is passed to the handler, so a failure is carried by the exception alone.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, nullptr, [&] { Call(); });
}

// The id a link is sent by; the empty text for none.
QString SammenhaengId(const TBankdataSammenhaengStateCO *Sammenhaeng)
{
    return Sammenhaeng ? Sammenhaeng->ObjectID() : QString();
}

// The live or new client object of a server value; null for no value or an empty id.
template<class TCO, class TValue>
TCO *ObjektAf(const std::shared_ptr<TValue> &Value)
{
    // The null test comes first because the id is read from the value itself; the server may
    // answer no value at all.
    return Value ? TQ27CorbaFacade::GetObjectFromState<TCO>(Value->id(), Value) : nullptr;
}

} // namespace

KOV_BEGIN_CLASS(TBankdataFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBankdataFacadeCO::TBankdataFacadeCO() = default;

// Must stay in this unit: deleting the stub needs its complete type, which the header only
// forward-declares.
TBankdataFacadeCO::~TBankdataFacadeCO() = default;

void TBankdataFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<bankdata::TBankdataFacadeStub>();
}

void TBankdataFacadeCO::Assign(TObject *Source)
{
    // A null Source or an object of another class fails the cast, and the call then does nothing.
    if (dynamic_cast<TBankdataFacadeCO *>(Source))
        inherited::Assign(Source);
}

bankdata::TBankdataFacadeStub &TBankdataFacadeCO::Stub()
{
    // Covers an object whose CreateNew has not run; otherwise the stub made there is reused.
    if (!FStub)
        FStub = std::make_unique<bankdata::TBankdataFacadeStub>();
    return *FStub;
}

TKOVObjectList *TBankdataFacadeCO::listImportfiltre(ImportFilterType Kind, int KredsNummer, int SystemNummer)
{
    // The stub takes the numbers before the kind, the reverse of this method. District and system
    // number are both int, so the compiler does not notice if they are swapped.
    return ReadList<TImportFilterStateCO>([&] { return Stub().listImportfiltre(KredsNummer, SystemNummer, Kind); });
}

TImportFilterStateCO *TBankdataFacadeCO::hentImportfilterPaaFilterNavn(
    QChar EjerNiveau, const QString &FilterNavn, ImportFilterType Kind, int KredsNummer, int SystemNummer)
{
    return ReadOne<TImportFilterStateCO>(
        [&] { return Stub().hentImportfilterPaaFilterNavn(KredsNummer, SystemNummer, Kind, FilterNavn, EjerNiveau); });
}

void TBankdataFacadeCO::saveImportfilter(
    ImportFilterType Kind, TImportFilterStateCO *Filter, int KredsNummer, int SystemNummer)
{
    // The lambda only adds the numbers and the kind to the value. It must return the stub's
    // answer, from which SaveOne refreshes Filter.
    SaveOne(Filter, [&](const auto &Value) { return Stub().saveImportfilter(KredsNummer, SystemNummer, Kind, Value); });
}

QSet<QString> TBankdataFacadeCO::ImportfiltreFoer(ImportFilterType Kind, int KredsNummer, int SystemNummer)
{
    // Works on the raw states rather than through ReadList, so no client objects are created or
    // reloaded just to collect ids. After a failure swallowed while the program closes, the array
    // is still empty and so is the set.
    bankdata::ImportFilterStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listImportfiltre(KredsNummer, SystemNummer, Kind); });
    return IdsOf(gemte);
}

bool TBankdataFacadeCO::ImportfilterGemt(
    ImportFilterType Kind, TImportFilterStateCO *Filter, int KredsNummer, int SystemNummer, const QSet<QString> &Foer)
{
    // A name is the server's key of a filter within its kind and owner level, and a new one belongs to the level
    // it was sent to. The server refuses a second filter of a name, so a lost refusal leaves the older one, which
    // the screen, showing one filter, does not hold: one the server listed as the save began is not the one sent.
    bankdata::ImportFilterStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listImportfiltre(KredsNummer, SystemNummer, Kind); });
    // The narrowest number given decides the level: system number 12 gives E whatever the
    // district, -1 with district 3 gives K, and -1 for both gives L. 0 counts as a given number.
    const QChar ejer = SystemNummer >= 0 ? u'E' : KredsNummer >= 0 ? u'K' : u'L';
    const QString navn = Filter->filterNavn().trimmed();
    // Taken before TagGemt, which makes Filter take over the stored entry on a match; the
    // comparison must be with what was sent.
    const bankdata::ImportFilterState sendt = Filter->GetState();
    return TagGemt(Filter, gemte, Foer, [&](const bankdata::TImportFilterState &Gemt) {
        return Gemt.filterNavn() == navn && Gemt.ejerNiveau() == ejer && HolderSendte(Gemt, *sendt);
    });
}

void TBankdataFacadeCO::sletImportfilter(TImportFilterStateCO *Filter)
{
    SletGemt(Filter, [&] { Stub().sletImportfilter(Filter->ObjectID(), Filter->ejerNiveau()); });
}

TOpsaetIndlaesDataStateCO *TBankdataFacadeCO::hentOpsaetIndlaesData(int SystemNummer)
{
    return ReadOne<TOpsaetIndlaesDataStateCO>([&] { return Stub().hentOpsaetIndlaesData(SystemNummer); });
}

void TBankdataFacadeCO::saveOpsaetIndlaesData(TOpsaetIndlaesDataStateCO *Opsaetning, int SystemNummer)
{
    SaveOne(Opsaetning, [&](const auto &Value) { return Stub().saveOpsaetIndlaesData(SystemNummer, Value); });
}

void TBankdataFacadeCO::sletOpsaetIndlaesData(TOpsaetIndlaesDataStateCO *Opsaetning)
{
    SletGemt(Opsaetning, [&] { Stub().sletOpsaetIndlaesData(Opsaetning->ObjectID()); });
}

void TBankdataFacadeCO::overfoerIndlaesDataZipped(TZippedFileByteArrayStateCO *Fil, int SystemNummer)
{
    Kommando([&] { Stub().overfoerIndlaesDataZipped(Fil->GetState(), SystemNummer); });
}

void TBankdataFacadeCO::cleanupK432Files()
{
    Kommando([&] { Stub().cleanupK432Files(); });
}

TKOVObjectList *TBankdataFacadeCO::listKontorelationer(int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    // Three int arguments go in the order chart of accounts, district, system here and in the
    // other relation calls; a mix-up would compile.
    return ReadList<TKontorelationStateCO>(
        [&] { return Stub().listKontorelationer(KontoplanNummer, KredsNummer, SystemNummer); });
}

void TBankdataFacadeCO::saveKontorelation(
    int KontoplanNummer, TKontorelationStateCO *Relation, int KredsNummer, int SystemNummer)
{
    SaveOne(Relation,
        [&](const auto &Value) { return Stub().saveKontorelation(KontoplanNummer, KredsNummer, SystemNummer, Value); });
}

bool TBankdataFacadeCO::KontorelationGemt(
    int KontoplanNummer, TKontorelationStateCO *Relation, int KredsNummer, int SystemNummer)
{
    // The server keeps one relation per outside account of a property; another log-on's of that account is the
    // one sent only where it holds the same account and text (the server keeps 45 characters of it).
    bankdata::KontorelationStateArray gemte;
    Guarded(&HandleCallError, true,
        [&] { gemte = Stub().listKontorelationer(KontoplanNummer, KredsNummer, SystemNummer); });
    const bankdata::KontorelationState sendt = Relation->GetState();
    return TagGemt(Relation, gemte, [&](const bankdata::TKontorelationState &Gemt) {
        // Only the sent text is cut, as the stored one already is: a text of 50 characters is
        // compared by its first 45, and uncut it would never match. HolderSendte then checks the
        // rest of what was sent.
        return Gemt.eksternKontoTekst() == sendt->eksternKontoTekst().left(45) && HolderSendte(Gemt, *sendt);
    });
}

void TBankdataFacadeCO::saveKontorelationerListe(TKOVObjectList *Relationer, int SystemNummer)
{
    Kommando([&] { Stub().saveKontorelationerListe(SystemNummer, StatesOf<TKontorelationStateCO>(Relationer)); });
}

void TBankdataFacadeCO::sletKontorelation(TKontorelationStateCO *Relation)
{
    SletGemt(Relation, [&] { Stub().sletKontorelation(Relation->ObjectID()); });
}

void TBankdataFacadeCO::kopierKontorelationer(
    TMultiError *&Fejl, int FraEjendomsNummer, bool Bekraeftet, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    // Receives the server's questions as an output of the call. Keeping them in a local leaves the
    // caller's Fejl untouched until the call has succeeded.
    generel::InvalidStateStates fejl;
    const bool done = Guarded(&HandleCallError, true, [&] {
        Stub().kopierKontorelationer(KontoplanNummer, KredsNummer, SystemNummer, FraEjendomsNummer, Bekraeftet, fejl);
    });
    // Reached with false when the handler swallowed the failure instead of raising; there are then
    // no questions to pass on.
    if (!done)
        return;
    SetErrors(Fejl, fejl, true);
}

TKOVObjectList *TBankdataFacadeCO::listBankdataSammenhaeng(int SystemNummer)
{
    return ReadList<TBankdataSammenhaengStateCO>([&] { return Stub().listBankdataSammenhaeng(SystemNummer); });
}

void TBankdataFacadeCO::hentAktivBankdataSammenhaeng(
    int SystemNummer, TBankdataSammenhaengStateCO *&Sammenhaeng, TImportFilterStateCO *&Filter)
{
    // Both are cleared before the call, because the handler below releases whatever they hold and
    // must not meet a caller's old pointer.
    Sammenhaeng = nullptr;
    Filter = nullptr;
    Guarded(
        [&](const std::exception &E) {
            // A half answer is not handed out: the caller owns nothing after a failure.
            TKOVForretningsKlasse::Free(std::exchange(Sammenhaeng, nullptr));
            // exchange empties the caller's variable before the reference is released, so no
            // dangling pointer is left there. Both releases precede HandleCallError, which may
            // raise and would otherwise skip them.
            TKOVForretningsKlasse::Free(std::exchange(Filter, nullptr));
            HandleCallError(E, true);
        },
        [&] {
            bankdata::BankdataSammenhaengState sammenhaeng;
            bankdata::ImportFilterState filter;
            Stub().hentAktivBankdataSammenhaeng(SystemNummer, sammenhaeng, filter);
            // The link is made before the filter; should making the filter fail, the handler
            // releases the link again.
            Sammenhaeng = ObjektAf<TBankdataSammenhaengStateCO>(sammenhaeng);
            Filter = ObjektAf<TImportFilterStateCO>(filter);
            // Setfilter is called with a null Filter too, so that the link matches the answer when
            // the server has no filter for it.
            if (Sammenhaeng)
                Sammenhaeng->Setfilter(Filter);
        });
}

void TBankdataFacadeCO::gemBankdataSammenhaeng(TBankdataSammenhaengStateCO *Sammenhaeng, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, Sammenhaeng, [&] {
        bankdata::BankdataSammenhaengState anden;
        // The stub call fills anden while the arguments are evaluated, so it is ready for the
        // reload after TakeAnswer.
        TakeAnswer(Sammenhaeng, Stub().gemBankdataSammenhaeng(SystemNummer, Sammenhaeng->GetState(), anden));
        // The facade keeps no reference of its own to the other link: it is only reloaded where it is live.
        TKOVForretningsKlasse::Free(ObjektAf<TBankdataSammenhaengStateCO>(anden));
    });
}

bool TBankdataFacadeCO::SammenhaengGemt(TBankdataSammenhaengStateCO *Sammenhaeng, int SystemNummer)
{
    bankdata::BankdataSammenhaengStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listBankdataSammenhaeng(SystemNummer); });
    // The account as one integer, to be compared with the server's two parts: group 1234 and
    // specification 56 give 1234 * 100 + 56 = 123456.
    const int konto = Sammenhaeng->kontonummer()->AsInteger();
    const bool gemt = TagGemt(Sammenhaeng, gemte, [&](const bankdata::TBankdataSammenhaengState &Gemt) {
        // The sent side is brought to the form the stored side is expected in: the name cut to 30
        // characters, the filter name trimmed, the payment type trimmed and in capitals. A change
        // to these steps here alone would make stored links go unfound.
        return Gemt.navn() == Sammenhaeng->navn().left(30) && Gemt.filterNavn() == Sammenhaeng->filterNavn().trimmed()
            && Gemt.betalingsart() == Sammenhaeng->betalingsart().trimmed().toUpper()
            && Gemt.kontoGrund() * 100 + Gemt.kontoSpec() == konto && Gemt.sti() == Sammenhaeng->sti()
            && Gemt.aktiv() == Sammenhaeng->aktiv();
    });
    // Must follow TagGemt: by now Sammenhaeng has the stored id, which is how the loop leaves it
    // out and reloads only the others.
    if (gemt) {
        for (const bankdata::BankdataSammenhaengState &anden : std::as_const(gemte))
            if (anden && anden->id() != Sammenhaeng->ObjectID())
                TKOVForretningsKlasse::Free(ObjektAf<TBankdataSammenhaengStateCO>(anden));
    }
    return gemt;
}

void TBankdataFacadeCO::sletBankdataSammenhaeng(TBankdataSammenhaengStateCO *Sammenhaeng)
{
    SletGemt(Sammenhaeng, [&] { Stub().sletBankdataSammenhaeng(Sammenhaeng->ObjectID()); });
}

TKOVObjectList *TBankdataFacadeCO::listBankdataKontoTekst(
    int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, bool KunAktive)
{
    return ReadList<TBankdataTekstTilKontoStateCO>(
        [&] { return Stub().listBankdataKontoTekst(SystemNummer, SammenhaengId(Sammenhaeng), KunAktive); });
}

void TBankdataFacadeCO::gemBankdataKontoTekst(
    int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TBankdataTekstTilKontoStateCO *KontoTekst)
{
    // Error and answer go to different objects: the guard is given the link, while TakeAnswer
    // refreshes the rule.
    Guarded(&HandleObjectSaveError, Sammenhaeng, [&] {
        TakeAnswer(
            KontoTekst, Stub().gemBankdataKontoTekst(SystemNummer, SammenhaengId(Sammenhaeng), KontoTekst->GetState()));
    });
}

bool TBankdataFacadeCO::KontoTekstGemt(
    int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TBankdataTekstTilKontoStateCO *KontoTekst)
{
    bankdata::BankdataTekstTilKontoStateArray gemte;
    // The last argument asks for inactive rules as well; with only the active ones listed, a rule
    // sent as inactive could not be found.
    Guarded(&HandleCallError, true,
        [&] { gemte = Stub().listBankdataKontoTekst(SystemNummer, SammenhaengId(Sammenhaeng), false); });
    const int konto = KontoTekst->kontonummer()->AsInteger();
    // Trimming comes before the cut to 35: a text of 3 leading blanks and 35 characters keeps its
    // 35, while cutting first would lose the last 3.
    return TagGemt(KontoTekst, gemte, [&](const bankdata::TBankdataTekstTilKontoState &Gemt) {
        return Gemt.tekst() == KontoTekst->tekst().trimmed().left(35)
            && Gemt.kontoGrund() * 100 + Gemt.kontoSpec() == konto && Gemt.aktiv() == KontoTekst->aktiv();
    });
}

void TBankdataFacadeCO::gemBankdataKontoTekster(
    int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TKOVObjectList *KontoTekster)
{
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        // The list is built only for its effect, the reloading of live rules from the answer; it
        // is released straight after, so the caller gets nothing to free.
        TKOVObjectList *genindlaest = ListFromStates(TBankdataTekstTilKontoStateCO::StaticClass(),
            ToStates(Stub().gemBankdataKontoTekster(
                SystemNummer, SammenhaengId(Sammenhaeng), StatesOf<TBankdataTekstTilKontoStateCO>(KontoTekster))));
        FreeAndNilObjectList(genindlaest);
    });
}

bool TBankdataFacadeCO::KontoTeksterGemt(
    int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TKOVObjectList *KontoTekster, const QStringList &Kendte)
{
    bankdata::BankdataTekstTilKontoStateArray gemte;
    Guarded(&HandleCallError, true,
        [&] { gemte = Stub().listBankdataKontoTekst(SystemNummer, SammenhaengId(Sammenhaeng), false); });
    // Ids that may no longer be matched: at first the known rules, then also those taken in the
    // loop. With A known and A, B and C stored alike, two equal new rules take B and C; were only
    // A and B stored, the second would find none and the result be false.
    QStringList brugte = Kendte;
    bool nye = false;
    // A null list skips the loop and ends in false, as does a list without new rules.
    for (int i = 0; KontoTekster && i < KontoTekster->Count(); ++i) {
        auto *regel = dynamic_cast<TBankdataTekstTilKontoStateCO *>(KontoTekster->Objects(i));
        // Entries of another class and rules that already have a server id are passed over; they
        // prove nothing about the lost save.
        if (!regel || !TKOVCorbaObject::IsNewID(regel))
            continue;
        nye = true;
        const int konto = regel->kontonummer()->AsInteger();
        const QString tekst = regel->tekst().trimmed().left(35);
        const bool fundet = TagGemt(regel, gemte, [&](const bankdata::TBankdataTekstTilKontoState &Gemt) {
            return !brugte.contains(Gemt.id()) && Gemt.tekst() == tekst
                && Gemt.kontoGrund() * 100 + Gemt.kontoSpec() == konto && Gemt.aktiv() == regel->aktiv();
        });
        // The rules are stored in one transaction: all of them, or none.
        if (!fundet)
            return false;
        // TagGemt has given the rule its stored id, so ObjectID() now names the entry just taken
        // and keeps the next equal rule from taking it too.
        brugte.append(regel->ObjectID());
    }
    return nye;
}

void TBankdataFacadeCO::sletBankdataKontoTekst(int SystemNummer, TBankdataTekstTilKontoStateCO *KontoTekst)
{
    SletGemt(KontoTekst, [&] { Stub().sletBankdataKontoTekst(SystemNummer, KontoTekst->ObjectID()); });
}

void TBankdataFacadeCO::kopierBankdataKontoTeksterTilAndenEjendom(
    int SystemNummer, TKOVObjectList *KontoTekster, int EjendomsNummer, bool AktiverHosModtager)
{
    // The rules are sent as their states, not by id, and no answer is taken back: the rules held
    // here keep their ids and values.
    Kommando([&] {
        Stub().kopierBankdataKontoTeksterTilAndenEjendom(
            SystemNummer, StatesOf<TBankdataTekstTilKontoStateCO>(KontoTekster), EjendomsNummer, AktiverHosModtager);
    });
}
