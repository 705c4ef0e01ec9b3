/*
 * Runs server calls that need the user's answers while they are under way. BehandlOpgoerelseMoms
 * keeps one input object through all its rounds: an answer from the user is written into it and
 * goes along with the next call, while the answer object is replaced or reloaded each time.
 * Member, district and task period are read from the system object, so no state is kept between
 * calls except the installed energy chooser, which has to be registered before a picture can offer
 * that choice. OpretPrisgruppe builds a temporary price group from a line, saves it and shows an
 * error whether the call failed or the group came back with one.
 */
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"

#include <QApplication>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Form.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

namespace {

// The function object is made at the first use, so a registration made during static
// initialisation works whatever the order of the files. It is empty until something is registered.
TOpgoerelsesController::TVaelgEnergi &VaelgEnergiHook()
{
    static TOpgoerelsesController::TVaelgEnergi vaelg;
    return vaelg;
}

// Open notes on the picture: check it anyway?
constexpr int kMomsAabneNotater = 1501223;

std::unique_ptr<TMultiError> MomsFejlliste(const generel::InvalidStateStates &Liste, bool Spoergsmaal)
{
    // An empty list becomes null, so a caller tells "nothing to show" by the pointer alone and no
    // empty error list is built.
    if (Liste.isEmpty())
        return nullptr;
    return std::unique_ptr<TMultiError>(TMultiError::CreateFromStates(Liste, Spoergsmaal));
}

} // namespace

void TOpgoerelsesController::RegistrerVaelgEnergiBeregninger(TVaelgEnergi Vaelg)
{
    // A later registration replaces the earlier one, and an empty function takes the chooser away
    // again, because VaelgEnergiBeregninger tests it before the call.
    VaelgEnergiHook() = std::move(Vaelg);
}

bool TOpgoerelsesController::BekraeftSpoergsmaal(const IQ27ErrorList *Fejl)
{
    TSystemKlasse *system = SystemKlasse();
    // A null or empty list asks nothing and counts as confirmed.
    for (int i = 0; Fejl && i < Fejl->Count(); ++i) {
        const std::unique_ptr<TKOVError> spoergsmaal(
            TAdvarselFremviser::Spoergsmaal(Fejl->GetError(i), TKOVError::QuestionStyle, QString::fromUtf8("Bekræft")));
        // The value 6 is the Yes answer; whatever else comes back, also from a closed box, ends
        // the questions here and the later ones are not asked.
        if (system->ShowError(spoergsmaal.get(), nullptr) != 6)
            return false;
    }
    return true;
}

opgoerelse::MomsEnergiBeregnStateArray TOpgoerelsesController::VaelgEnergiBeregninger(TOpgoerelseMomsOutStateCO *Ud)
{
    // The empty array is also the sign by which BehandlOpgoerelseMoms ends its rounds, so a
    // missing chooser cannot keep it looping.
    if (!Ud || Ud->momsEnergiBeregninger().isEmpty() || !VaelgEnergiHook())
        return {};
    return VaelgEnergiHook()(Ud);
}

TOpgoerelseMomsOutStateCO *TOpgoerelsesController::BehandlOpgoerelseMoms(const QString &BilledKode, bool VisAlle,
    bool VisAlleMoms, bool PrimaerKunNul, bool TilknyttetKunNul, std::unique_ptr<TMultiError> &Meddelelser,
    std::unique_ptr<TMultiError> &Fejl)
{
    // Cleared before anything can throw, so a failed call does not leave the caller with messages
    // from an earlier picture.
    Meddelelser.reset();
    Fejl.reset();
    TSystemKlasse *system = SystemKlasse();
    TTimeglas timeglas;
    auto *ind = ::CreateNew<TOpgoerelseMomsInStateCO>();
    const auto frigivInd = qScopeGuard([ind] { ind->Free(); });
    // Without a current member the number sent is 0.
    ind->SetsysNummer(system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0);
    ind->SetaktuelKredsnr(system->aktuelKredsnr());
    ind->SetbilledUndertype(BilledKode);
    ind->SetvisAlle(VisAlle);
    ind->SetvisAlleMoms(VisAlleMoms);
    ind->SetprimaerSupplerendeStedOgPgrenKunNul(PrimaerKunNul);
    ind->SetsekundaerSupplerendeStedOgPgrenKunNul(TilknyttetKunNul);
    // Starts at 0 and becomes 64 after the first confirmed question. It is not set back, so later
    // rounds send 64 too.
    ind->SetopfriskAnfordring(0);
    ind->SetvalgtEnergi(false);
    ind->SetbrugOpgaveValg(true);
    TKOVDate fra;
    fra.SetAsInteger(system->opgaveValgFradato());
    TKOVDate til;
    til.SetAsInteger(system->opgaveValgTildato());
    ind->SetfraDato(&fra);
    ind->SettilDato(&til);
    ind->SetmomsEnergiBeregninger({});
    ind->SetignorerAdvarsler(false);
    ind->SetaktuelBrugersKredsNr(system->aktuelKredsnr());
    ind->SetaktuelBrugertype(system->aktuelBrugertype());

    TOpgoerelseMomsOutStateCO *ud = ::CreateNew<TOpgoerelseMomsOutStateCO>();
    // Captured by reference because ud changes with each answer: on an exception the guard frees
    // the object held at that moment, not the first one.
    auto frigivUd = qScopeGuard([&ud] { TKOVForretningsKlasse::Free(ud); });
    // An answer is a new reference (to the same object when the answer reloaded it); the one passed in is
    // given back. A failed call leaves both as they were.
    const auto kald = [&] {
        MedGenforsoeg([&] {
            // The call works on a local pointer and ud is changed after it has returned, so a
            // repeated attempt starts from the same answer object as the first.
            TOpgoerelseMomsOutStateCO *svar = ud;
            system->opgoerelseBillederFacade()->behandlOpgoerelseMoms(ind, svar);
            TKOVForretningsKlasse::Free(ud);
            ud = svar;
        });
    };
    // One course through the loop: the first answer has a warning, the user accepts it and the
    // second call ignores warnings; he then picks two energy calculations and the third call
    // carries them; when he next picks none, the loop ends after three calls.
    for (;;) {
        kald();
        // A "No" keeps the picture as the server answered it, not calculated again.
        while (!ud->spoergsmaal().isEmpty()) {
            const std::unique_ptr<TMultiError> spoergsmaal = MomsFejlliste(ud->spoergsmaal(), true);
            if (!BekraeftSpoergsmaal(spoergsmaal.get()))
                break;
            ind->SetopfriskAnfordring(64);
            kald();
        }
        if (!ud->advarsler().isEmpty()) {
            const std::unique_ptr<TMultiError> advarsler = MomsFejlliste(ud->advarsler(), true);
            if (!TAdvarselFremviser::VisAdvarsler(advarsler.get(), 0, QString::fromUtf8("Bekræft")))
                break;
            // The flag stays on for the rest of the rounds. The jump back comes before the energy
            // choice, so the user chooses from the answer worked out after his acceptance.
            ind->SetignorerAdvarsler(true);
            continue;
        }
        const opgoerelse::MomsEnergiBeregnStateArray valgte = VaelgEnergiBeregninger(ud);
        // Each round replaces the previous choice; choices from several rounds are not added
        // together.
        ind->SetmomsEnergiBeregninger(valgte);
        if (valgte.isEmpty())
            break;
    }
    // Taken from the last answer alone; messages from earlier rounds are dropped with the answers
    // that held them.
    Fejl = MomsFejlliste(ud->fejl(), false);
    Meddelelser = MomsFejlliste(ud->meddelelser(), false);
    // Let go only when both lists are built, so that an exception while building them still frees
    // the answer.
    frigivUd.dismiss();
    return ud;
}

bool TOpgoerelsesController::TjekMomsBillede(const QString &BilledKode, const TStatusoplysningerStateCO *Status)
{
    TSystemKlasse *system = SystemKlasse();
    if (Status && Status->aabneNotater() > 0) {
        // The notice is made as an error from its code, which lets it pass through the same
        // question box as the server's own questions.
        const std::unique_ptr<TKOVError> aabne(TKOVError::CreateCode(QString(), kMomsAabneNotater, QString()));
        const std::unique_ptr<TKOVError> spoergsmaal(
            TAdvarselFremviser::Spoergsmaal(aabne.get(), TKOVError::QuestionStyle, QString::fromUtf8("Bekræft")));
        if (system->ShowError(spoergsmaal.get(), nullptr) != 6)
            return false;
    }
    // The VAT picture has no account lines of its own to mark: the check goes by the picture.
    const TKOVObjectList konti;
    system->opgoerelseFacade()->tjekBillede(
        &konti, system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0, BilledKode);
    return true;
}

bool TOpgoerelsesBillederController::OpretPrisgruppe(
    TOpgoerelseStateCO *Linie, const TPrisGruppeStartVaerdier *StartVaerdier, TfmErrorPanel *Fejlpanel)
{
    if (!Linie)
        return false;
    TSystemKlasse *system = SystemKlasse();
    TPrisgruppeStateCO *prisgruppe = CreateNew<TPrisgruppeStateCO>();
    const auto frigiv = qScopeGuard([prisgruppe] { prisgruppe->Free(); });
    prisgruppe->SetprisgruppeNummer(Linie->anvendtPrisgruppe());
    prisgruppe->SetantalEnheder(Linie->anvendtAntalEnheder());
    const QChar egen(u'*');
    // The type of the start values decides what is set. With null or another type both casts give
    // null, and the group is saved with only the line's number and units.
    if (const auto *sats = dynamic_cast<const TPrisGruppeStartVaerdiSats *>(StartVaerdier)) {
        sats->Anvend(prisgruppe);
        // The setters and the flags in saet share one index, so both must keep the order of the
        // rates. With saetSats1 and saetSats3 true, only Setsats1Niv and Setsats3Niv get '*', and
        // the levels of rates 2 and 4 stay untouched.
        void (TPrisgruppeStateCO::*const niveauer[])(QChar) = {&TPrisgruppeStateCO::Setsats1Niv,
            &TPrisgruppeStateCO::Setsats2Niv, &TPrisgruppeStateCO::Setsats3Niv, &TPrisgruppeStateCO::Setsats4Niv};
        const bool saet[] = {sats->saetSats1, sats->saetSats2, sats->saetSats3, sats->saetSats4};
        for (std::size_t i = 0; i < std::size(saet); ++i) {
            if (saet[i])
                (prisgruppe->*niveauer[i])(egen);
        }
    } else if (const auto *kode = dynamic_cast<const TPrisGruppeStartVaerdiKode *>(StartVaerdier)) {
        kode->Anvend(prisgruppe);
        prisgruppe->SetjanejKodeNiv(egen);
    }
    TKOVDate dato;
    dato.SetAsInteger(system->opgaveValgTildato());
    if (!TfrmQ27::KaldOgVisFejl(Fejlpanel,
            [&] {
                MedGenforsoeg([&] {
                    system->prisgruppeFacade()->savePrisgruppe(system->aktueltMedlem()->kredsNummer(), prisgruppe,
                        system->aktueltMedlem()->systemNummer(), &dato);
                });
            },
            {.Ryd = true, .Obj = prisgruppe, .Bip = true, .KastUdenFejl = false}))
        return false;
    // The server's objections come back on the group, not as a refusal of the call.
    if (const TKOVError *fejl = prisgruppe->Error()) {
        // Checked after a call that went through, since such a save can still have been turned
        // down.
        QApplication::beep();
        TfrmQ27::VisFejl(Fejlpanel, fejl, prisgruppe);
        return false;
    }
    return true;
}
