// The main window's administration items against the stand-in, logged on through the log-on dialog:
// "Opret &ejendom" from the task selection creates a property and opens it there, also when the answer
// to the creation is lost, and the national administrator opens the chart of accounts without a property
// or a period.

#include <ostream>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FMainFormAdministrationTest {

class FMainFormAdministrationTest : public KasseModulTest
{
protected:
    QAction *Punkt(const char *Navn) const { return FHovedvindue->findChild<QAction *>(QString::fromLatin1(Navn)); }
};

// The item shows for the consultant and works only while the task selection is open; the dialog's
// property is created in his district and handed to the task selection, which opens it.
TEST_F(FMainFormAdministrationTest, OpretEjendomCreatesAPropertyAndOpensItInTheTaskSelection)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->OpdaterMenuer();
    QAction *opret = Punkt("mniOpretEjendom");
    ASSERT_NE(opret, nullptr);
    EXPECT_TRUE(opret->isVisible());
    ASSERT_TRUE(opret->isEnabled());

    FVentedeDialoger.append(QStringLiteral("TfrmOpretNyEjendom"));
    int nummer = 0;
    bool vist = false;
    VedDialog<TfrmOpretNyEjendom>(FHovedvindue.get(), [&](TfrmOpretNyEjendom *D) {
        vist = true;
        EXPECT_FALSE(D->Demo());
        EXPECT_TRUE(D->edEjendomsNr->isEnabled()) << "an ordinary property takes the number typed";
        EXPECT_TRUE(VentPaa([D] { return D->NyEjendom() != nullptr; }, 10000));
        nummer = D->edEjendomsNr->text().toInt();
        D->edNavn->setFocus();
        QTest::keyClicks(D->edNavn, QStringLiteral("Nyt Landbrug"));
        QTest::mouseClick(D->pbOk, Qt::LeftButton);
        EXPECT_TRUE(VentPaa([D] { return !D->isVisible(); }, 10000));
    });
    opret->trigger();
    EXPECT_TRUE(vist);
    ASSERT_GT(nummer, 0);
    Vent();
    EXPECT_EQ(Count(("SELECT count(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = " + std::to_string(nummer)
                  + " AND navn = 'Nyt Landbrug'")),
        1);
    ASSERT_TRUE(VentPaa(
        [&] {
            const TMedlemsoplysningerStateCO *medlem = FSystem->aktueltMedlem();
            return medlem && medlem->ejendomsNummer() == nummer;
        },
        10000));
    EXPECT_FALSE(qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul())->TilladManglendePeriode());
}

// How the answer to the creation goes: as usual, lost with the server going on, or lost with the server
// ending right after storing it.
struct TOprettelse
{
    const char *Navn;
    QStringList Tabt; // the stand-in's options that lose it

    friend void PrintTo(const TOprettelse &O, std::ostream *Os) { *Os << O.Navn; }
};

class FOpretEjendomTabtSvarTest : public FMainFormAdministrationTest, public ::testing::WithParamInterface<TOprettelse>
{
protected:
    QStringList ServerArgs() const override { return FMainFormAdministrationTest::ServerArgs() << GetParam().Tabt; }

    void SetUp() override
    {
        FMainFormAdministrationTest::SetUp();
        if (HasFatalFailure())
            return;
        TfrmNoConnection::Install();
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        FHovedvindue->OpdaterMenuer();
        FOpret = Punkt("mniOpretEjendom");
        ASSERT_NE(FOpret, nullptr);
        ASSERT_TRUE(FOpret->isEnabled());
        FVentedeDialoger << QStringLiteral("TfrmNoConnection") << QStringLiteral("TfrmOpretNyEjendom");
    }

    // The next no-connection box: the stand-in, once it ended, comes back on its database, and the user
    // makes the connection again.
    void VedIngenForbindelse()
    {
        const int port = FServer->Port();
        const bool ender = GetParam().Tabt.contains(QStringLiteral("--end-after-store"));
        VedDialog<TfrmNoConnection>(FHovedvindue.get(), [this, port, ender](TfrmNoConnection *D) {
            ++FBokse;
            // The stand-in may still be on its way out when the client finds its answer missing: connected to
            // again then, it would be gone before answering, and the box would come back with no one to answer.
            if (ender && !VentPaa([this] { return !FServer->Running(); }))
                ADD_FAILURE() << "the stand-in did not end after storing";
            if (!FServer->Running()) {
                EXPECT_EQ(FServer->Stop(), 3);
                if (!FServer->Start(FMainFormAdministrationTest::ServerArgs(), port)) {
                    ADD_FAILURE() << FServer->StartFailure().toStdString();
                    D->reject();
                    return;
                }
            }
            D->etablerForbindelse();
        });
    }

    // "Opret &ejendom": the name typed, and Nummer over the proposed number unless it is empty, then OK. The
    // proposal comes back; a dialog still open after OK is left with what its number field and panel show.
    QString Opret(const QString &Navn, const QString &Nummer = QString())
    {
        QString forslag;
        VedDialog<TfrmOpretNyEjendom>(FHovedvindue.get(), [&](TfrmOpretNyEjendom *D) {
            if (!VentPaa([D] { return D->NyEjendom() != nullptr; })) {
                ADD_FAILURE() << "no proposal";
                D->reject();
                return;
            }
            forslag = D->edEjendomsNr->text();
            if (!Nummer.isEmpty()) {
                D->edEjendomsNr->setFocus();
                D->edEjendomsNr->selectAll();
                QTest::keyClicks(D->edEjendomsNr, Nummer);
            }
            D->edNavn->setFocus();
            QTest::keyClicks(D->edNavn, Navn);
            // OK returns once the dialog has saved, or kept what it was refused.
            QTest::mouseClick(D->pbOk, Qt::LeftButton);
            if (D->isVisible()) {
                FStodAaben = true;
                FNummerEfter = D->edEjendomsNr->text();
                FOptaget = D->fmErrorPanel->HarFejlkode(1517002);
                FPanelTekst = D->fmErrorPanel->LinjeTekst(0);
                D->reject();
            }
        });
        FOpret->trigger();
        return forslag;
    }

    QAction *FOpret = nullptr;
    int FBokse = 0;
    bool FStodAaben = false;
    QString FNummerEfter;
    bool FOptaget = false; // the panel refuses the number as taken
    QString FPanelTekst;
};

// Once the connection is made again, the property is found by its number in the district: it stands once,
// and the dialog goes on as after its creation, the task selection opening it.
TEST_P(FOpretEjendomTabtSvarTest, ThePropertyStandsOnceAndIsOpened)
{
    VedIngenForbindelse();
    EXPECT_EQ(Opret(QString::fromUtf8("Tabtgård")), QStringLiteral("10003"));
    EXPECT_FALSE(FStodAaben) << FPanelTekst.toStdString();
    EXPECT_EQ(FBokse, GetParam().Tabt.isEmpty() ? 0 : 1);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom WHERE navn = ?1", QString::fromUtf8("Tabtgård")), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = 10003 AND navn = ?1",
                  QString::fromUtf8("Tabtgård")),
        1);
    EXPECT_TRUE(VentPaa([this] {
        const TMedlemsoplysningerStateCO *medlem = FSystem->aktueltMedlem();
        return medlem && medlem->ejendomsNummer() == 10003;
    })) << "the new property is not the current one";
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0) << "a fault of the program was reported";
}

// Østergård's number typed and the refusal lost: the property found under that number is not the one typed,
// so the creation goes again and is refused as taken, with the next number proposed, as when it is answered.
TEST_P(FOpretEjendomTabtSvarTest, ATakenNumberIsRefusedAsTakenWithTheNextNumber)
{
    VedIngenForbindelse();
    const qint64 ejendomme = Count("SELECT count(*) FROM ejendom");
    Opret(QString::fromUtf8("Tabtgård"), QStringLiteral("10001"));
    EXPECT_TRUE(FStodAaben);
    EXPECT_EQ(FBokse, GetParam().Tabt.isEmpty() ? 0 : 1);
    EXPECT_TRUE(FOptaget) << FPanelTekst.toStdString();
    EXPECT_EQ(FPanelTekst, QStringLiteral("Ejendomsnummeret er allerede brugt i kredsen."));
    EXPECT_EQ(FNummerEfter, QStringLiteral("10003"));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom"), ejendomme);
    EXPECT_EQ(FSystem->aktueltMedlem()->ejendomsNummer(), 10001);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0) << "a fault of the program was reported";
}

INSTANTIATE_TEST_SUITE_P(Svar, FOpretEjendomTabtSvarTest,
    ::testing::Values(TOprettelse{"Besvaret", {}},
        TOprettelse{"Tabt", {QStringLiteral("--drop-answers"), QStringLiteral("opretNyEjendom:1")}},
        TOprettelse{"ServerenEnder", {QStringLiteral("--end-after-store"), QStringLiteral("opretNyEjendom")}}),
    [](const ::testing::TestParamInfo<TOprettelse> &Info) { return std::string(Info.param.Navn); });

// The national administrator has no property and no period: "Kontoplan" opens the chart all the same.
TEST_F(FMainFormAdministrationTest, TheNationalAdministratorOpensTheChartWithoutAPeriod)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->OpdaterMenuer();
    QAction *kontoplan = Punkt("mniKontoplan");
    ASSERT_NE(kontoplan, nullptr);
    ASSERT_TRUE(kontoplan->isEnabled());
    kontoplan->trigger();
    TfrmKontoplan *form = nullptr;
    ASSERT_TRUE(VentPaa(
        [&] { return (form = qobject_cast<TfrmKontoplan *>(FHovedvindue->AktueltModul())) != nullptr; }, 10000));
    Vent();
    // He keeps the national chart: its level is his to edit.
    ASSERT_TRUE(form->frameMain->rbLand->isEnabled());
    form->frameMain->rbLand->click();
    Vent();
    EXPECT_EQ(form->frameMain->niveau(), QChar(u'L'));
    EXPECT_TRUE(form->frameMain->HarOpdateringsret());
    FHovedvindue->StartOpgavevalg();
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
    Vent();
}

} // namespace FMainFormAdministrationTest
} // namespace StandinTest
