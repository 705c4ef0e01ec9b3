// The period combos of the supplementary-information views: the task period alone, or with last year's
// and the three years before it, a March-to-February year keeping the end of February, which entries show
// history, and the refusal of a combo that is filled already.

#include <QComboBox>

#include <gtest/gtest.h>

#include "common/ProcessState.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/controlclasses/PeriodeStrategi.h"
#include "platform/Exception.h"

namespace PeriodeStrategiTest {

// The fixture puts a system object with the task's period and last year's in place, lets a
// strategy fill a combo box, and reads the periods back from the objects behind the entries. The
// strategies take no dates as arguments, so the system object must be set before
// tilpasPeriodeCombo is called. The period objects outlive the strategies and are freed in
// TearDown while the combo still lists them.
class PeriodeStrategiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterGenerelClasses();
        FProcessState.Record();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        // A year from March to February, as a farm's financial year may run.
        FSystem->SetopgaveValgFradato(20200301);
        FSystem->SetopgaveValgTildato(20210228);
        FSystem->SetopgaveValgSidsteFradato(20190301);
        FSystem->SetopgaveValgSidsteTildato(20200229);
    }
    void TearDown() override
    {
        // The strategies in the tests are local and gone by now, so the periods are found through
        // the combo, which must still have its entries.
        for (int i = 0; i < FCombo.count(); ++i)
            TKOVForretningsKlasse::Free(TPeriodeStrategi::periodeVedIndeks(&FCombo, i));
        // The global pointer is cleared before the object is freed, so it never points at freed
        // memory.
        SetSystemKlasse(nullptr);
        FSystem->Free();
        FProcessState.Restore();
    }

    QStringList Perioder() const
    {
        // Reads the dates behind the entries as yyyymmdd numbers, so the comparison does not
        // depend on how a date is displayed.
        QStringList perioder;
        for (int i = 0; i < FCombo.count(); ++i) {
            const TPeriodeStateCO *p = TPeriodeStrategi::periodeVedIndeks(&FCombo, i);
            perioder.append(QStringLiteral("%1-%2").arg(p->fraDato()->AsInteger()).arg(p->tilDato()->AsInteger()));
        }
        return perioder;
    }

    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
    QComboBox FCombo;
};

TEST_F(PeriodeStrategiTest, TheTaskPeriodAlone)
{
    TPeriodeStrategi strategi;
    strategi.tilpasPeriodeCombo(&FCombo);
    EXPECT_EQ(Perioder(), QStringList{QStringLiteral("20200301-20210228")});
    // The expected text is built with FormatDate from the entry's own dates, so the test fixes the
    // separator and the order but not the date format.
    EXPECT_EQ(FCombo.itemText(0),
        TPeriodeStrategi::periodeVedIndeks(&FCombo, 0)->fraDato()->FormatDate(false) + QStringLiteral(" - ")
            + TPeriodeStrategi::periodeVedIndeks(&FCombo, 0)->tilDato()->FormatDate(false));
    EXPECT_FALSE(strategi.erHistorisk(0));
    // An index past the last entry gives a null pointer and no exception.
    EXPECT_EQ(TPeriodeStrategi::periodeVedIndeks(&FCombo, 1), nullptr);
}

TEST_F(PeriodeStrategiTest, FivePeriodsBackYearByYearAndWhichShowHistory)
{
    TPeriodeStrategiOpgOgSidste opgOgSidste;
    opgOgSidste.tilpasPeriodeCombo(&FCombo);
    // The first two periods are the fixture's, and each later one is a year before the one above.
    // The end of 20200229 becomes 20190228, since February 2019 has no 29th, and the next ends are
    // 20180228 and 20170228.
    EXPECT_EQ(Perioder(),
        (QStringList{QStringLiteral("20200301-20210228"), QStringLiteral("20190301-20200229"),
            QStringLiteral("20180301-20190228"), QStringLiteral("20170301-20180228"),
            QStringLiteral("20160301-20170228")}));
    // Index 1 is last year's period and does not count as history; index 2 is the first that does.
    EXPECT_FALSE(opgOgSidste.erHistorisk(1));
    EXPECT_TRUE(opgOgSidste.erHistorisk(2));

    // This strategy counts even its first entry as history, and answers without having filled a
    // combo.
    const TPeriodeStrategiSidsteAarsTal sidsteAarsTal;
    EXPECT_TRUE(sidsteAarsTal.erHistorisk(0));

    // The combo still holds the five entries from above, so the second call must throw; the count
    // of 5 afterwards shows that nothing was added before the refusal.
    try {
        opgOgSidste.tilpasPeriodeCombo(&FCombo);
        ADD_FAILURE() << "a filled combo was filled again";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Programfejl - tilpasPeriodeCombo kaldt, liste ej tom"));
    }
    EXPECT_EQ(FCombo.count(), 5);
}

} // namespace PeriodeStrategiTest
