/*
 * Finds the account link that applies to a posting or a Control line, lets the server derive the
 * registrations of that link and shows them in a dialog as postings to be accepted. Data passes
 * from the source through a TKoblingRegistreringStateCO to the server, comes back as
 * registrations, is turned into postings for the dialog and, for a Control line, into Control
 * details at the end. The links are loaded once and cached in FKoblinger, and the lookups lend
 * pointers into that cache. VisKoblinger must store the original posting before the lines are
 * fetched, because their texts, voucher and link address are taken from it.
 */
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"

#include <memory>
#include <utility>

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace {

constexpr int NullInt = TQ27CorbaObject::NullInt;
constexpr double NullFloat = TQ27CorbaObject::NullFloat;
// The period for which the links are listed, as integers in the form year, month, day; dates in
// this form can be compared as plain numbers.
constexpr int kFraDato = 19800101;
constexpr int kTilDato = 29991231;
// Written as the end date of a link that has none, so that the period test in FindIListe needs no
// special case.
constexpr int kAabenSlut = 99991231;
constexpr quint8 kEjendomsNiveau = 2;
// Yes and No with the question icon, No the default.
constexpr int kJaNejStil = 0x124;
const QString kKontoudtog = QStringLiteral("KU");

// A missing date object and an empty date both give 0, which the callers treat as no date.
int Dato(const TKOVDate *Value)
{
    return Value ? Value->AsInteger() : 0;
}

// NullFloat is an ordinary number that marks a missing value; added to a sum or compared with 0 as
// it stands, it would give a wrong result.
double UdenNull(double Value)
{
    return Value == NullFloat ? 0 : Value;
}

// The current property, or an exception when none is chosen, so that no server call is made
// without its numbers. The object stays with the system class.
const TMedlemsoplysningerStateCO &Medlem()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    if (!medlem)
        throw Exception(QStringLiteral("Der er ingen aktuel ejendom"));
    return *medlem;
}

// A business object released when the block is left.
struct TFrigiv
{
    // Business objects are counted by reference, so the smart pointer gives its reference back
    // through Free instead of deleting the object.
    void operator()(TKOVForretningsKlasse *Obj) const { TKOVForretningsKlasse::Free(Obj); }
};
template<class T>
using TEjet = std::unique_ptr<T, TFrigiv>;

// Copies the value into the target's own date object, so that the two objects never share one. A
// missing source empties the target, and a missing target is skipped.
void KopierDato(TKOVDate *Til, const TKOVDate *Fra)
{
    if (Til)
        Til->SetAsInteger(Dato(Fra));
}

} // namespace

// Defined here so that the header needs only the name; the constructor and destructor are
// therefore defaulted in this file, where the type is complete.
struct TKontoKoblingController::TKoblingListe
{
    TEjetObjektListe Liste;
};

TKontoKoblingController::TKontoKoblingController() = default;

TKontoKoblingController::~TKontoKoblingController() = default;

void TKontoKoblingController::IndlaesKoblinger()
{
    // The old list goes first: if the call fails, FKoblinger stays empty and the next lookup loads
    // again instead of using outdated links.
    FKoblinger.reset();
    const TMedlemsoplysningerStateCO &medlem = Medlem();
    TKOVDate fra;
    fra.SetAsInteger(kFraDato);
    TKOVDate til;
    til.SetAsInteger(kTilDato);
    TKOVObjectList *liste = MedGenforsoeg([&] {
        return SystemKlasse()->kontokoblingerFacade()->listKoblinger(
            &fra, kEjendomsNiveau, medlem.kontoplanNummer(), medlem.kredsNummer(), true, medlem.systemNummer(), &til);
    });
    FKoblinger = std::make_unique<TKoblingListe>(TKoblingListe{TEjetObjektListe(liste)});
}

// Links returned by earlier lookups belong to the list that is dropped here, so they must not be
// used after a reload unless the holder has a reference of its own.
void TKontoKoblingController::GenindlaesKoblinger()
{
    const TTimeglas timeglas;
    IndlaesKoblinger();
}

// Returns the first link whose account equals Konto and whose period contains the date, both ends
// included. Flere is only ever set to true here, so the caller must clear it first. The link
// returned still belongs to the cached list.
TKontokoblingStateCO *TKontoKoblingController::FindIListe(int PosteringsDato, int Konto, bool &Flere)
{
    if (!FKoblinger)
        IndlaesKoblinger();
    TKontokoblingStateCO *fundet = nullptr;
    TKOVObjectList *liste = FKoblinger->Liste.get();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        auto *kobling = static_cast<TKontokoblingStateCO *>(liste->Objects(i));
        // An open end is filled in on the cached link itself, so later lookups and whoever
        // receives the link see the filled date too.
        if (Dato(kobling->gyldigTil()) == 0)
            kobling->gyldigTil()->SetAsInteger(kAabenSlut);
        const TQ27KontoNr *konto = kobling->kontonummer();
        // Account and specification become one number: account 1234 with specification 5 gives
        // 123405. FindKobling and FindKoblingControl must build Konto in the same way. A link
        // without an account gives 0, which they never search for.
        const int koblingsKonto = konto ? konto->GetGrundkonto() * 100 + konto->GetSpecifikation() : 0;
        if (koblingsKonto != Konto || Dato(kobling->gyldigFra()) > PosteringsDato
            || PosteringsDato > Dato(kobling->gyldigTil()))
            continue;
        // A second match is enough to know that the choice is ambiguous; the first one is still
        // returned and the rest of the list is not looked at.
        if (fundet) {
            Flere = true;
            break;
        }
        fundet = kobling;
    }
    return fundet;
}

TKontokoblingStateCO *TKontoKoblingController::FindKobling(TEksternposteringStateCO *Postering, bool &Flere)
{
    const TTimeglas timeglas;
    Flere = false;
    if (!Postering)
        return nullptr;
    const int dato = Dato(Postering->posteringsDato());
    const TQ27KontoNr *konto = Postering->kontonummer();
    // A posting without date or account cannot match a link. One that already has a subtype is not
    // looked up at all; FraRegistrering sets KoblingsUndertype on the postings it fills.
    if (dato == 0 || !konto || konto->GetGrundkonto() == 0 || !Postering->posteringsundertype().trimmed().isEmpty())
        return nullptr;
    return FindIListe(dato, konto->GetGrundkonto() * 100 + konto->GetSpecifikation(), Flere);
}

// The lookup of FindKobling for values that are not yet gathered in a posting; both apply the same
// conditions, so a change to one belongs in the other.
TKontokoblingStateCO *TKontoKoblingController::FindKoblingControl(
    const TKOVDate *PosteringsDato, const TQ27KontoNr *Konto, const QString &Undertype, bool &Flere)
{
    Flere = false;
    const int dato = Dato(PosteringsDato);
    if (dato == 0 || !Konto || Konto->GetGrundkonto() == 0 || !Undertype.trimmed().isEmpty())
        return nullptr;
    return FindIListe(dato, Konto->GetGrundkonto() * 100 + Konto->GetSpecifikation(), Flere);
}

// Tells whether the posting may be coupled at its date. A blank state from the server means yes
// without a question; otherwise the user is asked, and only the answer No refuses.
bool TKontoKoblingController::KanKobles(QChar KodeAjour, const TKOVDate *PosteringsDato)
{
    if (Dato(PosteringsDato) == 0)
        return false;
    QString tilstand;
    MedGenforsoeg([&] {
        SystemKlasse()->kasseregistreringFacade()->hentPosteringsTilstand(
            KodeAjour, PosteringsDato, Medlem().systemNummer(), tilstand);
    });
    if (tilstand.trimmed().isEmpty())
        return true;
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), ErrPeriodeTilstand, QString(), {}));
    spoergsmaal->SetStyle(kJaNejStil);
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDNO;
}

namespace {

// What a registration takes alike from a posting and from a Control line.
template<class TKilde>
TKoblingRegistreringStateCO *NyRegistrering(TKilde *Kilde)
{
    auto *r = CreateNew<TKoblingRegistreringStateCO>();
    KopierDato(r->ajourfoertDato(), Kilde->ajourfoertDato());
    r->SetajourfoertInitialer(Kilde->ajourfoertInitialer());
    r->SetbilagPostering(Kilde->bilagPostering());
    r->Setidfelt1(Kilde->idfelt1());
    r->SetidFelt2(Kilde->idfelt2());
    r->SetindberetterKode(Kilde->indberetterKode());
    r->SetkodeAflusning(Kilde->kodeAflusning());
    r->SetkodeAjour(Kilde->kodeAjour());
    r->SetkodeBetalingsart(Kilde->kodeBetalingsart());
    r->SetkodeGodkend(Kilde->kodeGodkend());
    r->SetkodeMoms(Kilde->kodeMoms());
    r->SetkodePerson(Kilde->kodePerson());
    r->SetkodeProduktionsGren(Kilde->kodeProduktionsgren());
    r->SetkodeSted(Kilde->kodeSted());
    r->SetkodeVirkPrivat(Kilde->kodeVirkprivat());
    const TQ27KontoNr *konto = Kilde->kontonummer();
    const bool ingenKonto = !konto || konto->IsEmpty();
    // A missing account is sent as -1 in both parts. FraRegistrering tests for a number above 0,
    // so such a registration gives a posting without an account object.
    r->SetkontoGrundKonto(ingenKonto ? -1 : konto->GetGrundkonto());
    r->SetkontoSpecifikation(ingenKonto ? -1 : konto->GetSpecifikation());
    r->Setkvantum1Postering(Kilde->kvantum1Postering());
    r->Setkvantum2Postering(Kilde->kvantum2Postering());
    KopierDato(r->posteringsDato(), Kilde->posteringsDato());
    r->SettekstPostering(Kilde->tekstPostering());
    r->SeteFakturaNote(Kilde->eFakturaNote());
    return r;
}

} // namespace

TKoblingRegistreringStateCO *TKontoKoblingController::PosteringTilRegistrering(TEksternposteringStateCO *Postering)
{
    TKoblingRegistreringStateCO *r = NyRegistrering(Postering);
    r->Setbelob(Postering->belob());
    r->Setmoms(Postering->tmpMoms());
    r->SetposteringsUndertype(Postering->posteringsundertype());
    r->SetpredictionId(Postering->predictionId());
    return r;
}

TKoblingRegistreringStateCO *TKontoKoblingController::ControlDetailTilRegistrering(TControlFakturaDetailStateCO *Linie)
{
    TKoblingRegistreringStateCO *r = NyRegistrering(Linie);
    r->Setbelob(Linie->belobPostering());
    // A Control line brings no VAT amount, so the field is sent as null and not as 0.
    r->Setmoms(NullFloat);
    r->SetposteringsUndertype(Linie->posteringsUndertype());
    r->SetpredictionId(QString());
    return r;
}

namespace {

// What a coupled posting takes from its registration alike in both variants.
void FraRegistrering(TEksternposteringStateCO *P, TKoblingRegistreringStateCO *R)
{
    if (R->kontoGrundKonto() > 0) {
        TQ27KontoNr konto;
        konto.SetKonto(R->kontoGrundKonto(), R->kontoSpecifikation());
        P->Setkontonummer(&konto);
    }
    KopierDato(P->ajourfoertDato(), R->ajourfoertDato());
    P->SetajourfoertInitialer(R->ajourfoertInitialer());
    P->Setbelob(R->belob());
    P->SetbilagPostering(R->bilagPostering());
    P->Setidfelt1(R->idfelt1());
    P->Setidfelt2(R->idFelt2());
    P->SetindberetterKode(R->indberetterKode());
    P->SetkodeAflusning(R->kodeAflusning());
    P->SetkodeAjour(R->kodeAjour());
    P->SetkodeBetalingsart(R->kodeBetalingsart());
    P->SetkodeGodkend(R->kodeGodkend());
    P->SetkodeMoms(R->kodeMoms());
    P->SetkodePerson(R->kodePerson());
    P->SetkodeProduktionsgren(R->kodeProduktionsGren());
    P->SetkodeSted(R->kodeSted());
    P->SetkodeVirkprivat(R->kodeVirkPrivat());
    P->SetkontoGrundkonto(R->kontoGrundKonto());
    P->SetkontoSpecifikation(R->kontoSpecifikation());
    P->Setkvantum1Postering(R->kvantum1Postering());
    P->Setkvantum2Postering(R->kvantum2Postering());
    KopierDato(P->posteringsDato(), R->posteringsDato());
    // The old posting date gets the same value as the new one, so the posting starts out without a
    // difference between them.
    KopierDato(P->gammelPosteringsDato(), R->posteringsDato());
    // The subtype is that of coupled postings, whatever the registration says.
    P->Setposteringsundertype(TKontoKoblingController::KoblingsUndertype);
}

// A line after the first, or a first line whose source has no text: the registration's text from the
// chart of accounts.
void KontoplanensTekst(TEksternposteringStateCO *P, TKoblingRegistreringStateCO *R, bool Foerste)
{
    if (!Foerste)
        P->SettekstPostering(QString());
    P->SettekstFraKontoplan(true);
    P->SaetKontoplanTekst(R->tekstPostering());
}

// The first line's own text: a posting's with its chart-of-accounts text, a Control line's alone.
void KildensTekst(TEksternposteringStateCO *P, TEksternposteringStateCO *Kilde)
{
    // The overload is chosen at compile time from the source type of KobletPostering; the one for
    // a Control line has only the plain text to copy.
    P->SettekstPostering(Kilde->tekstPostering());
    P->SettekstFraKontoplan(Kilde->tekstFraKontoplan());
    P->SaetKontoplanTekst(Kilde->tekstKontoplan());
}

void KildensTekst(TEksternposteringStateCO *P, TControlFakturaDetailStateCO *Kilde)
{
    P->SettekstPostering(Kilde->tekstPostering());
}

// A coupled posting: the registration's values, the source's voucher and link, and the texts.
template<class TKilde>
TEksternposteringStateCO *KobletPostering(TKoblingRegistreringStateCO *Registrering, bool FoersteLinie, TKilde *Kilde)
{
    auto *p = CreateNew<TEksternposteringStateCO>();
    FraRegistrering(p, Registrering);
    p->SetbilagPostering(Kilde->bilagPostering());
    p->SeturlOprindelse(Kilde->urlOprindelse());
    p->Seturl(Kilde->url());
    p->SeteFakturaNote(Kilde->eFakturaNote());
    // The prediction id goes to the first line alone, so that a source split into several postings
    // does not repeat it.
    if (FoersteLinie)
        p->SetpredictionId(Kilde->predictionId());
    if (FoersteLinie && !Kilde->tekstPostering().isEmpty())
        KildensTekst(p, Kilde);
    else
        KontoplanensTekst(p, Registrering, FoersteLinie);
    p->SettmpMoms(Registrering->moms());
    return p;
}

} // namespace

TEksternposteringStateCO *TKontoKoblingController::RegistreringTilPostering(
    TKoblingRegistreringStateCO *Registrering, bool FoersteLinie, TEksternposteringStateCO *Kilde)
{
    TEksternposteringStateCO *p = KobletPostering(Registrering, FoersteLinie, Kilde);
    // The posting needs the property's system number; the Control variant below leaves it out,
    // since its postings are turned into Control details afterwards.
    p->SetsystemNummer(Medlem().systemNummer());
    return p;
}

TEksternposteringStateCO *TKontoKoblingController::RegistreringTilControlPostering(
    TKoblingRegistreringStateCO *Registrering, bool FoersteLinie, TControlFakturaDetailStateCO *Kilde)
{
    return KobletPostering(Registrering, FoersteLinie, Kilde);
}

// The way back from an accepted dialog line to a Control detail, as a new object owned by the
// caller. A field that both types have must be copied here, or what the user entered in the dialog
// is lost.
TControlFakturaDetailStateCO *TKontoKoblingController::PosteringTilControlDetail(TEksternposteringStateCO *Linie)
{
    auto *d = CreateNew<TControlFakturaDetailStateCO>();
    if (Linie->kontoGrundkonto() > 0) {
        TQ27KontoNr konto;
        konto.SetKonto(Linie->kontoGrundkonto(), Linie->kontoSpecifikation());
        d->Setkontonummer(&konto);
    }
    KopierDato(d->ajourfoertDato(), Linie->ajourfoertDato());
    d->SetajourfoertInitialer(Linie->ajourfoertInitialer());
    d->SetarkivKommentar(Linie->arkivKommentar());
    d->SetbelobPostering(Linie->belob());
    d->SetbilagPostering(Linie->bilagPostering());
    d->Setidfelt1(Linie->idfelt1());
    d->Setidfelt2(Linie->idfelt2());
    d->SetindberetterKode(Linie->indberetterKode());
    d->SetkodeAflusning(Linie->kodeAflusning());
    d->SetkodeAjour(Linie->kodeAjour());
    d->SetkodeBetalingsart(Linie->kodeBetalingsart());
    d->SetkodeGodkend(Linie->kodeGodkend());
    d->SetkodeMoms(Linie->kodeMoms());
    d->SetkodePerson(Linie->kodePerson());
    d->SetkodeProduktionsgren(Linie->kodeProduktionsgren());
    d->SetkodeSted(Linie->kodeSted());
    d->SetkodeVirkprivat(Linie->kodeVirkprivat());
    d->SetkontoGrundkonto(Linie->kontoGrundkonto());
    d->SetkontoSpecifikation(Linie->kontoSpecifikation());
    d->Setkvantum1Postering(Linie->kvantum1Postering());
    d->Setkvantum2Postering(Linie->kvantum2Postering());
    KopierDato(d->posteringsDato(), Linie->posteringsDato());
    d->SetposteringsUndertype(Linie->posteringsundertype());
    d->SeturlOprindelse(Linie->urlOprindelse());
    d->Seturl(Linie->url());
    d->SeteFakturaNote(Linie->eFakturaNote());
    d->SetpredictionId(Linie->predictionId());
    // Set after the account, so that filling in the detail does not count as a change of account.
    d->SetkontoChanged(false);
    // A Control detail has a single text, so the posting's two are reduced to the one in effect:
    // the chart-of-accounts text when the posting uses it, otherwise its own.
    d->SettekstPostering(Linie->tekstFraKontoplan() ? Linie->tekstKontoplan() : Linie->tekstPostering());
    return d;
}

// The server derives the registrations of the link from the one given. The caller owns the list
// returned.
TKOVObjectList *TKontoKoblingController::HentRegistreringer(
    TKoblingRegistreringStateCO *Registrering, TKontokoblingStateCO *Kobling)
{
    const TMedlemsoplysningerStateCO &medlem = Medlem();
    return MedGenforsoeg([&] {
        return SystemKlasse()->kontokoblingerFacade()->listRegistreringer(
            Registrering, Kobling, medlem.kontoplanNummer(), medlem.kredsNummer(), medlem.systemNummer());
    });
}

// The values sent to the server come from Postering, while voucher, link address and first text
// come from FOprindeligPostering, which must be set by then. The two can differ, for instance when
// the lines are fetched again for an edited posting. The caller owns the list, which is empty when
// the server returns none.
TKOVObjectList *TKontoKoblingController::HentKoblingsPosteringer(
    TKontokoblingStateCO *Kobling, TEksternposteringStateCO *Postering)
{
    const TEjet<TKoblingRegistreringStateCO> registrering(PosteringTilRegistrering(Postering));
    const TEjetObjektListe afledte(HentRegistreringer(registrering.get(), Kobling));
    TEjetObjektListe linier(new TKOVObjectList);
    for (int i = 0; afledte && i < afledte->Count(); ++i) {
        auto *r = static_cast<TKoblingRegistreringStateCO *>(afledte->Objects(i));
        linier->Add(RegistreringTilPostering(r, i == 0, FOprindeligPostering));
    }
    return linier.release();
}

// Here the line itself is the source of both the values and the texts, so nothing has to be stored
// beforehand.
TKOVObjectList *TKontoKoblingController::HentKoblingsPosteringerControl(
    TKontokoblingStateCO *Kobling, TControlFakturaDetailStateCO *Linie)
{
    const TEjet<TKoblingRegistreringStateCO> registrering(ControlDetailTilRegistrering(Linie));
    const TEjetObjektListe afledte(HentRegistreringer(registrering.get(), Kobling));
    TEjetObjektListe linier(new TKOVObjectList);
    for (int i = 0; afledte && i < afledte->Count(); ++i) {
        auto *r = static_cast<TKoblingRegistreringStateCO *>(afledte->Objects(i));
        linier->Add(RegistreringTilControlPostering(r, i == 0, Linie));
    }
    return linier.release();
}

// Takes over Linier, also when it throws. Returns null when the dialog is cancelled, and otherwise
// a list owned by the caller, which may be empty.
TKOVObjectList *TKontoKoblingController::KoerDialog(
    TKOVObjectList *Linier, QWidget *Ejer, TQ27Grid *KildeGrid, bool Control)
{
    // Declared before the dialog and so destroyed after it: the dialog can use the lines for as
    // long as it exists.
    const TEjetObjektListe linier(Linier);
    const auto &fabrik = Tjeneste<TKontoKoblingDialog>();
    if (!fabrik)
        throw Exception(QStringLiteral("Kontokoblinger kan ikke vises"));
    std::unique_ptr<IKontoKoblingDialog> dialog;
    {
        // The hourglass covers only the building of the dialog; the block ends before Udfoer, so
        // the user does not work under a wait cursor.
        const TTimeglas timeglas;
        dialog = fabrik(*this, Ejer, Control);
        // The reference is locked for a posting whose idfelt1 was KU. VisKoblinger has cleared
        // that field by now, so the test reads the copy in oldIdfelt1.
        const bool referenceLaast = linier->Count() > 0 && FOprindeligPostering && !Control
            && FOprindeligPostering->oldIdfelt1() == kKontoudtog;
        dialog->VisLinier(linier.get(), KildeGrid, referenceLaast);
    }
    if (!dialog->Udfoer())
        return nullptr;
    TEjetObjektListe accepterede(new TKOVObjectList);
    const TKOVObjectList *vist = dialog->Linier();
    for (int i = 0; vist && i < vist->Count(); ++i) {
        TKOVForretningsKlasse *linie = vist->Objects(i);
        // The dialog's list keeps its own reference, so the accepted list needs one more to
        // outlive the dialog.
        linie->IncRefCount();
        accepterede->Add(linie);
    }
    return accepterede.release();
}

// Couples one posting: asks about the period, fetches the lines, runs the dialog and returns the
// accepted lines that are not empty. Null means that the user refused or cancelled. Neither
// Postering nor Kobling gets an extra reference here, so the caller must keep both alive.
TKOVObjectList *TKontoKoblingController::VisKoblinger(
    TEksternposteringStateCO *Postering, TKontokoblingStateCO *Kobling, QWidget *Ejer, TQ27Grid *KildeGrid)
{
    FAktuelKobling = Kobling;
    FOprindeligPostering = Postering;
    const bool kontoudtog = Postering->idfelt1() == kKontoudtog;
    // The reference is moved to the old fields while the lines are derived, because
    // PosteringTilRegistrering copies idfelt1 and idfelt2 to the server. With KU and 17, the
    // registration carries an empty text and NullInt, and 17 waits in oldidfelt2.
    if (kontoudtog) {
        Postering->SetoldIdfelt1(kKontoudtog);
        Postering->Setoldidfelt2(Postering->idfelt2());
        Postering->Setidfelt1(QString());
        Postering->Setidfelt2(NullInt);
    }
    // The posting has its reference back however the dialog ends.
    const auto tilbage = qScopeGuard([Postering, kontoudtog] {
        if (kontoudtog) {
            Postering->Setidfelt1(Postering->oldIdfelt1());
            Postering->Setidfelt2(Postering->oldidfelt2());
        }
        Postering->SetoldIdfelt1(QString());
        Postering->Setoldidfelt2(NullInt);
    });
    if (!KanKobles(Postering->kodeAjour(), Postering->posteringsDato()))
        return nullptr;
    TKOVObjectList *linier = nullptr;
    {
        const TTimeglas timeglas;
        linier = HentKoblingsPosteringer(Kobling, Postering);
    }
    TEjetObjektListe accepterede(KoerDialog(linier, Ejer, KildeGrid, false));
    if (!accepterede)
        return nullptr;
    TEjetObjektListe resultat(new TKOVObjectList);
    for (int i = 0; i < accepterede->Count(); ++i) {
        auto *linie = static_cast<TEksternposteringStateCO *>(accepterede->Objects(i));
        // Each accepted line gets the reference of the original posting, KU and 17 in the example
        // above. The old fields still hold it, since the guard clears them only when the method is
        // left.
        if (kontoudtog) {
            linie->Setidfelt1(kKontoudtog);
            linie->Setidfelt2(Postering->oldidfelt2());
        }
        if (!ErTomPostering(linie)) {
            // Both lists release what they hold, so a line that moves on needs a second reference;
            // an empty line is released with the accepted list.
            linie->IncRefCount();
            resultat->Add(linie);
        }
    }
    return resultat.release();
}

// The same course for a Control line, without the handling of the KU reference and without a
// source grid. The accepted postings are converted to Control details, and null again means
// refused, cancelled or no line at all.
TKOVObjectList *TKontoKoblingController::VisKoblingerControl(
    TControlFakturaDetailStateCO *Linie, TKontokoblingStateCO *Kobling, QWidget *Ejer)
{
    FAktuelKobling = Kobling;
    if (!Linie || !KanKobles(Linie->kodeAjour(), Linie->posteringsDato()))
        return nullptr;
    TKOVObjectList *linier = nullptr;
    {
        const TTimeglas timeglas;
        linier = HentKoblingsPosteringerControl(Kobling, Linie);
    }
    const TEjetObjektListe accepterede(KoerDialog(linier, Ejer, nullptr, true));
    if (!accepterede)
        return nullptr;
    TEjetObjektListe resultat(new TKOVObjectList);
    for (int i = 0; i < accepterede->Count(); ++i) {
        TEjet<TControlFakturaDetailStateCO> detail(
            PosteringTilControlDetail(static_cast<TEksternposteringStateCO *>(accepterede->Objects(i))));
        // Ownership passes to the result only for a detail with content; an empty one is released
        // at the end of the round.
        if (!ErTomControlDetail(detail.get()))
            resultat->Add(detail.release());
    }
    return resultat.release();
}

// The totals start from zero at each call, so an empty or missing list gives zeros. Amounts
// include VAT: 1000 and 250 with VAT of 200 and 50 give 1250 in all, 250 in VAT and 1000 without
// it.
void TKontoKoblingController::BeregnSummer(const TKOVObjectList *Linier)
{
    FSumBeloeb = 0;
    FSumKvantum1 = 0;
    FSumKvantum2 = 0;
    FSumMoms = 0;
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        const auto *linie = static_cast<const TEksternposteringStateCO *>(Linier->Objects(i));
        FSumBeloeb += UdenNull(linie->belob());
        FSumKvantum1 += UdenNull(linie->kvantum1Postering());
        FSumKvantum2 += UdenNull(linie->kvantum2Postering());
        FSumMoms += linie->tmpMoms();
    }
    FSumEksklMoms = FSumBeloeb - FSumMoms;
}

// Has the server recalculate the line through a temporary registration, of which only the VAT is
// taken back. The line is saved only when the server accepts it.
void TKontoKoblingController::GenberegnLinie(TEksternposteringStateCO *Linie)
{
    const TEjet<TKoblingRegistreringStateCO> registrering(PosteringTilRegistrering(Linie));
    try {
        SystemKlasse()->kontokoblingerFacade()->genBeregnRegistrering(registrering.get());
    } catch (const EKOVSaveException &) {
        // The error belongs to the registration, which is released when the method ends, so the
        // line gets a copy. The exception is then raised anew for the line, the object the caller
        // knows.
        if (const TKOVError *fejl = registrering->Error())
            Linie->SetError(fejl->Clone());
        throw EKOVSaveException(Linie);
    }
    Linie->SettmpMoms(registrering->moms());
    Linie->SaveObject();
}

// A line without amount and quantities has nothing to post; null counts as 0. VisKoblinger uses
// this to drop lines from its result.
bool TKontoKoblingController::ErTomPostering(const TEksternposteringStateCO *Linie)
{
    return UdenNull(Linie->belob()) == 0 && UdenNull(Linie->kvantum1Postering()) == 0
        && UdenNull(Linie->kvantum2Postering()) == 0;
}

bool TKontoKoblingController::ErTomControlDetail(const TControlFakturaDetailStateCO *Linie)
{
    return Linie->belobPostering() == 0 && UdenNull(Linie->kvantum1Postering()) == 0;
}
