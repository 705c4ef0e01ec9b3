// The codes of a posting line checked against the lists its pickers offer: a VAT code, place, production
// branch or payment type that the property does not have turns the line red when it is left, and
// nothing is sent for it.

#include <iterator>
#include <type_traits>

#include <QScopeGuard>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The errors the server refuses such a code with; their texts are the server's.
constexpr int ErrBetalingsartUkendt = 1610010;
constexpr int ErrMomskodeUkendt = 1610011;
constexpr int ErrStedUkendt = 1610012;
constexpr int ErrProduktionsgrenUkendt = 1610013;

struct TKodeKolonne
{
    const char *Egenskab;
    int Fejl;
    int (*Kode)(const TEksternposteringStateCO &);
    QSet<int> (*Laes)();
};

// A code left empty: none, -1 or 0.
bool PosteringsKodeTom(int Kode)
{
    return Kode == TQ27CorbaObject::NullInt || Kode == -1 || Kode == 0;
}

// The codes of the objects of a list, which is released.
template<class T>
QSet<int> KoderIListe(TKOVObjectList *Liste, int (*Kode)(const T &))
{
    const TEjetObjektListe liste(Liste);
    QSet<int> koder;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const int kode = Kode(*static_cast<const T *>(liste->Objects(i)));
        if (kode != TQ27CorbaObject::NullInt)
            koder.insert(kode);
    }
    return koder;
}

QSet<int> LaesMomskoder()
{
    return KoderIListe<TMomsSatsStateCO>(SystemKlasse()->kontoplanOvrigeFacade()->listMomsSatser(0),
        [](const TMomsSatsStateCO &S) { return S.momsKode(); });
}

// The places and branches the property sees: its own, its district's and the national ones, not marked
// deleted.
QSet<int> LaesSteder()
{
    const TSystemKlasse *system = SystemKlasse();
    return KoderIListe<TStederStateCO>(SystemKlasse()->kontoplanOvrigeFacade()->listSteder(
                                           nullptr, system->aktuelKredsnr(), 0, system->aktueltMedlemSystemNummer()),
        [](const TStederStateCO &S) { return S.sletMarkeret() ? TQ27CorbaObject::NullInt : S.kodeSted(); });
}

QSet<int> LaesProduktionsgrene()
{
    const TSystemKlasse *system = SystemKlasse();
    auto *soeg = CreateNew<TListProduktionsGreneSoegeParamStateCO>();
    const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
    soeg->Setantal(0);
    soeg->SetfraProduktionsGren(0);
    soeg->Setfremad(true);
    soeg->SetkredsNummer(system->aktuelKredsnr());
    soeg->SetsystemNummer(system->aktueltMedlemSystemNummer());
    soeg->SetlistType(kontoplanovrige::ListTyper::VIS_ALLE);
    // The branches a picker shows stay as they are.
    soeg->NoRefresh = true;
    return KoderIListe<TProduktionsgrenStateCO>(
        SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgrene(soeg), [](const TProduktionsgrenStateCO &G) {
            return G.sletMarkeret() ? TQ27CorbaObject::NullInt : G.produktionsGrensNummer();
        });
}

// The payment types of the property, with those it takes from its district.
QSet<int> LaesBetalingsarter()
{
    const TSystemKlasse *system = SystemKlasse();
    return KoderIListe<TBetalingsArtStateCO>(
        SystemKlasse()->kontoplanOvrigeFacade()->listBetalingsArter(
            system->aktuelKontoplan(), system->aktuelKredsnr(), system->aktueltMedlemSystemNummer()),
        [](const TBetalingsArtStateCO &B) { return B.betalingsArtNummer(); });
}

// In the order the server checks them, so the first refusal is the one it would give.
const TKodeKolonne kPosteringsKoder[] = {
    {"kodeMoms", ErrMomskodeUkendt, [](const TEksternposteringStateCO &P) { return P.kodeMoms(); }, &LaesMomskoder},
    {"kodeSted", ErrStedUkendt, [](const TEksternposteringStateCO &P) { return P.kodeSted(); }, &LaesSteder},
    {"kodeProduktionsgren", ErrProduktionsgrenUkendt,
        [](const TEksternposteringStateCO &P) { return P.kodeProduktionsgren(); }, &LaesProduktionsgrene},
    {"kodeBetalingsart", ErrBetalingsartUkendt, [](const TEksternposteringStateCO &P) { return P.kodeBetalingsart(); },
        &LaesBetalingsarter},
};

} // namespace

TKOVError *TfmPosteringsGrid::UkendtKode(TEksternposteringStateCO *Postering)
{
    static_assert(std::size(kPosteringsKoder) == std::extent_v<decltype(FKodeLister)>);
    for (std::size_t i = 0; Postering && i < std::size(kPosteringsKoder); ++i) {
        const TKodeKolonne &kolonne = kPosteringsKoder[i];
        const int kode = kolonne.Kode(*Postering);
        if (PosteringsKodeTom(kode))
            continue;
        TKodeListe &liste = FKodeLister[i];
        // A code added since the list was read (in the picker, by another user) is found on a new read.
        if (!liste.Laest || !liste.Koder.contains(kode)) {
            try {
                liste.Koder = MedGenforsoeg(kolonne.Laes);
                liste.Laest = true;
            } catch (const ENoConnection &) {
                // Without the list the server's check on the save is the one that holds.
                continue;
            }
        }
        if (!liste.Koder.contains(kode))
            return TKOVError::CreateCode(QString::fromLatin1(kolonne.Egenskab), kolonne.Fejl, QString());
    }
    return nullptr;
}

void TfmPosteringsGrid::esMainKOVValidateSession(TKOVForretningsKlasse *&ObjectInError)
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering || FIGemning)
        return;
    if (TKOVError *fejl = UkendtKode(postering)) {
        postering->SetError(fejl);
        ObjectInError = postering;
    }
}
