// "Sidst anvendte varetekster individuelle" against the stand-in: the period from a month back to today on
// the tests' date; an empty system number sent as the integer null and answered with every property's
// rules of the period, a typed one with that property's; nothing to edit, insert or delete.

#include <QAction>
#include <QMenu>

#include "controls/Q27DateEdit.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVCustomEdit.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelNyeAK.h"
#include "modules/main/Q27CorbaObject.h"
#include "server/dataoverforsel/forms/regler/VaretekstRegelSkaermFixture.h"

namespace StandinTest {
namespace FVareteksterIndidividuelNyeAKTest {

class FVareteksterIndidividuelNyeAKTest : public VaretekstRegelSkaermTest
{
protected:
    TfrmVareteksterIndidividuelNyeAK *Skaerm() const
    {
        return static_cast<TfrmVareteksterIndidividuelNyeAK *>(FSkaerm.get());
    }
};

TEST_F(FVareteksterIndidividuelNyeAKTest, ThePeriodIsTheLastMonth)
{
    Aabn<TfrmVareteksterIndidividuelNyeAK>();
    EXPECT_EQ(Skaerm()->dePeriodeFra->text(), QStringLiteral("30-11-26"));
    EXPECT_EQ(Skaerm()->dePeriodeTil->text(), QStringLiteral("30-12-26"));
    const TfrmVaretekstRegelAK::TFilter filter = Skaerm()->LaesFilter();
    EXPECT_EQ(filter.DatoFra, 20261130);
    EXPECT_EQ(filter.DatoTil, 20261230);
    EXPECT_EQ(filter.SystemNummer, TQ27CorbaObject::NullInt);
    EXPECT_EQ(filter.KSNr, 2);
    EXPECT_EQ(filter.KontoGrund, -1);
    EXPECT_FALSE(filter.VisBlanke);
}

TEST_F(FVareteksterIndidividuelNyeAKTest, AnEmptySystemNumberListsEveryProperty)
{
    // Østergård's diesel rule and another property's, both changed within the period; the feed rule of
    // January lies before it.
    Execute("UPDATE varetekst_individuel SET ajour_dato = 20261215 WHERE id = 'VI-2'");
    Execute("INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
            "kskode, system_nummer, ajour_dato, ajour_ini, prediction_id) VALUES ('VI-99', 99, '1502-1', 'Diesel', "
            "'V', 3110, 0, 0, 5002, 20261201, 'DEMO', '')");
    Aabn<TfrmVareteksterIndidividuelNyeAK>();
    QStringList ider;
    for (int i = 0; i < Antal(); ++i)
        ider.append(Regel(i)->ObjectID());
    EXPECT_TRUE(ider.contains(QStringLiteral("VI-2")));
    EXPECT_TRUE(ider.contains(QStringLiteral("VI-99")));
    EXPECT_FALSE(ider.contains(QStringLiteral("VI-1")));
    EXPECT_EQ(
        Antal(), Count("SELECT COUNT(*) FROM varetekst_individuel WHERE ajour_dato BETWEEN 20261130 AND 20261230"));

    Skaerm()->eSysNr->setText(QStringLiteral("5002"));
    Skaerm()->mniSoeg->trigger();
    ASSERT_EQ(Antal(), 1);
    EXPECT_EQ(Regel(0)->ObjectID(), QStringLiteral("VI-99"));

    // An emptied date sends 0: the feed rule of January comes too.
    Skaerm()->eSysNr->setText(QString());
    Skaerm()->dePeriodeFra->setText(QString());
    EXPECT_EQ(Skaerm()->LaesFilter().DatoFra, 0);
    Skaerm()->mniSoeg->trigger();
    EXPECT_EQ(Antal(), Count("SELECT COUNT(*) FROM varetekst_individuel"));
}

// The certainty comes as a fraction and shows as a percentage, as in "Varetekst - individuel".
TEST_F(FVareteksterIndidividuelNyeAKTest, TheProposalsCertaintyShowsInPercent)
{
    Execute("UPDATE varetekst_individuel SET ajour_dato = 20261215, prediction_id = 'PRED-5001-2' WHERE id = 'VI-2'");
    Aabn<TfrmVareteksterIndidividuelNyeAK>();
    int raekke = -1;
    for (int i = 0; i < Antal(); ++i)
        if (Regel(i)->ObjectID() == QStringLiteral("VI-2"))
            raekke = i;
    ASSERT_GE(raekke, 0);
    EXPECT_EQ(Grid()->Cells(8, Grid()->FixedRows() + raekke).trimmed(), QStringLiteral("87"));
}

TEST_F(FVareteksterIndidividuelNyeAKTest, NothingIsEditedInsertedOrDeleted)
{
    Execute("UPDATE varetekst_individuel SET ajour_dato = 20261215");
    Aabn<TfrmVareteksterIndidividuelNyeAK>();
    const QStringList tekster = Tekster();
    ASSERT_FALSE(tekster.isEmpty());
    EXPECT_FALSE(Grid()->KOVEditable());
    EXPECT_FALSE(Grid()->KOVMaintainEmptyLine());
    EXPECT_TRUE(Skaerm()->pmMaster->actions().isEmpty());
    EXPECT_EQ(Skaerm()->mniSlet, nullptr);
    EXPECT_FALSE(Skaerm()->mniFortryd->isVisible());
    GaaTil(0, QStringLiteral("vareTekst"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Tekster(), tekster);
}

} // namespace FVareteksterIndidividuelNyeAKTest
} // namespace StandinTest
