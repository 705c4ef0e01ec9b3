// The list "Brugertyper" and the form "Vedligeholdelse af brugertyper" against the stand-in: the user
// type shown once per run of lines, who gets the maintenance menu, the choice, the lines renumbered in
// their new order, and a refused save that keeps the form open with its error.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyper.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyperVedligehold.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FLandmandsBrugertyperTest {

class FLandmandsBrugertyperTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterSikkerhedModule();
        StandinTest::SetUp();
    }

    // Logs on as a system administrator (who works as user type 10) or as the district's consultant.
    void LogOnSom(bool Administrator)
    {
        if (Administrator)
            LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        else
            LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetsystemAdministrator(Administrator);
    }
};

TEST_F(FLandmandsBrugertyperTest, TheTypeIsShownOncePerRunAndOnlyTheAdministratorMaintains)
{
    for (const bool administrator : {true, false}) {
        SCOPED_TRACE(administrator);
        LogOnSom(administrator);
        TfrmLandmandsBrugertyper form;
        const TKOVObjectList *linier = form.grBrugertyper->GetObjectList();
        ASSERT_EQ(linier->Count(), 3);
        QStringList celler;
        for (int i = 0; i < linier->Count(); ++i)
            celler.append(
                form.BrugertypeCelle(static_cast<TLandmandsbrugertypeStateCO *>(linier->Items(i))).toString());
        EXPECT_EQ(celler, (QStringList{QStringLiteral("30"), QString(), QStringLiteral("31")}));
        EXPECT_EQ(form.grBrugertyper->PopupMenu() == form.pmBrugertyper, administrator);
        EXPECT_EQ(form.ValgtBrugertype(), 0);
    }
}

TEST_F(FLandmandsBrugertyperTest, OKClosesWithoutAChoiceAndTransferChoosesTheCurrentType)
{
    LogOnSom(false);
    VedDialog<TfrmLandmandsBrugertyper>(qApp, [](TfrmLandmandsBrugertyper *Dialog) { Dialog->btnOK->click(); });
    EXPECT_EQ(VaelgLandmandsBrugertype(), 0);

    VedDialog<TfrmLandmandsBrugertyper>(qApp, [](TfrmLandmandsBrugertyper *Dialog) {
        Dialog->grBrugertyper->GotoCell(
            -1, Dialog->grBrugertyper->RowOfObject(Dialog->grBrugertyper->GetObjectList()->Objects(2)));
        QCoreApplication::processEvents();
        Dialog->btnOverfoer->click();
    });
    EXPECT_EQ(VaelgLandmandsBrugertype(), 31);
}

TEST_F(FLandmandsBrugertyperTest, SavedLinesAreNumberedInTheirNewOrder)
{
    LogOnSom(true);
    TfrmLandmandsBrugertyper liste;
    const TKOVObjectList *alle = liste.grBrugertyper->GetObjectList();
    // Type 30's two lines, the second first.
    TKOVObjectList linier;
    linier.Add(alle->Objects(1));
    linier.Add(alle->Objects(0));
    TfrmLandmandsBrugertyperVedligehold form(nullptr, &linier);
    EXPECT_FALSE(form.edBrugertype->isEnabled());
    EXPECT_EQ(form.edBrugertype->text(), QStringLiteral("30"));
    form.show();
    form.btnOKClick();
    EXPECT_EQ(form.result(), 1);
    EXPECT_FALSE(form.fmErrorPanel->HarFejl());
    // The first stored line now holds the text that was second.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM landmandsbrugertype WHERE bruger_type = 30 AND linie_nr = 1 AND tekst = ?1",
                  QStringLiteral("kasseregistrering, budget og udskrifter.")),
        1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM landmandsbrugertype WHERE bruger_type = 30 AND linie_nr = 2 AND tekst = ?1",
                  QStringLiteral("Landmand med adgang til egen ejendom:")),
        1);
}

TEST_F(FLandmandsBrugertyperTest, ARefusedSaveKeepsTheFormOpenWithItsError)
{
    // The consultant may read the user types but not change them.
    LogOnSom(false);
    TfrmLandmandsBrugertyper liste;
    TKOVObjectList linier;
    linier.Add(liste.grBrugertyper->GetObjectList()->Objects(2));
    TfrmLandmandsBrugertyperVedligehold form(nullptr, &linier);
    form.show();
    form.btnOKClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    ASSERT_TRUE(form.fmErrorPanel->HarFejl());
    // The server's refusal: "Du har ikke adgang til denne funktion."
    EXPECT_TRUE(form.fmErrorPanel->HarFejlkode(1005001));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM landmandsbrugertype"), 3);
    form.btnAnnuller->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), 2);
}

} // namespace FLandmandsBrugertyperTest
} // namespace StandinTest
