// The new-property dialog "Opret ny ejendom (minimumskrav)" against the stand-in: the demo chart's
// operation types, a demo property created with the ticked ones and legalised to its creator, a chart
// the stand-in lacks refused in the dialog's error panel with nothing created, and a taken number
// refused as taken with the next free number proposed in its place.

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FOpretNyEjendomStandinTest {

class FOpretNyEjendomStandinTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterSikkerhedModule();
        RegisterHovedmodulClasses();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetUserName(QStringLiteral("DEMO"));
        const std::unique_ptr<TKOVError> fejl(FSystem->sikkerhedFacade()->logPaa(0, false));
        ASSERT_FALSE(fejl);
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // The demo dialog on screen with the server's proposal bound.
    void Aaben(TfrmOpretNyEjendom &Dialog)
    {
        Dialog.TilpasLayout();
        Dialog.show();
        ASSERT_TRUE(VentPaa([&] { return Dialog.NyEjendom() != nullptr; }, 5000));
    }

    static QStringList Driftsgrene(const TfrmOpretNyEjendom &Dialog)
    {
        QStringList tekster;
        for (TObject *obj : *Dialog.grDriftsgrene->GetObjectList())
            tekster.append(static_cast<TDriftsgrenStateCO *>(obj)->driftsgrenTekst());
        return tekster;
    }

    QStringList FBeskeder;
};

TEST_F(FOpretNyEjendomStandinTest, ADemoPropertyIsCreatedWithTheTickedOperationTypes)
{
    TfrmOpretNyEjendom dialog(true);
    Aaben(dialog);
    EXPECT_EQ(dialog.edEjendomsNr->text(), QStringLiteral("10003"));
    ASSERT_EQ(Driftsgrene(dialog).size(), 8);
    EXPECT_EQ(Driftsgrene(dialog).first(), QStringLiteral("Planteavl"));
    const TKOVObjectList *typer = dialog.grDriftsgrene->GetObjectList();
    for (const int i : {0, 2})
        static_cast<TDriftsgrenStateCO *>(typer->Objects(i))->Setselected(true);
    QTest::keyClicks(dialog.edNavn, QString::fromUtf8("Nørregård"));
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);

    EXPECT_EQ(dialog.result(), 1) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(dialog.fmErrorPanel->HarFejl());
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom e JOIN ny_ejendom n ON n.system_nummer = e.system_nummer "
                    "WHERE e.kreds_nr = 4 AND e.ejendoms_nummer = 10003 AND e.kontoplan_nr = 1 AND n.demo = 1 "
                    "AND n.driftsgrene = '1,3' AND e.navn = ?1",
                  QString::fromUtf8("Nørregård")),
        1);
    // The consultant works on his demonstration property.
    EXPECT_EQ(Count("SELECT count(*) FROM legalisering l JOIN ejendom e ON e.system_nummer = l.system_nummer "
                    "WHERE e.ejendoms_nummer = 10003 AND l.bruger_id = 'DEMO' AND l.bruger_type = 10"),
        1);
}

TEST_F(FOpretNyEjendomStandinTest, AChartWithoutOperationTypesIsRefusedAndNothingIsCreated)
{
    TfrmOpretNyEjendom dialog(true);
    Aaben(dialog);
    const qint64 ejendomme = Count("SELECT count(*) FROM ejendom");
    // The demo holds no business chart of accounts (5).
    dialog.rbErhverv->click();
    EXPECT_TRUE(Driftsgrene(dialog).isEmpty());
    QTest::keyClicks(dialog.edNavn, QStringLiteral("Erhverv ApS"));
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1005062));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom"), ejendomme);
}

// Østergård has 10001: the refusal stays in the panel, and the number field holds the server's next number.
TEST_F(FOpretNyEjendomStandinTest, ATakenNumberIsRefusedAsTakenAndTheNextNumberIsProposed)
{
    TfrmOpretNyEjendom dialog(false);
    Aaben(dialog);
    const qint64 ejendomme = Count("SELECT count(*) FROM ejendom");
    QTest::keyClicks(dialog.edNavn, QString::fromUtf8("Tabtgård"));
    dialog.edEjendomsNr->setFocus();
    dialog.edEjendomsNr->selectAll();
    QTest::keyClicks(dialog.edEjendomsNr, QStringLiteral("10001"));
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1517002));
    EXPECT_EQ(dialog.fmErrorPanel->LinjeTekst(0), QStringLiteral("Ejendomsnummeret er allerede brugt i kredsen."));
    EXPECT_EQ(dialog.edEjendomsNr->text(), QStringLiteral("10003"));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom"), ejendomme);
}

} // namespace FOpretNyEjendomStandinTest

} // namespace StandinTest
