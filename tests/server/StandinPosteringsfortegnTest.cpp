// One sign where Østergård's (10001) cash-book postings and its statement postings meet: a cash-book cost,
// an adjusting and an internal posting on one account add up in its statement line debit positive, the
// payment lowering the bank, and the operating preview and the annual report state the same sum as the
// cash book does (a cost negative); their results are what SQL sums over the postings in that sign, and
// the demo farm earns a profit with its depreciation a cost.

#include <algorithm>
#include <string>

#include "StandinFixture.h"
#include "StandinPrintLinier.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"

namespace StandinTest {
namespace StandinPosteringsfortegnTest {

constexpr int kOestergaard = 5001;
constexpr int kKreds = 4;
// Holiday pay, which the demo posts nothing on, on the wages picture; the costs it is moved from or to.
constexpr int kFeriepenge = 411000;
constexpr int kLoenninger = 401000;
constexpr int kKreditorer = 631000;
constexpr int kBank = 601000;
constexpr int kElOgVand = 331000;
constexpr int kPrivat = 711000;
constexpr int kAfskrivning = 341000;

class StandinPosteringsfortegnTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterBestillingsmodulClasses();
        RegisterUdskrifterClasses();
        StandinDemoTest::SetUp();
    }

    static qint64 Oere(double Kroner) { return qint64(Kroner * 100 + (Kroner < 0 ? -0.5 : 0.5)); }
    static QString Konto(int Konto)
    {
        return QStringLiteral("%1-%2").arg(Konto / 100, 4, 10, QChar(u'0')).arg(Konto % 100, 2, 10, QChar(u'0'));
    }

    // A cash-book posting in the task period, paid from the bank (payment type 1), without VAT.
    static void Kassepostering(int Konto, double Belob)
    {
        auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
        p->setSystemNummer(kOestergaard);
        p->setPosteringsDato(DemoDato(0, 610));
        p->setPosteringsType(u'E');
        p->setKontoGrundkonto(Konto / 100);
        p->setKontoSpecifikation(Konto % 100);
        p->setBilagPostering(902);
        p->setTekstPostering(QStringLiteral("Feriepenge"));
        p->setBelob(Belob);
        p->setBelobPostering(Belob);
        p->setKodeBetalingsart(1);
        generel::InvalidStateStates fejl, meddelelser, yderligere;
        kasseregistrering::TKasseregistreringFacadeStub().savePostering(p, 4, 1, false, fejl, meddelelser, yderligere);
        ASSERT_TRUE(fejl.isEmpty()) << fejl.front()->errorText().toStdString();
    }

    // An adjusting ('E') or internal ('I') posting of Belob debited on Konto and credited on Mod, as the
    // client enters them.
    static void Par(QChar Type, int Konto, int Mod, double Belob)
    {
        const auto side = [&](int K, double B) {
            auto p = std::make_shared<posteringer::TPosteringState>();
            p->setSystemNummer(kOestergaard);
            p->setPosteringsTypeKode(Type);
            p->setDebetKredit(B < 0 ? u'K' : u'D');
            p->setDato(DemoDato(0, 1231));
            p->setDatoUltimo(DemoDato(0, 1231));
            p->setKontoGrundkonto(K / 100);
            p->setKontoSpecifikation(K % 100);
            p->setTekstPostering(QStringLiteral("Feriepenge"));
            p->setBelob(B);
            p->setRegnskabsType(u'F');
            p->setKodeSted(-1);
            p->setKodeProduktionsgren(-1);
            return p;
        };
        posteringer::PosteringState p = side(Konto, Belob);
        posteringer::PosteringState mod = side(Mod, -Belob);
        generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
        posteringer::TPosteringerFacadeStub().savePostering(
            0, mod, p, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
        ASSERT_TRUE(fejl.isEmpty() && fejlModpost.isEmpty() && spoergsmaal.isEmpty());
    }

    // The picture's own line of the account; none when it has no amount.
    static opgoerelsebilleder::OpgoerelseState Linie(const QString &Kode, int Konto)
    {
        opgoerelsebilleder::OpgoerelseStateArray primaer, sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        opgoerelsebilleder::TOpgoerelseBillederFacadeStub().beregnOpgoerelse(1, Kode, kOestergaard, false, false, false,
            primaer, sekundaer, notater, primaerSuppl, sekundaerSuppl, meddelelser);
        for (const auto &l : primaer) {
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return l;
        }
        return nullptr;
    }

    static opgoerelsebilleder::PreviewOutState Preview()
    {
        auto in = std::make_shared<opgoerelsebilleder::TPreviewInState>();
        in->setId(QStringLiteral("[NEW]1"));
        in->setSysNummer(kOestergaard);
        in->setAktuelKredsnr(kKreds);
        in->setAktuelBrugersKredsNr(kKreds);
        in->setAktuelBrugertype(10);
        in->setBilledUndertype(QStringLiteral("GD"));
        in->setUdgave(u'A');
        in->setBeregnIntern(true);
        in->setBeregningVersion(-1);
        in->setVisSidsteAar(true);
        opgoerelsebilleder::PreviewOutState out;
        opgoerelsebilleder::TOpgoerelseBillederFacadeStub().behandlPreview(in, out);
        return out;
    }

    // The value in øre of the preview's line whose text starts with Tekst; fails when there is none.
    static qint64 PreviewVaerdi(const opgoerelsebilleder::PreviewArbejdsblokFaneState &Fane, const QString &Tekst)
    {
        for (const auto &l : Fane->linier()) {
            if (l->ltext().startsWith(Tekst))
                return Oere(l->value1());
        }
        ADD_FAILURE() << "no preview line " << Tekst.toStdString();
        return 0;
    }

    // The annual report 600 of edition A, ordered, started and read back as its print lines.
    QStringList Aarsrapport()
    {
        TBestillingsModulFacadeCO &bestilling = *FSystem->bestillingsModulFacade();
        TUdskrifterFacadeCO &udskrifter = *UdskrifterFacade();
        TKOVObjectList *aabne = bestilling.listAabneBestillingsNumre(kKreds, kOestergaard, 0);
        TKOVObjectList nye;
        for (int i = 0; aabne && i < aabne->Count(); ++i) {
            auto *b = static_cast<TBestillingStateCO *>(aabne->Objects(i));
            if (b->bestillingsNummer() != 600)
                continue;
            auto *ny = static_cast<TBestillingStateCO *>(TBestillingStateCO::StaticClass()->CreateNew());
            ny->Assign(b);
            ny->Setudgave(u'A');
            nye.Add(ny);
        }
        FreeAndNilObjectList(aabne);
        EXPECT_EQ(nye.Count(), 1);
        TMultiError *spoergsmaal = nullptr;
        TMultiError *meddelelser = nullptr;
        bestilling.overfoerBestillinger(spoergsmaal, &nye, false, meddelelser, kKreds, kOestergaard);
        bestilling.startBestillinger(
            spoergsmaal, true, meddelelser, kKreds, kOestergaard, 0, false, QStringLiteral("DIALOGUE"));
        EXPECT_EQ(spoergsmaal, nullptr);
        delete spoergsmaal;
        delete meddelelser;
        for (int i = 0; i < nye.Count(); ++i)
            TKOVForretningsKlasse::Free(nye.Objects(i));

        TKOVObjectList *oversigt = udskrifter.listOversigt(kKreds, kOestergaard, false);
        int id = 0;
        for (int i = 0; oversigt && i < oversigt->Count(); ++i) {
            const auto *r = static_cast<TOversigtStateCO *>(oversigt->Objects(i));
            if (r->udskriftNr() == 600)
                id = std::max(id, r->udskriftID());
        }
        FreeAndNilObjectList(oversigt);
        QStringList linier;
        TKOVObjectList *dele = udskrifter.listUdskrift(id);
        for (int i = 0; dele && i < dele->Count(); ++i)
            linier += Udpakket(
                Udpak(static_cast<TUdskriftStateCO *>(dele->Objects(i))->linier()).Data.value_or(QByteArray()))
                          .value_or(QStringList());
        FreeAndNilObjectList(dele);
        return linier;
    }

    // This year's amount of the report's line of the account or with the text, as printed.
    static QString Rapportbeloeb(const QStringList &Linier, const QString &KontoEllerTekst)
    {
        const auto linie = std::find_if(Linier.begin(), Linier.end(), [&](const QString &L) {
            return L.mid(11, 7) == KontoEllerTekst || L.mid(129, 50).trimmed() == KontoEllerTekst;
        });
        return linie == Linier.end() ? QString() : linie->mid(33, 12).trimmed();
    }
};

TEST_F(StandinPosteringsfortegnTest, ACashBookCostAnAdjustingAndAnInternalPostingOnOneAccountAddUp)
{
    const opgoerelsebilleder::OpgoerelseState bankFoer = Linie(QStringLiteral("FI"), kBank);
    ASSERT_TRUE(bankFoer);
    ASSERT_FALSE(Linie(QStringLiteral("VL"), kFeriepenge)) << "the demo posts nothing on holiday pay";
    Kassepostering(kFeriepenge, -1000);
    Par(u'E', kFeriepenge, kKreditorer, 200);
    Par(u'I', kFeriepenge, kLoenninger, 50);

    // Costs debit positive: the payment, the holiday pay owed and the share moved from the wages.
    const opgoerelsebilleder::OpgoerelseState feriepenge = Linie(QStringLiteral("VL"), kFeriepenge);
    ASSERT_TRUE(feriepenge);
    EXPECT_EQ(Oere(feriepenge->eksternOmsaetningBelob()), 100000);
    EXPECT_EQ(Oere(feriepenge->omsaetningBelob()), 125000) << "the line's movements are all three";
    EXPECT_EQ(Oere(feriepenge->efterposteringBelob()), 20000);
    EXPECT_EQ(Oere(feriepenge->internomsaetningBelob()), 5000);
    EXPECT_EQ(Oere(feriepenge->omsaetningIAltBelob()), 125000);
    EXPECT_EQ(Oere(feriepenge->saldoBelob()), 125000);
    EXPECT_EQ(Oere(Linie(QStringLiteral("FI"), kBank)->omsaetningBelob()), Oere(bankFoer->omsaetningBelob()) - 100000)
        << "the bank paid it";

    // The preview and the annual report state the cost as the cash book does.
    EXPECT_EQ(PreviewVaerdi(Preview()->fane03(), Konto(kFeriepenge)), -125000);
    EXPECT_EQ(Rapportbeloeb(Aarsrapport(), Konto(kFeriepenge)), Kroner(-125000));
}

TEST_F(StandinPosteringsfortegnTest, TheYearsResultIsThePostingsSumAndTheDemoFarmEarnsAfterDepreciation)
{
    const qint64 resultat = Count(ResultatSql(kOestergaard, DemoDato(0, 101), DemoDato(0, 1231)));
    EXPECT_GT(resultat, 0) << "a profit";
    const opgoerelsebilleder::PreviewOutState gd = Preview();
    EXPECT_EQ(Oere(gd->fane01()->linier().back()->value1()), resultat);
    EXPECT_EQ(PreviewVaerdi(gd->fane01(), QStringLiteral("Årets resultat")), resultat);
    const QStringList rapport = Aarsrapport();
    EXPECT_EQ(Rapportbeloeb(rapport, QStringLiteral("Driftsresultat")), Kroner(resultat));

    // The depreciation is a cost like the others, the private share of electricity and water lowers its
    // cost and is drawn.
    const opgoerelsebilleder::OpgoerelseState afskrivning = Linie(QStringLiteral("VM"), kAfskrivning);
    ASSERT_TRUE(afskrivning);
    EXPECT_GT(afskrivning->saldoBelob(), 0);
    EXPECT_EQ(Rapportbeloeb(rapport, Konto(kAfskrivning)), Kroner(-Oere(afskrivning->saldoBelob())));
    const opgoerelsebilleder::OpgoerelseState el = Linie(QStringLiteral("VM"), kElOgVand);
    ASSERT_TRUE(el);
    EXPECT_GT(el->omsaetningBelob(), 0);
    EXPECT_EQ(Oere(el->efterposteringBelob()), -240000);
    const opgoerelsebilleder::OpgoerelseState privat = Linie(QStringLiteral("EJ"), kPrivat);
    ASSERT_TRUE(privat);
    EXPECT_GT(privat->omsaetningBelob(), 0) << "the drawings debit the private account";
    EXPECT_EQ(Oere(privat->efterposteringBelob()), 240000);
}

// The balance states the debtors as an asset, debit positive: the opening balance and the year's invoices
// less the payments and credit notes received, as SQL sums them; Nordgård's unpaid invoice is its debt.
TEST_F(StandinPosteringsfortegnTest, TheBalancesDebtorsAreWhatTheCustomersOweDebitPositive)
{
    const std::string debitorer = "konto BETWEEN 620000 AND 629999";
    ASSERT_GT(
        Count("SELECT COUNT(*) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND " + debitorer),
        0)
        << "the demo's invoices";
    const qint64 primo = Count("SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND "
        + debitorer + " AND posterings_type = 'U' AND dato = " + std::to_string(DemoDato(1, 1231)));
    const std::string aaret
        = " BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
    const qint64 ultimo = primo - Count(KassefortegnSql(kOestergaard, debitorer, aaret));
    EXPECT_GT(ultimo, primo) << "the customers owe more than at the year's start";
    const QStringList rapport = Aarsrapport();
    EXPECT_EQ(Rapportbeloeb(rapport, QStringLiteral("Debitorer i alt")), Kroner(ultimo));
    const qint64 nordgaard = Count(KassefortegnSql(kOestergaard, "konto = 621003", aaret));
    EXPECT_LT(nordgaard, 0) << "the invoice of 20 December, unpaid";
    EXPECT_EQ(Rapportbeloeb(rapport, Konto(621003)), Kroner(-nordgaard));
}

} // namespace StandinPosteringsfortegnTest
} // namespace StandinTest
