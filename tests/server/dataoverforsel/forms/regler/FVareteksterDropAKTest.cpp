// "Varetekst droppes" against the stand-in: the dropped freight lines listed with their VAT-line mark, which
// is saved; a blank text refused by the server and a key another rule holds by the screen, nothing stored;
// the screen refused to a user above type 19.

#include "modules/dataoverforsel/forms/regler/FVareteksterDropAK.h"
#include "server/dataoverforsel/forms/regler/VaretekstRegelSkaermFixture.h"

namespace StandinTest {
namespace FVareteksterDropAKTest {

// Property names of the rule, used both to find the grid column and to read the value from the
// rule object.
const QString kTekst = QStringLiteral("vareTekst");
const QString kMoms = QStringLiteral("isMomslinie");

class FVareteksterDropAKTest : public VaretekstRegelSkaermTest
{
protected:
    // The cast is unchecked, so call this only after Aabn<TfrmVareteksterDropAK>() has opened the
    // screen.
    TfrmVareteksterDropAK *Skaerm() const { return static_cast<TfrmVareteksterDropAK *>(FSkaerm.get()); }
};

TEST_F(FVareteksterDropAKTest, FreightIsMarkedAsAVatLine)
{
    Aabn<TfrmVareteksterDropAK>();
    ASSERT_EQ(Tekster(), QStringList({"Fragt"}));
    ASSERT_EQ(Grid()->FindColumn(kMoms)->ColName, QStringLiteral("Momslinie"));
    // The space key toggles the mark, so it must start as false for the stored value to end as 1.
    EXPECT_FALSE(Regel(0)->GetPropertyByName(kMoms).toBool());
    GaaTil(0, kMoms);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(Grid()->UpdateCurrentRow());
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_drop WHERE vare_tekst = 'Fragt' AND is_momslinie = 1"), 1);
}

// Row 0 holds the stored "Fragt" and row 1 is the empty line below it. After a refusal the grid
// therefore counts 2 rows while the table still counts 1.
TEST_F(FVareteksterDropAKTest, ARefusedRuleStoresNothing)
{
    const struct
    {
        const char *Hvad;
        const char *Tekst;
        int Kode;
    } tilfaelde[] = {
        {"a blank text", "  ", 1516009},
        {"the key of the stored rule", "Fragt", TfrmVaretekstRegelAK::ErrDublet},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        Aabn<TfrmVareteksterDropAK>();
        Skriv(1, kTekst, QString::fromUtf8(t.Tekst));
        Skriv(1, kMoms, QString());
        Grid()->UpdateCurrentRow();
        EXPECT_TRUE(PanelKoder().contains(t.Kode)) << PanelKoder().size();
        EXPECT_EQ(Antal(), 2) << "the typed row stays";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_drop"), 1);
        // Undoes the typed row before the next case opens its screen, so no unsaved rule is
        // carried along.
        Skaerm()->pmiFortrydMaster->trigger();
    }
}

// The first two cases use the same user and differ only in type, 19 against 20, which places the
// limit between them and ties it to the type rather than to the user.
TEST_F(FVareteksterDropAKTest, OnlyTheStaffUpToType19OpensIt)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
        int Brugertype;
        bool Aabner;
    } tilfaelde[] = {
        {"DEMO", "demo", 19, true},
        {"DEMO", "demo", 20, false},
        {"KREDSADMIN", "kredsadm", 21, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Brugertype);
        LogInd(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode), t.Brugertype, 0);
        if (!t.Aabner) {
            // Opening itself throws, so there is no screen to question and the loop moves on.
            EXPECT_THROW(Aabn<TfrmVareteksterDropAK>(), EIngenAdgang);
            continue;
        }
        Aabn<TfrmVareteksterDropAK>();
        EXPECT_TRUE(Skaerm()->MaaRedigere());
        // The right to edit also shows in the grid, which keeps an empty line for a new rule.
        EXPECT_TRUE(Grid()->KOVMaintainEmptyLine());
    }
}

} // namespace FVareteksterDropAKTest
} // namespace StandinTest
