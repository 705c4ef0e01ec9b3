/*
 * Carries the budget module's requests to the server through one stub, made by CreateNew, and
 * turns the answers into business objects, lists, plain values or error collections. The calls run
 * as lambdas inside shared helpers for reading, saving and deleting, so failures are handled there
 * and not in each method. A second group of methods reads the server's lists again after a save or
 * copy to find out whether what was sent is stored. For definitions and copies this needs a
 * snapshot taken before the save: kalkuleDefinitionerFoer and kalkulerFoerKopi must run first, and
 * their results are passed on to the later check.
 */
#include "modules/budget/businessclasses/BudgetFacadeCO.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "interfaces/budget/c/BudgetFacadeStub.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/BasisoplysningStateCO.h"
#include "interfaces/budget/co/BestilKoerselStateCO.h"
#include "interfaces/budget/co/BudgetSOAParamStateCO.h"
#include "interfaces/budget/co/BudgetkontoSammenhaengVersionStateCO.h"
#include "interfaces/budget/co/EmneGruppeStateCO.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "interfaces/budget/co/KalkuledefinitionSimpelStateCO.h"
#include "interfaces/budget/co/ProduktStateCO.h"
#include "interfaces/budget/co/RegnskabOpgaveStateCO.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "interfaces/budget/co/UdskriftsParamStateCO.h"
#include "interfaces/budget/co/ValgmulighedStateCO.h"
#include "interfaces/budget/co/XMLByteArrayStateCO.h"
#include "interfaces/budget/i/AlternativState.h"
#include "interfaces/budget/i/BalanceLinieState.h"
#include "interfaces/budget/i/BasisOplysningSoegeParamState.h"
#include "interfaces/budget/i/BasisOplysningState.h"
#include "interfaces/budget/i/BestilKoerselState.h"
#include "interfaces/budget/i/BudgetFacade.h"
#include "interfaces/budget/i/BudgetOpgaveState.h"
#include "interfaces/budget/i/BudgetSOAParamState.h"
#include "interfaces/budget/i/BudgetVersionState.h"
#include "interfaces/budget/i/BudgetkontoSammenhaengVersionState.h"
#include "interfaces/budget/i/EmneGruppeState.h"
#include "interfaces/budget/i/KalkuleKopiState.h"
#include "interfaces/budget/i/KalkuledefinitionKontoIntervalState.h"
#include "interfaces/budget/i/KalkuledefinitionSimpelState.h"
#include "interfaces/budget/i/KalkuledefinitionState.h"
#include "interfaces/budget/i/KalkuledefinitionslinieState.h"
#include "interfaces/budget/i/KolonneOpstillingState.h"
#include "interfaces/budget/i/ProduktState.h"
#include "interfaces/budget/i/RegnskabOpgaveState.h"
#include "interfaces/budget/i/UdskriftsBestilState.h"
#include "interfaces/budget/i/UdskriftsBestilValgState.h"
#include "interfaces/budget/i/UdskriftsParamState.h"
#include "interfaces/budget/i/ValgmulighedState.h"
#include "interfaces/budget/i/XMLByteArrayState.h"
#include "interfaces/udskrifter/i/DialogueUdskriftState.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/FacadeCalls.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"

using namespace FacadeCalls;
using namespace budgetfacade;

KOV_BEGIN_CLASS(TBudgetFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBudgetFacadeCO::TBudgetFacadeCO() = default;

TBudgetFacadeCO::~TBudgetFacadeCO() = default;

void TBudgetFacadeCO::CreateNew()
{
    inherited::CreateNew();
    // The stub is made here and not in the constructor, so a facade must go through CreateNew
    // before its first call.
    FStub = std::make_unique<budget::TBudgetFacadeStub>();
}

void TBudgetFacadeCO::Assign(TObject *Source)
{
    // A source of another class, or null, is ignored without an error.
    if (dynamic_cast<TBudgetFacadeCO *>(Source))
        inherited::Assign(Source);
}

// The methods below reach the server through this accessor, so that a facade without a stub raises
// an error that says why instead of dereferencing null.
budget::BudgetFacade &TBudgetFacadeCO::Stub()
{
    if (!FStub)
        throw EKOVFrameworkError(QStringLiteral("The budget facade was not made with CreateNew"));
    return *FStub;
}

// Calculation definitions.

TKOVObjectList *TBudgetFacadeCO::listKalkuleDefinition()
{
    return ReadList<TKalkuledefinitionStateCO>([&] { return Stub().listKalkuleDefinition(); });
}

TKOVObjectList *TBudgetFacadeCO::listKalkuleDefinitionPaaDato(int Dato)
{
    return ReadList<TKalkuledefinitionStateCO>([&] { return Stub().listKalkuleDefinitionPaaDato(Dato); });
}

TKalkuledefinitionStateCO *TBudgetFacadeCO::saveKalkuleDefinition(
    TKalkuledefinitionStateCO *Obj, const QString &KopiFraId)
{
    // The id of the definition to copy from goes first to the server and the state second, the
    // reverse of this method's own order.
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveKalkuleDefinition(KopiFraId, Value); });
}

// The ids the server lists for the definition's first day. Call it before the save and hand the
// result to kalkuleDefinitionGemt as Foer; taken afterwards, it would contain the new definition
// too and hide it.
QSet<QString> TBudgetFacadeCO::kalkuleDefinitionerFoer(const TKalkuledefinitionStateCO *Obj)
{
    budget::KalkuledefinitionStateArray gemte;
    const int fra = DatoTal(Obj->periodeFra());
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKalkuleDefinitionPaaDato(fra); });
    return IdsOf(gemte);
}

// Reads the list of the definition's first day again and lets TagGemt look for a definition that
// is not in Foer and holds what was sent. The day comes from periodeFra, as in
// kalkuleDefinitionerFoer, so the date must not change between the two calls or the lists would be
// of different days.
bool TBudgetFacadeCO::kalkuleDefinitionGemt(TKalkuledefinitionStateCO *Obj, const QSet<QString> &Foer)
{
    // The server stores a definition beside another alike: only one of its first day that it did not list as the
    // save began is the one sent, holding every choice made on it. The screen's list may be of another day, so
    // those of this day are read before the save.
    budget::KalkuledefinitionStateArray gemte;
    const int fra = DatoTal(Obj->periodeFra());
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKalkuleDefinitionPaaDato(fra); });
    // The state is fetched once and held here, because the comparison below refers to it for each
    // candidate it is given.
    const budget::KalkuledefinitionState sendt = Obj->GetState();
    return TagGemt(
        Obj, gemte, Foer, [&](const budget::TKalkuledefinitionState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TBudgetFacadeCO::deleteKalkuleDefinitionPaaDato(int Dato)
{
    // Deletes by date alone; no business object is passed in, so objects the screen still holds
    // for that day are the caller's to deal with.
    BudgetPlainSave([&] { Stub().deleteKalkuleDefinitionPaaDato(Dato); });
}

void TBudgetFacadeCO::deleteKalkuleDefinitioner(const QStringList &Ids)
{
    BudgetPlainSave([&] { Stub().deleteKalkuleDefinitioner(Ids); });
}

TKOVObjectList *TBudgetFacadeCO::listKalkulelinieKopiState(
    const QString &KalkuledefinitionId, const QString &KalkulelinieId, int Dato)
{
    return ReadList<TKalkuleKopiStateCO>(
        [&] { return Stub().listKalkulelinieKopiState(KalkuledefinitionId, KalkulelinieId, Dato); });
}

TKOVObjectList *TBudgetFacadeCO::listKalkuleKopiState(const QString &KalkuledefinitionId, int KopiType)
{
    return ReadList<TKalkuleKopiStateCO>([&] { return Stub().listKalkuleKopiState(KalkuledefinitionId, KopiType); });
}

TKOVObjectList *TBudgetFacadeCO::listKalkuleLinier(const QString &KalkuledefinitionId)
{
    return ReadList<TKalkuledefinitionslinieStateCO>([&] { return Stub().listKalkuleLinier(KalkuledefinitionId); });
}

TKalkuledefinitionslinieStateCO *TBudgetFacadeCO::saveKalkuleLinie(
    const QString &KalkuledefinitionId, TKalkuledefinitionslinieStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveKalkuleLinie(KalkuledefinitionId, Value); });
}

bool TBudgetFacadeCO::kalkuleLinieGemt(const QString &KalkuledefinitionId, TKalkuledefinitionslinieStateCO *Obj)
{
    // A new line is known by its number, which no other line of the definition may have.
    budget::KalkuledefinitionslinieStateArray linier;
    Guarded(&HandleCallError, true, [&] { linier = Stub().listKalkuleLinier(KalkuledefinitionId); });
    return TagGemt(Obj, linier, [&](const budget::TKalkuledefinitionslinieState &Gemt) {
        return Gemt.linienr() == Obj->linienr() && Gemt.tekst().trimmed() == Obj->tekst().trimmed();
    });
}

void TBudgetFacadeCO::deleteKalkuleLinie(TKalkuledefinitionslinieStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteKalkuleLinie(Id); });
}

// Reads one line afresh by its id. It goes through BudgetSave so that the answer is taken up for
// Obj just as a save's answer is; the state offered to the lambda is left unused, and nothing of
// Obj but its id is sent.
TKalkuledefinitionslinieStateCO *TBudgetFacadeCO::listKalkuleLinie(TKalkuledefinitionslinieStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &) { return Stub().listKalkuleLinie(Obj->ObjectID()); });
}

TKOVObjectList *TBudgetFacadeCO::listKalkuleKontoIntervaller(
    const QString &KalkuledefinitionId, const QString &KalkulelinieId)
{
    return ReadList<TKalkuledefinitionKontoIntervalStateCO>(
        [&] { return Stub().listKalkuleKontoIntervaller(KalkuledefinitionId, KalkulelinieId); });
}

TKalkuledefinitionKontoIntervalStateCO *TBudgetFacadeCO::saveKalkuleKontoInterval(
    TKalkuledefinitionKontoIntervalStateCO *Obj, const QString &KalkuledefinitionId, const QString &KalkulelinieId)
{
    // The server takes the definition's id, then the line's id and then the interval, whereas here
    // the interval comes first.
    return BudgetSave(Obj,
        [&](const auto &Value) { return Stub().saveKalkuleKontoInterval(KalkuledefinitionId, KalkulelinieId, Value); });
}

bool TBudgetFacadeCO::kalkuleKontoIntervalGemt(TKalkuledefinitionKontoIntervalStateCO *Obj,
    const QString &KalkuledefinitionId, const QString &KalkulelinieId, const TKOVObjectList *Kendte)
{
    // The server stores one interval of the same accounts beside another, so only one the screen did not have
    // is the one sent.
    budget::KalkuledefinitionKontoIntervalStateArray gemte;
    Guarded(&HandleCallError, true,
        [&] { gemte = Stub().listKalkuleKontoIntervaller(KalkuledefinitionId, KalkulelinieId); });
    // All four account parts must agree, and the id must not be in Kendte. If the screen had an
    // interval from 1000/10 to 1099/99 and a second one alike is saved, the first is passed over
    // by its id and only the new one can match. Kendte must therefore be the list as it was before
    // the save.
    return TagGemt(Obj, gemte, [&](const budget::TKalkuledefinitionKontoIntervalState &Gemt) {
        return Gemt.kontoGrundFra() == Obj->kontoGrundFra() && Gemt.kontoSpecFra() == Obj->kontoSpecFra()
            && Gemt.kontoGrundTil() == Obj->kontoGrundTil() && Gemt.kontoSpecTil() == Obj->kontoSpecTil()
            && !ErKendt(Kendte, Gemt.id());
    });
}

void TBudgetFacadeCO::deleteKalkuleKontoInterval(TKalkuledefinitionKontoIntervalStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteKalkuleKontoInterval(Id); });
}

int TBudgetFacadeCO::kopierKalkuler(TKalkuleKopiStateCO *Fra, TKalkuleKopiStateCO *Til)
{
    return BudgetScalar<int>([&] { return Stub().kopierKalkuler(Fra->GetState(), Til->GetState()); });
}

// Notes the definitions that exist on the target's first day. It must run before kopierKalkuler,
// since kalkulerKopieret uses the mark to tell new copies from older definitions that look the
// same.
TabtSvar::TFoerGemning TBudgetFacadeCO::kalkulerFoerKopi(TKalkuleKopiStateCO *Til)
{
    budget::KalkuledefinitionStateArray definitioner;
    const int fra = DatoTal(Til->fraDato());
    Guarded(&HandleCallError, true, [&] { definitioner = Stub().listKalkuleDefinitionPaaDato(fra); });
    TabtSvar::TFoerGemning foer;
    // Empty entries in the answer are skipped, as they have no id to note.
    for (const budget::KalkuledefinitionState &d : std::as_const(definitioner))
        if (d)
            foer.Noter(d->id());
    return foer;
}

// Finds out how many of the sources have a copy on the target's first day. It gathers the sources,
// reads the target day's definitions and looks for one new match for each source. Antal is set in
// either case, and the result is true as soon as one copy is found, so a caller that needs them
// all must compare Antal with the number of sources.
bool TBudgetFacadeCO::kalkulerKopieret(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Udvalgte,
    TKalkuleKopiStateCO *Til, const TabtSvar::TFoerGemning &Foer, int &Antal)
{
    // The copies are new definitions of the target's first day, stored together, each holding all its source holds
    // but its period; an earlier copy like them is older than the mark. Two copies of one source stored since the
    // save began cannot be told from another log-on's copy.
    budget::KalkuledefinitionStateArray kilder;
    // Null and empty differ here: null means that all definitions of the source's first day were
    // copied, while an empty list means no sources and ends with Antal 0 and false.
    if (Udvalgte)
        kilder = StatesOf<TKalkuledefinitionStateCO>(Udvalgte);
    else
        Guarded(&HandleCallError, true, [&] { kilder = Stub().listKalkuleDefinitionPaaDato(DatoTal(Fra->fraDato())); });
    budget::KalkuledefinitionStateArray definitioner;
    const int fra = DatoTal(Til->fraDato());
    // Read after the copying, unlike the mark in Foer, which holds the same day as it was before.
    Guarded(&HandleCallError, true, [&] { definitioner = Stub().listKalkuleDefinitionPaaDato(fra); });
    // A set of ids, so that a copy matched by two sources that are alike counts once: two such
    // sources with one copy between them give Antal 1.
    QSet<QString> kopier;
    for (const budget::KalkuledefinitionState &kilde : std::as_const(kilder)) {
        if (!kilde)
            continue;
        const auto kopi = TabtSvar::EnesteGemte(
            definitioner, [](const budget::KalkuledefinitionState &D) { return D ? D->id() : QString(); },
            [&](const budget::KalkuledefinitionState &D) {
                // The period is left out of the comparison because a copy takes the target's: a
                // source for 2023 copied to 2024 differs in periodeFra and periodeTil and would
                // otherwise not be recognised. The mark is asked first, so older definitions are
                // rejected without comparing their contents.
                return Foer.Efter(D->id()) && HolderSendte(*D, *kilde, {"periodeFra", "periodeTil"});
            });
        if (kopi)
            kopier.insert(kopi->id());
    }
    Antal = int(kopier.size());
    return Antal > 0;
}

int TBudgetFacadeCO::kopierKalkuleLinier(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Til)
{
    // One source goes to several targets: Fra is sent as a single state and Til as an array of
    // states.
    return BudgetScalar<int>(
        [&] { return Stub().kopierKalkuleLinier(Fra->GetState(), StatesOf<TKalkuleKopiStateCO>(Til)); });
}

int TBudgetFacadeCO::checkForOverlap(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Til)
{
    // Takes the same source and targets as kopierKalkuleLinier. The answer is a number and not a
    // yes or no.
    return BudgetScalar<int>(
        [&] { return Stub().checkForOverlap(Fra->GetState(), StatesOf<TKalkuleKopiStateCO>(Til)); });
}

void TBudgetFacadeCO::opretKalkuleKopiBestillingDefault()
{
    // Sends no object and gets none back, so the call is run as a read. kalkuleKopiBestillingGemt
    // can tell afterwards whether an order is waiting.
    BudgetRead([&] { Stub().opretKalkuleKopiBestillingDefault(); });
}

bool TBudgetFacadeCO::kalkuleKopiBestillingGemt()
{
    // The server takes one waiting order at a time: one waiting now is the one sent.
    budget::BestilKoerselState bestilling;
    Guarded(&HandleCallError, true, [&] { bestilling = Stub().listSenesteKalkuleKopiBestillingEjUdfort(); });
    // An answer may be missing or may be a state without an id; both count as no waiting order.
    return bestilling && !bestilling->id().isEmpty();
}

TBestilKoerselStateCO *TBudgetFacadeCO::listSenesteKalkuleKopiBestillingEjUdfort()
{
    return ReadOne<TBestilKoerselStateCO>([&] { return Stub().listSenesteKalkuleKopiBestillingEjUdfort(); });
}

TBestilKoerselStateCO *TBudgetFacadeCO::listSenesteKalkuleKopiBestillingUdfort()
{
    return ReadOne<TBestilKoerselStateCO>([&] { return Stub().listSenesteKalkuleKopiBestillingUdfort(); });
}

void TBudgetFacadeCO::annullereSenesteKalkuleKopiBestilling()
{
    BudgetRead([&] { Stub().annullereSenesteKalkuleKopiBestilling(); });
}

void TBudgetFacadeCO::saveKalkuleKommentar(const QString &KalkuledefinitionId, const QString &Kommentar)
{
    // Only the id and the comment are sent. A definition object held by the caller is not touched
    // here and does not take the new comment from this call.
    BudgetObjectSave([&] { Stub().saveKalkuleKommentar(KalkuledefinitionId, Kommentar); });
}

void TBudgetFacadeCO::saveEjendomKalkuleKommentar(const QString &Id, const QString &Kommentar)
{
    BudgetObjectSave([&] { Stub().saveEjendomKalkuleKommentar(Id, Kommentar); });
}

TKOVObjectList *TBudgetFacadeCO::listKalkuleDefinitionSimpel()
{
    return ReadList<TKalkuledefinitionSimpelStateCO>([&] { return Stub().listKalkuleDefinitionSimpel(); });
}

bool TBudgetFacadeCO::findesEjendomsKalkulePaaBudgetopgave(int SystemNummer, int AlternativNr, int FraDato, int TilDato)
{
    return BudgetScalar<bool>(
        [&] { return Stub().findesEjendomsKalkulePaaBudgetopgave(SystemNummer, AlternativNr, FraDato, TilDato); });
}

// Products.

TKOVObjectList *TBudgetFacadeCO::listProdukter()
{
    return ReadList<TProduktStateCO>([&] { return Stub().listProdukter(); });
}

TProduktStateCO *TBudgetFacadeCO::saveProdukt(TProduktStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveProdukt(Value); });
}

bool TBudgetFacadeCO::produktGemt(TProduktStateCO *Obj)
{
    // A new product is known by its number, which no other product may have.
    budget::ProduktStateArray produkter;
    Guarded(&HandleCallError, true, [&] { produkter = Stub().listProdukter(); });
    // The number identifies the product and the text confirms that the latest change was stored.
    // Text is compared without surrounding blanks on both sides, so a difference in padding alone
    // does not make a stored product look unsaved.
    return TagGemt(Obj, produkter, [&](const budget::TProduktState &Gemt) {
        return Gemt.produktNr() == Obj->produktNr() && Gemt.produktTekst().trimmed() == Obj->produktTekst().trimmed();
    });
}

void TBudgetFacadeCO::deleteProdukt(TProduktStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteProdukt(Id); });
}

// Budget-definition versions.

TKOVObjectList *TBudgetFacadeCO::listBudgetVersioner()
{
    return ReadList<TBudgetVersionStateCO>([&] { return Stub().listBudgetVersioner(); });
}

TBudgetVersionStateCO *TBudgetFacadeCO::saveBudgetVersion(TBudgetVersionStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveBudgetVersion(Value); });
}

bool TBudgetFacadeCO::budgetVersionGemt(TBudgetVersionStateCO *Obj)
{
    // A new version is known by its number, which no other version may have; a stored one is renamed again.
    budget::BudgetVersionStateArray versioner;
    Guarded(&HandleCallError, true, [&] { versioner = Stub().listBudgetVersioner(); });
    // The name is compared along with the number, so a version that is stored but still has its
    // old name does not count as saved.
    return TagGemt(Obj, versioner, [&](const budget::TBudgetVersionState &Gemt) {
        return Gemt.versionNr() == Obj->versionNr() && Gemt.versionNavn().trimmed() == Obj->versionNavn().trimmed();
    });
}

void TBudgetFacadeCO::deleteBudgetVersion(TBudgetVersionStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteBudgetVersion(Id); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetkontoSammenhaengVersioner()
{
    return ReadList<TBudgetkontoSammenhaengVersionStateCO>(
        [&] { return Stub().listBudgetkontoSammenhaengVersioner(); });
}

// Options.

TKOVObjectList *TBudgetFacadeCO::listValgmuligheder()
{
    return ReadList<TValgmulighedStateCO>([&] { return Stub().listValgmuligheder(); });
}

TValgmulighedStateCO *TBudgetFacadeCO::saveValgmulighed(TValgmulighedStateCO *Obj, const QString &Id)
{
    // Id is a separate argument to the server, sent ahead of the state, and is not taken from Obj.
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveValgmulighed(Id, Value); });
}

bool TBudgetFacadeCO::valgmulighedGemt(TValgmulighedStateCO *Obj)
{
    // A new value is known by its item and value, which no other value of the item may have.
    budget::ValgmulighedStateArray valg;
    Guarded(&HandleCallError, true, [&] { valg = Stub().listValgmuligheder(); });
    // Item and value together are the key: value 1 of item 5 and value 1 of item 6 are different
    // options. The text then has to agree as well, or an option whose text was changed would pass
    // as saved while the old text is still stored.
    return TagGemt(Obj, valg, [&](const budget::TValgmulighedState &Gemt) {
        return Gemt.referenceNr() == Obj->referenceNr() && Gemt.refVaerdi() == Obj->refVaerdi()
            && Gemt.tekst().trimmed() == Obj->tekst().trimmed();
    });
}

void TBudgetFacadeCO::deleteValgmulighed(TValgmulighedStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteValgmulighed(Id); });
}

// Alternatives and budget tasks.

TKOVObjectList *TBudgetFacadeCO::listAlternativ(int SystemNummer)
{
    return ReadList<TAlternativStateCO>([&] { return Stub().listAlternativ(SystemNummer); });
}

TAlternativStateCO *TBudgetFacadeCO::saveAlternativ(TAlternativStateCO *Obj, int SystemNummer)
{
    // Here the state goes first and the property's number second, the opposite of saveValgmulighed
    // and the calculation lines.
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveAlternativ(Value, SystemNummer); });
}

bool TBudgetFacadeCO::alternativGemt(TAlternativStateCO *Obj, int SystemNummer)
{
    // A new alternative is known by its number, which no other alternative of the property may have.
    budget::AlternativStateArray alternativer;
    Guarded(&HandleCallError, true, [&] { alternativer = Stub().listAlternativ(SystemNummer); });
    // The list read above is of one property, so the alternative's number is enough to find it;
    // the text shows whether the change was stored.
    return TagGemt(Obj, alternativer, [&](const budget::TAlternativState &Gemt) {
        return Gemt.alternativNr() == Obj->alternativNr()
            && Gemt.alternativTekst().trimmed() == Obj->alternativTekst().trimmed();
    });
}

void TBudgetFacadeCO::deleteAlternativ(const QString &Id)
{
    // Works from the id alone, so an alternative the caller holds as an object is still there
    // afterwards and must be let go by the caller.
    BudgetPlainSave([&] { Stub().deleteAlternativ(Id); });
}

void TBudgetFacadeCO::listBudgetOpgaver(int SystemNummer, TKOVObjectList *&Opgaver, bool Alle)
{
    // The server fills three arrays, but only the first becomes the list; the other two are there
    // because the call requires them. Opgaver is simply set to the new list, so a list it pointed
    // to before is still the caller's to release.
    Opgaver = ReadList<TBudgetOpgaveStateCO>([&] {
        budget::BudgetOpgaveStateArray opgaver;
        budget::BudgetOpgaveStateArray opgaver2;
        budget::BudgetOpgaveStateArray opgaver3;
        Stub().listBudgetOpgaver(SystemNummer, AktuelVersion(), opgaver, opgaver2, opgaver3, Alle);
        return opgaver;
    });
}

TBudgetOpgaveStateCO *TBudgetFacadeCO::hentBudgetOpgave(int SystemNummer, const QString &Id)
{
    return ReadOne<TBudgetOpgaveStateCO>([&] { return Stub().hentBudgetOpgave(SystemNummer, Id); });
}

TKOVObjectList *TBudgetFacadeCO::listRegnskabOpgaver(int SystemNummer, int OpgType)
{
    // The integer is cast without a range check, so the caller must pass a value of OpgaveType.
    return ReadList<TRegnskabOpgaveStateCO>(
        [&] { return Stub().listRegnskabOpgaver(SystemNummer, static_cast<budget::OpgaveType>(OpgType)); });
}

bool TBudgetFacadeCO::findesBudgetOpgaver(int SystemNummer)
{
    return BudgetScalar<bool>([&] { return Stub().findesBudgetOpgaver(SystemNummer); });
}

void TBudgetFacadeCO::kopierStatusUltimoTilBudgetopgave(int SystemNummer, int AlternativNr, int StedNr,
    int UltimoRegnskab, int PrimoBudget, bool SummerAnlaegsaktiver, const TKOVObjectList *BalanceLinier,
    TMultiError *&Fejl, TMultiError *&Advarsler, int AktuelBudgetVersionNr)
{
    // The refusals reach the caller: dropped, a copy that did not happen would pass for done.
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    // The states are collected before the guarded call starts, so the lambda only has to send
    // them.
    const auto linier = StatesOf<TBalanceLinieStateCO>(BalanceLinier);
    BudgetObjectSave([&] {
        Stub().kopierStatusUltimoTilBudgetopgave(SystemNummer, AlternativNr, StedNr, UltimoRegnskab, PrimoBudget,
            SummerAnlaegsaktiver, linier, fejl, advarsler, AktuelBudgetVersionNr);
    });
    // The server fills both arrays by reference during the call, so they are turned into the
    // caller's error objects only after it. Refusals and warnings are kept apart: the first mean
    // that the copy was not made, the second do not.
    SetErrors(Fejl, fejl, true);
    SetErrors(Advarsler, advarsler, true);
}

// Follows the same steps as kopierStatusUltimoTilBudgetopgave and differs only in the server
// operation it calls, so a change to how arguments or errors are handled belongs in both.
void TBudgetFacadeCO::kopierForventetStatusUltimoTilBudgetopgave(int SystemNummer, int AlternativNr, int StedNr,
    int UltimoRegnskab, int PrimoBudget, bool SummerAnlaegsaktiver, const TKOVObjectList *BalanceLinier,
    TMultiError *&Fejl, TMultiError *&Advarsler, int AktuelBudgetVersionNr)
{
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    const auto linier = StatesOf<TBalanceLinieStateCO>(BalanceLinier);
    BudgetObjectSave([&] {
        Stub().kopierForventetStatusUltimoTilBudgetopgave(SystemNummer, AlternativNr, StedNr, UltimoRegnskab,
            PrimoBudget, SummerAnlaegsaktiver, linier, fejl, advarsler, AktuelBudgetVersionNr);
    });
    SetErrors(Fejl, fejl, true);
    SetErrors(Advarsler, advarsler, true);
}

// Printout orders.

TKOVObjectList *TBudgetFacadeCO::listUdskriftsBestil(
    int SystemNummer, int BstNr, TKOVObjectList *&Valg, TKOVObjectList *&Kolonner, TMultiError *&Fejl)
{
    budget::UdskriftsBestilStateArray bestillinger;
    budget::UdskriftsBestilValgStateArray valg;
    budget::KolonneOpstillingStateArray kolonner;
    generel::InvalidStateStates fejl;
    // Tells an empty answer from no answer. With no orders stored, the flag is true and an empty
    // array is converted; when the call fails, it stays false and the method returns null.
    bool svaret = false;
    Guarded(&HandleCallError, true, [&] {
        bestillinger = Stub().listUdskriftsBestil(SystemNummer, BstNr, AktuelVersion(), valg, kolonner, fejl);
        svaret = true;
    });
    if (!svaret)
        return nullptr;
    // The caller's two lists are replaced only once the server has answered, so after a failed
    // call they keep their earlier contents.
    ReplaceList(Valg, ListFromStates(TUdskriftsBestilValgStateCO::StaticClass(), ToStates(valg), TRefresh::KeepLive));
    ReplaceList(
        Kolonner, ListFromStates(TKolonneOpstillingStateCO::StaticClass(), ToStates(kolonner), TRefresh::KeepLive));
    SetErrors(Fejl, fejl, false);
    return ListFromStates(TUdskriftsBestilStateCO::StaticClass(), ToStates(bestillinger), TRefresh::KeepLive);
}

// Saves an order with its choices and column layout, and takes over the objects given when the
// server answers: the list in Valg is released and set to null, Kolonne and Bestilling are freed,
// and the caller goes on with the returned object. Without an answer null is returned and all of
// them remain the caller's.
TUdskriftsBestilStateCO *TBudgetFacadeCO::saveUdskriftsBestil(int SystemNummer, TUdskriftsBestilStateCO *Bestilling,
    TKOVObjectList *&Valg, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne)
{
    // Both objects are saved locally before GetState is called on them further down, so the order
    // matters.
    Bestilling->SaveObject();
    Kolonne->SaveObject();
    // Not const, because the server writes the stored choices back into the same array, which is
    // read again after the call.
    auto valg = StatesOf<TUdskriftsBestilValgStateCO>(Valg);
    budget::UdskriftsBestilState svar;
    bool svaret = false;
    Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(Bestilling), [&] {
        generel::InvalidStateStates fejl;
        svar = Stub().saveUdskriftsBestil(SystemNummer, Bestilling->GetState(), valg, fejl, Kolonne->GetState());
        // The errors are handed over inside the guarded call, so Fejl is left as it was if the
        // server call throws.
        SetErrors(Fejl, fejl, false);
        svaret = true;
    });
    if (!svaret)
        return nullptr;
    // The choices alive take the answer's; a list of them is not handed back.
    TFrigivObjektListe()(ListFromStates(TUdskriftsBestilValgStateCO::StaticClass(), ToStates(valg)));
    if (Valg)
        TFrigivObjektListe()(Valg);
    // Cleared because the list has just been released; the caller would otherwise hold a dangling
    // pointer.
    Valg = nullptr;
    // The returned object is made before the two given ones are freed.
    TUdskriftsBestilStateCO *gemt = ObjectFromAnswer<TUdskriftsBestilStateCO>(svar);
    TKOVForretningsKlasse::Free(Kolonne);
    TKOVForretningsKlasse::Free(Bestilling);
    return gemt;
}

// Looks for the stored result of saveUdskriftsBestil and returns it as an object, or null when
// there is none to be found. Null for an edition that is merely saved again does not mean that it
// failed, only that the save can be repeated by its id. Bestilling is not freed here.
TUdskriftsBestilStateCO *TBudgetFacadeCO::udskriftsBestilGemt(
    int SystemNummer, const TUdskriftsBestilStateCO *Bestilling)
{
    // The property's stored edition saved under its own name is saved again as it stands by its id.
    if (!Bestilling->gemSomNy() && !TKOVCorbaObject::IsNewID(Bestilling) && !Bestilling->ObjectID().isEmpty()
        && Bestilling->niveau() != u"L")
        return nullptr;
    // A new edition of the property (a national one saved becomes one) is known by its name among the property's
    // editions of the order that the screen did not hold as the save began.
    budget::UdskriftsBestilStateArray udgaver;
    budget::UdskriftsBestilValgStateArray valg;
    budget::KolonneOpstillingStateArray kolonner;
    generel::InvalidStateStates fejl;
    // The list is asked for with the same property, order number and version as in
    // listUdskriftsBestil. Choices, columns and errors are received because the call requires them
    // and are then dropped.
    Guarded(&HandleCallError, true, [&] {
        udgaver = Stub().listUdskriftsBestil(SystemNummer, Bestilling->bstNr(), AktuelVersion(), valg, kolonner, fejl);
    });
    // Ids known before the save are looked up by class, so the order's own class is passed along
    // with each id.
    const TKOVClass *klasse = Bestilling->ClassType();
    const auto gemt = TabtSvar::EnesteGemte(
        udgaver, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
        [&](const auto &Gemt) {
            // The property's number keeps national editions in the same list from matching, and
            // the name picks the edition. An edition of that name known before the save is
            // excluded, as it cannot be the new one.
            return Gemt->sysnummer() == SystemNummer && Gemt->udgave() == Bestilling->udgave().trimmed()
                && !TabtSvar::KendtFoerGemningen(klasse, Gemt->id());
        });
    return gemt ? ObjectFromAnswer<TUdskriftsBestilStateCO>(gemt) : nullptr;
}

TDialogueUdskriftStateCO *TBudgetFacadeCO::udskrivBudgetUdskrift(
    TUdskriftsParamStateCO *Param, TUdskriftsBestilStateCO *Bestilling, const TKOVObjectList *Valg)
{
    // Both are saved locally first, since the states sent below are taken from them afterwards.
    Param->SaveObject();
    Bestilling->SaveObject();
    const auto valg = StatesOf<TUdskriftsBestilValgStateCO>(Valg);
    return ReadOne<TDialogueUdskriftStateCO>(
        [&] { return Stub().udskrivBudgetUdskrift(Param->GetState(), Bestilling->GetState(), valg); });
}

void TBudgetFacadeCO::deleteUdskriftsBestil(TUdskriftsBestilStateCO *Bestilling, const QString &Niveau)
{
    // Sends the id and the level only. The order itself goes to the error handler, so that a
    // failure is reported for that object.
    Guarded(&HandleSaveError, Bestilling, [&] { Stub().deleteUdskriftsBestil(Bestilling->ObjectID(), Niveau); });
}

// Basis information and the XML export.

TKOVObjectList *TBudgetFacadeCO::listEmneGrupper(int Vaerdi)
{
    // Vaerdi is cast unchecked and must be a value of VaerdiType.
    return ReadList<TEmneGruppeStateCO>(
        [&] { return Stub().listEmneGrupper(static_cast<budget::VaerdiType>(Vaerdi)); });
}

TKOVObjectList *TBudgetFacadeCO::listBasisOplysninger(TBasisoplysningSoegeParamStateCO *SoegeParam)
{
    return ReadList<TBasisoplysningStateCO>([&] { return Stub().listBasisOplysninger(SoegeParam->GetState()); });
}

void TBudgetFacadeCO::danKalkuledefinitionXML(
    TXMLByteArrayStateCO *&Xml1, TXMLByteArrayStateCO *&Xml2, TXMLByteArrayStateCO *&Xml3, TXMLByteArrayStateCO *&Xml4)
{
    budget::XMLByteArrayState xml[4];
    // Set as the last step of the call, so it is true only if all four parts were received without
    // an exception. Otherwise the caller's four variables keep what they had.
    bool svaret = false;
    BudgetRead([&] {
        Stub().danKalkuledefinitionXML(xml[0], xml[1], xml[2], xml[3]);
        svaret = true;
    });
    if (!svaret)
        return;
    // Pointers to the caller's variables let one loop fill them all: at i = 2 the third state goes
    // to Xml3. A part that is missing or has no id sets its variable to null, so the caller must
    // test each one by itself.
    TXMLByteArrayStateCO **vars[] = {&Xml1, &Xml2, &Xml3, &Xml4};
    for (int i = 0; i < 4; ++i)
        *vars[i] = xml[i] && !xml[i]->id().isEmpty() ? GetObjectFromState<TXMLByteArrayStateCO>(xml[i]->id(), xml[i])
                                                     : nullptr;
}

void TBudgetFacadeCO::overfoerXMLTilFaggrene(TBudgetSOAParamStateCO *Param)
{
    // Comes before the call because the state sent is read from Param inside the lambda.
    Param->SaveObject();
    BudgetRead([&] { Stub().overfoerXMLTilFaggrene(Param->GetState()); });
}
