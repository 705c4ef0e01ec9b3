// "Indberet til UBX benchmark" against the stand-in, its browser replaced by a record of what it was told:
// Vestergård (10002) asks first and opens the page after the yes, a no shows 1904652; read access shows
// 1202089 and no page; Søndergård's (3001) unreachable page gives "Ingen forbindelse" with 1904654; F5 asks
// again from the start. The stand-in's demo page holds the two links whose titles tell the window to print
// the benchmark, which removes its earlier documents, or to leave for task selection; its print
// command opens the produced-documents overview.

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <httplib.h>

#include "common/VedDialog.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/forms/FEmbedUBX.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FEmbedUBXTest {

class TUBXVindue : public TfrmEmbedUBX
{
public:
    QList<QUrl> Aabnet;
    int IngenForbindelse = 0;

protected:
    void Naviger(const QUrl &Adresse) override { Aabnet.append(Adresse); }
    void VisIngenForbindelse() override { ++IngenForbindelse; }
};

class FEmbedUBXTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulModule();
        DimensionDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        FVindue.reset();
        DimensionDialogTest::TearDown();
    }

    void Aabn(int Ejendom)
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, Ejendom);
        FVindue = std::make_unique<TUBXVindue>();
        FVindue->show();
    }

    QList<int> Fejlkoder() const
    {
        QList<int> koder;
        for (int i = 0; i < FVindue->fmErrorPanel->LinjeAntal(); ++i) {
            if (const TKOVError *fejl = FVindue->fmErrorPanel->LinjeFejl(i))
                koder.append(fejl->Code());
        }
        return koder;
    }

    int FSvar = KOVMessageBox::IDOK;
    std::unique_ptr<TUBXVindue> FVindue;
};

TEST_F(FEmbedUBXTest, AYesToTheQuestionOpensThePageAndANoShows1904652)
{
    Aabn(10002);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder[0].contains(QStringLiteral("UBX"))) << FBeskeder[0].toStdString();
    ASSERT_EQ(FVindue->Aabnet.size(), 1);
    EXPECT_EQ(FVindue->Aabnet[0].path(), QStringLiteral("/ubx/benchmark"));
    EXPECT_EQ(FVindue->Aabnet[0].host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Fejlkoder(), QList<int>{TfrmEmbedUBX::Startbesked});

    FSvar = KOVMessageBox::IDCANCEL;
    QTest::keyClick(FVindue.get(), Qt::Key_F5);
    EXPECT_EQ(FBeskeder.size(), 2) << "F5 asks again from level 1";
    EXPECT_EQ(FVindue->Aabnet.size(), 1);
    EXPECT_EQ(Fejlkoder(), QList<int>{TfrmEmbedUBX::FejlAfvist});
}

TEST_F(FEmbedUBXTest, ReadAccessShowsNoPage)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    FSystem->SetreadAdgang(true);
    FVindue = std::make_unique<TUBXVindue>();
    FVindue->show();
    EXPECT_TRUE(FVindue->Aabnet.isEmpty());
    EXPECT_EQ(Fejlkoder(), QList<int>{TfrmEmbedUBX::FejlKunLaesning});
    FSystem->SetreadAdgang(false);
}

TEST_F(FEmbedUBXTest, AnUnreachablePageShowsNoConnectionAndALastingError)
{
    Aabn(3001);
    EXPECT_TRUE(FBeskeder.isEmpty()) << "no question for this property";
    ASSERT_EQ(FVindue->Aabnet.size(), 1);
    EXPECT_EQ(FVindue->Aabnet[0].port(), 9);
    FVindue->NavigeringFejlede();
    EXPECT_EQ(FVindue->IngenForbindelse, 1);
    EXPECT_EQ(Fejlkoder(), QList<int>{TfrmEmbedUBX::FejlIngenForbindelse});
    FVindue->fmErrorPanel->RydFejl();
    EXPECT_EQ(Fejlkoder(), QList<int>{TfrmEmbedUBX::FejlIngenForbindelse}) << "the error lasts";
}

TEST_F(FEmbedUBXTest, ThePagesLinksPrintTheBenchmarkOrLeaveForTaskSelection)
{
    RegisterUdskrifterModule();
    Aabn(10002);
    ASSERT_EQ(FVindue->Aabnet.size(), 1);
    const QUrl side = FVindue->Aabnet[0];
    httplib::Client http(side.host().toStdString(), side.port());
    const auto svar = http.Get((side.path() + QLatin1Char('?') + side.query()).toStdString());
    ASSERT_TRUE(svar);
    EXPECT_EQ(svar->status, 200);
    for (const char *titel : {"_print_bmv", "_exit_bmv"})
        EXPECT_NE(svar->body.find(std::string("document.title='") + titel + "'"), std::string::npos) << titel;

    // The benchmark's earlier documents go; other orders and other properties keep theirs.
    const QString system = QUrlQuery(side).queryItemValue(QStringLiteral("system"));
    ASSERT_FALSE(system.isEmpty());
    for (const char *raekke : {"(?1, 570)", "(?1, 571)", "(?1 + 1, 570)"})
        Execute(
            std::string("INSERT INTO udskrift_oversigt (system_nummer, udskrift_nr, kreds_nr, udskrift_navn, udgave, "
                        "dannet_dato, dannet_klok, periode_fra, periode_til, ajour_ini, udskriftstype) "
                        "SELECT column1, column2, 4, 'Benchmark', '1', 20260101, 0, 20250101, 20251231, 'DEMO', "
                        "'DLF' FROM (VALUES ")
                + raekke + ")",
            system);
    const qint64 dokumenter = Count("SELECT count(*) FROM udskrift_oversigt WHERE udskriftstype = 'DLF'");
    QObject kontekst;
    VedDialog<TfrmOversigtDialogue>(&kontekst, [](TfrmOversigtDialogue *D) { D->reject(); });
    FVindue->TitelSkiftet(QStringLiteral("_print_bmv"));
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE udskriftstype = 'DLF' AND system_nummer = ?1 "
                    "AND udskrift_nr = 570",
                  system),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE udskriftstype = 'DLF'"), dokumenter - 1);
    EXPECT_TRUE(FVindue->fmErrorPanel->LinjeAntal() <= 1) << "no error beside the start message";

    // "_exit_bmv" runs the main window's task selection; any other title does nothing.
    QWidget hovedvindue;
    auto *opgavevalg = new QAction(&hovedvindue);
    opgavevalg->setObjectName(QStringLiteral("mniOpgavevalg"));
    int valgt = 0;
    QObject::connect(opgavevalg, &QAction::triggered, [&valgt] { ++valgt; });
    QWidget *foer = ApplicationMainForm();
    SetApplicationMainForm(&hovedvindue);
    const auto tilbage = qScopeGuard([foer] { SetApplicationMainForm(foer); });
    FVindue->TitelSkiftet(QStringLiteral("UBX benchmark"));
    EXPECT_EQ(valgt, 0);
    FVindue->TitelSkiftet(QStringLiteral("_exit_bmv"));
    EXPECT_EQ(valgt, 1);
}

// The page's print command: the property's benchmark documents are deleted and the produced-documents
// overview opens with the message that the printout is on its way.
TEST_F(FEmbedUBXTest, ThePrintCommandOpensTheOverviewWithItsMessage)
{
    RegisterUdskrifterModule();
    Aabn(10001);
    const qint64 dlf = Count("SELECT count(*) FROM udskrift_oversigt WHERE udskrift_nr = 570 AND system_nummer = 5001");
    ASSERT_GT(dlf, 0);
    QObject kontekst;
    bool besked = false;
    VedDialog<TfrmOversigtDialogue>(&kontekst, [&](TfrmOversigtDialogue *D) {
        besked = D->fmErrorPanel->HarFejlkode(TfrmEmbedUBX::OversigtBesked);
        D->reject();
    });
    FVindue->TitelSkiftet(QStringLiteral("_print_bmv"));
    EXPECT_TRUE(besked);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE udskrift_nr = 570 AND system_nummer = 5001"), 0);
}

} // namespace FEmbedUBXTest
} // namespace StandinTest
