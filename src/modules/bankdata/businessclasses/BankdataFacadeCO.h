#pragma once

// The client's one way to the bank-data server facade: import filters, a property's import set-up, the
// transfer of a zipped cash-book file, account relations, bank-data links and their text-to-account
// rules. Screens reach it through the system object (bankdataFacade) and pass the current member's
// numbers; -1 as district or system number stands for none.
//
// Results: a list is a new TKOVObjectList the caller owns, whose objects it releases; a single object
// carries one reference for the caller and is null when the server answers an empty id; live objects of
// the same id are reloaded from the answer. A save takes the server's answer into the object sent (a new
// id re-keys it; an answer without id deletes it). A delete asks the server only for an object it has
// stored, and deletes the client object either way.
//
// Failures: lists and fetches raise EKOVSaveException with the server's refusal, EReconnected after a
// lost connection that came back (the caller repeats once) or ENoConnection; saves and deletes leave the
// error on their object (1002 lost connection, 1003 any other) and raise EKOVSaveException. While the
// program is closing a failed call returns the method's empty result.

#include <memory>

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

#include "modules/bankdata/businessclasses/BankdataKonstanter.h"
#include "modules/main/Q27CorbaFacade.h"

namespace bankdata {
class TBankdataFacadeStub;
}

class TBankdataSammenhaengStateCO;
class TBankdataTekstTilKontoStateCO;
class TImportFilterStateCO;
class TKOVObjectList;
class TKontorelationStateCO;
class TMultiError;
class TOpsaetIndlaesDataStateCO;
class TZippedFileByteArrayStateCO;

class TBankdataFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBankdataFacadeCO, TQ27CorbaFacade)

public:
    TBankdataFacadeCO();

    void CreateNew() override;
    // From another bank-data facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Import filters of a kind, as TImportFilterStateCO.
    TKOVObjectList *listImportfiltre(ImportFilterType Kind, int KredsNummer, int SystemNummer);
    // The filter of that kind, name and owner level ("L", "K", "E", or a blank); null when there is none.
    TImportFilterStateCO *hentImportfilterPaaFilterNavn(
        QChar EjerNiveau, const QString &FilterNavn, ImportFilterType Kind, int KredsNummer, int SystemNummer);
    void saveImportfilter(ImportFilterType Kind, TImportFilterStateCO *Filter, int KredsNummer, int SystemNummer);
    // The ids of the filters of the kind the level of KredsNummer and SystemNummer sees as a new filter's save
    // begins, for ImportfilterGemt.
    QSet<QString> ImportfiltreFoer(ImportFilterType Kind, int KredsNummer, int SystemNummer);
    // Whether the new filter Filter, whose save lost its answer, is stored: the filter of its kind and name that the
    // level of KredsNummer and SystemNummer owns and that is not among Foer, which Filter then takes.
    bool ImportfilterGemt(ImportFilterType Kind, TImportFilterStateCO *Filter, int KredsNummer, int SystemNummer,
        const QSet<QString> &Foer);
    void sletImportfilter(TImportFilterStateCO *Filter);

    // The property's import set-up; null when it has none.
    TOpsaetIndlaesDataStateCO *hentOpsaetIndlaesData(int SystemNummer);
    void saveOpsaetIndlaesData(TOpsaetIndlaesDataStateCO *Opsaetning, int SystemNummer);
    void sletOpsaetIndlaesData(TOpsaetIndlaesDataStateCO *Opsaetning);
    // Sends the zipped cash-book file to the property; nothing is taken back into the object.
    void overfoerIndlaesDataZipped(TZippedFileByteArrayStateCO *Fil, int SystemNummer);
    // Clears what an earlier transfer left on the server; called before each transfer.
    void cleanupK432Files();

    // Account relations of the property, as TKontorelationStateCO.
    TKOVObjectList *listKontorelationer(int KontoplanNummer, int KredsNummer, int SystemNummer);
    void saveKontorelation(int KontoplanNummer, TKontorelationStateCO *Relation, int KredsNummer, int SystemNummer);
    // Whether the new relation Relation, whose save lost its answer, is stored at the property: the one relation of
    // its outside account, which Relation then takes.
    bool KontorelationGemt(int KontoplanNummer, TKontorelationStateCO *Relation, int KredsNummer, int SystemNummer);
    // Every TKontorelationStateCO of Relationer in list order; the objects are not refreshed.
    void saveKontorelationerListe(TKOVObjectList *Relationer, int SystemNummer);
    void sletKontorelation(TKontorelationStateCO *Relation);
    // Copies the relations of the property FraEjendomsNummer. Unconfirmed, the server may answer with
    // questions instead of copying: Fejl then receives them (the caller owns it) and nothing is raised
    // for them; without questions Fejl is left as the caller set it.
    void kopierKontorelationer(TMultiError *&Fejl, int FraEjendomsNummer, bool Bekraeftet, int KontoplanNummer,
        int KredsNummer, int SystemNummer);

    // Bank-data links of the property, as TBankdataSammenhaengStateCO.
    TKOVObjectList *listBankdataSammenhaeng(int SystemNummer);
    // The active link and its import filter, each null when the server has none; the link then holds the
    // filter. The caller owns one reference to each object returned.
    void hentAktivBankdataSammenhaeng(
        int SystemNummer, TBankdataSammenhaengStateCO *&Sammenhaeng, TImportFilterStateCO *&Filter);
    // Saves the link; a further link the save changed on the server (the one no longer active) is
    // reloaded where it is live.
    void gemBankdataSammenhaeng(TBankdataSammenhaengStateCO *Sammenhaeng, int SystemNummer);
    // Whether the new link Sammenhaeng, whose save lost its answer, is stored at the property: a link of its
    // name, filter, payment type and account, which Sammenhaeng then takes; the other links are reloaded where
    // they are live, as the save may have deactivated one.
    bool SammenhaengGemt(TBankdataSammenhaengStateCO *Sammenhaeng, int SystemNummer);
    void sletBankdataSammenhaeng(TBankdataSammenhaengStateCO *Sammenhaeng);

    // The rules of a link (null: of none), all or only the active ones, as TBankdataTekstTilKontoStateCO.
    TKOVObjectList *listBankdataKontoTekst(int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, bool KunAktive);
    // Saves one rule of a link (null allowed); a failure leaves its error on the link, or only on the
    // exception when there is none.
    void gemBankdataKontoTekst(
        int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TBankdataTekstTilKontoStateCO *KontoTekst);
    // Whether the new rule KontoTekst, whose save lost its answer, is among the link's rules: one of its text
    // and account, which KontoTekst then takes.
    bool KontoTekstGemt(
        int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TBankdataTekstTilKontoStateCO *KontoTekst);
    // Saves the TBankdataTekstTilKontoStateCO of KontoTekster in one call; live rules of the ids answered
    // are reloaded. The link must be given.
    void gemBankdataKontoTekster(
        int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TKOVObjectList *KontoTekster);
    // Whether the new rules of KontoTekster, whose save lost its answer, are among the link's rules: for each one a
    // rule of its text, account and state whose id is none of Kendte (the rules the screen had read) nor found for
    // another, which the rule then takes. The server keeps two rules alike, so a rule known before is not the one
    // sent. A list of stored rules alone is never found: sent again, it changes the same rules.
    bool KontoTeksterGemt(int SystemNummer, TBankdataSammenhaengStateCO *Sammenhaeng, TKOVObjectList *KontoTekster,
        const QStringList &Kendte);
    void sletBankdataKontoTekst(int SystemNummer, TBankdataTekstTilKontoStateCO *KontoTekst);
    // Copies the rules to the property EjendomsNummer, active there or as they are.
    void kopierBankdataKontoTeksterTilAndenEjendom(
        int SystemNummer, TKOVObjectList *KontoTekster, int EjendomsNummer, bool AktiverHosModtager);

protected:
    ~TBankdataFacadeCO() override;

private:
    bankdata::TBankdataFacadeStub &Stub();

    std::unique_ptr<bankdata::TBankdataFacadeStub> FStub;
};
