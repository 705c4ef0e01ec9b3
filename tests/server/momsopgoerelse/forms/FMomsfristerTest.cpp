// "Momsfrister" and "Momstekster" against the stand-in's VAT periods of three years (half-yearly,
// quarterly, monthly each year) and VAT texts: the filters by scheme and year, a new line left untouched,
// deleting a stored period, and a changed text saved as its row is left.

#include <memory>

#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVDate.h"
#include "modules/momsopgoerelse/forms/FMomsfrister.h"
#include "modules/momsopgoerelse/forms/FMomstekster.h"
#include "modules/momsopgoerelse/forms/MomsopgoerelseModule.h"
#include "platform/Kalender.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FMomsfristerTest {

class MomsfristerTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        RegisterMomsopgoerelseModule();
        AnalyseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), 12, true);
    }

    TMomsTerminerStateCO *Termin(int Raekke) const
    {
        return Objekt<TMomsTerminerStateCO>(FDialog->grMomsfrister, Raekke);
    }

    int Vist() const { return FDialog->grMomsfrister->GetObjectList()->Count(); }

    std::unique_ptr<TfrmMomsfrister> FDialog = std::make_unique<TfrmMomsfrister>();
};

TEST_F(MomsfristerTest, TheSchemeAndYearShowOnlyTheirPeriods)
{
    Vis(FDialog.get());
    const int aar = Kalender::IDag().year();
    ASSERT_EQ(FDialog->cbAar->count(), 4);
    EXPECT_EQ(FDialog->cbAar->itemText(0), QString::fromUtf8("Årstal"));
    EXPECT_EQ(FDialog->cbAar->itemText(1), QString::number(aar - 2));
    EXPECT_EQ(Vist(), 3 * 18) << "every scheme of every year";

    FDialog->cbMomsprincip->setCurrentIndex(2);
    FDialog->cbAar->setCurrentText(QString::number(aar - 1));
    ASSERT_EQ(Vist(), 4);
    for (int r = 0; r < Vist(); ++r) {
        EXPECT_EQ(Termin(r)->momsPrincip(), 2);
        EXPECT_EQ(Termin(r)->angivelsesPrimo()->AsInteger() / 10000, aar - 1);
        EXPECT_EQ(Termin(r)->periodeNummer(), r + 1) << "in scheme, period and date order";
    }
    EXPECT_EQ(FDialog->cbAar->count(), 4) << "the years are filled once";
}

TEST_F(MomsfristerTest, AnUntouchedNewLineSavesNothing)
{
    Vis(FDialog.get());
    const qint64 foer = Count("SELECT COUNT(*) FROM moms_termin");
    QTest::mouseClick(FDialog->pbNy, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(FDialog->AktuelTermin()));
    QTest::mouseClick(FDialog->pbOK, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_termin"), foer);
    EXPECT_EQ(FDialog->result(), Q27ModalResult::mrOk);
}

TEST_F(MomsfristerTest, SletDeletesAStoredPeriodAndReads)
{
    Vis(FDialog.get());
    FDialog->cbMomsprincip->setCurrentIndex(1);
    const int vist = Vist();
    FDialog->grMomsfrister->setFocus();
    FDialog->grMomsfrister->GotoCell(1, FDialog->grMomsfrister->FixedRows());
    QCoreApplication::processEvents();
    const qint64 foer = Count("SELECT COUNT(*) FROM moms_termin");
    QTest::mouseClick(FDialog->pbSlet, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_termin"), foer - 1);
    EXPECT_EQ(Vist(), vist - 1);
}

TEST_F(MomsfristerTest, AChangedTextIsSavedWhenItsRowIsLeft)
{
    RegisterMomsopgoerelseModule();
    auto tekster = std::make_unique<TfrmMomstekster>();
    Vis(tekster.get());
    ASSERT_GT(tekster->grMomstekster->GetObjectList()->Count(), 1);
    const int linienr = Objekt<TMomsTekstStateCO>(tekster->grMomstekster, 0)->linienr();
    Skriv(tekster->grMomstekster, 1, 0, QStringLiteral("Salgsmoms i alt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(tekster->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_tekst WHERE tekst LIKE '%Salgsmoms i alt' AND linienr = "
                  + std::to_string(linienr)),
        1);
}

} // namespace FMomsfristerTest
} // namespace StandinTest
