// "Dataoverførsel søg kontering" and "Dataoverførsel hjælpe varetekster" against the stand-in, as DEMO on
// Østergård (10001), each through its opener: the posting-rule search opened without a text lists nothing
// until Enter searches with the empty text, names each rule's company and hands the current rule back only
// where a choice is allowed; the help texts hand back the current one likewise, and the one deleted with
// "Sl&et linie" is gone from the property, which a property opened for reading only cannot do.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "interfaces/dataoverforsel/co/HjelpeVaretekstStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogHjelpetekst.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogKontering.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselSogKonteringTest {

class DataoverforselSogTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }
};

TEST_F(DataoverforselSogTest, TheRuleSearchStartsEmptyAndHandsBackOnlyWhereAllowed)
{
    for (const bool kanOverfoere : {true, false}) {
        SCOPED_TRACE(kanOverfoere);
        bool vist = false;
        VedDialog<TfrmDataoverforselSogKontering>(qApp, [&](TfrmDataoverforselSogKontering *D) {
            vist = true;
            EXPECT_EQ(D->gKonti->GetObjectList()->Count(), 0) << "no search before the user's";
            D->eVaretekst->setFocus();
            QTest::keyClick(D->eVaretekst, Qt::Key_Return);
            EXPECT_EQ(D->gKonti->GetObjectList()->Count(), 3) << "the empty text finds all the property's rules";
            // The first rule is the mailbox's diesel, named by the company's name.
            EXPECT_EQ(D->gKonti->Cells(0, D->gKonti->FixedRows()).trimmed(),
                QStringLiteral("Demo Landboforening, postkasse 4002"));
            EXPECT_TRUE(VentPaa([&] { return D->btnOverfoer->isEnabled() == kanOverfoere; }, 5000));
            D->done(Q27ModalResult::mrOk);
        });
        TKonteringsreglStateCO *regel = TfrmDataoverforselSogKontering::Vaelg(nullptr, QString(), kanOverfoere);
        EXPECT_TRUE(vist);
        EXPECT_EQ(regel != nullptr, kanOverfoere);
        if (regel) {
            EXPECT_FALSE(regel->varetekst().isEmpty());
            TKOVForretningsKlasse::Free(regel);
        }
    }
}

TEST_F(DataoverforselSogTest, AHelpTextIsHandedBackOnlyWhereAllowed)
{
    for (const bool kanOverfoere : {true, false}) {
        SCOPED_TRACE(kanOverfoere);
        VedDialog<TfrmDataoverforselSogHjelpetekst>(qApp, [](TfrmDataoverforselSogHjelpetekst *D) {
            EXPECT_EQ(D->grMain->GetObjectList()->Count(), 3);
            D->done(Q27ModalResult::mrOk);
        });
        THjelpeVaretekstStateCO *tekst = TfrmDataoverforselSogHjelpetekst::Vaelg(nullptr, kanOverfoere);
        EXPECT_EQ(tekst ? tekst->hjelpeTekst() : QString(), kanOverfoere ? QStringLiteral("Fragt") : QString());
        TKOVForretningsKlasse::Free(tekst);
    }
}

TEST_F(DataoverforselSogTest, AHelpTextIsDeletedWithTheUpdateRightOnly)
{
    const std::string fragt
        = "SELECT count(*) FROM hjaelpe_varetekst WHERE system_nummer = 5001 AND hjelpe_tekst = 'Fragt'";
    for (const bool laesning : {true, false}) {
        SCOPED_TRACE(laesning);
        FSystem->SetreadAdgang(laesning);
        VedDialog<TfrmDataoverforselSogHjelpetekst>(qApp, [](TfrmDataoverforselSogHjelpetekst *D) {
            D->grMain->setFocus();
            QTest::keyClick(D->grMain, Qt::Key_Delete, Qt::ControlModifier);
            D->done(Q27ModalResult::mrCancel);
        });
        TfrmDataoverforselSogHjelpetekst::Vaelg(nullptr, true);
        EXPECT_EQ(Count(fragt), laesning ? 1 : 0);
    }
    FSystem->SetreadAdgang(false);
}

} // namespace FDataoverforselSogKonteringTest
} // namespace StandinTest
