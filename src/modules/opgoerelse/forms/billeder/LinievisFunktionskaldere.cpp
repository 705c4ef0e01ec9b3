/*
 * Turns a committed amount field into one operation of the picture's line functions. A caller's
 * Kald takes the line and picks the operation; what it returns is that operation's own answer, or
 * a plain true where the operation has none to give. Two operations call back into the code here
 * before a posting goes out: the hidden status posting through Udfyld, the adjusting posting
 * through a setter's Saet, and both fill the proposal from the line's entered and computed
 * figures. The price-group callers of the depreciation family instead build start values from the
 * line and hand them to the template-10 functions. No caller holds state of its own, so everything
 * travels in the arguments.
 */
#include "modules/opgoerelse/forms/billeder/LinievisFunktionskaldere.h"

#include "controls/Q27Form.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

namespace {

// Both proposal callers end here and differ only in Streng. The operation finds the line itself,
// which is why the callers leave Linie unused.
bool KaldForslag(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, bool Streng)
{
    // Required as an out argument but dropped: the caller reports the return value, not whether
    // something was stored.
    bool gemt = false;
    return Funktioner->ForeslaaEfterposteringer(0, Streng, gemt, nullptr);
}

// The depreciation family's start values share the group and formula the line uses.
template<class TStart>
std::unique_ptr<TStart> KalderStartVaerdier(TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform)
{
    // TStart is the subclass's own type, so the caller can still set its particular fields before
    // the pointer is returned as the base type.
    auto start = std::make_unique<TStart>(Billedform->BilledKode());
    start->prisgruppe = Linie->anvendtPrisgruppe();
    start->formel = Linie->anvendtFormel();
    return start;
}

} // namespace

bool TForeslaaEfterposteringerKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    (void)Linie;
    (void)Fejl;
    return KaldForslag(Funktioner, false);
}

bool TForeslaaEfterposteringerTrueKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    (void)Linie;
    (void)Fejl;
    return KaldForslag(Funktioner, true);
}

bool TDanSkjultStatusposteringKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    return Funktioner->DanSkjultStatuspostering(
        Linie, Fejl,
        [](TAbstraktLinievisFunktionskalder *Ejer, TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *L) {
            // The cast holds because Ejer is the "this" passed along below. Udfyld is virtual, so
            // a subclass changes the proposal without overriding Kald.
            static_cast<TDanSkjultStatusposteringKalder *>(Ejer)->Udfyld(Forslag, L);
        },
        this);
}

void TDanSkjultStatusposteringKalder::Udfyld(TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie)
{
    (void)Forslag;
    (void)Linie;
}

void TDanSkjultStatusposteringFaellesKalder::Udfyld(TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie)
{
    TDanSkjultStatusposteringKalder::Udfyld(Forslag, Linie);
    // Set after the base call, so this basis stands whatever the base fills in.
    Forslag->SetregnskabsType(QLatin1Char('F'));
}

// The computed figure only decides whether a field is posted; the value itself is measured against
// the locked plus the entered saldo. Unchanged fields are not touched in the proposal. For
// quantity 2, a closing figure of 500, 200 locked and an entered saldo of 10 give (500 - 200 - 10
// * 10) / 10 = 20.
void TDanSkjultStatusposteringKalderSkabelon15::Udfyld(
    TForeslagStatusposteringStateCO *Forslag, TOpgoerelseStateCO *Linie)
{
    TDanSkjultStatusposteringKalder::Udfyld(Forslag, Linie);
    // With 1000 typed, 800 computed, 700 locked and 50 entered, the proposal gets 1000 - 700 - 50
    // = 250, not the typed change of 200.
    if (Linie->ultimoBelob() != Linie->beregnetUltimoBelob())
        Forslag->Setbelob(
            Linie->ultimoBelob() - Linie->ultimoSaldoBeregnetLaastBelob() - Linie->ultimoSaldoIndtastetBelob());
    if (Linie->ultimoKvantum1() != Linie->beregnetUltimoKvantum1())
        Forslag->Setkvantum1(Linie->ultimoKvantum1() - Linie->ultimoSaldoBeregnetLaastKvantum1()
            - Linie->ultimoSaldoIndtastetKvantum1());
    // Quantity 2 is kept in tenths: the entered saldo counts ten times.
    if (Linie->ultimoKvantum2() != Linie->beregnetUltimoKvantum2())
        Forslag->Setkvantum2((Linie->ultimoKvantum2() - Linie->ultimoSaldoBeregnetLaastKvantum2()
                                 - 10 * Linie->ultimoSaldoIndtastetKvantum2())
            / 10);
}

bool TPrisgruppeDialogKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    (void)Fejl;
    Funktioner->PrisgruppeFraLinie(Linie, false);
    // PrisgruppeFraLinie returns nothing, so true says only that it ran, not that a price group
    // was saved.
    return true;
}

bool TPrisgruppeDialogKorrigerAntalKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    (void)Fejl;
    Funktioner->PrisgruppeFraLinie(Linie, true);
    return true;
}

bool TPosteringKvantumSkatDriftDialogKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    // The operation exists only on the template-9 class, not in the abstract interface. With other
    // line functions the result is false and Fejl stays as it was.
    auto *skabelon9 = dynamic_cast<TSkabelon9OpgoerelsesBilledeFunktioner *>(Funktioner);
    return skabelon9 && skabelon9->GenererStatusposteringSkatOgDrift(Linie, Fejl);
}

bool TabstraktPrisgruppeDialogKalderSkabelon10::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    (void)Fejl;
    // Must come first, as the line is read right below.
    if (!Linie)
        return false;
    TfrmOpgorelseBillede *billede = Funktioner->Billedform();
    // The refusal is shown in the picture's own error panel, so the caller gets false without an
    // error in Fejl.
    if (!Linie->enhedsprisAnvendt()) {
        TfrmQ27::VisFejl(
            billede->frameErrorPanel, TGenerelOpgoerelsesBilledeFunktioner::FejlIngenEnhedspris, {}, false);
        // Left as typed, the refused figure would stand in the line as if kept, and the line as changed.
        SaetTilbage(Linie);
        return false;
    }
    auto *skabelon10 = dynamic_cast<TSkabelon10OpgoerelsesBilledeFunktioner *>(Funktioner);
    if (!skabelon10)
        return false;
    // The start values belong to this scope and are only lent to the operation, so they must live
    // until it returns.
    const std::unique_ptr<TPrisGruppeStartVaerdier> start = StartVaerdier(Linie, billede);
    skabelon10->PrisgruppeMedStartvaerdier(Linie, start.get());
    return true;
}

std::unique_ptr<TPrisGruppeStartVaerdier> TPrisgruppeDialogKalderJaNejKode::StartVaerdier(
    TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform)
{
    auto start = KalderStartVaerdier<TPrisGruppeStartVaerdiKode>(Linie, Billedform);
    start->jaNejKode = Linie->jaNejKode();
    return start;
}

void TPrisgruppeDialogKalderJaNejKode::SaetTilbage(TOpgoerelseStateCO *Linie) const
{
    Linie->SetjaNejKode(Linie->beregnetJaNejKode());
}

std::unique_ptr<TPrisGruppeStartVaerdier> TPrisgruppeDialogKalderSats1::StartVaerdier(
    TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform)
{
    auto start = KalderStartVaerdier<TPrisGruppeStartVaerdiSats>(Linie, Billedform);
    start->vaerdi = Linie->afskrivningsPct();
    // The flag names the rate that vaerdi is meant for; the Sats2 caller uses the same type with
    // the other flag.
    start->saetSats1 = true;
    return start;
}

void TPrisgruppeDialogKalderSats1::SaetTilbage(TOpgoerelseStateCO *Linie) const
{
    Linie->SetafskrivningsPct(Linie->beregnetAfskrivningsPct());
}

std::unique_ptr<TPrisGruppeStartVaerdier> TPrisgruppeDialogKalderSats2::StartVaerdier(
    TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform)
{
    auto start = KalderStartVaerdier<TPrisGruppeStartVaerdiSats>(Linie, Billedform);
    start->vaerdi = Linie->pristalsPct();
    start->saetSats2 = true;
    return start;
}

void TPrisgruppeDialogKalderSats2::SaetTilbage(TOpgoerelseStateCO *Linie) const
{
    Linie->SetpristalsPct(Linie->beregnetPristalsPct());
}

std::unique_ptr<TPrisGruppeStartVaerdier> TPrisgruppeDialogKalderSats2ErhvervsAndel::StartVaerdier(
    TOpgoerelseStateCO *Linie, TfrmOpgorelseBillede *Billedform)
{
    auto start = KalderStartVaerdier<TPrisGruppeStartVaerdiSats>(Linie, Billedform);
    start->vaerdi = Linie->erhvervsAndel();
    // One value serves several rates: with a share of 60 on a line using rates 1 and 3, both of
    // those flags are set and 60 goes with them.
    start->saetSats1 = Linie->anvendtSats1();
    start->saetSats2 = Linie->anvendtSats2();
    start->saetSats3 = Linie->anvendtSats3();
    start->saetSats4 = Linie->anvendtSats4();
    return start;
}

void TPrisgruppeDialogKalderSats2ErhvervsAndel::SaetTilbage(TOpgoerelseStateCO *Linie) const
{
    Linie->SeterhvervsAndel(Linie->beregnetErhvervsAndel());
}

bool TSkabelon3LinievisFunktionskalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    return Funktioner->GemKvantum1Statuspostering(Linie, Fejl);
}

bool TGenererEfterposteringKalder::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    // The field name is that of quantity 1 even when the amount was changed; the setter ignores it
    // and checks both fields.
    return Funktioner->GenererEfterpostering(
        Linie, QStringLiteral("efterposteringKvantum1"), Fejl, SetterKlasse<TSkabelon4EfterposteringSetter>());
}

bool TSkjultEfterposteringKalderSkat::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    // The tax and operating callers pass the same field, so the setter class alone decides the
    // basis.
    return Funktioner->GenererEfterpostering(
        Linie, QStringLiteral("levetid"), Fejl, SetterKlasse<TSkabelon10SkatEfterposteringSetter>());
}

bool TSkjultEfterposteringKalderDrift::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    return Funktioner->GenererEfterpostering(
        Linie, QStringLiteral("levetid"), Fejl, SetterKlasse<TSkabelon10DriftEfterposteringSetter>());
}

bool TGenererEfterposteringKalder18::Kald(
    TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    return Funktioner->GenererEfterpostering(
        Linie, QStringLiteral("efterposteringExclBsbBelob"), Fejl, SetterKlasse<TSkabelon18EfterposteringSetter>());
}

void TSkabelon4EfterposteringSetter::Saet(
    TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt)
{
    (void)Modkonto;
    (void)Felt;
    // Typed 12 against a computed 10 proposes 2. Quantity and amount are tested separately, so one
    // can be set without the other.
    if (Linie->efterposteringKvantum1() != Linie->beregnetEfterposteringKvantum1())
        Forslag->Setantal(Linie->efterposteringKvantum1() - Linie->beregnetEfterposteringKvantum1());
    if (Linie->efterposteringBelob() != Linie->beregnetEfterposteringBelob())
        Forslag->Setbelob(Linie->efterposteringBelob() - Linie->beregnetEfterposteringBelob());
}

void TSkabelon10SkatEfterposteringSetter::Saet(
    TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt)
{
    (void)Felt;
    // Set without a comparison, so an unchanged useful life gives 0.
    Forslag->Setantal(Linie->levetid() - Linie->beregnetLevetid());
    // Must be worked out before the basic account is moved below. Basic account 1000 with
    // specification 15 gives contra account 1049 * 100 + 15 = 104915, and the posting then goes to
    // 1002; in the reverse order the contra account would become 105115.
    Modkonto = (Forslag->kontoGrund() + 49) * 100 + Forslag->kontoSpec();
    Forslag->SetkontoGrund(Forslag->kontoGrund() + 2);
}

void TSkabelon10DriftEfterposteringSetter::Saet(
    TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt)
{
    (void)Felt;
    // The same difference as on the tax basis, but carried as an amount.
    Forslag->Setbelob(Linie->levetid() - Linie->beregnetLevetid());
    // Again from the unmoved account: 1000 and 15 give 103915, after which the posting goes to
    // 1001.
    Modkonto = (Forslag->kontoGrund() + 39) * 100 + Forslag->kontoSpec();
    Forslag->SetkontoGrund(Forslag->kontoGrund() + 1);
}

void TSkabelon18EfterposteringSetter::Saet(
    TForeslagEfterposteringStateCO *Forslag, TOpgoerelseStateCO *Linie, int &Modkonto, const QString &Felt)
{
    (void)Modkonto;
    (void)Felt;
    // Typed 500 against a computed 350 proposes 150; when they are equal, the amount is left as
    // the proposal had it.
    if (Linie->efterposteringExclBsbBelob() != Linie->beregnetEfterposteringExclBsbBelob())
        Forslag->Setbelob(Linie->efterposteringExclBsbBelob() - Linie->beregnetEfterposteringExclBsbBelob());
}
