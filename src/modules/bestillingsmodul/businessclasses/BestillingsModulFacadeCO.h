#pragma once

// The client's one way to the ordering server facade: the printouts chosen for an order and the start
// of orders, order numbers with their edition names and collective orders, the sections, notes and text
// and sum lines of printouts, accounts transferred to the accounts databases and delivered to
// recipients, the farm-economics database, the tax authority's annual statement and control
// information, the start of a property's operations year, and the run types with the runs ordered.
// Screens ask the system object for it at each use (bestillingsModulFacade) and never keep it.
//
// A refusal of the server raises EKOVSaveException with its error; a lost connection reconnects and
// raises EReconnected (the caller calls once more) or ENoConnection. While the program is closing a
// failed read returns the method's empty result; a failed save or delete raises EKOVSaveException with
// the error on the object (or carried by the exception when there is none) all the same, so that it
// never looks done. A save takes the stored value into its object (re-keyed under a new id); a stored
// value with an empty id means the server removed the object, which is then deleted on the client.
//
// Questions and messages: the server's invalid states of a call as a TMultiError of questions that the
// caller owns; left as the caller set it (null) when the server said nothing. A call answered with
// questions is made once more with Bekraeftet true after the user accepted them all.

#include <memory>

#include <QStringList>

#include "modules/main/Q27CorbaFacade.h"

namespace bestillingsmodul {
class TBestillingsModulFacadeStub;
}

class QChar;
class QString;
class TAfsnitStateCO;
class TBestillingOpsaetningStateCO;
class TBestillingStateCO;
class TBestillingsnummerStateCO;
class TKOVDate;
class TKOVList;
class TKOVObjectList;
class TKoerselsBestillingStateCO;
class TKoerselsTypeStateCO;
class TMultiError;
class TNoteStateCO;
class TOverfoertRegnskabStateCO;
class TRegnskabStateCO;
class TRegnskabSummerStateCO;
class TSamlebestillingsnummerStateCO;
class TSummerOverfoertRegnskabStateCO;
class TTekstSumLinierStateCO;
class TUdgaveLandKredsStateCO;

class TBestillingsModulFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBestillingsModulFacadeCO, TQ27CorbaFacade)

public:
    TBestillingsModulFacadeCO();

    void CreateNew() override;
    // From another ordering facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The set-up of an order for the property (SystemNummer -1 for none), with one reference for the
    // caller; null when the server sent none.
    TBestillingOpsaetningStateCO *opsaetBestilling(int SystemNummer);
    // The open orders (TBestillingStateCO) by Valg: 0 the active ones, 1 the relevant, 2 all.
    TKOVObjectList *listAabneBestillingsNumre(int KredsNummer, int SystemNummer, int Valg);
    // The printouts chosen for ordering (TBestillingStateCO); Flag passes through to the server.
    TKOVObjectList *listValgteUdskrifter(int KredsNummer, bool Flag, int SystemNummer);
    // The editions (TUdgaveStateCO) of the order (BestillingsNummer -1 for none).
    TKOVObjectList *listUdgaver(int BestillingsNummer, int KredsNummer, int SystemNummer);
    // Changes a chosen printout on the server; every failure reaches the caller as it was raised.
    void opdaterValgtUdskrift(int KredsNummer, TBestillingStateCO *Bestilling, int SystemNummer);
    // Removes a chosen printout; its object is deleted once the server has removed it.
    void sletValgtUdskrift(int KredsNummer, TBestillingStateCO *Bestilling, int SystemNummer);
    void sletValgteUdskrifter(int KredsNummer, int SystemNummer);
    // Clears the order line on the server; the object keeps its values, and a refusal lands on it.
    void aflusBestilling(TBestillingStateCO *Bestilling, int KredsNummer, int SystemNummer);
    // Makes the order lines of Bestillinger (TBestillingStateCO, in list order) ready for the start.
    void overfoerBestillinger(TMultiError *&Spoergsmaal, const TKOVObjectList *Bestillinger, bool Bekraeftet,
        TMultiError *&Meddelelser, int KredsNummer, int SystemNummer);
    // Starts the ready order lines; the ordering screen's output format is "DIALOGUE".
    void startBestillinger(TMultiError *&Spoergsmaal, bool Bekraeftet, TMultiError *&Meddelelser, int KredsNummer,
        int SystemNummer, int Version, bool MedDriverfil, const QString &OutputFormat);
    void nulstilStatusPaaKoersler(int KredsNummer, int SystemNummer);
    // The orders (TBestillingStateCO) farmers may place for the property, and their start.
    TKOVObjectList *listLandmandBestillingsNumre(int SystemNummer);
    void startLandmandBestillinger(TMultiError *&Spoergsmaal, const TKOVObjectList *Bestillinger, bool Bekraeftet,
        TMultiError *&Meddelelser, int KredsNummer, int SystemNummer, int BudgetVersion);
    // Starts one order made by another screen.
    void startEksternBestilling(TMultiError *&Spoergsmaal, TBestillingStateCO *Bestilling, bool Bekraeftet,
        TMultiError *&Meddelelser, int KredsNummer, int SystemNummer);

    // The first day (yyyymmdd) of the property's operations year; 0 after a failure swallowed while the
    // program closes.
    int hentPrimoDrift(int SystemNummer);
    // The lines of the tax authority's annual statement of the property SystemNummer for the period, in
    // statement order, as TAarsopgoerelseSkatStateCO; live lines are reloaded. The caller owns the list,
    // which is empty (never null) after a failure swallowed while the program closes.
    TKOVObjectList *listAarsOpgoerelseLinier(int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);
    // Whether control information from the tax authority may be fetched for the property; false after
    // a failure swallowed while the program closes.
    bool maaKontrolOplysningerHentes(int SystemNummer);
    // Orders the control information of the property from the tax authority. Fejl receives what the
    // server had to say as questions, and is left as the caller set it when it said nothing.
    void hentKontrolOplysningerFraSkat(int SystemNummer, TMultiError *&Fejl);

    // The text and sum lines (TTekstSumLinierStateCO) of an order's edition at land, district or
    // property level; the caller owns the list.
    TKOVObjectList *listTekstSumLinierLand(int BestillingsNummer, QChar Udgave);
    TKOVObjectList *listTekstSumLinierKreds(int BestillingsNummer, int KredsNummer, QChar Udgave);
    TKOVObjectList *listTekstSumLinierEjendom(int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave);
    // Saves the line's values at the level; the line takes the stored values (and its new id).
    void saveTekstSumLinieLand(int BestillingsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    // After a lost answer: whether the new land line is stored (the order's line of its group and number), which
    // the line then takes; false for a stored line, whose repeat stores nothing twice.
    bool TekstSumLinieGemt(int BestillingsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    void saveTekstSumLinieKreds(int BestillingsNummer, int KredsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    void saveTekstSumLinieEjendom(
        int BestillingsNummer, int KredsNummer, int SystemNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    // Deletes the line of the order; the line object is deleted once the server has.
    void deleteTekstSumLinieLand(int BestillingsNummer, TTekstSumLinierStateCO *Linie);
    // The name of the order's printout, and of its edition (KredsNummer -1 at land level); Navn is set
    // only when the call succeeded.
    void hentUdskriftNavn(int BestillingsNummer, QString &Navn);
    void hentUdgaveNavn(int BestillingsNummer, int KredsNummer, QChar Udgave, QString &Navn);
    // The printouts (TLandmandsUdskriftStateCO) that farmers of the user type may order.
    TKOVObjectList *findLandmandsBestNumre(int Brugertype);

    // The sections (TAfsnitStateCO) of an order's edition, and the notes (TNoteStateCO) of one section;
    // LandNiveau is true at land level.
    TKOVObjectList *listAfsnit(int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave);
    TKOVObjectList *listNoter(int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer, int KredsNummer,
        int SystemNummer, QChar Udgave, bool LandNiveau);
    // Saves a section or a note for the edition; AlleUdgaver is 1 when the screen shows every edition, 0
    // for the current one. A note the server refuses keeps its id, shows the values the server sent
    // back, and carries the server's errors as its error.
    void saveAfsnit(TAfsnitStateCO *Afsnit, int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer,
        int KredsNummer, int SystemNummer, QChar Udgave, int AlleUdgaver);
    // After a lost answer: whether the new section is stored (the order's section of its number and sub-number),
    // which the section then takes; false for a stored section, whose repeat stores nothing twice.
    bool AfsnitGemt(TAfsnitStateCO *Afsnit, int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave);
    void saveNote(int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer, int KredsNummer, TNoteStateCO *Note,
        int SystemNummer, QChar Udgave, int AlleUdgaver);
    // After a lost answer: whether the new note is stored (the section's note of its number, alternative and
    // part), which the note then takes; false for a stored note, whose repeat stores nothing twice.
    bool noteGemt(int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer, int KredsNummer, TNoteStateCO *Note,
        int SystemNummer, QChar Udgave);
    // Deletes a section or a note at land (KredsNummer -1) or district level.
    void deleteAfsnit(int BestillingsNummer, int KredsNummer, int AfsnitNummer, int DelAfsnitNummer);
    void deleteNote(int BestillingsNummer, int KredsNummer, int AfsnitNummer, int DelAfsnitNummer, const QString &Note,
        int AltNote, int DelNote);

    // The accounts transferred (TOverfoertRegnskabStateCO) of the report year by OverfoertTil (0 all, 1
    // the accounts, 2 the production branches, 3 FØI); Dato 0 for every date of transfer.
    TKOVObjectList *listOverfoerteRegnskaber(int IndberetningsAar, int KredsNummer, int Dato, int OverfoertTil);
    // The totals; null when the server sent none. One reference for the caller.
    TSummerOverfoertRegnskabStateCO *summerOverfoerteRegnskaber(int IndberetningsAar, int KredsNummer);
    // The dates of transfer as new TKOVDate objects in the server's order, which the caller owns with the
    // list; null after a failure swallowed while the program closes.
    TKOVList *listOverfoerselsDatoer(int IndberetningsAar, int OverfoertTil);
    void gemOverfoertRegnskab(TOverfoertRegnskabStateCO *Regnskab);
    // The accounts delivered to recipients (TRegnskabStateCO): EjendomsNummer and Aar -1 for none,
    // ListType 0-4 as the delivery screen offers them, ProjektFra to ProjektTil the recipients. The
    // warnings come as questions while MedAdvarsler is set.
    TKOVObjectList *listRegnskaber(int EjendomsNummer, const QString &Hold, int KredsNummer, int ListType,
        int ProjektFra, int ProjektTil, int Aar, TMultiError *&Spoergsmaal, bool MedAdvarsler);
    // Delivers the accounts (EmailAdresse empty for no copy), or records their digital annual report as
    // delivered through the business portal. Answered with questions, the object takes the answer only
    // when it carries the stored accounts.
    void saveRegnskab(
        TMultiError *&Spoergsmaal, bool Bekraeftet, const QString &EmailAdresse, TRegnskabStateCO *Regnskab);
    void acceptRegnskabSaxen(TMultiError *&Spoergsmaal, bool Bekraeftet, TRegnskabStateCO *Regnskab);
    // After a lost answer: whether the server holds the accounts sent, which refuses a second sending; read as
    // the delivery screen lists them, the accounts then take what the server holds.
    bool regnskabAfsendt(TRegnskabStateCO *Regnskab, int KredsNummer);
    TRegnskabSummerStateCO *summerRegnskaber(
        const QString &Hold, int KredsNummer, int ListType, int ProjektFra, int ProjektTil, int Aar);
    // The address of the property's page in the farm-economics database; AccepteretNiveau 1, then 2 or 4
    // once the user accepted the server's warning. Adresse is emptied first and set when the call
    // succeeded.
    void hentUBXURL(int SystemNummer, int AccepteretNiveau, QString &Adresse);
    // Transfers the figures of the period there; Tekst is the logged order the user chose. Meddelelse is
    // emptied.
    void overfoerTilUBX(int SystemNummer, int AccepteretNiveau, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil,
        const QString &Tekst, QString &Meddelelse);
    // The receipt of the tax return transferred for the property; Tekst is set only when the call
    // succeeded.
    void listSkatSvar(int SystemNummer, QString &Tekst);

    // The order numbers kept at land level (TBestillingsnummerStateCO); IkkeLandNiveau false at land level.
    TKOVObjectList *listBestillingsnumreLand(bool IkkeLandNiveau);
    void saveBestillingsnummerLand(TBestillingsnummerStateCO *Bestillingsnummer);
    // Deletes the order number with its edition names, sections and notes at every level.
    void deleteBestillingsnummerLand(int BestillingsNummer);
    // The edition names at land (KredsNummer -1) or district level (TUdgaveLandKredsStateCO), of one
    // order (BestillingsNummer -1 for every order).
    TKOVObjectList *listUdgaverLandKreds(int KredsNummer, int BestillingsNummer);
    void saveUdgavenavn(int BestillingsNummer, int KredsNummer, TUdgaveLandKredsStateCO *Udgavenavn);
    void deleteUdgavenavn(int BestillingsNummer, int KredsNummer, QChar Udgave);
    // The order numbers with the district's edition names (TBestillingsnummerMedUdgStateCO), and the
    // district's collective orders (TSamlebestillingsnummerStateCO).
    TKOVObjectList *listBestillingsnumreMedUdgavenavne(int KredsNummer);
    TKOVObjectList *listSamlebestillinger(int KredsNummer);
    void saveSamlebestillingsnummer(int KredsNummer, TSamlebestillingsnummerStateCO *Samlebestilling);
    // Whether the new collective order Samlebestilling, whose save lost its answer, is stored in the district: the
    // one of its number, which Samlebestilling then takes.
    bool SamlebestillingGemt(int KredsNummer, TSamlebestillingsnummerStateCO *Samlebestilling);
    void deleteSamlebestillingsnummer(int KredsNummer, int Samlebestillingsnr);

    // The run types (TKoerselsTypeStateCO) and the runs ordered (TKoerselsBestillingStateCO); the caller
    // owns the list. A failure is reported as for every call but raised only as EReconnected or
    // EKOVSaveException; otherwise the list is empty.
    TKOVObjectList *listKoerselsTyper();
    TKOVObjectList *listKoerselsBestillinger();
    // Saves the run type, which takes the stored values (and its new id).
    void saveKoerselsType(TKoerselsTypeStateCO *KoerselsType);
    // Whether the new run type KoerselsType, whose save lost its answer, is stored: the one of its number, which
    // KoerselsType then takes, keeping whether it is to be ordered.
    bool KoerselsTypeGemt(TKoerselsTypeStateCO *KoerselsType);
    void sletKoerselsType(TKoerselsTypeStateCO *KoerselsType);
    // Orders one run of each run type of the list whose bestil is set; a refusal lands on the first.
    void bestilKoersel(const TKOVObjectList *KoerselsTyper);
    // After a lost answer: whether the order is placed, the one run of each run type ordered that is not among Kendte
    // (the ids of the runs listed before the order), EFlereGemte where a type has more; the first run type's error
    // is then cleared.
    bool KoerslerBestilt(const TKOVObjectList *KoerselsTyper, const QStringList &Kendte);
    void sletKoerselBestilling(TKoerselsBestillingStateCO *Bestilling);

protected:
    ~TBestillingsModulFacadeCO() override;

private:
    bestillingsmodul::TBestillingsModulFacadeStub &Stub();

    std::unique_ptr<bestillingsmodul::TBestillingsModulFacadeStub> FStub;
};
