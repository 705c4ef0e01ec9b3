// TSystemKlasse: the current member, opening and dropping a property, and the area checks.

#include <memory>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/HentStamoplysningerInterface.h"
#include "modules/main/LaasEjendomInterface.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace {

// "Ejendommen findes ikke": the server knows no property of that number in the district.
constexpr int kUkendtEjendom = 1201033;

} // namespace

// Takes over the caller's reference to Value and gives back the one held before; null drops the
// member.
void TSystemKlasse::SetaktueltMedlem(TMedlemsoplysningerStateCO *Value)
{
    TMedlemsoplysningerStateCO *previous = FAktueltMedlem;
    FAktueltMedlem = Value;
    // Setting the same member again keeps the cache controller; another member, or none, drops it.
    if (Value != previous)
        FCacheController.reset();
    if (Value) {
        // The rights are copied out of the member, and HasAccess answers from these copies without
        // asking the member again.
        FAktuelKontoplan = Value->kontoplanNummer();
        SetAktuelKredsnr(Value->kredsNummer());
        FAdgangFakturering = Value->adgangTilFakturering();
        FAdgangFakturering2 = Value->adgangTilFakturering();
        FAdgangBogholderi = Value->adgangTilBogholderi();
        FAdgangOkonomi = Value->adgangtilOkonomi();
        FAdgangRegnskab = Value->adgangtilRegnskab();
        SetAktuelEjendom(Value->ejendomsNummer(), Value->systemNummer());
    } else {
        ClearAktueltMedlem();
    }
    // Released last: the same member set again holds the caller's new reference as well.
    TKOVForretningsKlasse::Free(previous);
}

// Either sign is enough: a user name of exactly eight characters, or a user type from 400 to 440,
// both included.
bool TSystemKlasse::aktuelBrugerErFagkonsulent() const
{
    return UserName().length() == 8 || (FAktuelBrugertype >= 400 && FAktuelBrugertype <= 440);
}

void TSystemKlasse::SelectKreds(int KredsNr, int Kontoplan)
{
    SetaktueltMedlem(nullptr);
    // -1 stands for not yet known: the first district selected becomes the user's own, and later
    // selections leave it alone.
    if (FAktuelBrugerKredsNr == -1)
        FAktuelBrugerKredsNr = KredsNr;
    SetAktuelKredsnr(KredsNr);
    FAktuelKontoplan = Kontoplan;
    // User types 10 and 12 may only read in districts outside their own list. The flag is only
    // ever raised here, so read access set earlier stays.
    if ((FAktuelBrugertype == 10 && FEgneKredseKOV->IndexOf(KredsNr) < 0)
        || (FAktuelBrugertype == 12 && FEgneKredseZJ->IndexOf(KredsNr) < 0))
        FReadAdgang = true;
}

// One area that is both asked for and granted is enough. With no area asked for, only full access
// gives true.
bool TSystemKlasse::HasAccess(bool Fakturering, bool Fakturering2, bool Bogholderi, bool Okonomi, bool Regnskab) const
{
    if (FFuldAdgang)
        return true;
    return (Fakturering && FAdgangFakturering) || (Fakturering2 && FAdgangFakturering2)
        || (Bogholderi && FAdgangBogholderi) || (Okonomi && FAdgangOkonomi) || (Regnskab && FAdgangRegnskab);
}

// Null brings back the system's own facade for that part. The pointers are not owned and must stay
// valid while OpenMember may use them.
void TSystemKlasse::SetMedlemFacader(IHentStamoplysninger *Stamoplysninger, ILaasEjendom *Sikkerhed)
{
    FStamoplysninger = Stamoplysninger;
    FSikkerhed = Sikkerhed;
}

void TSystemKlasse::OpenMember(int KredsNummer, int EjendomsNummer, bool VisFejl)
{
    IHentStamoplysninger *stamoplysninger = FStamoplysninger ? FStamoplysninger : stamoplysningerFacade();
    ILaasEjendom *sikkerhed = FSikkerhed ? FSikkerhed : sikkerhedFacade();
    // Read before the member is replaced, since SetaktueltMedlem gives back the reference to the
    // old one; the lock calls below need the number to name the property being left.
    const int gammeltSystemNummer = FAktueltMedlem ? FAktueltMedlem->systemNummer() : -1;

    // -1 asks for the current property to be dropped: its lock is given back and read access is
    // cleared.
    if (EjendomsNummer == -1) {
        sikkerhed->laasEjendom(-1, gammeltSystemNummer, FLaasTekst);
        SetaktueltMedlem(nullptr);
        FReadAdgang = false;
        return;
    }

    const bool readAdgangFoer = FReadAdgang;
    try {
        TMedlemsoplysningerStateCO *medlem = stamoplysninger->hentStamoplysninger(KredsNummer, EjendomsNummer, true);
        if (medlem) {
            // The member is made current before it is locked. If the locking fails with a save
            // exception, the handler below drops it again, so no property stays open without its
            // lock having been dealt with.
            SetaktueltMedlem(medlem);
            sikkerhed->laasEjendom(medlem->systemNummer(), gammeltSystemNummer, FLaasTekst);
        } else {
            if (VisFejl) {
                const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kUkendtEjendom, QString()));
                ShowError(error.get(), nullptr);
            }
            // An unknown property leaves the current member and its lock as they were, so the read
            // access that went with them is put back.
            FReadAdgang = readAdgangFoer;
        }
        FFirst = false;
    } catch (const EKOVSaveException &E) {
        if (VisFejl) {
            // The exception's own error comes first, then that of the object it carries. Neither
            // is freed here, and with neither present nothing is shown.
            TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
            if (error)
                ShowError(error, nullptr);
        }
        // With no property left current, its server lock is given back as when the property is
        // dropped; otherwise other users could only read it until this session ends.
        SetaktueltMedlem(nullptr);
        // Without a former property there is no lock to give back.
        if (gammeltSystemNummer != -1)
            sikkerhed->laasEjendom(-1, gammeltSystemNummer, FLaasTekst);
        FReadAdgang = false;
    }
}
