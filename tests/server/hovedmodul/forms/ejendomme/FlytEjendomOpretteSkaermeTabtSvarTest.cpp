// The screens of property moves, copies and closings that store a new order, each job answered and with its
// first answer lost.

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/hovedmodul/forms/FlytEjendomFixture.h"

namespace StandinTest {
namespace FlytEjendomOpretteSkaermeTabtSvarTest {

// The screens run in the main window, logged on without a property; a later log-on (a new stand-in, "Etabler
// forbindelse") is a new session of the same user.
class FlytSkaermTest : public FlytEjendomTest
{
protected:
    void SetUp() override
    {
        FlytEjendomTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(Paalogning());
    }

    virtual TPaalogning Paalogning() const = 0;

    void LogInd(const TPaalogning &P)
    {
        if (!FHovedvindue)
            FlytEjendomTest::LogInd(P.Bruger, P.Kode, QString());
        else
            LogOn(P.Bruger, P.Kode);
    }
};

class FlytEjendomOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<FlytSkaermTest, FlytEjendomOpretteSkaermeTabtSvarTest>
{
public:
    // The district's administrator keeps its orders, the national administrator the national ones.
    TPaalogning Paalogning() const override
    {
        if (QLatin1String(Navn()) == QLatin1String("LandsOrdre"))
            return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Ejendom = 0};
        return {.Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Ejendom = 0};
    }

    // The screen of the menu item, a new line ("Ny linie") typed cell by cell (each pair a property and its text,
    // a drop-down's as the user types its choice), saved as the row is left and, where the answer was lost, left
    // once more. The new order must show as stored, and the screen is left for the task selection.
    void Bestil(const char *Menupunkt, const std::vector<std::pair<const char *, const char *>> &Celler,
        const std::vector<const char *> &Valg, bool Tabt)
    {
        FHovedvindue->findChild<QAction *>(QString::fromLatin1(Menupunkt))->trigger();
        QPointer<TfrmFlytEjendomOrdrer> skaerm;
        ASSERT_TRUE(VentPaa([&] { return (skaerm = Skaerm()) != nullptr; }, 10000));
        FGrid = skaerm->grMain;
        FGrid->setFocus();
        skaerm->mniIndsaet->trigger();
        QCoreApplication::processEvents();
        const int raekke = int(FGrid->GetObjectList()->IndexOf(skaerm->AktuelOrdre()));
        ASSERT_GE(raekke, 0);
        for (const auto &[egenskab, tekst] : Celler) {
            const QString navn = QString::fromLatin1(egenskab);
            const QString vaerdi = QString::fromUtf8(tekst);
            if (std::find(Valg.begin(), Valg.end(), std::string_view(egenskab)) != Valg.end())
                ASSERT_NO_FATAL_FAILURE(Vaelg(raekke, navn, vaerdi));
            else
                ASSERT_NO_FATAL_FAILURE(FlytSkaermTest::Skriv(raekke, navn, vaerdi));
        }
        FGrid->UpdateCurrentRow();
        QCoreApplication::processEvents();
        if (Tabt) {
            FGrid->UpdateCurrentRow();
            QCoreApplication::processEvents();
        }
        const auto *ordre = dynamic_cast<const TKOVCorbaObject *>(Ordre(raekke));
        EXPECT_TRUE(ordre && !TKOVCorbaObject::IsNewID(ordre)) << Navn() << ": the new order is not shown as stored";
        const TfmErrorPanel *panel = skaerm->fmErrorPanel;
        EXPECT_FALSE(panel->HarLinier()) << Navn() << ": " << panel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
        EXPECT_TRUE(VentPaaLoekken([&] { return Opgavevalg() && (!skaerm || !skaerm->isVisible()); }))
            << Navn() << ": the screen stays open";
    }

    // "Flyt, Kopi og nedlæg ejendomme" of district 4: Søndergård (3001) copied to 3010.
    void KredsOrdre(bool Tabt)
    {
        Bestil("mniFlytNedlaegEjendom",
            {{"ejendomFraNummer", "3001"}, {"kodeFlytSlet", "Kopi"}, {"ejendomTilNummer", "3010"}}, {"kodeFlytSlet"},
            Tabt);
    }

    // "Flytning og kopi af ejendomme": Søndergård (3001) of district 4 copied to 3011 of the same district.
    void LandsOrdre(bool Tabt)
    {
        Bestil("mniFlytningKopiEjendom",
            {{"kredsFra", "4"}, {"ejendomFra", "3001"}, {"flytningKopi", "Kopi"}, {"kredsTil", "4"},
                {"ejendomTil", "3011"}},
            {"flytningKopi"}, Tabt);
    }
};

TEST_P(FlytEjendomOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<FlytEjendomOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, FlytEjendomOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"KredsOrdre", "StamoplysningerFacade.saveFlytNedlaegEjendom", {"ejendom_flytning"},
                          &FlytEjendomOpretteSkaermeTabtSvarTest::KredsOrdre},
        TSkaerm{"LandsOrdre", "StamoplysningerFacade.saveFlytningKopiEjendom", {"ejendom_flytning"},
            &FlytEjendomOpretteSkaermeTabtSvarTest::LandsOrdre}),
    TSkaerm::Navngiv);

} // namespace FlytEjendomOpretteSkaermeTabtSvarTest
} // namespace StandinTest
