// "Dataoverførsel kredsoversigt" against the stand-in, opened from the main window's menu: the first
// district's companies with their consents and the server's total, which a count on the stand-in's
// database gives too; another district chosen from the keyboard; a district without consents; and the
// district administrator offered his own district only.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselKredsoversigt.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FDataoverforselKredsoversigtTest {

// The consents on the district's properties, each with a company the server knows.
const std::string kFuldmagterIKreds
    = "SELECT count(*) FROM samtykke s JOIN ejendom e ON e.system_nummer = s.system_nummer JOIN "
      "dataoverforsel_virksomhed v "
      "ON (s.proj_nr > 0 AND v.proj_nr = s.proj_nr AND v.virk_nr = s.virk_nr) OR (s.proj_nr = 0 AND v.proj_nr = "
      "s.virk_nr AND v.virk_nr = 0) WHERE e.kreds_nr = ?1";

class FDataoverforselKredsoversigtTest : public KasseModulTest
{
protected:
    void LogIndOgAabn(const QString &Bruger, const QString &Kode)
    {
        LogInd(Bruger, Kode, QString());
        if (HasFatalFailure())
            return;
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniDataoverforselKredsoversigt"));
        ASSERT_TRUE(punkt);
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000))
            << FBeskeder.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(VentPaa([this] { return Skaerm()->AktuelKreds() != nullptr; }, 10000))
            << Skaerm()->fmErrorPanel->LinjeTekst(0).toStdString();
    }

    TfrmDataoverforselKredsoversigt *Skaerm() const
    {
        return qobject_cast<TfrmDataoverforselKredsoversigt *>(FHovedvindue->AktueltModul());
    }

    int KredsNr() const { return Skaerm()->AktuelKreds() ? Skaerm()->AktuelKreds()->kredsNr() : -1; }

    // The rows of the grid as shown, "project-company:consents", and the sum of the consents.
    QStringList Raekker(qint64 &Sum) const
    {
        QStringList raekker;
        Sum = 0;
        TQ27Grid *grid = Skaerm()->ogMain;
        const int antal = grid->GetObjectList()->Count();
        for (int r = grid->FixedRows(); r < grid->FixedRows() + antal; ++r) {
            const auto celle = [&](int Kolonne) { return grid->Cells(Kolonne, r).trimmed(); };
            raekker << celle(0) + QLatin1Char('-') + celle(1) + QLatin1Char(':') + celle(5);
            Sum += celle(5).toLongLong();
        }
        return raekker;
    }

    // Types the start of a district's name into the combo box and leaves it.
    void VaelgKreds(const QString &Navn)
    {
        TQ27ObjectLookupComboBox *combo = Skaerm()->olcbKreds;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo, Navn);
        QTest::keyClick(combo, Qt::Key_Tab);
    }
};

TEST_F(FDataoverforselKredsoversigtTest, EachDistrictShowsItsCompaniesAndTheServersTotal)
{
    Execute("INSERT INTO kreds (kreds_nr, navn) VALUES (7, 'Sydfyns Rådgivning')");
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm")));
    EXPECT_EQ(Skaerm()->windowTitle(), QString::fromUtf8("Dataoverførsel kredsoversigt"));
    ASSERT_EQ(KredsNr(), 4) << "the first district of the list";
    EXPECT_EQ(Skaerm()->olcbKreds->ObjectList()->Count(), 3);

    const qint64 iKreds4 = Count(kFuldmagterIKreds, QStringLiteral("4"));
    ASSERT_GT(iKreds4, 0);
    ASSERT_TRUE(VentPaa([&] { return Skaerm()->lbAntalIAlt->text() == QString::number(iKreds4); }, 5000))
        << Skaerm()->lbAntalIAlt->text().toStdString();
    qint64 sum = 0;
    EXPECT_FALSE(Raekker(sum).isEmpty());
    EXPECT_EQ(sum, iKreds4);
    EXPECT_EQ(Skaerm()->edKredsNr->text(), QStringLiteral("4"));

    const struct
    {
        const char *Navn;
        int KredsNr;
        QStringList Raekker;
    } kredse[] = {
        {"Demo Landboforening Nord", 12, {"1502-1:1", "1502-2:1", "1530-1:1", "1550-1:1"}},
        // A district without consents: an empty grid and the server's total.
        {"Sydfyns", 7, {}},
    };
    for (const auto &k : kredse) {
        SCOPED_TRACE(k.Navn);
        VaelgKreds(QString::fromUtf8(k.Navn));
        ASSERT_TRUE(VentPaa([&] { return KredsNr() == k.KredsNr; }, 5000)) << KredsNr();
        const qint64 iAlt = Count(kFuldmagterIKreds, QString::number(k.KredsNr));
        EXPECT_EQ(Skaerm()->lbAntalIAlt->text(), QString::number(iAlt));
        EXPECT_EQ(Raekker(sum), k.Raekker);
        EXPECT_EQ(sum, iAlt);
    }
}

TEST_F(FDataoverforselKredsoversigtTest, TheDistrictAdministratorChoosesHisOwnDistrictOnly)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm")));
    ASSERT_EQ(Skaerm()->olcbKreds->ObjectList()->Count(), 1);
    EXPECT_EQ(KredsNr(), 4);
    ASSERT_TRUE(VentPaa([&] { return !Skaerm()->ogMain->GetObjectList()->IsEmpty(); }, 5000));
    qint64 sum = 0;
    Raekker(sum);
    EXPECT_EQ(sum, Count(kFuldmagterIKreds, QStringLiteral("4")));
}

} // namespace FDataoverforselKredsoversigtTest
} // namespace StandinTest
