/*
 * Reads, saves and checks a property's master data and configuration by wrapping stub operations
 * in lambdas that shared helpers run. ReadOne and ReadList are told which client class the answer
 * becomes, SaveOne hands the lambda the wire value of the object to save, and Guarded runs calls
 * with plain results or none, with the error handler chosen per call. Several methods also take
 * the period, district or member from the system object when they are called, so their effect
 * depends on the current selection there as well as on the arguments.
 */
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TStamoplysningerFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TStamoplysningerFacadeCO::TStamoplysningerFacadeCO() = default;

// Defined here because destroying the unique_ptr needs the full stub type, which the header only
// declares.
TStamoplysningerFacadeCO::~TStamoplysningerFacadeCO() = default;

void TStamoplysningerFacadeCO::CreateNew()
{
    inherited::CreateNew();
    // Replaces a stub that Stub() may already have made, so a reference obtained from Stub() must
    // not be kept across this call.
    FStub = std::make_unique<hovedmodul::TStamoplysningerFacadeStub>();
}

void TStamoplysningerFacadeCO::Assign(TObject *Source)
{
    // The cast also gives null for a null Source, which is therefore ignored like an object of
    // another class.
    if (dynamic_cast<TStamoplysningerFacadeCO *>(Source))
        inherited::Assign(Source);
}

hovedmodul::TStamoplysningerFacadeStub &TStamoplysningerFacadeCO::Stub()
{
    // Covers a facade used before CreateNew has run: the first call makes the stub, later calls
    // share it.
    if (!FStub)
        FStub = std::make_unique<hovedmodul::TStamoplysningerFacadeStub>();
    return *FStub;
}

TMedlemsoplysningerStateCO *TStamoplysningerFacadeCO::hentStamoplysninger(
    int KredsNummer, int EjendomsNummer, bool LaesAdgang)
{
    // Set before the read is sent. With LaesAdgang false the system object's setting stays as it
    // was; it is not switched off here.
    if (LaesAdgang)
        System().SetreadAdgang(true);
    return ReadOne<TMedlemsoplysningerStateCO>([&] { return Stub().hentStamoplysninger(KredsNummer, EjendomsNummer); });
}

TMedlemsoplysningerStateCO *TStamoplysningerFacadeCO::findMedlemsoplysningerState(int SystemNummer)
{
    return ReadOne<TMedlemsoplysningerStateCO>([&] { return Stub().findMedlemsoplysningerState(SystemNummer); });
}

void TStamoplysningerFacadeCO::checkEjendom(int EjendomsNummer, int KredsNummer, bool &Flag1, bool &Flag2)
{
    // Cleared first so that both are false if the call fails. An answer of 2 gives true and false,
    // 5 gives true and true, and other answers such as 0 leave both false.
    Flag1 = false;
    Flag2 = false;
    Guarded(&HandleCallError, true, [&] {
        const int result = Stub().checkEjendom(EjendomsNummer, KredsNummer);
        Flag1 = result == 2 || result == 5;
        Flag2 = result == 5;
    });
}

bool TStamoplysningerFacadeCO::checkPersonOpl(int SystemNummer)
{
    // The server's 0 means true here and other numbers mean false. The check covers the end date
    // of the current task selection, and a failure goes to the save handler although nothing is
    // saved.
    return Guarded(&HandleObjectSaveError, nullptr,
        [&] { return Stub().checkPersonOpl(SystemNummer, System().opgaveValgTildato()) == 0; });
}

bool TStamoplysningerFacadeCO::erPersonoplAflusningOK()
{
    // Fetched as a pointer that can be tested, so a missing system object or member gives false
    // without a call to the server.
    const TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return false;
    return Guarded(
        &HandleCallError, true, [&] { return Stub().erPersonoplAflusningOK(system->aktueltMedlem()->systemNummer()); });
}

TStamdataFasteDelStateCO *TStamoplysningerFacadeCO::hentStamdataFasteDel(int KredsNummer, int SystemNummer)
{
    return ReadOne<TStamdataFasteDelStateCO>([&] { return Stub().hentStamdataFasteDel(KredsNummer, SystemNummer); });
}

TStamdataFasteDelStateCO *TStamoplysningerFacadeCO::saveStamdataFasteDel(
    int KredsNummer, TStamdataFasteDelStateCO *Obj, int SystemNummer)
{
    // The stub takes the system number before the value, unlike this method, where it comes last.
    // Both numbers are plain ints, so the compiler will not notice if they are swapped.
    return SaveOne(Obj, [&](const auto &Value) {
        return Stub().saveStamdataFasteDel(
            KredsNummer, SystemNummer, Value, System().opgaveValgFradato(), System().opgaveValgTildato());
    });
}

TStamdataEjendomsoplysningerStateCO *TStamoplysningerFacadeCO::hentStamdataEjendomsoplysninger(
    int KredsNummer, int SystemNummer, int Dato)
{
    return ReadOne<TStamdataEjendomsoplysningerStateCO>(
        [&] { return Stub().hentStamdataEjendomsoplysninger(KredsNummer, SystemNummer, Dato); });
}

TStamdataEjendomsoplysningerStateCO *TStamoplysningerFacadeCO::saveStamdataEjendomsoplysninger(
    TMultiError *&Errors, int KredsNummer, TStamdataEjendomsoplysningerStateCO *Obj, int SystemNummer, int Tildato)
{
    // Filled by the stub during the save and read by SetErrors afterwards, so it has to outlive
    // the lambda.
    generel::InvalidStateStates invalid;
    SaveOne(Obj, [&](const auto &Value) {
        // The period is mixed: its start comes from the system object, its end from the caller's
        // Tildato.
        return Stub().saveStamdataEjendomsoplysninger(
            KredsNummer, SystemNummer, System().opgaveValgFradato(), Tildato, Value, invalid);
    });
    SetErrors(Errors, invalid, true);
    // Obj is returned even when the server reported invalid states, so the caller has to look at
    // Errors to learn of them.
    return Obj;
}

TStamdataKontorAftalerStateCO *TStamoplysningerFacadeCO::hentStamdataKontorAftaler(int KredsNummer, int SystemNummer)
{
    return ReadOne<TStamdataKontorAftalerStateCO>(
        [&] { return Stub().hentStamdataKontorAftaler(KredsNummer, SystemNummer); });
}

TStamdataKontorAftalerStateCO *TStamoplysningerFacadeCO::saveStamdataKontorAftaler(
    int KredsNummer, TStamdataKontorAftalerStateCO *Obj, int SystemNummer)
{
    return SaveOne(Obj, [&](const auto &Value) {
        return Stub().saveStamdataKontorAftaler(
            KredsNummer, SystemNummer, Value, System().opgaveValgFradato(), System().opgaveValgTildato());
    });
}

TStamdataCprNumreStateCO *TStamoplysningerFacadeCO::hentStamdataCprNumre(int KredsNummer, int SystemNummer)
{
    return ReadOne<TStamdataCprNumreStateCO>([&] { return Stub().hentStamdataCprNumre(KredsNummer, SystemNummer); });
}

TStamdataCprNumreStateCO *TStamoplysningerFacadeCO::saveStamdataCprNumre(
    TMultiError *&Errors, int KredsNummer, int Fradato, TStamdataCprNumreStateCO *Obj, int SystemNummer, int Tildato)
{
    generel::InvalidStateStates invalid;
    SaveOne(Obj, [&](const auto &Value) {
        // Both ends of the period come from the caller here; the system object's selection is not
        // used.
        return Stub().saveStamdataCprNumre(KredsNummer, SystemNummer, Fradato, Tildato, Value, invalid);
    });
    SetErrors(Errors, invalid, true);
    return Obj;
}

TStamdataOpsaetninge_fakturaStateCO *TStamoplysningerFacadeCO::hentStamdataOpsaetninge_faktura(int SystemNummer)
{
    return ReadOne<TStamdataOpsaetninge_fakturaStateCO>(
        [&] { return Stub().hentStamdataOpsaetninge_faktura(SystemNummer); });
}

TStamdataOpsaetninge_fakturaStateCO *TStamoplysningerFacadeCO::saveStamdataOpsaetninge_faktura(
    TStamdataOpsaetninge_fakturaStateCO *Obj, int SystemNummer)
{
    return SaveOne(Obj, [&](const auto &Value) {
        // The value goes out with a fixed 0 and an empty array of bank information, so no bank
        // rows are sent from here.
        return Stub().saveStamdataOpsaetninge_faktura(SystemNummer, Value, 0, efaktura::BankOplStateArray());
    });
}

TBeskatningsformStateCO *TStamoplysningerFacadeCO::hentBeskatningsform(int SystemNummer, bool Flag)
{
    return ReadOne<TBeskatningsformStateCO>([&] { return Stub().hentBeskatningsform(SystemNummer, Flag); });
}

TKOVObjectList *TStamoplysningerFacadeCO::hentStamdataTekst(int KredsNummer, int SystemNummer)
{
    return ReadList<TStamdataTekstStateCO>([&] { return Stub().hentStamdataTekst(KredsNummer, SystemNummer); });
}

void TStamoplysningerFacadeCO::saveStamdataTekst(int KredsNummer, int SystemNummer, TKOVObjectList *Tekster)
{
    // StatesOf runs inside the guarded lambda, so a failure while the list is converted is handled
    // like a failure of the call itself.
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().saveStamdataTekst(KredsNummer, SystemNummer, StatesOf<TStamdataTekstStateCO>(Tekster)); });
}

void TStamoplysningerFacadeCO::saveStamdataOpgavestyring()
{
    const TSystemKlasse &system = System();
    // Looked up before Guarded, so a failure to find the member does not pass through the save
    // handler.
    const int systemNummer = MedlemSystemNummer();
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        Stub().saveStamdataOpgavestyring(
            system.aktuelKredsnr(), systemNummer, system.opgaveValgFradato(), system.opgaveValgTildato());
    });
}

void TStamoplysningerFacadeCO::afslutStamdata(int KredsNummer, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        // District and property come from the caller but the period from the system object, so the
        // selection must still match the property being finished.
        Stub().afslutStamdata(KredsNummer, SystemNummer, System().opgaveValgFradato(), System().opgaveValgTildato());
    });
}

void TStamoplysningerFacadeCO::findPostNummerBy(const QString &PostNummer, const QString &By, QString &Result)
{
    // Emptied before the inputs are sent, so Result must not be the same string as PostNummer or
    // By.
    Result.clear();
    Guarded(&HandleCallError, true, [&] { Result = Stub().findPostNummerBy(PostNummer, By); });
}

int TStamoplysningerFacadeCO::hentSysnrFromCvrNr(int CvrNr)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().hentSysnrFromCvrNr(CvrNr); });
}

bool TStamoplysningerFacadeCO::validSEnrAndDemo(int A, int B, bool Flag)
{
    return Guarded(&HandleObjectSaveError, nullptr, [&] { return Stub().validSEnrAndDemo(A, B, Flag); });
}

void TStamoplysningerFacadeCO::readStringConfig(int SystemNummer, const QString &Key, QString &Value)
{
    // Emptied first so that a failed read cannot leave an old setting in Value; Key must therefore
    // be a different string.
    Value.clear();
    Guarded(&HandleCallError, true, [&] { Value = Stub().readStringConfig(SystemNummer, Key); });
}

void TStamoplysningerFacadeCO::writeStringConfig(int SystemNummer, const QString &Key, const QString &Value)
{
    Guarded(&HandleCallError, true, [&] { Stub().writeStringConfig(SystemNummer, Key, Value); });
}

int TStamoplysningerFacadeCO::readIntegerConfig(int SystemNummer, const QString &Key)
{
    // Stays -1 unless the stub answers. A stored setting of -1 looks the same to the caller.
    int value = -1;
    Guarded(&HandleCallError, true, [&] { value = Stub().readIntegerConfig(SystemNummer, Key); });
    return value;
}

void TStamoplysningerFacadeCO::writeIntegerConfig(int SystemNummer, const QString &Key, int Value)
{
    Guarded(&HandleCallError, true, [&] { Stub().writeIntegerConfig(SystemNummer, Key, Value); });
}

void TStamoplysningerFacadeCO::readStringLConfig(const QString &UserName, const QString &Key, QString &Value)
{
    // Same order as in readStringConfig, but the setting is looked up by user name instead of
    // system number.
    Value.clear();
    Guarded(&HandleCallError, true, [&] { Value = Stub().readStringLConfig(UserName, Key); });
}

void TStamoplysningerFacadeCO::writeStringLConfig(const QString &UserName, const QString &Key, const QString &Value)
{
    Guarded(&HandleCallError, true, [&] { Stub().writeStringLConfig(UserName, Key, Value); });
}

int TStamoplysningerFacadeCO::readIntegerLConfig(const QString &UserName, const QString &Key)
{
    // The fallback is held outside the lambda because Guarded's own empty result would not be -1.
    int value = -1;
    Guarded(&HandleCallError, true, [&] { value = Stub().readIntegerLConfig(UserName, Key); });
    return value;
}

void TStamoplysningerFacadeCO::writeIntegerLConfig(const QString &UserName, const QString &Key, int Value)
{
    Guarded(&HandleCallError, true, [&] { Stub().writeIntegerLConfig(UserName, Key, Value); });
}

void TStamoplysningerFacadeCO::clearCache(const QStringList &Names)
{
    // The member is looked up outside the guarded call, as in saveStamdataOpgavestyring.
    const int systemNummer = MedlemSystemNummer();
    Guarded(&HandleCallError, true,
        [&] { Stub().clearCache(hovedmodul::StringArray(Names.begin(), Names.end()), systemNummer); });
}
