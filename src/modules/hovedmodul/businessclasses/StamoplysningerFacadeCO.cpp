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

TStamoplysningerFacadeCO::~TStamoplysningerFacadeCO() = default;

void TStamoplysningerFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<hovedmodul::TStamoplysningerFacadeStub>();
}

void TStamoplysningerFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TStamoplysningerFacadeCO *>(Source))
        inherited::Assign(Source);
}

hovedmodul::TStamoplysningerFacadeStub &TStamoplysningerFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<hovedmodul::TStamoplysningerFacadeStub>();
    return *FStub;
}

TMedlemsoplysningerStateCO *TStamoplysningerFacadeCO::hentStamoplysninger(
    int KredsNummer, int EjendomsNummer, bool LaesAdgang)
{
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
    Flag1 = false;
    Flag2 = false;
    try {
        const int result = Stub().checkEjendom(EjendomsNummer, KredsNummer);
        Flag1 = result == 2 || result == 5;
        Flag2 = result == 5;
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

bool TStamoplysningerFacadeCO::checkPersonOpl(int SystemNummer)
{
    try {
        return Stub().checkPersonOpl(SystemNummer, System().opgaveValgTildato()) == 0;
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
    return false;
}

bool TStamoplysningerFacadeCO::erPersonoplAflusningOK()
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return false;
    try {
        return Stub().erPersonoplAflusningOK(system->aktueltMedlem()->systemNummer());
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return false;
}

TStamdataFasteDelStateCO *TStamoplysningerFacadeCO::hentStamdataFasteDel(int KredsNummer, int SystemNummer)
{
    return ReadOne<TStamdataFasteDelStateCO>([&] { return Stub().hentStamdataFasteDel(KredsNummer, SystemNummer); });
}

TStamdataFasteDelStateCO *TStamoplysningerFacadeCO::saveStamdataFasteDel(
    int KredsNummer, TStamdataFasteDelStateCO *Obj, int SystemNummer)
{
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
    generel::InvalidStateStates invalid;
    SaveOne(Obj, [&](const auto &Value) {
        return Stub().saveStamdataEjendomsoplysninger(
            KredsNummer, SystemNummer, System().opgaveValgFradato(), Tildato, Value, invalid);
    });
    SetErrors(Errors, invalid, true);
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
    try {
        Stub().saveStamdataTekst(KredsNummer, SystemNummer, StatesOf<TStamdataTekstStateCO>(Tekster));
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
}

void TStamoplysningerFacadeCO::saveStamdataOpgavestyring()
{
    const TSystemKlasse &system = System();
    const int systemNummer = MedlemSystemNummer();
    try {
        Stub().saveStamdataOpgavestyring(
            system.aktuelKredsnr(), systemNummer, system.opgaveValgFradato(), system.opgaveValgTildato());
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
}

void TStamoplysningerFacadeCO::afslutStamdata(int KredsNummer, int SystemNummer)
{
    try {
        Stub().afslutStamdata(KredsNummer, SystemNummer, System().opgaveValgFradato(), System().opgaveValgTildato());
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
}

void TStamoplysningerFacadeCO::findPostNummerBy(const QString &PostNummer, const QString &By, QString &Result)
{
    Result.clear();
    try {
        Result = Stub().findPostNummerBy(PostNummer, By);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

int TStamoplysningerFacadeCO::hentSysnrFromCvrNr(int CvrNr)
{
    try {
        return Stub().hentSysnrFromCvrNr(CvrNr);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return 0;
}

bool TStamoplysningerFacadeCO::validSEnrAndDemo(int A, int B, bool Flag)
{
    try {
        return Stub().validSEnrAndDemo(A, B, Flag);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
    return false;
}

void TStamoplysningerFacadeCO::readStringConfig(int SystemNummer, const QString &Key, QString &Value)
{
    Value.clear();
    try {
        Value = Stub().readStringConfig(SystemNummer, Key);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::writeStringConfig(int SystemNummer, const QString &Key, const QString &Value)
{
    try {
        Stub().writeStringConfig(SystemNummer, Key, Value);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

int TStamoplysningerFacadeCO::readIntegerConfig(int SystemNummer, const QString &Key)
{
    try {
        return Stub().readIntegerConfig(SystemNummer, Key);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return -1;
}

void TStamoplysningerFacadeCO::writeIntegerConfig(int SystemNummer, const QString &Key, int Value)
{
    try {
        Stub().writeIntegerConfig(SystemNummer, Key, Value);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::readStringLConfig(const QString &UserName, const QString &Key, QString &Value)
{
    Value.clear();
    try {
        Value = Stub().readStringLConfig(UserName, Key);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::writeStringLConfig(const QString &UserName, const QString &Key, const QString &Value)
{
    try {
        Stub().writeStringLConfig(UserName, Key, Value);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

int TStamoplysningerFacadeCO::readIntegerLConfig(const QString &UserName, const QString &Key)
{
    try {
        return Stub().readIntegerLConfig(UserName, Key);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return -1;
}

void TStamoplysningerFacadeCO::writeIntegerLConfig(const QString &UserName, const QString &Key, int Value)
{
    try {
        Stub().writeIntegerLConfig(UserName, Key, Value);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::clearCache(const QStringList &Names)
{
    const int systemNummer = MedlemSystemNummer();
    try {
        Stub().clearCache(hovedmodul::StringArray(Names.begin(), Names.end()), systemNummer);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}
