// "Varetekst Land" against the stand-in: who may change the national rules (the national administrator,
// not a district administrator, nobody on a property opened for reading only), a new rule saved as typed, and
// the rules the screen or the server refuse: an account not in the chart, a blank text, a key another rule
// holds; the filter a search sends.

#include <QCheckBox>

#include "common/VentPaa.h"
#include "controls/Q27KontoNrEdit.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"
#include "server/dataoverforsel/forms/regler/VaretekstRegelSkaermFixture.h"

namespace StandinTest {
namespace FVareteksterIndidividuelLandAKTest {

// Runs the national goods-text rule screen on a server whose table starts with one stored rule,
// "Mineralblanding svin". Each test opens the screen through the fixture's Aabn, drives it by
// typed keys, menu actions or buttons, and then compares three things: the grid, the codes in the
// error panel and the rows of varetekst_land. Row 0 is the stored rule and, for a user who may
// edit, row 1 is the empty row where a new rule is typed. The screen must be open before a helper
// touches the grid, since they all go through FSkaerm.
const QString kTekst = QStringLiteral("vareTekst");
const QString kKonto = QStringLiteral("bKontonummer");

class FVareteksterIndidividuelLandAKTest : public VaretekstRegelSkaermTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {
            .Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12, .Ejendom = 0};
    }

    TfrmVareteksterIndidividuelLandAK *Skaerm() const
    {
        // The cast is unchecked: it holds only after Aabn has been called with this same class, as
        // FSkaerm is declared as the base TfrmVaretekstRegelAK.
        return static_cast<TfrmVareteksterIndidividuelLandAK *>(FSkaerm.get());
    }
};

TEST_F(FVareteksterIndidividuelLandAKTest, WhoMayChangeTheNationalRules)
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
        {"KREDSADMIN", "kredsadm", 21, false, false},
        {"LANDSADM", "landsadm", 12, true, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Bruger) + (t.LaeseAdgang ? " read-only" : ""));
        // Login and read access are set before Aabn, because the access check is part of opening
        // the screen.
        LogInd(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode), t.Brugertype, 0);
        FSystem->SetreadAdgang(t.LaeseAdgang);
        Aabn<TfrmVareteksterIndidividuelLandAK>();
        ASSERT_EQ(Tekster(), QStringList({"Mineralblanding svin"}));
        EXPECT_EQ(Skaerm()->MaaRedigere(), t.Redigerer);
        // The current row has a colour of its own: the empty row is made current where there is one.
        if (t.Redigerer)
            GaaTil(1, kTekst);
        // With the current cell moved to row 1, row 0 shows its ordinary colour: white where it
        // can be edited, grey where it cannot.
        const QColor ventet = t.Redigerer ? kVaretekstHvid : kVaretekstGraa;
        for (const QString &egenskab : {kTekst, kKonto})
            EXPECT_EQ(Baggrund(0, egenskab), ventet) << egenskab.toStdString();
        // The initials stay grey even for a user who may edit the rule.
        EXPECT_EQ(Baggrund(0, QStringLiteral("ajourIni")), kVaretekstGraa);
        EXPECT_EQ(Grid()->KOVMaintainEmptyLine(), t.Redigerer) << "the empty row for a new rule";

        // Deleting a saved rule without the right does nothing.
        if (!t.Redigerer) {
            GaaTil(0, kTekst);
            Skaerm()->pmiSletLinieMaster->trigger();
            EXPECT_EQ(Antal(), 1);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_land"), 1);
        }
        // Takes the flag back so that a read-only case does not leave it set after its own round.
        FSystem->SetreadAdgang(false);
    }
}

TEST_F(FVareteksterIndidividuelLandAKTest, ANewRuleIsSavedAsTyped)
{
    Aabn<TfrmVareteksterIndidividuelLandAK>();
    ASSERT_EQ(Antal(), 1);
    Skriv(1, kTekst, QStringLiteral("Kalkammonsalpeter 27"));
    Skriv(1, kKonto, QStringLiteral("211000"));
    // Typing in the empty row has made it a row of the list, so the count goes from 1 to 2 before
    // anything is saved.
    ASSERT_EQ(Antal(), 2);
    ASSERT_TRUE(Grid()->UpdateCurrentRow());
    EXPECT_EQ(PanelKoder(), QList<int>());
    // The typed 211000 is stored in two parts, 2110 as konto_grund and the last two digits, 00, as
    // konto_spec 0. Text type, kskode and initials were not typed but are stored too.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_land WHERE vare_tekst = 'Kalkammonsalpeter 27' AND konto_grund "
                    "= 2110 AND konto_spec = 0 AND tekst_type = 'V' AND kskode = 0 AND ajour_ini = 'LANDSADM'"),
        1);
    EXPECT_FALSE(Regel(1)->ObjectID().startsWith(QStringLiteral("[NEW]"))) << "the rule takes the server's id";
}

// Each refusal keeps the typed row, shows its code and stores nothing.
TEST_F(FVareteksterIndidividuelLandAKTest, ARefusedRuleIsKeptAndNothingStored)
{
    const struct
    {
        const char *Hvad;
        const char *Tekst;
        const char *Virksomhed;
        const char *Konto;
        int Kode;
    } tilfaelde[] = {
        {"an account not in the chart", "Kalk 30", "", "999999", 1516010},
        {"a blank text", "   ", "", "211000", 1001004},
        {"no account", "Kalk 31", "", "", 1001004},
        {"the key of the stored rule", "Mineralblanding svin", "Foderstoffen Øst A/S", "211000",
            TfrmVaretekstRegelAK::ErrDublet},
    };
    // The last case types account 211000 while the stored rule has 2010 05, and it is still
    // refused as a duplicate: a different account does not make a new key.
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        Aabn<TfrmVareteksterIndidividuelLandAK>();
        Skriv(1, kTekst, QString::fromUtf8(t.Tekst));
        if (*t.Virksomhed)
            Skriv(1, QStringLiteral("virkId"), QString::fromUtf8(t.Virksomhed));
        Skriv(1, kKonto, QString::fromUtf8(t.Konto));
        // A refusal may show as a failed update or as codes in the panel; only a successful update
        // with an empty panel fails here.
        EXPECT_FALSE(Grid()->UpdateCurrentRow() && PanelKoder().isEmpty());
        EXPECT_TRUE(PanelKoder().contains(t.Kode)) << PanelKoder().size();
        EXPECT_EQ(Antal(), 2) << "the typed row stays";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_land"), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_land WHERE vare_tekst = 'Mineralblanding svin' AND "
                        "konto_grund = 2010 AND konto_spec = 5"),
            1)
            << "the stored rule is not overwritten";
        // Drops the refused row before the next round replaces the screen.
        Skaerm()->pmiFortrydMaster->trigger();
    }
}

// "Luk" stores the row being typed; one the server refuses keeps the screen open.
TEST_F(FVareteksterIndidividuelLandAKTest, LukStoresTheTypedRowFirst)
{
    const struct
    {
        const char *Tekst;
        const char *Konto;
        bool Lukker;
    } tilfaelde[] = {{"Kalk 40", "211000", true}, {"Kalk 41", "999999", false}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Konto);
        Aabn<TfrmVareteksterIndidividuelLandAK>();
        Skriv(1, kTekst, QString::fromLatin1(t.Tekst));
        Skriv(1, kKonto, QString::fromLatin1(t.Konto));
        // Skriv leaves only the cell, with Tab, and no update is called here, so storing the row
        // is left to the button.
        QTest::mouseClick(Skaerm()->btnLuk, Qt::LeftButton);
        if (t.Lukker)
            ASSERT_TRUE(VentPaa([&] { return !Skaerm()->isVisible(); }, 5000));
        else
            EXPECT_TRUE(Skaerm()->isVisible());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_land WHERE vare_tekst = ?1", QString::fromLatin1(t.Tekst)),
            t.Lukker ? 1 : 0);
    }
}

TEST_F(FVareteksterIndidividuelLandAKTest, ASavedRuleIsDeletedOnTheServer)
{
    Aabn<TfrmVareteksterIndidividuelLandAK>();
    GaaTil(0, kTekst);
    // The deletion reaches the table at once, with no separate save.
    Skaerm()->mniSlet->trigger();
    EXPECT_EQ(Antal(), 0);
    EXPECT_EQ(PanelKoder(), QList<int>());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM varetekst_land"), 0);
}

TEST_F(FVareteksterIndidividuelLandAKTest, TheFilterAsASearchSendsIt)
{
    Aabn<TfrmVareteksterIndidividuelLandAK>();
    TfrmVaretekstRegelAK::TFilter filter = Skaerm()->LaesFilter();
    EXPECT_EQ(filter.VareTekst, QString());
    EXPECT_EQ(filter.KSNr, 2);
    // An empty account field gives -1 in both parts, so it differs from a typed specification of
    // 00, which is 0.
    EXPECT_EQ(filter.KontoGrund, -1);
    EXPECT_EQ(filter.KontoSpec, -1);
    EXPECT_FALSE(filter.VisBlanke);
    EXPECT_EQ(filter.TekstType, QString());
    EXPECT_EQ(filter.VirkId, QString());

    // "2010 05" is split at the blank into 2010 and 5, the account of the stored rule, so the
    // search below still finds it.
    Skaerm()->eKontonummer->setText(QStringLiteral("2010 05"));
    filter = Skaerm()->LaesFilter();
    EXPECT_EQ(filter.KontoGrund, 2010);
    EXPECT_EQ(filter.KontoSpec, 5);
    Skaerm()->btnSoeg->click();
    EXPECT_EQ(Tekster(), QStringList({"Mineralblanding svin"}));

    // "Vis blanke" empties the account filter and keeps it from being typed into.
    Skaerm()->cbVisBlanke->setChecked(true);
    // Compared trimmed, so blanks left in the field count as empty.
    EXPECT_EQ(Skaerm()->eKontonummer->text().trimmed(), QString());
    EXPECT_FALSE(Skaerm()->eKontonummer->isEnabled());
    EXPECT_TRUE(Skaerm()->LaesFilter().VisBlanke);
    Skaerm()->cbVisBlanke->setChecked(false);
    EXPECT_TRUE(Skaerm()->eKontonummer->isEnabled());
}

} // namespace FVareteksterIndidividuelLandAKTest
} // namespace StandinTest
