// The dialog "Vurderingsoplysninger" against the stand-in on Østergård (property 10001), whose demo data
// hold three BBR units: the farm valued three times, a plot of forest twice and a machine hall not yet.
// One column per valuation beside the texts, the cells' formats, browsing to both ends, and the number of
// a picture line the server does not know.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/supplerende/FVurderingsoplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVurderingsoplysningerTest {

class FVurderingsoplysningerTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.LoggetPaa = false}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
    }

    // The grid's titles and the texts of its row, joined by "|".
    static QString Raekke(const TQ27Grid *Grid, int Raekke)
    {
        QStringList celler;
        for (int col = 0; col < Grid->ColCount(); ++col)
            celler.append(Grid->Cells(col, Raekke < 0 ? 0 : Grid->FixedRows() + Raekke));
        return celler.join(QLatin1Char('|'));
    }

    static void Tryk(QPushButton *Knap)
    {
        Knap->setFocus();
        QTest::keyClick(Knap, Qt::Key_Space);
    }
};

TEST_F(FVurderingsoplysningerTest, OneColumnPerValuationWithDatesAmountsAndCodes)
{
    auto dialog = std::make_unique<TfrmVurderingsoplysninger>();
    // The number before the farm's, as a picture line of the farm asks.
    dialog->Hent(24710.9);
    dialog->show();
    TQ27Grid *grid = dialog->grVurderingsoplysninger;
    EXPECT_EQ(dialog->edBbr->text(), QStringLiteral("24711"));
    EXPECT_FALSE(dialog->edBbr->isEnabled());
    EXPECT_EQ(Raekke(grid, -1), QStringLiteral("Specifikation af vurdering|Vurdering|Vurdering|Vurdering"));
    ASSERT_EQ(grid->RowCount() - grid->FixedRows(), 15);

    const QString sidsteAar = QString::number((Kalender::IDag().year() - 1) % 100).rightJustified(2, QLatin1Char('0'));
    const struct
    {
        int Raekke;
        QString Celler; // the text and the newest valuation's cell
    } cases[] = {
        {0, QStringLiteral("Vurderingsdato|01-10-") + sidsteAar},
        {1, QStringLiteral("Modtaget|15-11-") + sidsteAar},
        {2, QString::fromUtf8("Ejendomsværdi|8.400.000")},
        {5, QString::fromUtf8("Heraf forskelsværdi driftsbygning|420.000")},
        {11, QStringLiteral("Areal|1.052.000")},
        {12, QStringLiteral("Benyttelseskode|5")},
        {13, QString::fromUtf8("Omvurderingsårsag|2")},
        {14, QStringLiteral("Paragraf 4b vurderinger|0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Raekke);
        EXPECT_TRUE(Raekke(grid, c.Raekke).startsWith(c.Celler + QLatin1Char('|')))
            << Raekke(grid, c.Raekke).toStdString();
    }
    EXPECT_EQ(Raekke(grid, 13), QString::fromUtf8("Omvurderingsårsag|2|0|0"));
}

TEST_F(FVurderingsoplysningerTest, TheUnitsAreBrowsedAndARefusalAtAnEndKeepsWhatIsShown)
{
    auto dialog = std::make_unique<TfrmVurderingsoplysninger>();
    dialog->Hent(0);
    dialog->show();
    TQ27Grid *grid = dialog->grVurderingsoplysninger;
    const struct
    {
        QPushButton *Knap;
        const char *Bbr;
        int Kolonner;
        bool Afvist;
    } trin[] = {
        {dialog->pbVisNaesteVurdering, "24718", 3, false},
        {dialog->pbVisNaesteVurdering, "24725", 1, false},
        {dialog->pbVisNaesteVurdering, "24725", 1, true},
        {dialog->pbVisForegaaende, "24718", 3, false},
        {dialog->pbVisForegaaende, "24711", 4, false},
        {dialog->pbVisForegaaende, "24711", 4, true},
    };
    for (const auto &t : trin) {
        SCOPED_TRACE(t.Bbr);
        Tryk(t.Knap);
        EXPECT_EQ(dialog->edBbr->text(), QLatin1String(t.Bbr));
        EXPECT_EQ(grid->ColCount(), t.Kolonner);
        EXPECT_EQ(grid->RowCount() - grid->FixedRows(), 15);
        ASSERT_EQ(dialog->fmErrorPanel->LinjeAntal(), t.Afvist ? 1 : 0);
        if (t.Afvist) {
            EXPECT_EQ(
                dialog->fmErrorPanel->LinjeTekst(0), QString::fromUtf8("Der er ikke flere BBR-numre på ejendommen."));
        }
    }
    EXPECT_EQ(Raekke(grid, 2), QString::fromUtf8("Ejendomsværdi|8.400.000|7.900.000|7.650.000"));
}

// A number the server does not know is refused with 1790020; from 0 the dialog opens at the first unit.
TEST_F(FVurderingsoplysningerTest, AnUnknownNumberIsRefusedAndZeroOpensTheFirstUnit)
{
    int kode = 0;
    try {
        TfrmVurderingsoplysninger::Vis(5, 20, 30000);
    } catch (const EKOVSaveException &e) {
        kode = TfrmQ27::KaldetsFejl(e) ? TfrmQ27::KaldetsFejl(e)->Code() : -1;
    }
    EXPECT_EQ(kode, 1790020);

    QString vist;
    VedDialog<TfrmVurderingsoplysninger>(qApp, [&vist](TfrmVurderingsoplysninger *Dialog) {
        vist = Dialog->edBbr->text() + QLatin1Char(' ') + QString::number(Dialog->pos().x());
        Tryk(Dialog->pbLuk);
    });
    TfrmVurderingsoplysninger::Vis(5, 20, 0);
    EXPECT_EQ(vist, QStringLiteral("24711 5"));
}

} // namespace FVurderingsoplysningerTest
} // namespace StandinTest
