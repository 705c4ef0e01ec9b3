// "Kontokobling" against the stand-in: the account links are national, so the national administrator and
// the consultants change them, a district administrator sees them grey and nobody changes them on a
// property opened for reading only; a sale rule of no link ("N") saved; a key another rule holds refused.

#include "modules/dataoverforsel/forms/regler/FVareteksterKontokoblingAK.h"
#include "server/dataoverforsel/forms/regler/VaretekstRegelSkaermFixture.h"

namespace StandinTest {
namespace FVareteksterKontokoblingAKTest {

const QString kTekst = QStringLiteral("vareTekst");
const QString kType = QStringLiteral("tekstType");

class FVareteksterKontokoblingAKTest : public VaretekstRegelSkaermTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {
            .Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12, .Ejendom = 0};
    }

    TfrmVareteksterKontokoblingAK *Skaerm() const
    {
        return static_cast<TfrmVareteksterKontokoblingAK *>(FSkaerm.get());
    }
};

TEST_F(FVareteksterKontokoblingAKTest, WhoMayChangeTheAccountLinks)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
        int Brugertype;
        bool LaeseAdgang;
        bool Redigerer;
    } tilfaelde[] = {
        {"LANDSADM", "landsadm", 12, false, true},
        {"DEMO", "demo", 10, false, true},
        {"KREDSADMIN", "kredsadm", 21, false, false},
        {"LANDSADM", "landsadm", 12, true, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Bruger) + (t.LaeseAdgang ? " read-only" : ""));
        LogInd(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode), t.Brugertype, 0);
        FSystem->SetreadAdgang(t.LaeseAdgang);
        Aabn<TfrmVareteksterKontokoblingAK>();
        ASSERT_EQ(Tekster(), QStringList({"Kalkammonsalpeter"}));
        EXPECT_EQ(Skaerm()->MaaRedigere(), t.Redigerer);
        EXPECT_EQ(Grid()->KOVMaintainEmptyLine(), t.Redigerer);
        if (t.Redigerer)
            GaaTil(1, kTekst);
        for (const QString &egenskab : {kTekst, kType})
            EXPECT_EQ(Baggrund(0, egenskab), t.Redigerer ? kVaretekstHvid : kVaretekstGraa) << egenskab.toStdString();
        if (!t.Redigerer) {
            GaaTil(0, kTekst);
            Skaerm()->pmiSletLinieMaster->trigger();
            EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_kontokobling"), 1);
        }
        FSystem->SetreadAdgang(false);
    }
}

TEST_F(FVareteksterKontokoblingAKTest, ASaleRuleOfNoLinkIsSaved)
{
    Aabn<TfrmVareteksterKontokoblingAK>();
    // The K/S column, beside the text, has no property of its own: "S" is stored as sale (1).
    Skriv(1, kTekst, QStringLiteral("Fragt retur"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("S"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Skriv(1, kType, QStringLiteral("Ingen kontokobling"));
    ASSERT_TRUE(Grid()->UpdateCurrentRow());
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_kontokobling WHERE vare_tekst = 'Fragt retur' AND tekst_type = "
                    "'N' AND kskode = 1 AND ajour_ini = 'LANDSADM'"),
        1);
}

TEST_F(FVareteksterKontokoblingAKTest, TheKeyOfAStoredRuleIsRefused)
{
    Aabn<TfrmVareteksterKontokoblingAK>();
    Skriv(1, kTekst, QStringLiteral("Kalkammonsalpeter"));
    Skriv(1, QStringLiteral("virkId"), QString::fromUtf8("Foderstoffen Øst A/S"));
    Skriv(1, kType, QStringLiteral("Delvaretekst"));
    Grid()->UpdateCurrentRow();
    EXPECT_EQ(PanelKoder(), QList<int>({TfrmVaretekstRegelAK::ErrDublet}));
    EXPECT_EQ(Antal(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_kontokobling"), 1);
}

} // namespace FVareteksterKontokoblingAKTest
} // namespace StandinTest
