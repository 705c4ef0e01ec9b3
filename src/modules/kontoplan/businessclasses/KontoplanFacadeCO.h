#pragma once

// The client's one way to the chart-of-accounts server facade: the accounts and headings of a chart at
// national ('L'), district ('K') and property ('E') level, the charts themselves, the posting defaults of
// an account and the used marks of a property's accounts. Callers pass -1 for a district or system
// number that does not apply at the level.

#include <memory>

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace kontoplan {
class TKontoplanFacadeStub;
class TSupplerendeTeksterState;
} // namespace kontoplan

class TKOVDate;
class TKOVObjectList;
class TKontoForvalgCO;
class TKontoOverskriftStateCO;
class TKontoStateCO;
class TListKontiSoegeParamStateCO;
class TListKontoOverskrifterParamStateCO;
class TMultiError;

// Results: a list is a new TKOVObjectList the caller owns; a single object carries one reference for
// the caller. Accounts already live come back as the same objects, reloaded from the answer. While the
// program is closing a failed call returns the method's empty result and changes nothing.
class TKontoplanFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKontoplanFacadeCO, TQ27CorbaFacade)

public:
    TKontoplanFacadeCO();

    void CreateNew() override;
    // From another chart-of-accounts facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Deletes the account at the level; at national level it is then marked deleted. Any other level
    // sends nothing.
    void DeleteKonto(TKontoStateCO *Konto, QChar Niveau);
    // Takes the server's answer into the heading: an answer without id deletes it. Always true.
    bool deleteKontoOverskrift(
        int KontoplanNummer, int KredsNummer, TKontoOverskriftStateCO *Overskrift, int SystemNummer);
    // The property's account with its supplementary text; null when the server has none.
    TKontoStateCO *hentEjdKonto(int KontoGrundkonto, int KontoSpecifikation, int SystemNummer);
    // The account as it applies at the level; null unless the answer holds exactly one account.
    TKontoStateCO *hentKontoGennemlaest(
        QChar Niveau, int KontoNummer, int KontoplanNummer, int KredsNummer, int SystemNummer);
    // A page of accounts; Tekster receives a new list of their supplementary texts.
    TKOVObjectList *listKonti(TListKontiSoegeParamStateCO *SoegeParam, TKOVObjectList *&Tekster);
    // The headings in the server's order: tree order, each with its depth.
    TKOVObjectList *listKontoOverskrifter(TListKontoOverskrifterParamStateCO *Param);
    // Reloads the accounts of Konti (null for none) from the server, by their numbers.
    void listKontiUdfraNumre(TKOVObjectList *Konti, int KontoplanNummer, int KredsNummer, int SystemNummer);
    // Saves the account at the level and reloads it from the answer, a new account under the server's
    // id. At property level the server may ask questions first: Fejl then receives them (the caller
    // owns it) and nothing changes; the caller saves again with Bekraeftet once they are accepted.
    // Aendret: more than the used mark changed. Saving a basic account above property level also
    // reloads its live sub-accounts. Any other level sends nothing.
    void SaveKonto(QChar Niveau, TKontoStateCO *Konto, bool Bekraeftet, bool Aendret, TMultiError *&Fejl);
    // The id of the account of the new account's number the level sees as its save begins, for KontoGemt.
    QSet<QString> KontiFoer(QChar Niveau, const TKontoStateCO *Konto);
    // Whether the new account, whose save at the level lost its answer, is stored: the account of its number
    // that the level owns and that is not among Foer, which Konto then takes.
    bool KontoGemt(QChar Niveau, TKontoStateCO *Konto, const QSet<QString> &Foer);
    // Nothing is read back.
    void saveKontoOverskrift(
        int KontoplanNummer, int KredsNummer, TKontoOverskriftStateCO *Overskrift, int SystemNummer);
    void sletAlleEjendomsKontoAnvendtMarkering(int KontoplanNummer, int KredsNummer, int SystemNummer);
    // Marks the accounts used from FraDato on by turnover in the cash book (Omsaetning) and by balance and
    // adjusting postings (Balance).
    void saetEjendomsKontoAnvendtMarkering(
        int KontoplanNummer, int KredsNummer, int SystemNummer, TKOVDate *FraDato, bool Omsaetning, bool Balance);
    // The posting defaults of the account at the date; null for an answer without id.
    TKontoForvalgCO *hentForvalg(int KredsNummer, int SystemNummer, int KontoplanNummer, int KontoGrundkonto,
        int KontoSpecifikation, TKOVDate *Dato);
    // The numbers of the national charts; empty after a failure the mapping swallows.
    void listKontoPlanerLand(QList<int> &Numre);
    // The member accounts of a name account; Tekster receives a new list of their supplementary texts.
    TKOVObjectList *listNavneKontoMedlemmer(int KontoplanNummer, int KredsNummer, int KontoGrundkonto,
        int KontoSpecifikation, TKOVObjectList *&Tekster, int SystemNummer);
    // The numbers of the district's charts; empty after a failure the mapping swallows.
    void listKontoPlanerKreds(int KredsNummer, QList<int> &Numre);

protected:
    ~TKontoplanFacadeCO() override;

private:
    kontoplan::TKontoplanFacadeStub &Stub();
    // Reloads the live sub-accounts of a basic account (sub-account number other than 0).
    void GenindlaesUnderkonti(TKontoStateCO *Grundkonto);

    std::unique_ptr<kontoplan::TKontoplanFacadeStub> FStub;
};
