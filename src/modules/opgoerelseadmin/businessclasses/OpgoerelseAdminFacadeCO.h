#pragma once

// The client's way to the statement-administration facade: the pictures and their order, and the account
// intervals, reference-number, control and collection ranges linked to a picture.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

class TBilledPlaceringStateCO;
class TIntervalStateCO;
class TKontrolStateCO;
class TKOVObjectList;
class TOpsamlingsnummerStateCO;
class TQ27KontoNr;
class TReferencenummerStateCO;

namespace opgoerelseadmin {
class TOpgoerelseAdminFacadeStub;
}

class TOpgoerelseAdminFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseAdminFacadeCO, TQ27CorbaFacade)

public:
    TOpgoerelseAdminFacadeCO();

    void CreateNew() override;
    // From another statement-administration facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The lists are the caller's. A failure raises EKOVSaveException for a refusal of the server, else
    // reconnects and raises EReconnected or ENoConnection; while the program closes the list is empty.
    TKOVObjectList *listBilledPlaceringer();
    TKOVObjectList *listBilleder();
    TKOVObjectList *listIntervaller(int Anvendelseskode, const QString &Billedid);
    // The ranges with their conditions, which are live objects shared by the ranges that use one.
    TKOVObjectList *listReferenceNummer(int Anvendelseskode, const QString &Billedid);
    // The usage code is not one of the controls' or collection ranges' own: it is not sent.
    TKOVObjectList *listKontroller(int Anvendelseskode, const QString &Billedid);
    TKOVObjectList *listOpsamlingsnummer(int Anvendelseskode, const QString &Billedid);

    // Saves the object and takes the saved one into it (a new one its id); a range's condition goes with
    // it and takes what the server stored for it. Obj's former error is cleared first; a failure is Obj's
    // error and EKOVSaveException, and so is an answer without the stored row or its id.
    TBilledPlaceringStateCO *gemBilledPlacering(TBilledPlaceringStateCO *Obj);
    // After a lost answer: whether the new placement Obj is stored (the one alike the program holds no object of),
    // which Obj then takes; false for a stored one, whose repeat stores nothing twice.
    bool billedPlaceringGemt(TBilledPlaceringStateCO *Obj);
    void gemInterval(TIntervalStateCO *Obj);
    // After a lost answer: whether the new range Obj is stored under its picture (and usage), which Obj then
    // takes; a row of Kendte, what the screen had read before, is never the one sent.
    bool intervalGemt(TIntervalStateCO *Obj, const TKOVObjectList *Kendte);
    void gemReferenceNummer(TReferencenummerStateCO *Obj);
    // The same for a new reference, control or collection range and its condition; the server takes any number of
    // ranges alike.
    bool referenceNummerGemt(TReferencenummerStateCO *Obj, const TKOVObjectList *Kendte);
    void gemKontrol(TKontrolStateCO *Obj);
    bool kontrolGemt(TKontrolStateCO *Obj, const TKOVObjectList *Kendte);
    void gemOpsamlingsnummer(TOpsamlingsnummerStateCO *Obj);
    bool opsamlingsnummerGemt(TOpsamlingsnummerStateCO *Obj, const TKOVObjectList *Kendte);

    // Deletes a stored object on the server, then on the client; a new one only on the client.
    void sletBilledPlacering(TBilledPlaceringStateCO *Obj);
    void sletInterval(TIntervalStateCO *Obj);
    void sletReferenceNummer(TReferencenummerStateCO *Obj);
    void sletKontrol(TKontrolStateCO *Obj);
    void sletOpsamlingsnummer(TOpsamlingsnummerStateCO *Obj);

    // Whether the account lies in one of the picture's intervals of that usage; true when the call fails
    // while the program closes. Else a failure raises EKOVSaveException (1002 after a lost connection,
    // 1003 for anything else).
    bool erKontoIIntervaller(int Anvendelseskode, const QString &Billedkode, const TQ27KontoNr *Konto);
    // The statement picture an account belongs to: Undertype its code, Billedkode the server's second
    // text (its name), both empty when there is none. Both are emptied before the call; a failure raises
    // EKOVSaveException (1002 after a lost connection, 1003 for anything else), nothing while the program
    // is closing.
    void findUndertypeViaKonto(int Grundkonto, int Specifikation, QString &Undertype, QString &Billedkode);
    // The code of the statement picture whose control ranges hold the number; failures as above.
    void findBilledeUndertypeViaKontrolnummer(int Kontrolnummer, QString &Undertype);

protected:
    ~TOpgoerelseAdminFacadeCO() override;

private:
    opgoerelseadmin::TOpgoerelseAdminFacadeStub &Stub();

    std::unique_ptr<opgoerelseadmin::TOpgoerelseAdminFacadeStub> FStub;
};
