#pragma once

// The client's one way to the security server facade: log-on and log-off, the lock on the selected
// property, password changes, users, districts, farmers' user types, legalisations and new
// properties, and the encoding in which user names and passwords travel.

#include <memory>

#include <QSet>
#include <QString>

#include "modules/main/LaasEjendomInterface.h"
#include "modules/main/Q27CorbaFacade.h"

namespace sikkerhed {
class TSikkerhedFacadeStub;
}

class TKOVDate;
class TKOVError;
class TKOVObjectList;
class TKOVTime;
class TBrugerLegaliseringStateCO;
class TBrugerStateCO;
class TKredsoplysningerStateCO;
class TNyEjendomStateCO;

// Results: a list is a new TKOVObjectList the caller owns; a single object carries one reference for
// the caller; a returned TKOVError belongs to the caller. While the program is closing a failed call
// returns the method's empty result.
class TSikkerhedFacadeCO : public TQ27CorbaFacade, public ILaasEjendom
{
    KOV_CLASS(TSikkerhedFacadeCO, TQ27CorbaFacade)

public:
    TSikkerhedFacadeCO();

    void CreateNew() override;
    // From another security facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Logs the session user on and, unless KunKontrol, writes the answer into the system object. Null
    // when the log-on is complete; a TMultiError of the server's questions; or error 1001011 for a user
    // type that may not use this client.
    TKOVError *logPaa(int EjendomsNummer, bool KunKontrol);
    void logAf();
    void frigivEjendom();
    void laasEjendom(int LaasSystemNummer, int FrigivSystemNummer, QString &Tekst) override;
    // Null when the server took the new password; its refusal otherwise.
    TKOVError *skiftPassword(const QString &NyKode, const QString &BekraeftKode, bool Tvunget);

    void gemBruger(TBrugerStateCO *Bruger);
    // After a lost answer to a new user's save: whether the server holds the user (its district, user ID, name
    // and type), the one stored since the save began, whose stored value Bruger then takes; false for a stored
    // Bruger, whose repeat stores nothing twice.
    bool brugerGemt(TBrugerStateCO *Bruger);
    void sletBruger(TBrugerStateCO *Bruger);
    TKOVObjectList *listBrugere();
    void gemKredsoplysninger(TKredsoplysningerStateCO *Kreds);
    // After a lost answer: whether the server holds the new district Kreds, which then takes it.
    bool kredsoplysningerGemt(TKredsoplysningerStateCO *Kreds);
    void sletKredsoplysninger(TKredsoplysningerStateCO *Kreds);
    TKOVObjectList *listKredsoplysninger();
    // The service permissions of the current district; both false when the server has none.
    void getServiceTilladelser(bool &ServiceKOV, bool &ServiceZJ);
    QString hentKredsnavn(int KredsNummer);

    // Lines holds TLandmandsbrugertypeStateCO objects, saved in list order.
    void gemLandmandsbrugertype(TKOVObjectList *Lines);
    void sletLandmandsbrugertype(int BrugerType);
    TKOVObjectList *listLandmandsbrugertyper();

    // The update log of a client update; the result identifies it for landmandUpdateDownloadLog.
    QString landmandLogDownload(TKOVDate *Dato1, TKOVTime *Tid1, TKOVDate *Dato2, TKOVTime *Tid2);
    void landmandUpdateDownloadLog(const QString &LogId);

    // Bruger: district id followed by user id, or empty.
    TKOVObjectList *listLegaliseringer(const QString &Bruger, int EjendomsNummer);
    void gemLegalisering(TBrugerLegaliseringStateCO *Legalisering);
    // After a lost answer: whether the server holds the new legalisation, which then takes it.
    bool legaliseringGemt(TBrugerLegaliseringStateCO *Legalisering);
    void sletLegalisering(TBrugerLegaliseringStateCO *Legalisering);
    // The user's type on the property.
    int findBrugerLegalisering(int EjendomsNummer);
    int findAntalLegaliseringer(const QString &Bruger);

    TNyEjendomStateCO *hentValgTilNyEjendom(bool Flag, int EjendomsNummer);
    void opretNyEjendom(TNyEjendomStateCO *Ejendom);
    // The property of the new one's number in its district as the server holds it before the save: its id, none
    // while the number is free.
    QSet<QString> nyEjendomFoer(const TNyEjendomStateCO *Ejendom);
    // After a lost answer: whether the server holds the new property, the one of its number in its district under
    // its name that was not there before the save (Foer): the server refuses a number taken, so a property there
    // before is no sign that the save was kept.
    bool nyEjendomGemt(TNyEjendomStateCO *Ejendom, const QSet<QString> &Foer);

    // The name of the client machine that log-on reports.
    static QString GetKlientNavn();
    // The wire form of a user name or password (the key of the configuration); empty for empty Text.
    static QString EnCryptString(const QString &Text);
    // The plain text of a wire form; raises "Wrong message length." for a text that decodes to no whole
    // cipher block.
    static QString DeCryptString(const QString &Text);

protected:
    ~TSikkerhedFacadeCO() override;

private:
    sikkerhed::TSikkerhedFacadeStub &Stub();

    std::unique_ptr<sikkerhed::TSikkerhedFacadeStub> FStub;
};
