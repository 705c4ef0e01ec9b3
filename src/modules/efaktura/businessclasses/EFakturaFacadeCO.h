#pragma once

// Declares TEFakturaFacadeCO, the client's way to the e-invoice server facade: the failed incoming
// e-invoices, the received ones and the payment receipts, each searched by period and CVR numbers, and one
// failed or received invoice fetched whole with its XML document; a district's bank agreements, their
// registration, and the bank data of the district's properties under an agreement. Screens ask the system
// object for it (efakturaFacade).
//
// The lists and the objects returned belong to the caller. A server refusal raises EKOVSaveException; a
// lost connection reconnects and raises EReconnected, so that the caller repeats the call once. While the
// program closes the reads give an empty list or null and the others return with their out arguments
// as they were.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace efaktura {
class TEFakturaFacadeStub;
}

class TActivateServiceAgreementStateCO;
class TBankOplSoegeParamStateCO;
class TEFakturaFejlSoegeParamStateCO;
class TEFakturaFejlStateCO;
class TEFakturaKvitteringSoegeParamStateCO;
class TEFakturaOversigtSoegeParamStateCO;
class TEFakturaOversigtStateCO;
class TKOVError;
class TKOVObjectList;
class TKredsBankOplStateCO;
class TMultiError;

class TEFakturaFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TEFakturaFacadeCO, TQ27CorbaFacade)

public:
    TEFakturaFacadeCO();

    void CreateNew() override;
    // From another e-invoice facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Lists of TEFakturaFejlStateCO, TEFakturaOversigtStateCO and TEFakturaKvitteringStateCO.
    TKOVObjectList *listFejledeEfakturaer(TEFakturaFejlSoegeParamStateCO *SoegeParam);
    TKOVObjectList *listEfakturaerOversigt(TEFakturaOversigtSoegeParamStateCO *SoegeParam);
    TKOVObjectList *listKvitteringerEfakturaer(TEFakturaKvitteringSoegeParamStateCO *SoegeParam);
    // The invoice of a listed id whole, with its XML document; null for an answer without id.
    TEFakturaFejlStateCO *listFejletEfaktura(const QString &Id);
    TEFakturaOversigtStateCO *listEfakturaOversigt(const QString &Id);

    // The TBcAftaleCertifikatStateCO of a CVR number for the payment solutions given.
    TKOVObjectList *listGyldigeBCCAftalerMedTyper(int Cvr, const QList<int> &BetalLosninger);
    // Deletes an agreement by its id; the caller lists again.
    void deleteBankAftale(const QString &Id);
    void activateServiceAgreement(TActivateServiceAgreementStateCO *Aftale);
    // Fejl receives the server's objections when there are any, else keeps what it held.
    void activateServiceAgreementWithCheck(TActivateServiceAgreementStateCO *Aftale, TMultiError *&Fejl);

    // The TKredsBankOplStateCO of an agreement, each with its kontoListe; an account already live is
    // listed as it is.
    TKOVObjectList *listKredsBankOpl(TBankOplSoegeParamStateCO *SoegeParam);
    // The record completed by the server (the live one of its id, refreshed) with a new kontoListe; null
    // for an answer without id.
    TKredsBankOplStateCO *updateKredsBankopl(TKredsBankOplStateCO *KredsBankOpl);
    // Saves a record; the server answers no id, so the record is not reloaded. Fejl receives the server's
    // objections (a TMultiError) when there are any, Tekst the saver's initials.
    void saveKredsBankOpl(TKredsBankOplStateCO *KredsBankOpl, TKOVError *&Fejl, QString &Tekst);
    // Deletes a stored record by its id. A record never stored has no id to delete by: nothing is sent and
    // the call fails with EKOVSaveException, as every failure of it does.
    void sletKonto(const QString &Id);

protected:
    ~TEFakturaFacadeCO() override;

private:
    efaktura::TEFakturaFacadeStub &Stub();

    std::unique_ptr<efaktura::TEFakturaFacadeStub> FStub;
};
