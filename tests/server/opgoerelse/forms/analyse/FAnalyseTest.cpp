// The analysis pictures against the stand-in, as the demo consultant works on Østergård (property 10001,
// system number 5001) in its task period, opened from the main window's "&Supplerende opgørelse" menu:
// a typed distribution posts its difference with the column's production branch and moves the sums, the
// picture kept for the printout comes back as it was left, earlier periods, the projection's derived
// columns, and the refusals that keep the typed figure in its cell and the window open.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSkabeloner.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/opgoerelse/forms/analyse/AnalyseSkaermFixture.h"

namespace StandinTest {
namespace FAnalyseTest {

using FAnalyseTest = AnalyseSkaermTest;

// 100 and then 250 typed over it in "Kvæg" (branch 30): each time the difference goes on the line's
// account with the branch and back without it, column 1 takes the rest, and the sum lines follow.
TEST_F(FAnalyseTest, ATypedDistributionPostsItsDifferenceAndMovesTheSums)
{
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->BilledKode(), QStringLiteral("SD"));
    EXPECT_EQ(sd->lbNavn->text(), QStringLiteral("Fordel via DG"));
    EXPECT_EQ(sd->grAnalyse->GetColumnByGridCol(5)->ColName, QString::fromUtf8("Kvæg"));

    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    const double rest = Tal(sd, kSalgAfAfgroeder, 1);
    const double sumRest = Tal(sd, kIndtaegterIAlt, 1);
    const double sumKvaeg = Tal(sd, kIndtaegterIAlt, 3);
    const double resultatKvaeg = Tal(sd, kResultat, 3);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("250"));

    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 0);
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), 250.0);
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 1), rest - 150);
    EXPECT_EQ(Tal(sd, kIndtaegterIAlt, 1), sumRest - 150);
    EXPECT_EQ(Tal(sd, kIndtaegterIAlt, 3), sumKvaeg + 150);
    EXPECT_EQ(Tal(sd, kResultat, 3), resultatKvaeg + 150) << "the running totals reach the result";
    EXPECT_EQ(Postering(15000, 30), 1);
    EXPECT_EQ(Postering(-15000, 0), 1);
    EXPECT_EQ(Postering(10000, 30), 1) << "the first figure was posted too";

    // The same figure again posts nothing.
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("250"));
    EXPECT_EQ(AnalysePosteringer(), FDemoPosteringer + 4);

    ASSERT_TRUE(sd->rbGemTilUdskrift->isChecked());
    ASSERT_TRUE(Luk());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ejendom_tal_konfiguration WHERE system_nummer = 5001 AND "
                    "noegle = 'ANALYSE_DRIFTSGRENE_UDSKRIVES_IKKE' AND vaerdi = 0"),
        1);
    TfrmAnalyse *igen = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(igen, nullptr);
    EXPECT_EQ(Tal(igen, kSalgAfAfgroeder, 3), 250.0);
    EXPECT_EQ(Tal(igen, kSalgAfAfgroeder, 1), rest - 150);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// 100 typed in "Kvæg" (branch 30) and "Beregn": the picture worked out again from the postings shows the 100 typed,
// which is what the postings of the column's branches hold.
TEST_F(FAnalyseTest, ATypedDistributionIsWhatBeregnShows)
{
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    const qint64 kvaeg = Gren(30);
    const double foer = Tal(sd, kSalgAfAfgroeder, 3);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    ASSERT_EQ(PanelKode(sd->fmErrorPanel), 0) << sd->fmErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_EQ(Gren(30) - kvaeg, std::lround((100 - foer) * 100));

    QTest::mouseClick(sd->pbBeregn, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([sd] { return Tal(sd, kSalgAfAfgroeder, 3) == 100.0; }))
        << "shows " << Tal(sd, kSalgAfAfgroeder, 3);
    // The year's postings of the line's group with the column's branches, in the statement's sign: the cash book's
    // turned, the statement's own as they are.
    const std::string periode = " BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND "
        + std::to_string(DemoDato(0, 1231)) + " AND konto / 1000 = 101 AND kode_produktionsgren BETWEEN 30 AND 39";
    EXPECT_EQ(Count("SELECT (SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND "
                    "posterings_type IN ('E', 'I') AND dato"
                  + periode
                  + ") - (SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                    "posterings_dato"
                  + periode + ")"),
        10000)
        << "the postings hold the 100 shown";
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 0);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// How the branch figure's posting loses its answer, if at all.
struct TTabtPostering
{
    const char *Navn;
    std::vector<const char *> Tilvalg; // the stand-in's options
    // The stand-in ends after storing the pair; the reconnect starts it again on its database, as the user
    // does from "Ingen forbindelse".
    bool Genstart;
};

class FAnalyseTabtPosteringTest : public FAnalyseTest, public ::testing::WithParamInterface<TTabtPostering>
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = FAnalyseTest::ServerArgs();
        for (const char *t : GetParam().Tilvalg)
            args << QString::fromLatin1(t);
        return args;
    }
};

// 100 typed in "Kvæg" (branch 30) and left, then 100 again: however the first answer went, the pair is
// stored once, the cell shows 100 without a message, and the second 100 posts nothing.
TEST_P(FAnalyseTabtPosteringTest, TheSameFigureTypedAgainStoresOnePair)
{
    if (GetParam().Genstart)
        GenstartVedGenforbindelse(FAnalyseTest::ServerArgs());
    const qint64 kvaeg = Gren(30);
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    const double foer = Tal(sd, kSalgAfAfgroeder, 3);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 0) << sd->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), 100.0);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 0) << sd->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), 100.0);
    FSystem->SetReconnectHandler({});
    ASSERT_TRUE(Luk());

    EXPECT_EQ(Postering(int(std::lround((100 - foer) * 100)), 30), 1);
    EXPECT_EQ(Postering(int(std::lround((foer - 100) * 100)), 0), 1);
    EXPECT_EQ(AnalysePosteringer(), FDemoPosteringer + 2) << "one pair";
    EXPECT_EQ(Gren(30) - kvaeg, std::lround((100 - foer) * 100)) << "branch 30 holds the typed 100";
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Svar, FAnalyseTabtPosteringTest,
    ::testing::Values(TTabtPostering{"Answered", {}, false},
        TTabtPostering{"AnswerLost", {"--drop-answers", "PosteringerFacade.savePostering:1"}, false},
        TTabtPostering{"ServerEndsAfterStoring", {"--end-after-store", "PosteringerFacade.savePostering"}, true}),
    [](const ::testing::TestParamInfo<TTabtPostering> &Info) { return std::string(Info.param.Navn); });

// 100, 0 and 100 again in "Kvæg": the last call is under way when the stand-in is killed, before it stores
// anything. The posting of the first 100 is just like it, but it was there before: the pair goes once more, and
// branch 30 holds the 100 the cell shows.
TEST_F(FAnalyseTest, AnEarlierPostingOfTheSameFigureIsNotTakenForALostOne)
{
    const qint64 kvaeg = Gren(30);
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    const double foer = Tal(sd, kSalgAfAfgroeder, 3);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QString::number(foer));
    ASSERT_EQ(AnalysePosteringer(), FDemoPosteringer + 4);

    // The stand-in again, slow to carry out a posting; killed while it waits, it is started again at once.
    const int port = FServer->Port();
    EXPECT_EQ(FServer->Stop(), 0);
    ASSERT_TRUE(FServer->Start(FAnalyseTest::ServerArgs()
            << QStringLiteral("--slow-answers") << QStringLiteral("PosteringerFacade.savePostering:4000"),
        port));
    std::atomic<bool> draebt = false;
    FSystem->SetReconnectHandler([&](TSystemKlasse *System) {
        if (draebt.exchange(false)) {
            FServer->Stop();
            if (!FServer->Start(FAnalyseTest::ServerArgs(), port))
                return false;
        }
        System->ClearFacades();
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        return true;
    });
    std::thread draeber;
    const auto vent = qScopeGuard([&draeber] {
        if (draeber.joinable())
            draeber.join();
    });
    const qint64 pid = FServer->Pid();
    draeber = std::thread([pid, &draebt] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        draebt = true;
        ::kill(pid_t(pid), SIGKILL);
    });
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    draeber.join();
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 0) << sd->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), 100.0);
    FSystem->SetReconnectHandler({});
    ASSERT_TRUE(Luk());
    EXPECT_EQ(AnalysePosteringer(), FDemoPosteringer + 6) << "three pairs";
    EXPECT_EQ(Gren(30) - kvaeg, std::lround((100 - foer) * 100)) << "branch 30 holds the typed 100";
}

// The full calculation: a detail line counts in the first sum line below it and in every later one of a
// higher level, a line not printed in none.
TEST_F(FAnalyseTest, TheSumsAreRunningTotalsOfThePrintedLines)
{
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    Linie(sd, 120)->SetudskrivLinie(false);
    sd->BeregnSummer();
    // The figures add up as the grid shows them, in whole kroner.
    const auto sum = [sd](std::initializer_list<int> Linier) {
        double s = 0;
        for (const int l : Linier)
            s += std::round(Tal(sd, l, 4));
        return s;
    };
    const double indtaegter = sum({110, 130, 140});
    const double omkostninger = sum({210, 220, 230, 240});
    EXPECT_DOUBLE_EQ(Tal(sd, kIndtaegterIAlt, 4), indtaegter);
    EXPECT_DOUBLE_EQ(Tal(sd, 290, 4), omkostninger) << "a sum line of the same level starts again";
    EXPECT_DOUBLE_EQ(Tal(sd, 300, 4), indtaegter + omkostninger);
    EXPECT_DOUBLE_EQ(Tal(sd, kResultat, 4), indtaegter + omkostninger + sum({410, 420}));
    EXPECT_TRUE(Linie(sd, kIndtaegterIAlt)->findesDetailinie());
}

// "Udskrives ikke" is kept per property and deletes the kept picture on closing, after asking.
TEST_F(FAnalyseTest, NotPrintedIsKeptAndDeletesThePictureOnClosing)
{
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("100"));
    ASSERT_TRUE(Luk());
    ASSERT_GT(Count("SELECT COUNT(*) FROM analyse_billede_linie WHERE system_nummer = 5001 AND analyse_nr = 11"), 0);

    sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    QTest::mouseClick(sd->rbUdskrivesIkke, Qt::LeftButton);
    ASSERT_TRUE(Luk());
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM analyse_billede_linie WHERE system_nummer = 5001 AND analyse_nr = 11"), 0);
    sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    EXPECT_TRUE(sd->rbUdskrivesIkke->isChecked());
}

// F7 shows last year's picture, up to three periods back; editing and posting only in the task's period.
TEST_F(FAnalyseTest, ThePreviousPeriodShowsLastYearsPicture)
{
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    ASSERT_TRUE(sd->panPeriode->isVisibleTo(sd));
    const double iAar = Tal(sd, kSalgAfAfgroeder, 4);
    const int indeks = sd->PeriodeIndeks();
    ASSERT_GT(indeks, 0) << "the demo has last year's statement";
    ASSERT_TRUE(sd->mniForrigePeriode->isEnabled());

    sd->grAnalyse->setFocus();
    QTest::keyClick(sd->grAnalyse, Qt::Key_F7);
    Koer();
    EXPECT_EQ(sd->PeriodeIndeks(), indeks - 1);
    EXPECT_FALSE(sd->ErAktuelPeriode());
    EXPECT_TRUE(sd->lbPeriode->text().contains(QString::number(DemoDato(1, 101) / 10000)));
    EXPECT_NE(Tal(sd, kSalgAfAfgroeder, 4), iAar) << "last year's movements";
    EXPECT_FALSE(sd->FeltRedigerbar(Linie(sd, kSalgAfAfgroeder), QStringLiteral("linieTilstand")));
    EXPECT_EQ(sd->mniBeregn->text(), QStringLiteral("O&pfrisk"));
    EXPECT_FALSE(sd->panStatus->isVisibleTo(sd));

    QTest::keyClick(sd->grAnalyse, Qt::Key_F8);
    Koer();
    EXPECT_TRUE(sd->ErAktuelPeriode());
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 4), iAar);
}

// With five earlier operating tasks F7 goes back three periods and no further; F8 comes forward again.
TEST_F(FAnalyseTest, ThePreviousPeriodGoesBackThreeStepsAtMost)
{
    for (int aar = 2; aar <= 5; ++aar)
        Execute("INSERT INTO opgoerelsesopgave (system_nummer, dato_fra, dato_til, omraade, tilstand_opgoerelse, "
                "tilstand_faerdiggoerelse, medlemmer) SELECT system_nummer, dato_fra - "
            + std::to_string(aar * 10000) + ", dato_til - " + std::to_string(aar * 10000)
            + ", omraade, tilstand_opgoerelse, tilstand_faerdiggoerelse, medlemmer FROM opgoerelsesopgave "
              "WHERE system_nummer = 5001 AND omraade = 'Drift' AND dato_fra = "
            + std::to_string(DemoDato(0, 101)));
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    const int indeks = sd->PeriodeIndeks();
    ASSERT_GE(indeks, 4) << "more earlier periods than the steps allowed";
    sd->grAnalyse->setFocus();
    for (int skridt = 1; skridt <= 4; ++skridt) {
        SCOPED_TRACE(skridt);
        EXPECT_EQ(sd->mniForrigePeriode->isEnabled(), skridt <= 3);
        QTest::keyClick(sd->grAnalyse, Qt::Key_F7);
        Koer();
        EXPECT_EQ(sd->PeriodeIndeks(), indeks - std::min(skridt, 3));
    }
    EXPECT_FALSE(sd->pbForrigePeriode->isEnabled());
    for (int skridt = 1; skridt <= 3; ++skridt) {
        QTest::keyClick(sd->grAnalyse, Qt::Key_F8);
        Koer();
    }
    EXPECT_TRUE(sd->ErAktuelPeriode());
    EXPECT_TRUE(sd->mniForrigePeriode->isEnabled());
}

// The projection: a percentage over the base gives the projected amount and a projected amount the
// percentage; a base of 0 derives 0. The stored line asks first.
TEST_F(FAnalyseTest, TheProjectionDerivesItsAmountFromThePercentage)
{
    TfrmAnalyse *sf = Aabn("mniAnalyseFremskrivning");
    ASSERT_NE(sf, nullptr);
    EXPECT_EQ(sf->BilledKode(), QStringLiteral("SF"));
    EXPECT_EQ(sf->grAnalyse->ColCount(), 6);
    EXPECT_EQ(sf->grAnalyse->GetColumnByGridCol(4)->Decimals, 1);
    EXPECT_FALSE(sf->panPeriode->isVisibleTo(sf));
    EXPECT_FALSE(sf->FeltRedigerbar(Linie(sf, kSalgAfAfgroeder), QStringLiteral("kol2Data")));

    struct TCase
    {
        double Basis;
        const char *Felt;
        const char *Tekst;
        int Afledt;
        double Forventet;
    };
    const TCase cases[] = {
        {2000, "kol3Data", "10", 4, 2200},
        {2000, "kol4Data", "1800", 3, -10},
        {0, "kol3Data", "10", 4, 0},
        {0, "kol4Data", "1800", 3, 0},
    };
    for (const TCase &c : cases) {
        Linie(sf, kSalgAfAfgroeder)->Setkol2Data(c.Basis);
        Skriv(sf, kSalgAfAfgroeder, c.Felt, QString::fromLatin1(c.Tekst));
        EXPECT_NEAR(Tal(sf, kSalgAfAfgroeder, c.Afledt), c.Forventet, 0.005) << c.Felt << " " << c.Basis;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_FALSE(FBeskeder.isEmpty()) << "the changed figure asks before it is stored";
    EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("110"))) << FBeskeder.first().toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM analyse_billede_linie WHERE system_nummer = 5001 AND analyse_nr = 40 "
                    "AND linie_nr = 110"),
        1);
}

// A letter in a distribution is refused with the field's error, and nothing is posted.
TEST_F(FAnalyseTest, ALetterInADistributionIsRefused)
{
    TfrmAnalyse *sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    const double foer = Tal(sd, kSalgAfAfgroeder, 3);
    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("x"));
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), TfrmAnalyse::FejlUgyldigVaerdi);
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), foer);
    EXPECT_EQ(AnalysePosteringer(), FDemoPosteringer);
}

// While another session has the statement open the server refuses the posting: its error on the cell, the
// typed figure kept, the sums unchanged, and the window stays open rather than losing the figure.
TEST_F(FAnalyseTest, ARefusedDistributionKeepsTheFigureAndTheWindowOpen)
{
    TOtherSession anden(FServer->Port(), QStringLiteral("BONDE"), QStringLiteral("bonde"));
    {
        int systemNummer = 5001;
        bool iBrug = true;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &iBrug, &fra, &til};
        anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }
    const QPointer<TfrmAnalyse> sd = Aabn("mniAnalyseDriftsgrene");
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 1702104) << "the picture opens with the statement in use elsewhere";
    const double sumKvaeg = Tal(sd, kIndtaegterIAlt, 3);
    const double rest = Tal(sd, kSalgAfAfgroeder, 1);

    Skriv(sd, kSalgAfAfgroeder, "kol3Data", QStringLiteral("250"));
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 1702104);
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 3), 250.0) << "the typed figure stays";
    EXPECT_EQ(Tal(sd, kSalgAfAfgroeder, 1), rest);
    EXPECT_EQ(Tal(sd, kIndtaegterIAlt, 3), sumKvaeg);
    EXPECT_EQ(AnalysePosteringer(), FDemoPosteringer);

    EXPECT_FALSE(Luk()) << "closing would lose the typed distribution";
    ASSERT_TRUE(sd);
    EXPECT_EQ(FHoved->AktueltModul(), sd.data());
    EXPECT_EQ(PanelKode(sd->fmErrorPanel), 1702104);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM analyse_billede_linie WHERE system_nummer = 5001"), 0);
}

// The menu's last item opens the distribution controls through the picture registry like the analyses.
TEST_F(FAnalyseTest, TheDistributionControlsOpenFromTheMenuThroughThePictureRegistry)
{
    const TBilledInfo *info = TBilledController::FindBillede(QStringLiteral("SO"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FormKlasse.ClassName(), QLatin1String("TFrmFordelingskontroller"));
    EXPECT_EQ(info->Caption, QStringLiteral("&Fordelingskontroller"));
    const TAdgang *adgang = info->FormKlasse.FindAdgang();
    ASSERT_NE(adgang, nullptr);
    EXPECT_EQ(adgang->GetLaeseAdgang(), 98);
    EXPECT_EQ(adgang->GetSkriveAdgang(), 80);

    auto *menu = FHoved->findChild<QMenu *>(QStringLiteral("mniSupplerendeOpgoerelse"));
    ASSERT_NE(menu, nullptr);
    QAction *punkt = menu->findChild<QAction *>(QStringLiteral("mniFordelingskontroller"));
    ASSERT_NE(punkt, nullptr);
    // Its supplementary information reads the previous period too.
    FSystem->SetopgaveValgSidsteFradato(DemoDato(1, 101));
    FSystem->SetopgaveValgSidsteTildato(DemoDato(1, 1231));
    FHoved->OpdaterMenuer();
    EXPECT_TRUE(punkt->isEnabled());
    punkt->trigger();
    Koer();
    auto *form = qobject_cast<TfrmOpgorelseBillede *>(FHoved->AktueltModul());
    ASSERT_NE(form, nullptr);
    Koer();
    EXPECT_EQ(form->BilledKode(), QStringLiteral("SO"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fordelingskontroller")))
        << form->windowTitle().toStdString();
    EXPECT_EQ(form->HjaelpTitel(), QString::fromUtf8("Hjælp til Fordelnigskontroller"));
    EXPECT_EQ(form->BilledDele(), 31);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

} // namespace FAnalyseTest
} // namespace StandinTest
