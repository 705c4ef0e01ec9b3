// The measured lost answers of the budget's copies.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Budget {

constexpr int kVestergaard = 5002;
constexpr int kIngenSted = -2147483647;

int Aar()
{
    return Kalender::IDag().year();
}

// A call with the client's question: sent unconfirmed, and confirmed when the server asks, as the user's
// "Ja" sends it again. Answers the refusals of the last pass.
template<class TSend>
QString Bekraeftet(TSend Send)
{
    generel::InvalidStateStates spoergsmaal;
    const QString fejl = Send(false, spoergsmaal);
    if (!fejl.isEmpty() || spoergsmaal.isEmpty())
        return fejl;
    spoergsmaal.clear();
    return Send(true, spoergsmaal);
}

// A copy order's row as the screen fills it: the task Opgave, the alternative, the site (-1: none) and the year.
budget::BudgetKopiState Ordre(const QString &Opgave, int Alternativ, int Sted, int Aar)
{
    auto k = Ny<budget::TBudgetKopiState>();
    k->setBudgetOpgaveId(Opgave);
    k->setOpgType(budget::OpgaveType::BUDGETOPGAVE);
    k->setAlternativNr(Alternativ);
    k->setStedNr(Sted);
    k->setFramdn(QStringLiteral("jan"));
    k->setFraaar(Aar);
    k->setTilmdn(QStringLiteral("dec"));
    k->setTilaar(Aar);
    k->setVisTilaar(Aar);
    k->setOverskrift(QStringLiteral("Tabt svar"));
    return k;
}

// Østergård's budget of this year, alternative 1 without a site.
QString AaretsBudget(StandinTabtSvarMaalingTest &T)
{
    return T.DemoId("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1 AND sted_nr = "
                    "-2147483647 AND opg_type = 1 AND fra_dato = "
        + std::to_string(Aar() * 10000 + 101));
}

// The tasks of a property.
budget::BudgetOpgaveStateArray Opgaver(int SystemNummer)
{
    budget::BudgetOpgaveStateArray opgaver, b, c;
    budget::TBudgetFacadeStub().listBudgetOpgaver(SystemNummer, 1, opgaver, b, c, true);
    return opgaver;
}

// The property's task of alternative 1 on the site for the year, made first where it has none.
QString OpgaveAf(int SystemNummer, int Aar, int Sted = kIngenSted)
{
    const auto fundet = [&] {
        for (const auto &o : Opgaver(SystemNummer))
            if (o->alternativNr() == 1 && o->stedNr() == Sted && o->fraaar() == Aar)
                return o->id();
        return QString();
    };
    if (const QString id = fundet(); !id.isEmpty())
        return id;
    auto o = Ny<budget::TBudgetOpgaveState>();
    o->setOpgType(budget::OpgaveType::BUDGETOPGAVE);
    o->setAlternativNr(1);
    o->setStedNr(Sted);
    o->setFramdn(QStringLiteral("jan"));
    o->setFraaar(Aar);
    o->setTilmdn(QStringLiteral("dec"));
    o->setTilaar(Aar);
    o->setOverskrift(QStringLiteral("Budget"));
    generel::InvalidStateStates spoergsmaal;
    budget::TBudgetFacadeStub().saveBudgetOpgave(SystemNummer, 1, o, true, spoergsmaal);
    return fundet();
}

// This year's budget into next year, in the way Art names.
template<int Art>
QString TilNaesteAar(StandinTabtSvarMaalingTest &T)
{
    const budget::BudgetKopiState fra = Ordre(AaretsBudget(T), 1, -1, Aar());
    const budget::BudgetKopiState til = Ordre(AaretsBudget(T), 1, -1, Aar() + 1);
    return Bekraeftet([&](bool Samtykke, generel::InvalidStateStates &Spoergsmaal) {
        budget::TBudgetFacadeStub stub;
        if (Art == 0)
            stub.kopierBudgetOpgave(kOestergaard, 1, fra, til, Samtykke, Spoergsmaal);
        else if (Art == 1)
            stub.kopierBudgetOpgaveFremITiden(kOestergaard, 1, fra, til, Samtykke, Spoergsmaal);
        else
            stub.kopierBudgetOpgaveForventetResultat(
                kOestergaard, 1, fra, til, false, true, false, Samtykke, Spoergsmaal);
        return QString();
    });
}

// This year's budget of alternative 1 into alternative 1 of site 2.
QString AlternativOgSted(StandinTabtSvarMaalingTest &T)
{
    const budget::BudgetKopiState fra = Ordre(AaretsBudget(T), 1, -1, Aar());
    const budget::BudgetKopiState til = Ordre(AaretsBudget(T), 1, 2, Aar());
    return Bekraeftet([&](bool Samtykke, generel::InvalidStateStates &Spoergsmaal) {
        budget::TBudgetFacadeStub().kopierAlternativOgSted(kOestergaard, 1, fra, til, false, Samtykke, Spoergsmaal);
        return QString();
    });
}

// Vestergård's task of site 2 two years on, which collides with none of Østergård's, read in at Østergård
// (the screen reads in tasks of a site only).
QString AndenEjendom(StandinTabtSvarMaalingTest &)
{
    const QString kilde = OpgaveAf(kVestergaard, Aar() + 2, 2);
    if (kilde.isEmpty())
        return QStringLiteral("no task of Vestergård to read in");
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().kopierBudgetAndenEjendom(
        kVestergaard, kOestergaard, 1, {Ordre(kilde, 1, 2, Aar() + 2)}, false, fejl);
    return Fejl(fejl);
}

budget::BudgetKopiVersionState VersionsRaekke(int Version)
{
    auto v = Ny<budget::TBudgetKopiVersionState>();
    v->setMiljoe(u'1');
    v->setVersionNr(Version);
    v->setRudeId(QStringLiteral("RB"));
    return v;
}

// The standard version's result budget over version 1's.
QString Version(StandinTabtSvarMaalingTest &)
{
    return Bekraeftet([](bool Bekraeft, generel::InvalidStateStates &Spoergsmaal) {
        budget::TBudgetFacadeStub().kopierBudgetVersion(VersionsRaekke(0), VersionsRaekke(1), Bekraeft, Spoergsmaal);
        return QString();
    });
}

// The standard version's account links over version 1's.
QString KontoSammenhaengVersioner(StandinTabtSvarMaalingTest &)
{
    return Bekraeftet([](bool Bekraeft, generel::InvalidStateStates &Spoergsmaal) {
        budget::TBudgetFacadeStub().kopierBudgetKontoSammenhaengVersioner(
            VersionsRaekke(0), VersionsRaekke(1), Bekraeft, Spoergsmaal);
        return QString();
    });
}

// The copy rows of this year's first definition: from it, and to its period a year later.
budget::KalkuleKopiStateArray KalkuleKopi(StandinTabtSvarMaalingTest &T, int KopiType)
{
    return budget::TBudgetFacadeStub().listKalkuleKopiState(
        T.DemoId("SELECT min(id) FROM budget_kalkuledef WHERE periode_fra = " + std::to_string(Aar() * 10000 + 101)),
        KopiType);
}

QString Kalkuler(StandinTabtSvarMaalingTest &T)
{
    const budget::KalkuleKopiStateArray kopi = KalkuleKopi(T, 1);
    if (kopi.size() < 2)
        return QStringLiteral("no copy rows");
    budget::TBudgetFacadeStub().kopierKalkuler(kopi[0], kopi[1]);
    return {};
}

QString UdvalgteKalkuler(StandinTabtSvarMaalingTest &T)
{
    const budget::KalkuleKopiStateArray kopi = KalkuleKopi(T, 2);
    if (kopi.size() < 2)
        return QStringLiteral("no copy rows");
    budget::TBudgetFacadeStub().kopierUdvalgteKalkuler({kopi[0]}, kopi[1]);
    return {};
}

// The first line of this year's first definition into every other definition valid on its first day.
QString KalkuleLinier(StandinTabtSvarMaalingTest &T)
{
    budget::TBudgetFacadeStub stub;
    const int dag = Aar() * 10000 + 101;
    const QString definition
        = T.DemoId("SELECT min(id) FROM budget_kalkuledef WHERE periode_fra = " + std::to_string(dag));
    const budget::KalkuledefinitionslinieStateArray linier = stub.listKalkuleLinier(definition);
    if (linier.isEmpty())
        return QStringLiteral("no line to copy");
    budget::KalkuleKopiStateArray raekker = stub.listKalkulelinieKopiState(definition, linier.first()->id(), dag);
    if (raekker.size() < 2)
        return QStringLiteral("no definition to copy into");
    const budget::KalkuleKopiState fra = raekker.takeFirst();
    stub.kopierKalkuleLinier(fra, raekker);
    return {};
}

// Østergård's columns; the second shows this year's budget.
budget::KolonneOpstillingStateArray Kolonner()
{
    return budget::TBudgetFacadeStub().listKolonneOpstilling(kOestergaard, 1);
}

// Last year's closing into the openings of this year's budget, with last year's task made first.
QString BalanceUltimoTilPrimo(StandinTabtSvarMaalingTest &)
{
    if (OpgaveAf(kOestergaard, Aar() - 1).isEmpty())
        return QStringLiteral("no task of last year");
    const budget::KolonneOpstillingStateArray kolonner = Kolonner();
    if (kolonner.size() < 2)
        return QStringLiteral("no budget column");
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().kopierBalanceUltimoTilPrimo(kOestergaard, 1, kolonner[1], fejl);
    return Fejl(fejl);
}

QString BalanceUdvalgteUltimoTilPrimo(StandinTabtSvarMaalingTest &)
{
    if (OpgaveAf(kOestergaard, Aar() - 1).isEmpty())
        return QStringLiteral("no task of last year");
    const budget::KolonneOpstillingStateArray kolonner = Kolonner();
    if (kolonner.size() < 2)
        return QStringLiteral("no budget column");
    budget::BalanceLinieStateArray linier;
    generel::InvalidStateStates fejl;
    budget::KolonneOpstillingStateArray vist;
    budget::TBudgetFacadeStub().listBalance(
        kOestergaard, 1, vist, linier, fejl, false, false, false, false, QStringLiteral("BRUG_CONFIG"), true, true);
    budget::BalanceLinieStateArray valgte;
    for (const auto &l : linier)
        if (l->kontoGrund() > 0 && valgte.isEmpty())
            valgte.append(l);
    return Bekraeftet([&](bool Bekraeft, generel::InvalidStateStates &Spoergsmaal) {
        generel::InvalidStateStates afvist;
        budget::TBudgetFacadeStub().kopierBalanceUdvalgteUltimoTilPrimo(
            kOestergaard, 1, kolonner[1], valgte, Bekraeft, Spoergsmaal, afvist);
        return Fejl(afvist);
    });
}

// The closing of the accounts, or of last year's task's expected result, into this year's openings.
template<bool Forventet>
QString StatusUltimo(StandinTabtSvarMaalingTest &)
{
    if (Forventet && OpgaveAf(kOestergaard, Aar() - 1).isEmpty())
        return QStringLiteral("no task of last year");
    generel::InvalidStateStates fejl, advarsler;
    const int ultimo = (Aar() - 1) * 10000 + 1231;
    const int primo = Aar() * 10000 + 101;
    budget::TBudgetFacadeStub stub;
    if (Forventet)
        stub.kopierForventetStatusUltimoTilBudgetopgave(
            kOestergaard, 1, kIngenSted, ultimo, primo, false, {}, fejl, advarsler, 1);
    else
        stub.kopierStatusUltimoTilBudgetopgave(
            kOestergaard, 1, kIngenSted, ultimo, primo, false, {}, fejl, advarsler, 1);
    return Fejl(fejl);
}

// Last year's registrations into this year's budget, which has figures: asked, and confirmed.
QString Registrering(StandinTabtSvarMaalingTest &)
{
    return Bekraeftet([](bool Bekraeft, generel::InvalidStateStates &Spoergsmaal) {
        generel::InvalidStateStates fejl, advarsler;
        budget::TBudgetFacadeStub().kopierRegistreringTilBudgetopgave(kOestergaard, 1, kIngenSted, Aar() * 10000 + 101,
            Aar() * 10000 + 1231, (Aar() - 1) * 10000 + 101, (Aar() - 1) * 10000 + 1231, fejl, advarsler, Spoergsmaal,
            Bekraeft, 1);
        return Fejl(fejl);
    });
}

// The figure of an account line of the accounts column pasted into the budget column, as the screen sends
// it: unconfirmed, then confirmed.
template<bool Resultat>
QString KopierOgIndsaet(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub stub;
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatBudgetLinieStateArray linier;
    generel::InvalidStateStates fejl;
    const QString opsaetning = QStringLiteral("BRUG_CONFIG");
    if (Resultat)
        stub.listResultatBudget(
            kOestergaard, 1, kolonner, linier, fejl, true, false, false, false, opsaetning, true, true);
    else
        stub.listInvesteringFinans(
            kOestergaard, 1, kolonner, linier, fejl, true, false, false, false, opsaetning, true, true);
    QString linie;
    for (const auto &l : linier)
        if (linie.isEmpty() && l->kontoGrund() > 0 && !l->genereretIalt())
            linie = l->id();
    if (linie.isEmpty())
        return QStringLiteral("no account line");
    auto ordre = std::make_shared<budget::TKopiOgIndsaetState>();
    ordre->setKopiKolonne(1);
    ordre->setKopiLinieId(linie);
    ordre->setIndsaetKolonne(2);
    ordre->setIndsaetLinieId(linie);
    QString afvist;
    for (const bool bekraeftet : {false, true}) {
        generel::InvalidStateStates fejlListe, advarsler;
        if (Resultat)
            stub.kopierOgIndsaetResultatBudget(
                kOestergaard, 1, {ordre}, fejlListe, advarsler, bekraeftet, opsaetning, false);
        else
            stub.kopierOgIndsaetFinansieringBudget(
                kOestergaard, 1, {ordre}, fejlListe, advarsler, bekraeftet, opsaetning, false);
        afvist = Fejl(fejlListe);
    }
    return afvist;
}

// The main account of the demo's links, 1110 00, from alternative 1's budget into alternative 2's.
QString KontokoblingHovedkonto(StandinTabtSvarMaalingTest &)
{
    const int fra = Aar() * 10000 + 101;
    const int til = Aar() * 10000 + 1231;
    return Bekraeftet([&](bool Bekraeft, generel::InvalidStateStates &Spoergsmaal) {
        budget::TBudgetFacadeStub().kopierOgIndsaetKontokoblingerMasterKontoVis(kOestergaard, kOestergaard, 1,
            kIngenSted, fra, til, 1110, 0, 2, kIngenSted, fra, til, 1110, 0, Bekraeft, Spoergsmaal, 1);
        return QString();
    });
}

} // namespace Budget

const std::vector<TMaalt> &MaalteBudget()
{
    using namespace Budget;
    static const std::vector<TMaalt> raekker = {
        {"BudgetFacade.kopierBudgetOpgave", Opretter, Harmloes, TilNaesteAar<0>},
        {"BudgetFacade.kopierBudgetVersion", Opretter, Harmloes, Version, kLandsadm},
        {"BudgetFacade.kopierBudgetAndenEjendom", Opretter, Dobbelt, AndenEjendom},
        {"BudgetFacade.kopierBudgetOpgaveFremITiden", Opretter, Harmloes, TilNaesteAar<1>},
        {"BudgetFacade.kopierBudgetOpgaveForventetResultat", Opretter, Harmloes, TilNaesteAar<2>},
        {"BudgetFacade.kopierAlternativOgSted", Opretter, Harmloes, AlternativOgSted},
        {"BudgetFacade.kopierBudgetKontoSammenhaengVersioner", Opretter, Harmloes, KontoSammenhaengVersioner,
            kLandsadm},
        {"BudgetFacade.kopierKalkuler", Opretter, Dobbelt, Kalkuler, kLandsadm},
        {"BudgetFacade.kopierUdvalgteKalkuler", Opretter, Dobbelt, UdvalgteKalkuler, kLandsadm},
        {"BudgetFacade.kopierKalkuleLinier", Opretter, Harmloes, KalkuleLinier, kLandsadm},
        {"BudgetFacade.kopierBalanceUltimoTilPrimo", Opretter, Harmloes, BalanceUltimoTilPrimo},
        {"BudgetFacade.kopierBalanceUdvalgteUltimoTilPrimo", Opretter, Harmloes, BalanceUdvalgteUltimoTilPrimo},
        {"BudgetFacade.kopierForventetStatusUltimoTilBudgetopgave", Opretter, Harmloes, StatusUltimo<true>},
        {"BudgetFacade.kopierStatusUltimoTilBudgetopgave", Opretter, Harmloes, StatusUltimo<false>},
        {"BudgetFacade.kopierRegistreringTilBudgetopgave", Opretter, Harmloes, Registrering},
        {"BudgetFacade.kopierOgIndsaetFinansieringBudget", Opretter, Harmloes, KopierOgIndsaet<false>},
        {"BudgetFacade.kopierOgIndsaetResultatBudget", Opretter, Harmloes, KopierOgIndsaet<true>},
        {"BudgetFacade.kopierOgIndsaetKontokoblingerMasterKontoVis", Opretter, Harmloes, KontokoblingHovedkonto},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
