#pragma once

// The client's one way to the master-data server facade: every method calls one stub operation, turns
// the answer into client objects of the identity map and maps failures as every facade object does.

#include <memory>

#include <QString>
#include <QStringList>

#include "modules/main/HentStamoplysningerInterface.h"
#include "modules/main/Q27CorbaFacade.h"

namespace hovedmodul {
class TStamoplysningerFacadeStub;
}

class TKOVObjectList;
class TMultiError;
class TBeskatningsformStateCO;
class TDriftsgrenAnvendtKontoStateCO;
class TDriftsgrenAnvendtPgrenStateCO;
class TDriftsgrenStateCO;
class TFejlTekstStateCO;
class TFejltekstDelopgaveStateCO;
class TFlytNedlaegEjendomStateCO;
class TFlytningKopiEjendomStateCO;
class THjaelpeOmraadeStateCO;
class THjaelpesammenhaengStateCO;
class TISOplStateCO;
class TISSammensaetningStateCO;
class TJobHistoryStateCO;
class TJobsHistoryFilterParamStateCO;
class TKredsAfdKontaktStateCO;
class TKredsAfdStateCO;
class TKredsStateCO;
class TListModtagetKassebogParamStateCO;
class TModtagetKasseStatusStateCO;
class TNedlagtEjendomStateCO;
class TStamdataCprNumreStateCO;
class TStamdataEjendomsoplysningerStateCO;
class TStamdataFasteDelStateCO;
class TStamdataKontorAftalerStateCO;
class TStamdataOpsaetninge_fakturaStateCO;

// Results: a list is a new TKOVObjectList the caller owns; a single object carries one reference for
// the caller; an Errors out parameter receives a new TMultiError the caller owns, or stays untouched
// when the server reports no invalid states. While the program is closing a failed call returns the
// method's empty result.
class TStamoplysningerFacadeCO : public TQ27CorbaFacade, public IHentStamoplysninger
{
    KOV_CLASS(TStamoplysningerFacadeCO, TQ27CorbaFacade)

public:
    TStamoplysningerFacadeCO();

    void CreateNew() override;
    // From another master-data facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Member, property master data and configuration of a property.
    TMedlemsoplysningerStateCO *hentStamoplysninger(int KredsNummer, int EjendomsNummer, bool LaesAdgang) override;
    TMedlemsoplysningerStateCO *findMedlemsoplysningerState(int SystemNummer);
    // Flag1 for the server's answer 2, both for 5.
    void checkEjendom(int EjendomsNummer, int KredsNummer, bool &Flag1, bool &Flag2);
    bool checkPersonOpl(int SystemNummer);
    // False without a current member.
    bool erPersonoplAflusningOK();
    TStamdataFasteDelStateCO *hentStamdataFasteDel(int KredsNummer, int SystemNummer);
    TStamdataFasteDelStateCO *saveStamdataFasteDel(int KredsNummer, TStamdataFasteDelStateCO *Obj, int SystemNummer);
    TStamdataEjendomsoplysningerStateCO *hentStamdataEjendomsoplysninger(int KredsNummer, int SystemNummer, int Dato);
    // The server's invalid states come back as questions.
    TStamdataEjendomsoplysningerStateCO *saveStamdataEjendomsoplysninger(
        TMultiError *&Errors, int KredsNummer, TStamdataEjendomsoplysningerStateCO *Obj, int SystemNummer, int Tildato);
    TStamdataKontorAftalerStateCO *hentStamdataKontorAftaler(int KredsNummer, int SystemNummer);
    TStamdataKontorAftalerStateCO *saveStamdataKontorAftaler(
        int KredsNummer, TStamdataKontorAftalerStateCO *Obj, int SystemNummer);
    TStamdataCprNumreStateCO *hentStamdataCprNumre(int KredsNummer, int SystemNummer);
    TStamdataCprNumreStateCO *saveStamdataCprNumre(TMultiError *&Errors, int KredsNummer, int Fradato,
        TStamdataCprNumreStateCO *Obj, int SystemNummer, int Tildato);
    TStamdataOpsaetninge_fakturaStateCO *hentStamdataOpsaetninge_faktura(int SystemNummer);
    TStamdataOpsaetninge_fakturaStateCO *saveStamdataOpsaetninge_faktura(
        TStamdataOpsaetninge_fakturaStateCO *Obj, int SystemNummer);
    TBeskatningsformStateCO *hentBeskatningsform(int SystemNummer, bool Flag);
    TKOVObjectList *hentStamdataTekst(int KredsNummer, int SystemNummer);
    // Tekster holds TStamdataTekstStateCO objects, sent in list order.
    void saveStamdataTekst(int KredsNummer, int SystemNummer, TKOVObjectList *Tekster);
    void saveStamdataOpgavestyring();
    void afslutStamdata(int KredsNummer, int SystemNummer);
    void findPostNummerBy(const QString &PostNummer, const QString &By, QString &Result);
    int hentSysnrFromCvrNr(int CvrNr);
    bool validSEnrAndDemo(int A, int B, bool Flag);
    void readStringConfig(int SystemNummer, const QString &Key, QString &Value);
    void writeStringConfig(int SystemNummer, const QString &Key, const QString &Value);
    // -1 when the program closes during a failed call.
    int readIntegerConfig(int SystemNummer, const QString &Key);
    void writeIntegerConfig(int SystemNummer, const QString &Key, int Value);
    void readStringLConfig(const QString &UserName, const QString &Key, QString &Value);
    void writeStringLConfig(const QString &UserName, const QString &Key, const QString &Value);
    int readIntegerLConfig(const QString &UserName, const QString &Key);
    void writeIntegerLConfig(const QString &UserName, const QString &Key, int Value);
    void clearCache(const QStringList &Names);

    // Districts and I/S partnerships.
    TKOVObjectList *listLegaleKredse();
    // A failure leaves all three outputs unset.
    void listKreds(int KredsNummer, TKredsStateCO *&Kreds, TKOVObjectList *&Afdelinger, TKOVObjectList *&Kontakter);
    TKredsStateCO *saveKreds(TKredsStateCO *Obj);
    TKredsAfdStateCO *saveKredsAfd(TKredsAfdStateCO *Obj, int KredsNummer);
    // After a lost answer: whether the server holds the new district or department Obj, which then takes it.
    bool kredsGemt(TKredsStateCO *Obj);
    bool kredsAfdGemt(TKredsAfdStateCO *Obj, int KredsNummer);
    TKredsAfdKontaktStateCO *saveKredsAfdKontakt(TKredsAfdKontaktStateCO *Obj, int KredsNummer);
    // After a lost answer: whether the server holds the new contact Obj, one of its department, name and function
    // that is none of Kendte (the contacts the screen read before), which Obj then takes.
    bool kredsAfdKontaktGemt(TKredsAfdKontaktStateCO *Obj, int KredsNummer, const TKOVObjectList *Kendte);
    // The server is asked even for an unstored object; the screens check that themselves.
    void deleteKredsAfd(bool Flag, TKredsAfdStateCO *Obj);
    void deleteKredsAfdKontakt(TKredsAfdKontaktStateCO *Obj);
    // Removes the department's archive mail on the server; the object stays.
    void deleteKredsAfdArkivMail(TKredsAfdStateCO *Obj);
    TKOVObjectList *getPartnerShipForKreds(int KredsNummer, int Dato);
    TISSammensaetningStateCO *getPartnerShip(int KredsNummer, int EjendomsNummer, int Dato, TMultiError *&Errors);
    void savePartnerShip(TISSammensaetningStateCO *Obj, TMultiError *&Errors);
    void copyPartnerShipPeriode(TISSammensaetningStateCO *Obj, int Dato, TMultiError *&Errors);
    // After a lost answer: whether the I/S's period holding Dato ends on it and a copy starts the day after.
    bool partnerShipPeriodeKopieret(TISSammensaetningStateCO *Obj, int Dato);
    void deletePartnerShipPeriode(TISSammensaetningStateCO *Obj, TMultiError *&Errors);
    void savePartner(TISOplStateCO *Partner, TMultiError *&Errors);
    // After a lost answer: whether the I/S of that number holds the new participant Partner in the period it was
    // sent for, which Partner then takes.
    bool partnerGemt(TISOplStateCO *Partner, int ISEjendomsNummer);
    void deletePartner(TISOplStateCO *Partner, TMultiError *&Errors);

    // Error texts, help and general calls.
    TKOVObjectList *listFejltekster(int DelopgaveNummer);
    // Both clear the system object's cache of error texts, so that the next lookup reads the server's
    // texts anew; a delete clears it also for a line the server never had, and sends nothing then.
    TFejlTekstStateCO *saveFejltekst(int DelopgaveNummer, TFejlTekstStateCO *Obj);
    // After a lost answer: whether the server holds the new line Obj of the area, one of its number, line and text
    // that is none of Kendte (the lines the screen read before), which Obj then takes.
    bool fejltekstGemt(int DelopgaveNummer, TFejlTekstStateCO *Obj, const TKOVObjectList *Kendte);
    void deleteFejltekst(TFejlTekstStateCO *Obj);
    TKOVObjectList *listFejltekstDelopgaver();
    void saveFejltekstDelopgave(TFejltekstDelopgaveStateCO *Obj);
    // After a lost answer: whether the server holds the new area Obj, which then takes it.
    bool fejltekstDelopgaveGemt(TFejltekstDelopgaveStateCO *Obj);
    void deleteFejltekstDelopgave(TFejltekstDelopgaveStateCO *Obj);
    TKOVObjectList *listHjaelpeOmraade();
    THjaelpeOmraadeStateCO *saveHjaelpeOmraade(THjaelpeOmraadeStateCO *Obj);
    // After a lost answer: whether the server holds the new help area Obj, which then takes it.
    bool hjaelpeOmraadeGemt(THjaelpeOmraadeStateCO *Obj);
    void deleteHjaelpeOmraade(THjaelpeOmraadeStateCO *Obj);
    TKOVObjectList *listHjaelpeSammenhaeng(int OmraadeNr);
    THjaelpesammenhaengStateCO *saveHjaelpeSammenhaeng(THjaelpesammenhaengStateCO *Obj);
    // After a lost answer: whether the server holds the new help link Obj, which then takes it.
    bool hjaelpeSammenhaengGemt(THjaelpesammenhaengStateCO *Obj);
    void deleteHjaelpeSammenhaeng(THjaelpesammenhaengStateCO *Obj);
    void hentHyperlinkTilHjaelp(int HelpContext, QString &Link);
    void getApplicationContext(const QString &Key, QString &Value);
    // The null integer date when the program closes during a failed call.
    int getCurrentDate();
    // First is the version the server requires, Second the server's own.
    void hentVersionsnumre(QString &First, QString &Second);
    void notice(const QString &Text);
    void GetUserConfigProperties(QString &Text);
    void saveUserConfig(const QString &UserName, const QString &ConfigText);
    // Every failure reaches the caller.
    void logKlientFejl(const QString &Text);
    void logMirtaKlientFejl(const QString &Text);
    // True when the call completed, whatever the server's own answer.
    bool isClientLoggingEnabled(QString &A, QString &B, QString &C);
    TKOVObjectList *listModtagetKassebog(TListModtagetKassebogParamStateCO *Param);
    TModtagetKasseStatusStateCO *saveModtagetKassebog(TModtagetKasseStatusStateCO *Obj);

    // Moving, copying, closing and deleting properties; jobs; production branches.
    TKOVObjectList *listKredsNedlagteEjendomme(int KredsNummer);
    void saveNedlagtEjendom(TNedlagtEjendomStateCO *Obj);
    TKOVObjectList *listFlytNedlaegEjendomme(int KredsNummer);
    TFlytNedlaegEjendomStateCO *saveFlytNedlaegEjendom(TFlytNedlaegEjendomStateCO *Obj);
    // After a lost answer: whether the district's orders hold the new order Obj, one of its property, action and
    // target that is none of Kendte (the orders the screen read before), which Obj then takes.
    bool flytNedlaegEjendomGemt(TFlytNedlaegEjendomStateCO *Obj, const TKOVObjectList *Kendte);
    // True without a call for an unstored object; the object is not deleted on the client.
    bool deleteFlytNedlaegEjendom(TFlytNedlaegEjendomStateCO *Obj);
    TKOVObjectList *listFlytningKopiEjendomme();
    TFlytningKopiEjendomStateCO *saveFlytningKopiEjendom(TFlytningKopiEjendomStateCO *Obj);
    // After a lost answer: whether the national orders hold the new order Obj, one of its property, actions and
    // targets that is none of Kendte (the orders the screen read before), which Obj then takes.
    bool flytningKopiEjendomGemt(TFlytningKopiEjendomStateCO *Obj, const TKOVObjectList *Kendte);
    bool deleteFlytningKopiEjendom(TFlytningKopiEjendomStateCO *Obj);
    // False for any failure.
    bool triggerNedlaegEjendomJob(int KredsNummer);
    bool triggerFlytningKopiJob();
    TKOVObjectList *hentAlleKvitteringerKredsNiveau(int KredsNummer);
    TKOVObjectList *hentAlleKvitteringerLandsNiveau();
    TKOVObjectList *listJobsHistory(TJobsHistoryFilterParamStateCO *Filter);
    void saveJobHistory(TJobHistoryStateCO *Obj);
    TKOVObjectList *listDriftsgrene(int Kontoplan);
    TDriftsgrenStateCO *saveDriftsgren(TDriftsgrenStateCO *Obj);
    // After a lost answer: whether the server holds the new standard property Obj, which then takes it.
    bool driftsgrenGemt(TDriftsgrenStateCO *Obj);
    void deleteDriftsgren(TDriftsgrenStateCO *Obj);
    TKOVObjectList *listAnvendteKonti(TDriftsgrenStateCO *Driftsgren);
    TKOVObjectList *listAnvendtePgrene(TDriftsgrenStateCO *Driftsgren);
    // The branch takes the server's answer before the link becomes a client object.
    TDriftsgrenAnvendtKontoStateCO *saveDriftsgrenKontotilknytning(
        TDriftsgrenStateCO *Driftsgren, int Grundkonto, int Kontospec, bool Anvendt);
    TDriftsgrenAnvendtPgrenStateCO *saveDriftsgrenPgrentilknytning(
        TDriftsgrenStateCO *Driftsgren, int Produktionsgren, bool Anvendt);

protected:
    ~TStamoplysningerFacadeCO() override;

private:
    hovedmodul::TStamoplysningerFacadeStub &Stub();

    std::unique_ptr<hovedmodul::TStamoplysningerFacadeStub> FStub;
};
