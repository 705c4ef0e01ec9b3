/*
 * Carries the client's security calls to the server: log-on and log-off, property locks,
 * passwords, users, districts, legalisations and new properties. Most methods wrap one stub call
 * in a helper that turns exceptions into the client's errors and answers into client objects.
 * Log-on, locking and password change also write to the shared system object, which other calls
 * read. The methods ending in Gemt ask the server whether a new object was stored after all, and
 * nyEjendomGemt needs the ids that nyEjendomFoer collected before the creation.
 */
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

#include <unistd.h>

#include <array>

#include <QScopeGuard>

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TerminalServer.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"
#include "platform/Q27Config.h"
#include "platform/RndCrypt.h"
#include "platform/Win1252.h"

using namespace FacadeCalls;

namespace {

// "Brugertypen %s har ikke adgang til programmet".
constexpr int kBrugertypeUdenAdgang = 1001011;
// A failure of the remote-call layer during log-on.
constexpr int kLogonSystemFejl = 1201003;

// The system administrator's server type; the session works as type 10.
constexpr int kSystemAdministrator = 1;
constexpr int kAdministratorBrugertype = 10;

// Both ends count: 599 and 998 are refused, 598 and 999 are not.
bool BrugertypeUdenAdgang(int BrugerType)
{
    return BrugerType >= 599 && BrugerType <= 998;
}

// Takes the saved user of a legalisation call into the live user of that id; a user that is not in
// memory is not loaded.
void OpdaterBruger(const sikkerhed::BrugerState &Bruger)
{
    if (!Bruger || Bruger->id().isEmpty())
        return;
    TKOVForretningsKlasse *found = TKOVCorbaObject::Find(TBrugerStateCO::StaticClass(), Bruger->id());
    auto *bruger = dynamic_cast<TBrugerStateCO *>(found);
    if (!bruger)
        return;
    // Gives back the reference from Find on every way out, also when the update throws.
    auto release = qScopeGuard([bruger] { bruger->Free(); });
    TQ27CorbaFacade::UpdateFromSaveResult(bruger, Bruger->id(), Bruger, {});
}

// The user-name and password key of q27.conf; EQ27ConfigError when it has not its form.
QByteArray CredentialsKey()
{
    const TQ27Config config = Q27Config();
    // Checked before the key is handed out, so that no text is enciphered or deciphered with a
    // malformed key.
    config.CheckCredentials();
    return config.CredentialsKey;
}

} // namespace

KOV_BEGIN_CLASS(TSikkerhedFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TSikkerhedFacadeCO::TSikkerhedFacadeCO() = default;

TSikkerhedFacadeCO::~TSikkerhedFacadeCO() = default;

void TSikkerhedFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<sikkerhed::TSikkerhedFacadeStub>();
}

void TSikkerhedFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TSikkerhedFacadeCO *>(Source))
        inherited::Assign(Source);
}

sikkerhed::TSikkerhedFacadeStub &TSikkerhedFacadeCO::Stub()
{
    // Covers a facade that has not been through CreateNew; the reference returned stays owned by
    // FStub.
    if (!FStub)
        FStub = std::make_unique<sikkerhed::TSikkerhedFacadeStub>();
    return *FStub;
}

// Logs on and returns an error the caller owns, or null when there is none. With KunKontrol the
// server is asked just the same, but the session's values stay as they are. The unique_ptr frees a
// half-finished result if something below throws.
TKOVError *TSikkerhedFacadeCO::logPaa(int EjendomsNummer, bool KunKontrol)
{
    std::unique_ptr<TKOVError> result;
    try {
        generel::InvalidStateStates fejl;
        const sikkerhed::LogonInfoState svar = Stub().logPaa(GetKlientNavn(), EjendomsNummer, fejl);
        // The answer lives in the identity map while it is copied; the system object reads the value
        // itself, so an answer without an id still completes the log-on.
        TLogonInfoStateCO *info = svar ? GetObjectFromState<TLogonInfoStateCO>(svar->id(), svar) : nullptr;
        // The static Free is used because info is null when the server gave no answer.
        auto release = qScopeGuard([info] { TKOVForretningsKlasse::Free(info); });
        // Errors do not end the log-on here: an answer that came with them is still taken into the
        // session below, and the errors are returned afterwards.
        if (!fejl.isEmpty())
            result.reset(TMultiError::CreateFromStates(fejl, true));
        if (!KunKontrol && svar) {
            TSystemKlasse &system = System();
            const int brugerType = svar->brugerType();
            // Type 1 is stored as 10 with the administrator flag set; a plain 10 is also stored as
            // 10, but with the flag cleared. The flag is therefore the one thing that tells the
            // two apart later.
            system.SetaktuelBrugertype(brugerType == kSystemAdministrator ? kAdministratorBrugertype : brugerType);
            // Every log-on decides anew: an administrator's session that logs on again as somebody
            // else must not keep the administrator's rights.
            system.SetsystemAdministrator(brugerType == kSystemAdministrator);
            system.SetaktuelBrugerEmail(svar->brugerEmail());
            system.SelectKreds(svar->kredsNummer(), system.aktuelKontoplan());
            system.SetaktuelKredsID(svar->kredsID());
            system.SetaktuelKredsIDLandmand(svar->kredsIDLandmand());
            system.SetantalEjendomsLegaliseringer(svar->antalEjendomsLegaliseringer());
            system.SetdemoBruger(svar->demoBruger());
            // An answer of 0 or less names no property and leaves the system object's log-on
            // property as it was.
            if (svar->aktuelEjendom() > 0)
                system.SetlogonEjendom(svar->aktuelEjendom());
            // A user name in the answer replaces the session's name and empties the stored
            // password with it; an empty name leaves both alone.
            if (!svar->brugernavn().isEmpty()) {
                system.SetUserName(svar->brugernavn());
                system.SetPassWord(QString());
            }
            // Replaces any error list built above. The session values are already set by now, so
            // the caller has to act on the returned error: type 700, for example, gives the
            // message with "700" in it.
            if (BrugertypeUdenAdgang(brugerType))
                result.reset(
                    TKOVError::CreateFmt(QString(), kBrugertypeUdenAdgang, QString(), {QString::number(brugerType)}));
        }
    } catch (const ESystemException &) {
        // Handlers are tried in order, so this one stands before the general one to give
        // remote-call failures their own log-on code.
        const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kLogonSystemFejl, QString()));
        EKOVSaveException exception(nullptr);
        exception.SetError(error.get());
        throw exception;
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return result.release();
}

// Not wrapped in Guarded: an exception from the stub reaches the caller unchanged.
void TSikkerhedFacadeCO::logAf()
{
    Stub().logAf();
}

// Like logAf, this leaves exceptions to the caller.
void TSikkerhedFacadeCO::frigivEjendom()
{
    Stub().frigivEjendom();
}

void TSikkerhedFacadeCO::laasEjendom(int LaasSystemNummer, int FrigivSystemNummer, QString &Tekst)
{
    // Read-only access is the starting point and is lifted only when the server reports the lock
    // as taken. A refused lock or a failed call thus leaves the session read-only.
    System().SetreadAdgang(true);
    Guarded(&HandleCallError, true, [&] {
        bool laast = false;
        // The stub takes the property to release first and the one to lock second, the reverse of
        // this method's own parameters.
        Tekst = Stub().laasEjendom(FrigivSystemNummer, LaasSystemNummer, laast);
        if (laast)
            System().SetreadAdgang(false);
    });
}

// Changes the password and returns null on success, or an error the caller owns when the server
// finds the input invalid. Other failures go through HandleObjectSaveError.
TKOVError *TSikkerhedFacadeCO::skiftPassword(const QString &NyKode, const QString &BekraeftKode, bool Tvunget)
{
    // Both texts are enciphered outside the try block, so a faulty key in the configuration
    // reaches the caller as its own exception and not as a save error.
    const QString bekraeftKode = EnCryptString(BekraeftKode);
    const QString nyKode = EnCryptString(NyKode);
    try {
        Stub().skiftPassword(nyKode, bekraeftKode, Tvunget);
        // The session takes the new password, in clear, only after the server has accepted it; a
        // refusal keeps the old one.
        System().SetPassWord(NyKode);
    } catch (const EInvalidStateException &E) {
        TKOVError *error = TKOVError::CreateCode(QString(), E.errorCode(), E.errorText());
        // Without a system object the error goes back with just the server's code and text.
        if (TSystemKlasse *system = SystemKlasse())
            system->GetErrorText(error);
        return error;
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
    return nullptr;
}

void TSikkerhedFacadeCO::gemBruger(TBrugerStateCO *Bruger)
{
    Guarded(&HandleObjectSaveError, Bruger, [&] {
        generel::InvalidStateStates fejl;
        const sikkerhed::BrugerState svar = Stub().gemBruger(Bruger->GetState(), fejl);
        // The answer may be null, in which case an empty id is passed on together with the
        // server's errors.
        UpdateFromSaveResult(Bruger, svar ? svar->id() : QString(), svar, fejl);
    });
}

// Tells whether a new user is already stored on the server, by looking for it among the listed
// users. An object that already has a server id gives false without a call.
bool TSikkerhedFacadeCO::brugerGemt(TBrugerStateCO *Bruger)
{
    if (!TKOVCorbaObject::IsNewID(Bruger))
        return false;
    sikkerhed::BrugerStateArray brugere;
    Guarded(&HandleCallError, true, [&] { brugere = Stub().listBrugere(); });
    // The list carries the IDs enciphered; the user ID is held in capitals.
    return TagGemt(Bruger, brugere, [&](const sikkerhed::TBrugerState &Gemt) {
        // Case is ignored for the user id alone, so "ab12" finds "AB12"; district id, name and
        // user type must match exactly.
        return DeCryptString(Gemt.kredsID()) == Bruger->kredsID()
            && DeCryptString(Gemt.brugerID()).compare(Bruger->brugerID(), Qt::CaseInsensitive) == 0
            && Gemt.navn() == Bruger->navn() && Gemt.brugerType() == Bruger->brugerType();
    });
}

void TSikkerhedFacadeCO::sletBruger(TBrugerStateCO *Bruger)
{
    DeleteOne(Bruger, false, [&] { Stub().sletBruger(Bruger->kredsID(), Bruger->brugerID()); });
}

TKOVObjectList *TSikkerhedFacadeCO::listBrugere()
{
    return ReadList<TBrugerStateCO>([&] { return Stub().listBrugere(); });
}

void TSikkerhedFacadeCO::gemKredsoplysninger(TKredsoplysningerStateCO *Kreds)
{
    SaveOne(Kreds, [&](const auto &Value) { return Stub().gemKredsoplysninger(Value); });
}

bool TSikkerhedFacadeCO::kredsoplysningerGemt(TKredsoplysningerStateCO *Kreds)
{
    // The server refuses a new district of a number it has, so the one of that number holding every field sent is
    // the one sent, and an older one a lost refusal left is not.
    sikkerhed::KredsoplysningerStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKredsoplysninger(); });
    // The state is built once, and every listed district is compared with that same value.
    const sikkerhed::KredsoplysningerState sendt = Kreds->GetState();
    return TagGemt(
        Kreds, gemte, [&](const sikkerhed::TKredsoplysningerState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TSikkerhedFacadeCO::sletKredsoplysninger(TKredsoplysningerStateCO *Kreds)
{
    // The district is named to the server by its number, not by its object id.
    DeleteOne(Kreds, false, [&] { Stub().sletKredsoplysninger(Kreds->kredsNummer()); });
}

TKOVObjectList *TSikkerhedFacadeCO::listKredsoplysninger()
{
    return ReadList<TKredsoplysningerStateCO>([&] { return Stub().listKredsoplysninger(); });
}

void TSikkerhedFacadeCO::getServiceTilladelser(bool &ServiceKOV, bool &ServiceZJ)
{
    // Both permissions start as refused, so they stay false when there is no answer or the call
    // throws.
    ServiceKOV = false;
    ServiceZJ = false;
    TServiceStateCO *service
        = ReadOne<TServiceStateCO>([&] { return Stub().getServiceTilladelser(System().aktuelKredsnr()); });
    if (!service)
        return;
    // The object is needed only for the two reads below and is released when the method ends.
    auto release = qScopeGuard([service] { service->Free(); });
    ServiceKOV = service->serviceKOV();
    ServiceZJ = service->serviceZJ();
}

QString TSikkerhedFacadeCO::hentKredsnavn(int KredsNummer)
{
    // Guarded hands back what the lambda returns; the null stands for the object that could carry
    // an error, which a plain lookup does not have.
    return Guarded(&HandleObjectSaveError, nullptr, [&] { return Stub().hentKredsnavn(KredsNummer); });
}

void TSikkerhedFacadeCO::gemLandmandsbrugertype(TKOVObjectList *Lines)
{
    // All lines travel in one call, converted from the client list to a list of states first.
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().gemLandmandsbrugertype(StatesOf<TLandmandsbrugertypeStateCO>(Lines)); });
}

void TSikkerhedFacadeCO::sletLandmandsbrugertype(int BrugerType)
{
    Guarded(&HandleSaveError, nullptr, [&] { Stub().sletLandmandsbrugertype(BrugerType); });
}

TKOVObjectList *TSikkerhedFacadeCO::listLandmandsbrugertyper()
{
    return ReadList<TLandmandsbrugertypeStateCO>([&] { return Stub().listLandmandsbrugertyper(); });
}

// Asks for the log between two points in time, each given as a date and a time. All four pointers
// are read without a check and must be set.
QString TSikkerhedFacadeCO::landmandLogDownload(TKOVDate *Dato1, TKOVTime *Tid1, TKOVDate *Dato2, TKOVTime *Tid2)
{
    return Guarded(&HandleObjectSaveError, nullptr, [&] {
        // Dates travel as integers and times as text, after the name that identifies this client.
        return Stub().landmandLogDownload(
            GetKlientNavn(), Dato1->AsInteger(), Tid1->AsString(), Dato2->AsInteger(), Tid2->AsString());
    });
}

void TSikkerhedFacadeCO::landmandUpdateDownloadLog(const QString &LogId)
{
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().landmandUpdateDownloadLog(LogId); });
}

TKOVObjectList *TSikkerhedFacadeCO::listLegaliseringer(const QString &Bruger, int EjendomsNummer)
{
    return ReadList<TBrugerLegaliseringStateCO>([&] { return Stub().listLegaliseringer(Bruger, EjendomsNummer); });
}

void TSikkerhedFacadeCO::gemLegalisering(TBrugerLegaliseringStateCO *Legalisering)
{
    // The server answers with two things: the saved legalisation as the return value and the user
    // it belongs to in the out parameter. Both are taken over, so a user object in memory follows
    // the change.
    Guarded(&HandleObjectSaveError, Legalisering, [&] {
        sikkerhed::BrugerState bruger;
        const sikkerhed::BrugerLegaliseringState svar = Stub().gemLegalisering(Legalisering->GetState(), bruger);
        UpdateFromSaveResult(Legalisering, svar ? svar->id() : QString(), svar, {});
        OpdaterBruger(bruger);
    });
}

bool TSikkerhedFacadeCO::legaliseringGemt(TBrugerLegaliseringStateCO *Legalisering)
{
    // A user has one legalisation on a property: his key (district ID and person ID) and the property's number,
    // in the district given, else the session's.
    sikkerhed::BrugerLegaliseringStateArray gemte;
    Guarded(&HandleCallError, true, [&] {
        // The key is the two ids joined without a separator: district "12" and person "AB" give
        // "12AB".
        gemte = Stub().listLegaliseringer(
            Legalisering->brugerKredsID() + Legalisering->brugerID(), Legalisering->ejendomsNummer());
    });
    return TagGemt(Legalisering, gemte, [&](const sikkerhed::TBrugerLegaliseringState &Gemt) {
        // A district number of 0 or less accepts a legalisation in whatever district it was
        // stored; 7 accepts only district 7. Case is ignored for the person id.
        return Gemt.brugerID().compare(Legalisering->brugerID(), Qt::CaseInsensitive) == 0
            && Gemt.ejendomsNummer() == Legalisering->ejendomsNummer()
            && (Legalisering->kredsNummer() <= 0 || Gemt.kredsNummer() == Legalisering->kredsNummer())
            && Gemt.brugerType() == Legalisering->brugerType();
    });
}

void TSikkerhedFacadeCO::sletLegalisering(TBrugerLegaliseringStateCO *Legalisering)
{
    // The user is refreshed inside the delete step, so this happens only after the server call has
    // returned without an exception.
    DeleteOne(Legalisering, false, [&] {
        sikkerhed::BrugerState bruger;
        Stub().sletLegalisering(Legalisering->GetState(), bruger);
        OpdaterBruger(bruger);
    });
}

int TSikkerhedFacadeCO::findBrugerLegalisering(int EjendomsNummer)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().findBrugerLegalisering(EjendomsNummer); });
}

int TSikkerhedFacadeCO::findAntalLegaliseringer(const QString &Bruger)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().findAntalLegaliseringer(Bruger); });
}

// The result can be null, as getServiceTilladelser also allows for with ReadOne; otherwise it is
// an object for the caller to release.
TNyEjendomStateCO *TSikkerhedFacadeCO::hentValgTilNyEjendom(bool Flag, int EjendomsNummer)
{
    return ReadOne<TNyEjendomStateCO>([&] { return Stub().hentValgTilNyEjendom(Flag, EjendomsNummer); });
}

void TSikkerhedFacadeCO::opretNyEjendom(TNyEjendomStateCO *Ejendom)
{
    // The current member's property number goes along with the new property's data; without a
    // current member it is 0.
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    const int ejendomsNummer = medlem ? medlem->ejendomsNummer() : 0;
    Guarded(&HandleObjectSaveError, Ejendom, [&] {
        generel::InvalidStateStates fejl;
        const sikkerhed::NyEjendomState svar = Stub().opretNyEjendom(Ejendom->GetState(), ejendomsNummer, fejl);
        if (!fejl.isEmpty()) {
            // The errors are put on the object before the throw, so that the exception carries
            // them. The throw also skips TakeAnswer, and the object keeps what the user entered.
            Ejendom->SetError(TMultiError::CreateFromStates(fejl, false));
            throw EKOVSaveException(Ejendom);
        }
        TakeAnswer(Ejendom, svar);
    });
}

namespace {

// The property of the new one's number in its district as the server holds it now, with a reference for the caller;
// null while the number is free, which the server answers with a refusal.
TMedlemsoplysningerStateCO *EjendomAfNummer(const TNyEjendomStateCO *Ejendom)
{
    try {
        return SystemKlasse()->stamoplysningerFacade()->hentStamoplysninger(
            Ejendom->kredsNr(), Ejendom->ejendomsNr(), false);
    } catch (const EKOVSaveException &E) {
        // A lost answer does not show that the number is free. Returning null here would let the
        // callers take an unknown state for an unused number, so the exception goes on.
        if (TabtSvar::ErTabt(E))
            throw;
        return nullptr;
    }
}

} // namespace

// Collects the id of the property that already holds the number, before the creation is sent. The
// set has one id or none, and nyEjendomGemt uses it to tell an older property from the new one.
QSet<QString> TSikkerhedFacadeCO::nyEjendomFoer(const TNyEjendomStateCO *Ejendom)
{
    QSet<QString> foer;
    if (TMedlemsoplysningerStateCO *ejendom = EjendomAfNummer(Ejendom)) {
        // An object without a server id has nothing that could be recognised later, so it is left
        // out.
        if (!TKOVCorbaObject::IsNewID(ejendom))
            foer.insert(ejendom->ObjectID());
        ejendom->Free();
    }
    return foer;
}

// Tells whether the creation reached the server: the property now holding the number must not be
// in Foer and must bear the name that was sent. A lost answer during this lookup is thrown on.
bool TSikkerhedFacadeCO::nyEjendomGemt(TNyEjendomStateCO *Ejendom, const QSet<QString> &Foer)
{
    TMedlemsoplysningerStateCO *ejendom = EjendomAfNummer(Ejendom);
    const auto frigiv = qScopeGuard([ejendom] { TKOVForretningsKlasse::Free(ejendom); });
    // Gives the empty text for null and for an object without a server id, so neither counts as a
    // stored property.
    const auto id = [](const TMedlemsoplysningerStateCO *Gemt) {
        return Gemt && !TKOVCorbaObject::IsNewID(Gemt) ? Gemt->ObjectID() : QString();
    };
    // Names are compared without regard to case or extra spaces: " Ny  Gaard" equals "ny gaard".
    // An id found in Foer rules the property out even when the name is the same.
    const auto samme = [&](const TMedlemsoplysningerStateCO *Gemt) {
        return !Foer.contains(Gemt->ObjectID())
            && Gemt->medlemNavn().simplified().compare(Ejendom->navn().simplified(), Qt::CaseInsensitive) == 0;
    };
    if (!TabtSvar::EnesteGemte(QList<TMedlemsoplysningerStateCO *>{ejendom}, id, samme))
        return false;
    // The property was stored after all, so the error left on the object by the failed attempt no
    // longer holds.
    TQ27CorbaObject::ClearError(Ejendom);
    return true;
}

// Gives the name under which this client appears in the log-on and in the download log. In a
// remote session that is the name from TTerminalServer, otherwise the host name, or empty when it
// cannot be read.
QString TSikkerhedFacadeCO::GetKlientNavn()
{
    if (TTerminalServer::IsRemoteSession())
        return TTerminalServer::GetDomainName();
    // At most 100 characters, as the server keeps them.
    std::array<char, 101> host{};
    // One byte less than the array is offered. The array starts zeroed, so the last byte stays
    // zero and ends the text even if a long name is cut at 100 characters.
    if (gethostname(host.data(), host.size() - 1) != 0)
        return QString();
    return Win1252::ToUnicode(QByteArrayView(host.data()));
}

// The key is fetched for the call and not kept in the facade; a malformed one raises the
// configuration error before any text is enciphered.
QString TSikkerhedFacadeCO::EnCryptString(const QString &Text)
{
    return RndCrypt::EnCryptString(Text, CredentialsKey());
}

// Reverses EnCryptString with the same key, so both directions depend on the one configured value.
QString TSikkerhedFacadeCO::DeCryptString(const QString &Text)
{
    return RndCrypt::DeCryptString(Text, CredentialsKey());
}
