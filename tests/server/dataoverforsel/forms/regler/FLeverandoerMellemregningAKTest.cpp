// "Leverandør - Mellemregning" against the stand-in, as DEMO on Østergård (10001) and as the district
// administrator: the cell rules beside a CVR and a reference number; a limit typed in per cent stored as a
// fraction; one account per level; the bad inputs, each refused with the typed row kept; a save while the
// stand-in is stopped; a district administrator who keeps the district's accounts but not the national
// ones.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FLeverandoerMellemregningAK.h"
#include "modules/main/Q27CorbaFacade.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FLeverandoerMellemregningAKTest {

// Two of the demo suppliers, by their rows in the grid (sorted by name).
constexpr int kGrovvarer = 0; // reference number 2001
constexpr int kFoderstoffen = 2; // CVR 29384762
constexpr int kKontoUkendt = 1516067;

class FLeverandoerMellemregningAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // As the no-connection dialog: a new session when the server answers, else the session stays lost.
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
        Aabn();
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    void Aabn()
    {
        FForm = std::make_unique<TfrmLeverandoerMellemregningAK>();
        FForm->show();
        ASSERT_EQ(FForm->grMaster->GetObjectList()->Count(), 3) << Panel();
    }

    TLeverandoerStateCO *Lev(int Raekke) const
    {
        return static_cast<TLeverandoerStateCO *>(FForm->grMaster->GetObjectList()->Objects(Raekke));
    }

    void GaaTil(TQ27Grid *Grid, int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FForm.get());
        Grid->setFocus();
        Grid->GotoCell(Grid->KolonneIndeks(Egenskab), Grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst in the cell, over its text with Ryd, and goes on with Tab.
    void Skriv(TQ27Grid *Grid, int Raekke, const QString &Egenskab, const QString &Tekst, bool Ryd = true)
    {
        GaaTil(Grid, Raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        if (Ryd) {
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(felt, Qt::Key_Backspace);
        }
        QTest::keyClicks(felt, Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    void Luk() { QTest::mouseClick(FForm->btnLuk, Qt::LeftButton); }

    // A click where the cell lies on the screen: on the cell, or on an editor that covers it.
    void Klik(TQ27Grid *Grid, int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FForm.get());
        const QRect celle = Grid->CellRect(Grid->KolonneIndeks(Egenskab), Grid->FixedRows() + Raekke);
        const QPoint punkt = Grid->viewport()->mapTo(FForm.get(), celle.center());
        QWidget *under = FForm->childAt(punkt);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(FForm.get(), punkt));
        QCoreApplication::processEvents();
    }

    static bool ViserEditor(const TQ27Grid *Grid) { return Grid->Editor() && Grid->Editor()->isVisible(); }

    QColor Baggrund(TQ27Grid *Grid, int Raekke, const QString &Egenskab) const
    {
        const int kolonne = Grid->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(
            kolonne, Grid->FixedRows() + Raekke, Grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return baggrund;
    }

    bool PanelViser(int Kode) const { return FForm->fmErrorPanel->HarFejlkode(Kode); }

    std::string Panel() const
    {
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        QString tekst;
        for (int i = 0; i < panel->LinjeAntal(); ++i)
            tekst += panel->LinjeTekst(i) + QLatin1Char('|');
        return tekst.isEmpty() ? std::string("(empty)") : tekst.toStdString();
    }

    std::unique_ptr<TfrmLeverandoerMellemregningAK> FForm;
};

// Beside a CVR number the reference number and the limits are grey; beside a reference number the CVR
// number is, and the limits may be typed; the dates of the last change never.
TEST_F(FLeverandoerMellemregningAKTest, TheCellsThatMayBeTypedFollowTheSuppliersKey)
{
    const struct
    {
        int Raekke;
        const char *Egenskab;
        bool Hvid;
    } celler[] = {
        {kFoderstoffen, "navn", true},
        {kFoderstoffen, "cvr", true},
        {kFoderstoffen, "bilagsnr", false},
        {kFoderstoffen, "bPctMlAnvendIkke", false},
        {kFoderstoffen, "bPctMlAnvendAltid", false},
        {kGrovvarer, "cvr", false},
        {kGrovvarer, "bilagsnr", true},
        {kGrovvarer, "bPctMlAnvendIkke", true},
        {kGrovvarer, "ajourDato", false},
    };
    // The current row has a colour of its own.
    GaaTil(FForm->grMaster, 1, QStringLiteral("navn"));
    for (const auto &c : celler) {
        SCOPED_TRACE(c.Egenskab);
        EXPECT_EQ(
            Baggrund(FForm->grMaster, c.Raekke, QString::fromLatin1(c.Egenskab)), c.Hvid ? kHvid : kIkkeRedigerbar)
            << c.Raekke;
    }
}

// The limits are shown and typed in per cent and stored as fractions; "Luk" stores the typed row.
TEST_F(FLeverandoerMellemregningAKTest, TwentyPerCentTypedIsStoredAsAFifth)
{
    EXPECT_DOUBLE_EQ(Lev(kGrovvarer)->bPctMlAnvendIkke(), 75.0);
    Skriv(FForm->grMaster, kGrovvarer, QStringLiteral("bPctMlAnvendIkke"), QStringLiteral("20"));
    Luk();
    ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 5000)) << Panel();
    EXPECT_EQ(Count("SELECT ml_anvend_ikke FROM leverandoer WHERE id = 'LEV-2'"), 20);
    EXPECT_DOUBLE_EQ(Lev(kGrovvarer)->mlAnvendIkke(), 0.2);
}

// Each bad input is refused with a clear error, the screen stays open and nothing is stored.
TEST_F(FLeverandoerMellemregningAKTest, BadInputsAreRefusedAndNothingIsLost)
{
    const struct
    {
        const char *Hvad;
        int Raekke;
        const char *Egenskab;
        const char *Tekst;
        int Fejl; // 0: the typed letters do not reach the value
    } tilfaelde[] = {
        {"letters in the CVR number", kFoderstoffen, "cvr", "abc", 0},
        {"a blank name", kFoderstoffen, "navn", "", TLeverandoerStateCO::ErrSkalUdfyldes},
        {"a negative limit", kGrovvarer, "bPctMlAnvendIkke", "-5", TLeverandoerStateCO::ErrIkkeNegativ},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        Aabn();
        // Letters are typed over the number as a user types them; the other inputs replace the text.
        Skriv(FForm->grMaster, t.Raekke, QString::fromLatin1(t.Egenskab), QString::fromLatin1(t.Tekst), t.Fejl != 0);
        Luk();
        if (t.Fejl == 0) {
            ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 5000)) << Panel();
            EXPECT_EQ(Lev(t.Raekke)->cvr(), 29384762);
        } else {
            EXPECT_TRUE(PanelViser(t.Fejl)) << Panel();
            EXPECT_TRUE(FForm->isVisible());
        }
        EXPECT_EQ(Count("SELECT count(*) FROM leverandoer WHERE navn = 'Foderstoffen Øst A/S' AND cvr = 29384762"), 1);
        EXPECT_EQ(Count("SELECT ml_anvend_ikke FROM leverandoer WHERE id = 'LEV-2'"), 75);
    }
}

// Østergård's level shows Foderstoffen's one account and offers no line for a second; Demo Grovvarer has
// none there, so the empty line takes one; an account the chart does not hold is refused, a right one is
// stored by "Luk".
TEST_F(FLeverandoerMellemregningAKTest, OneAccountPerLevelAndOnlyAnAccountOfTheChart)
{
    ASSERT_TRUE(FForm->rbEjendom->isChecked());
    TQ27Grid *detail = FForm->grDetail;
    GaaTil(FForm->grMaster, kFoderstoffen, QStringLiteral("navn"));
    ASSERT_EQ(detail->GetObjectList()->Count(), 1);
    EXPECT_EQ(detail->RowCount(), detail->FixedRows() + 1) << "no line for a second account";
    GaaTil(FForm->grMaster, 1, QStringLiteral("navn"));
    GaaTil(FForm->grMaster, kFoderstoffen, QStringLiteral("navn"));
    EXPECT_EQ(Baggrund(detail, 0, QStringLiteral("bKontonummer")), kOpslag);
    EXPECT_EQ(Baggrund(detail, 0, QStringLiteral("kontoTekst")), kIkkeRedigerbar);

    GaaTil(FForm->grMaster, kGrovvarer, QStringLiteral("navn"));
    ASSERT_EQ(detail->GetObjectList()->Count(), 0);
    EXPECT_EQ(detail->RowCount(), detail->FixedRows() + 1) << "the empty line";
    // Tab on the empty grid makes its new line, as a user enters it.
    GaaTil(detail, 0, QStringLiteral("bKontonummer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(detail->GetObjectList()->Count(), 1);
    Skriv(detail, 0, QStringLiteral("bKontonummer"), QStringLiteral("999999"));
    Luk();
    EXPECT_TRUE(PanelViser(kKontoUkendt)) << Panel();
    EXPECT_TRUE(FForm->isVisible());
    const char *sql
        = "SELECT count(*) FROM mellemregning_konto WHERE bilagsnr = 2001 AND niveau = 2 AND systemnr = 5001";
    EXPECT_EQ(Count(sql), 0);

    Skriv(detail, 0, QStringLiteral("bKontonummer"), QStringLiteral("631000"));
    Luk();
    ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 5000)) << Panel();
    EXPECT_EQ(Count(sql), 1);
}

// A click on a supplier opens an editor in the supplier grid only; a click on the account below then edits
// the account, and what is typed there never reaches the supplier's name.
TEST_F(FLeverandoerMellemregningAKTest, OnlyTheClickedGridShowsAnEditorAndTakesTheTyping)
{
    TQ27Grid *master = FForm->grMaster;
    TQ27Grid *detail = FForm->grDetail;
    Klik(master, kFoderstoffen, QStringLiteral("navn"));
    ASSERT_EQ(Lev(kFoderstoffen), FForm->AktuelLeverandoer());
    ASSERT_EQ(detail->GetObjectList()->Count(), 1);
    EXPECT_TRUE(ViserEditor(master));
    EXPECT_FALSE(ViserEditor(detail)) << "an editor in the grid without the focus";

    Klik(detail, 0, QStringLiteral("bKontonummer"));
    ASSERT_TRUE(ViserEditor(detail));
    EXPECT_EQ(QApplication::focusWidget(), detail->Editor());
    EXPECT_FALSE(ViserEditor(master)) << "the supplier's editor left open";
    QWidget *felt = QApplication::focusWidget();
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("690000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Count("SELECT count(*) FROM leverandoer WHERE navn = 'Foderstoffen Øst A/S'"), 1) << Panel();
    EXPECT_EQ(Lev(kFoderstoffen)->navn(), QString::fromUtf8("Foderstoffen Øst A/S"));

    // Back in the supplier grid the accounts' editor closes again.
    Klik(master, kFoderstoffen, QStringLiteral("cvr"));
    EXPECT_TRUE(ViserEditor(master));
    EXPECT_FALSE(ViserEditor(detail));
}

// A save the stopped stand-in never gets shows the connection error and keeps the row; after the restart
// "Luk" stores it (the first call meets the session lost meanwhile and asks to be tried again).
TEST_F(FLeverandoerMellemregningAKTest, ASaveWhileTheServerIsStoppedIsKeptAndStoredAfterTheRestart)
{
    Skriv(FForm->grMaster, kGrovvarer, QStringLiteral("navn"), QStringLiteral("Demo Grovvarer ApS"));
    const int port = FServer->Port();
    FServer->Stop();
    Luk();
    EXPECT_TRUE(PanelViser(TQ27CorbaFacade::ErrConnectionLost)) << Panel();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_EQ(Lev(kGrovvarer)->navn(), QStringLiteral("Demo Grovvarer ApS"));

    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
    for (int i = 0; i < 2 && FForm->isVisible(); ++i)
        Luk();
    ASSERT_TRUE(VentPaa([&] { return !FForm->isVisible(); }, 5000)) << Panel();
    EXPECT_EQ(Count("SELECT count(*) FROM leverandoer WHERE id = 'LEV-2' AND navn = 'Demo Grovvarer ApS'"), 1);
}

// The district administrator starts on the district's level and keeps its accounts; a national one may not
// be deleted (1202088), and stays.
TEST_F(FLeverandoerMellemregningAKTest, TheDistrictAdministratorKeepsDistrictAccountsOnly)
{
    FForm.reset();
    LogInd(
        {.Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Brugertype = 21, .Ejendom = 0});
    ASSERT_FALSE(HasFatalFailure());
    Aabn();
    ASSERT_TRUE(FForm->rbKreds->isChecked());
    EXPECT_FALSE(FForm->rbEjendom->isEnabled());
    TQ27Grid *detail = FForm->grDetail;
    GaaTil(FForm->grMaster, kFoderstoffen, QStringLiteral("navn"));
    ASSERT_EQ(detail->GetObjectList()->Count(), 1);
    Skriv(detail, 0, QStringLiteral("bKontonummerAfr"), QStringLiteral("631000"));
    ASSERT_TRUE(detail->UpdateCurrentRow());
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << Panel();
    EXPECT_EQ(Count("SELECT konto_grund_afr FROM mellemregning_konto WHERE id = 'MK-2'"), 6310);

    QTest::mouseClick(FForm->rbLand, Qt::LeftButton);
    ASSERT_EQ(detail->GetObjectList()->Count(), 1);
    GaaTil(detail, 0, QStringLiteral("bKontonummer"));
    FForm->mniSlet->trigger();
    EXPECT_TRUE(PanelViser(TfrmSuperAK::FejlIngenSkriveadgang)) << Panel();
    EXPECT_EQ(Count("SELECT count(*) FROM mellemregning_konto WHERE id = 'MK-1'"), 1);
}

} // namespace FLeverandoerMellemregningAKTest
} // namespace StandinTest
