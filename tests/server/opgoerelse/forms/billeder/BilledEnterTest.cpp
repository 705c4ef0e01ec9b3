// Working down a column of a statement picture with Enter, as DEMO on Østergård (property 10001) with the calls
// waiting on the event loop as in the program: Enter stores the closing typed and the cursor stands on the next
// line in its first editable column, with the stand-in answering at once and with it slow to make the status
// posting; a figure typed while the line is saved is stored nowhere.

#include <cmath>
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"

#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace BilledEnterTest {

// A closing typed on a line, and the line below it with the column Enter goes on to.
const struct
{
    const char *Kode;
    int Konto;
    const char *Tal;
    qint64 Oere;
    int Naeste;
    const char *NaesteEgenskab;
    const char *NaesteTal; // typed there next
    double NaesteVaerdi;
} kTilfaelde[] = {
    {"KK", 101000, "-4955603,47", -495560347, 101005, "ultimoKvantum1", "-1190587,00", -1190587},
    // "BBR (Kvt2)" of the next line takes whole numbers.
    {"EJ", 690000, "1300,00", 130000, 701000, "ultimoKvantum2", "-1829350", -1829350},
};

class BilledEnterTest : public OpgoerelseBilledeSkaermTest<TfrmSkabelonBillede>
{
protected:
    bool VentSomProgrammet() const override { return true; }

    int Raekke(int Konto) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return FForm->grPrimaerKonti->FixedRows() + i;
        }
        return -1;
    }

    // The property of the cell the cursor stands in.
    QString Egenskab() const
    {
        const TObjectColumn *kolonne = FForm->grPrimaerKonti->GetCurrentColumn();
        return kolonne ? kolonne->PropertyName : QString();
    }

    static std::string Status(int Konto)
    {
        return "FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' AND dato = "
            + std::to_string(DemoDato(0, 1231)) + " AND konto = " + std::to_string(Konto);
    }

    TOpgoerelseStateCO *Linie(int Konto) const
    {
        const int raekke = Raekke(Konto);
        return raekke < 0 ? nullptr
                          : static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetObjectList()->Objects(
                                raekke - FForm->grPrimaerKonti->FixedRows()));
    }

    // The picture has shown the line's new closing and takes keys again.
    bool Gemt(int Konto, qint64 Oere)
    {
        TOpgoerelseStateCO *linie = Linie(Konto);
        return linie && FForm->grPrimaerKonti->tasterAktive() && std::llround(linie->ultimoBelob() * 100) == Oere;
    }

    // Types the closing over "Ultimo" of the account's line, then Enter; Undervejs runs while the line is saved.
    void SkrivOgEnter(int Konto, const QString &Tal, const std::function<void()> &Undervejs = {})
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        int kolonne = -1;
        grid->FindColumnByProperty(QStringLiteral("ultimoBelob"), false, kolonne);
        ASSERT_GE(Raekke(Konto), 0) << Konto;
        grid->setFocus();
        grid->FocusCell(kolonne, Raekke(Konto), true);
        ASSERT_TRUE(VentPaa([grid] { return grid->Editor() != nullptr; }));
        if (auto *felt = qobject_cast<QLineEdit *>(grid->Editor()))
            felt->selectAll();
        QTest::keyClicks(grid->Editor(), Tal);
        if (Undervejs)
            QTimer::singleShot(200, Undervejs);
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
    }

    // The figure typed where the focus is, then Enter, as a user working on down the column.
    static void SkrivVidere(const QString &Tal)
    {
        QWidget *modtager = QApplication::focusWidget();
        if (!modtager)
            return;
        QTest::keyClicks(modtager, Tal);
        QTest::keyClick(modtager, Qt::Key_Return);
    }
};

// Answered at once: the cursor stands on the next line's first editable column, and the next figure typed
// there is that line's.
TEST_F(BilledEnterTest, EnterGoesOnToTheNextLinesFirstEditableColumn)
{
    for (const auto &t : kTilfaelde) {
        SCOPED_TRACE(t.Kode);
        ASSERT_NE(AabnBillede(QString::fromLatin1(t.Kode), QSize(1400, 800)), nullptr);
        const qint64 naesteFoer = Count("SELECT count(*) " + Status(t.Naeste));
        SkrivOgEnter(t.Konto, QString::fromLatin1(t.Tal));
        ASSERT_TRUE(VentPaa([&] { return Gemt(t.Konto, t.Oere); }));
        Koer();
        EXPECT_EQ(FForm->grPrimaerKonti->Row(), Raekke(t.Naeste));
        EXPECT_EQ(Egenskab().toStdString(), t.NaesteEgenskab);
        EXPECT_EQ(Count("SELECT COALESCE(SUM(belob_oere), 0) " + Status(t.Konto)), t.Oere);

        ASSERT_NE(FForm->grPrimaerKonti->Editor(), nullptr);
        SkrivVidere(QString::fromLatin1(t.NaesteTal));
        const QString naeste = QString::fromLatin1(t.NaesteEgenskab);
        ASSERT_TRUE(VentPaa([&] {
            return FForm->grPrimaerKonti->tasterAktive() && Linie(t.Naeste)
                && Linie(t.Naeste)->GetPropertyByName(naeste).toDouble() == t.NaesteVaerdi;
        }));
        EXPECT_EQ(Count("SELECT count(*) " + Status(t.Naeste)), naesteFoer + 1);
        EXPECT_EQ(Count("SELECT COALESCE(SUM(belob_oere), 0) " + Status(t.Konto)), t.Oere);
    }
}

// The status posting answered after 1,5 s.
class BilledEnterLangsomTest : public BilledEnterTest
{
protected:
    QStringList ServerArgs() const override
    {
        return BilledEnterTest::ServerArgs()
            << QStringLiteral("--slow-answers") << QStringLiteral("PosteringerFacade.autoGenererStatuspostering:1500");
    }
};

// The next figure and its Enter typed while the line is saved are dropped: the cursor stands on the next line's
// first editable column with nothing stored there, and the line saved holds its closing once.
TEST_F(BilledEnterLangsomTest, AFigureTypedWhileTheLineIsSavedIsStoredNowhere)
{
    for (const auto &t : kTilfaelde) {
        SCOPED_TRACE(t.Kode);
        ASSERT_NE(AabnBillede(QString::fromLatin1(t.Kode), QSize(1400, 800)), nullptr);
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        const qint64 status = Count("SELECT count(*) " + Status(t.Konto));
        const double naesteFoer = Linie(t.Naeste)->GetPropertyByName(QString::fromLatin1(t.NaesteEgenskab)).toDouble();
        SkrivOgEnter(t.Konto, QString::fromLatin1(t.Tal), [&t] { SkrivVidere(QString::fromLatin1(t.NaesteTal)); });
        ASSERT_TRUE(VentPaa([&] { return Gemt(t.Konto, t.Oere); }));
        Koer();
        EXPECT_EQ(FForm->grPrimaerKonti->Row(), Raekke(t.Naeste));
        EXPECT_EQ(Egenskab().toStdString(), t.NaesteEgenskab);
        EXPECT_FALSE(FForm->LinieAendret());
        EXPECT_EQ(Linie(t.Naeste)->GetPropertyByName(QString::fromLatin1(t.NaesteEgenskab)).toDouble(), naesteFoer);
        if (auto *felt = qobject_cast<QLineEdit *>(FForm->grPrimaerKonti->Editor())) {
            EXPECT_NE(felt->text().remove(u'.'), QString::fromLatin1(t.NaesteTal));
        }
        EXPECT_EQ(Count("SELECT count(*) " + Status(t.Konto)), status + 1);
        EXPECT_EQ(Count("SELECT COALESCE(SUM(belob_oere), 0) " + Status(t.Konto)), t.Oere);
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer + 1);
    }
}

} // namespace BilledEnterTest
} // namespace StandinTest
