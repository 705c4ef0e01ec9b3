#pragma once

// The client's one way to the invoicing server facade: payment terms and methods, customers and items,
// forms with their lines and their posting, orders and drafts, the invoice list and the customer
// follow-up with their sums, the invoicing master data, the logos of the three levels, and the sister
// sales product's invoices that the cash book matches payments with.
//
// A read's failure goes on as the call mapping gives it (EReconnected unchanged, for the caller to repeat
// the call once); while the program closes a list read gives an empty list. A save, delete or command
// that fails raises EKOVSaveException, with the error on the object it names. A save whose answer holds
// no stored value or no id fails with error 1003 and leaves the object as it was sent, with its edits.

#include <memory>

#include <QSet>
#include <QString>
#include <QStringList>

#include "modules/main/Q27CorbaFacade.h"

namespace fakturering {
class TFaktureringFacadeStub;
}

namespace generel {
class TInvalidStateState;
}

class TBetalBetingStateCO;
class TBlanketLinieStateCO;
class TBlanketSoegeParamStateCO;
class TBlanketStateCO;
class TBogfoerControlParamStateCO;
class TFakturaListeSoegeParamStateCO;
class TFakturaSalgListeSoegeParamStateCO;
class TImportFilterStateCO;
class TIndbetalMaadeStateCO;
class TKOVError;
class TKOVObjectList;
class TKundeOpfoelgningSoegeParamStateCO;
class TKundeSoegeParamStateCO;
class TKundeStateCO;
class TMultiError;
class TStamdataFaktureringStateCO;
class TVareSoegeParamStateCO;
class TVareStateCO;

// The system object hands out one instance. Lists returned belong to the caller. Callers call a method
// once more when it raises EReconnected.
class TFaktureringFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TFaktureringFacadeCO, TQ27CorbaFacade)

public:
    TFaktureringFacadeCO();

    void CreateNew() override;
    // From another invoicing facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The forms that meet the search (TBlanketStateCO) into Blanketter, each with exactly its own lines of
    // the answer, in the order of their running numbers and with the form's exchange rate; a form without
    // lines ends with none. Always true.
    bool listBlanketter(TBlanketSoegeParamStateCO *Soeg, TKOVObjectList *&Blanketter);
    // The saves of a form and a line: the server's objections become a TMultiError (as questions) on the
    // object, which takes what the server stored, and EKOVSaveException is raised for it.
    TBlanketStateCO *saveBlanket(int SysNr, TBlanketStateCO *Blanket);
    TBlanketLinieStateCO *saveBlanketLinie(int SysNr, TBlanketLinieStateCO *Linie);
    // The newest form with the number in the period (yyyymmdd), with one reference for the caller; null
    // when there is none or the call failed (a lost connection reconnects).
    // What the server holds after a lost answer. blanketLinieGemt: whether a new Linie is stored, as the
    // line of its running number on its form, which Linie then takes (false for a stored Linie, whose
    // repeat stores nothing twice). blanketGemt: whether a new Blanket is stored, as the one form of its
    // customer and date without a number or lines, holding every field sent, none of the ids Foer
    // (blanketterFoer, read as its save began). blanketBogfoert: whether the form BlanketId stands posted.
    QSet<QString> blanketterFoer(int SysNr, const TBlanketStateCO *Blanket);
    bool blanketGemt(int SysNr, TBlanketStateCO *Blanket, const QSet<QString> &Foer);
    bool blanketLinieGemt(int SysNr, TBlanketLinieStateCO *Linie);
    bool blanketBogfoert(int SysNr, const QString &BlanketId);
    TBlanketStateCO *hentNyesteFakturaPaaFakturaNrIPeriode(int SysNr, int FakturaNr, int DatoFra, int DatoTil);
    // A new form made from Blanket, with one reference for the caller and its own lines; Blanket keeps its
    // lines. Fejl receives the server's objections (as errors) when there are any.
    TBlanketStateCO *kopiBlanket(int SysNr, TBlanketStateCO *Blanket, TMultiError *&Fejl);
    // After a lost answer: the copy, the one of the customer's drafts not among KladderFoer (kladdeIder's, read as the
    // copy began), with its lines and one reference for the caller; null when there is none, EFlereGemte when there
    // are more, for two new drafts cannot be told apart.
    TBlanketStateCO *kopiGemt(int SysNr, qint64 KundeNr, const QStringList &KladderFoer);
    // One step of the posting handshake: Kontrol goes and comes back with the server's questions; the
    // three lists (refusals, the questions' texts, the rest) are handed out as questions, also when empty.
    void bogfoer(int SysNr, const QString &BlanketId, TBogfoerControlParamStateCO *Kontrol, TMultiError *&Afvist,
        TMultiError *&Spoergsmaal, TMultiError *&Oevrige);
    // The form's lines (TBlanketLinieStateCO) with new running numbers.
    TKOVObjectList *renummererBlanket(int SysNr, const QString &BlanketId);
    // The surcharges of the form, computed by the server; Fejl: its objections as errors, or null.
    void beregnTillaeg(int SysNr, TBlanketStateCO *Blanket, TMultiError *&Fejl);
    // The deletes of a list: one call with the ids in list order, then each deleted on the client.
    void deleteBlanketter(const TKOVObjectList *Blanketter);
    void deleteBlanketLinier(const TKOVObjectList *Linier);
    void opbygOgAfsendFakturaer(const QStringList &BlanketIds);

    // The payment terms offered to the property (TBetalBetingStateCO), the country's and its own.
    TKOVObjectList *listBetalBeting(int SysNr);
    TBetalBetingStateCO *saveBetalBeting(int SysNr, TBetalBetingStateCO *Beting);
    // The server is asked only for terms it stores; on the client they are deleted in either case.
    void deleteBetalBeting(TBetalBetingStateCO *Beting);
    // After a lost answer: whether new terms or a new method are stored (the one alike of the property's
    // own; the server numbers them), a new customer (under its number, or without one the one stored since the save
    // began) holding every field sent, none of the ids Foer (kunderFoer's, read as its save began), which the object
    // then takes; false for a stored object (as blanketLinieGemt).
    bool betalBetingGemt(int SysNr, TBetalBetingStateCO *Beting);
    bool indbetalMaadeGemt(int SysNr, TIndbetalMaadeStateCO *Maade);
    // The ids of the customers of the number of Kunde (without one: all the property's), read as its save begins.
    QSet<QString> kunderFoer(int SysNr, const TKundeStateCO *Kunde);
    bool kundeGemt(int SysNr, TKundeStateCO *Kunde, const QSet<QString> &Foer);
    TKOVObjectList *listIndbetalMaade(int SysNr);
    TIndbetalMaadeStateCO *saveIndbetalMaade(int SysNr, TIndbetalMaadeStateCO *Maade);
    void deleteIndbetalMaade(TIndbetalMaadeStateCO *Maade);

    // The whole customers (TKundeStateCO) that meet the search; read failures go through the call-error
    // mapping.
    TKOVObjectList *findKunder(TKundeSoegeParamStateCO *Soeg);
    // A page of the customer list (TKundeListStateCO).
    TKOVObjectList *listKunder(TKundeSoegeParamStateCO *Soeg);
    // As saveBlanket.
    TKundeStateCO *saveKunde(int SysNr, TKundeStateCO *Kunde);
    void deleteKunde(const TKOVObjectList *Kunder);
    // The next free account number for a customer; -1 when the call failed (a lost connection reconnects).
    int findNaesteKundeKontoNr(int SysNr);
    // Saves the customers of Kunder (TKundeStateCO) in one call; Markoer: the file they came from is in the
    // organisation's own export format. The server's refusals become one TMultiError (as questions) on the
    // customer whose id the first of them names; a refusal that names none of them raises
    // EKOVSaveException without an object, carrying them, as does any other failure.
    void saveKundeListe(int SysNr, TKOVObjectList *Kunder, bool Markoer);
    // The same for a batch of items (TVareStateCO) read with Filter; the refusals go on the item whose id
    // the first of them names as its object id or else as its class. KostprisInklMoms and
    // SalgsprisInklMoms: the items' prices include VAT.
    void saveVareListe(int SysNr, bool KostprisInklMoms, bool SalgsprisInklMoms, TImportFilterStateCO *Filter,
        TKOVObjectList *Varer, bool Markoer);
    // A page of the item list (TVareStateCO).
    TKOVObjectList *listVarer(TVareSoegeParamStateCO *Soeg);
    // Objections that stop the save go on the item as in saveBlanket; after a save Meddelelser receives the
    // server's messages (as questions), also when there are none.
    TVareStateCO *saveVare(int SysNr, TVareStateCO *Vare, TMultiError *&Meddelelser);
    // After a lost answer: whether the item of Vare's number and name is stored under another id than Vare's
    // (Vare new, or its number changed) and one the program did not hold as the save began, which Vare then takes
    // (EFlereGemte for more than one); under Vare's own id its repeat stores nothing twice.
    bool vareGemt(int SysNr, TVareStateCO *Vare);
    // The items get the account KontoNr (basic account * 100 + sub-account); Fejl receives the
    // objections (as errors) when there are any.
    void saveVareListeRetKonto(int SysNr, int KontoNr, TKOVObjectList *Varer, TMultiError *&Fejl);
    void deleteVare(const TKOVObjectList *Varer);
    // The logos (TLogoStateCO) of the level (0, 0 the country; district, 0 a district; district and
    // system number a property) with place number Nr, or all of them for Nr 0. A failure goes through
    // the call-error mapping; while the program closes the list is empty.
    TKOVObjectList *hentLogoer(int KredsNummer, int SystemNummer, int Nr);
    // Saves every logo of List (TLogoStateCO) at the level it was read for. A failure raises
    // EKOVSaveException without an object (or what the reconnect raises).
    void saveLogoer(TKOVObjectList *List, int KredsNummer, int SystemNummer);
    // The sales invoices (TFakturaSalgListeStateCO) that meet the search; read failures go through the
    // call-error mapping.
    TKOVObjectList *listQiroFakturaSalgsPosterTilBetalingsMatch(TFakturaSalgListeSoegeParamStateCO *Soeg);
    // Whether the property invoices through the sister sales product; false when the call failed.
    bool isPelvarSalgEnabled(int SysNr);

    // A page of the invoice list (TFakturaListeStateCO).
    TKOVObjectList *listFakturaListe(int SysNr, TFakturaListeSoegeParamStateCO *Soeg);
    // The sum of the invoice list: the server answers it as a refusal carrying the count and the sums,
    // which comes back as the error (the caller owns it); null when the server answered nothing. Any
    // other failure is raised as a read's.
    TKOVError *beregnSumFakturaListe(int SysNr, TFakturaListeSoegeParamStateCO *Soeg);
    // A page of the customer follow-up (TKundeOpfoelgningStateCO), and its sum as the invoice list's.
    TKOVObjectList *listKundeOpfoelgning(TKundeOpfoelgningSoegeParamStateCO *Soeg);
    TKOVError *beregnSumKundeOpfListe(TKundeOpfoelgningSoegeParamStateCO *Soeg);
    // A customer's drafts (TKladdeStateCO) and orders (TOrdreStateCO): all, or those not transferred.
    TKOVObjectList *listKladder(int SysNr, qint64 KundeNr);
    // The ids of the customer's drafts, to find a copy to a new draft whose answer was lost.
    QStringList kladdeIder(int SysNr, qint64 KundeNr);
    TKOVObjectList *listOrdrer(int SysNr, bool Alle, qint64 KundeNr);
    // Locks or unlocks an order; Fejl: the objections as errors, or null.
    void laasOrdre(int SysNr, const QString &BlanketId, bool Laas, TMultiError *&Fejl);
    // Adds the orders (TOrdreStateCO) to the form, which takes the server's answer (its objections as
    // questions on it); Linier receives all the form's lines, Fejl the objections as errors or null.
    TBlanketStateCO *tilfojOrdrerTilBlanket(
        int SysNr, TBlanketStateCO *Blanket, TKOVObjectList *Ordrer, TKOVObjectList *&Linier, TMultiError *&Fejl);
    // The ids of the lines the server holds of the form BlanketId, read before orders are added to it.
    QStringList blanketLinieIder(int SysNr, const QString &BlanketId);
    // After a lost answer: whether the orders reached Blanket, which then holds a line not among LinierFoer
    // (its lines before); Blanket takes what the server holds.
    bool ordrerTilfojet(int SysNr, TBlanketStateCO *Blanket, const QStringList &LinierFoer);
    void setbetalt(const QString &BlanketId, bool Betalt);
    void opdaterUdskrevet(const QString &BlanketId, bool Udskrevet);
    void opdaterUdskType(const QString &BlanketId, const QString &UdskLayoutIdx);
    // The customer text of a customer. The server takes the customer number in 32 bits: a number beyond
    // them raises EKOVSaveException with an error saying so, and nothing is sent.
    void opdaterNotat(int SysNr, const QString &Notat, qint64 KundeNr);

    // The invoicing master data, with one reference for the caller.
    TStamdataFaktureringStateCO *hentStamdataFakturering(int SysNr);
    // Sent as they stand; the object is not refreshed.
    void saveStamdataFakturering(int SysNr, TStamdataFaktureringStateCO *Stamdata);
    void setDefaultStamdataFakturering(int SysNr);

protected:
    ~TFaktureringFacadeCO() override;

private:
    fakturering::TFaktureringFacadeStub &Stub();
    // The refusals of a list save on the object of Objects they name (see saveKundeListe).
    static void RefusalsOnObject(const TKOVObjectList *Objects,
        const QList<std::shared_ptr<generel::TInvalidStateState>> &Refusals, bool OrClassName);

    std::unique_ptr<fakturering::TFaktureringFacadeStub> FStub;
};
