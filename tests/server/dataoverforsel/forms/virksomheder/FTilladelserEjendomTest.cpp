// "Samtykker ejendom" against the stand-in on Østergård (10001): the consents of each direction, sorted by
// the company's name from its column's title; a company picked by its reference number and an unknown number
// refused with 1511002; a new consent that Vestergård (10002, the spouse's property) lacks stored for both
// after the spouse question; as BONDE the company's text declined (1511004) or the spouse's property his to
// read only (1005001), nothing stored and the row kept with its error; the archive company refused on a
// property without the archive consent (1610210); a consent the server turns away kept in its row as an
// error, holding the direction and the window; the mailbox consent's reminder; a save while the stand-in is
// stopped kept and stored once it is back.

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendom.h"
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendomAccepterSamtykke.h"
#include "server/dataoverforsel/forms/virksomheder/SamtykkeSkaermFixture.h"

namespace StandinTest {
namespace FTilladelserEjendomTest {

const std::string kGrovvarer = "SELECT count(*) FROM samtykke WHERE proj_nr = 1502 AND virk_nr = 3";
const std::string kArkiv = "SELECT count(*) FROM samtykke WHERE proj_nr = 5003 AND virk_nr = 1";

// Answers the consent text's dialog of every save with the button given, counting the dialogs.
class TSvarPaaSamtykke
{
public:
    explicit TSvarPaaSamtykke(bool Accepter)
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this, Accepter] {
            auto *dialog = qobject_cast<TFrmTilladelserEjendomAccepterSamtykke *>(QApplication::activeModalWidget());
            if (!dialog || dialog == FSidste)
                return;
            FSidste = dialog;
            ++FAntal;
            FTekst = dialog->wbSamtykke->toPlainText();
            (Accepter ? dialog->btnAccepter : dialog->btnAfvis)->click();
        });
        FTimer.start(5);
    }
    int Antal() const { return FAntal; }
    const QString &Tekst() const { return FTekst; }

private:
    QTimer FTimer;
    QPointer<TFrmTilladelserEjendomAccepterSamtykke> FSidste;
    int FAntal = 0;
    QString FTekst;
};

class FTilladelserEjendomTest : public SamtykkeSkaermTest
{
protected:
    void TearDown() override
    {
        FForm.reset();
        SamtykkeSkaermTest::TearDown();
    }

    void Aabn()
    {
        FForm = std::make_unique<TFrmTilladelserEjendom>();
        FForm->resize(1280, 600);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible() && Liste()->Count() > 0; }, 5000));
    }

    TQ27Grid *Grid() const { return FForm->grid; }
    const TKOVObjectList *Liste() const { return Grid()->GetObjectList(); }

    // The companies of the stored consents shown.
    QStringList Virksomheder() const
    {
        QStringList ids;
        for (int i = 0; i < Liste()->Count(); ++i) {
            const auto *t = static_cast<const TTilladelseStateCO *>(Liste()->Objects(i));
            if (!t->ObjectID().startsWith(QLatin1String("[NEW]")))
                ids << t->virkid();
        }
        return ids;
    }

    int GridKolonne(int DesignIndeks) const
    {
        for (int c = 0; c < Grid()->ColCount(); ++c) {
            if (const TObjectColumn *k = Grid()->GetColumnByGridCol(c); k && k->DesignIndex == DesignIndeks)
                return c;
        }
        return -1;
    }

    QList<int> PanelKoder() const
    {
        QList<int> koder;
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        for (int i = 0; i < panel->LinjeAntal(); ++i)
            koder.append(panel->LinjeFejl(i) ? panel->LinjeFejl(i)->Code() : 0);
        return koder;
    }

    // A new consent with the reference number typed into its first cell, the row not yet left.
    TTilladelseStateCO *NytSamtykke(const QString &RefNr)
    {
        QApplication::setActiveWindow(FForm.get());
        // From a stored consent: on the entry line a new one is not offered.
        Grid()->setFocus();
        Grid()->GotoCell(Grid()->Col(), Grid()->FixedRows());
        // A key, as the user's, lets the idle step follow the row.
        QTest::keyClick(Grid(), Qt::Key_Up);
        if (!VentPaa(
                [this] {
                    LoebEnRunde();
                    return FForm->mniNyfuldmagt->isEnabled();
                },
                5000)) {
            ADD_FAILURE() << "no new consent offered";
            return nullptr;
        }
        FForm->mniNyfuldmagt->trigger();
        TTilladelseStateCO *ny = FForm->AktuelTilladelse();
        if (!ny || !ny->ObjectID().startsWith(QLatin1String("[NEW]")))
            return nullptr;
        Grid()->setFocus();
        Grid()->GotoCell(GridKolonne(TFrmTilladelserEjendom::KolRefNr), Grid()->Row());
        QCoreApplication::processEvents();
        QWidget *felt = QApplication::focusWidget();
        if (!felt) {
            ADD_FAILURE() << "no field has the focus; grid enabled " << Grid()->isEnabled();
            return nullptr;
        }
        QTest::keyClicks(felt, RefNr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        return ny;
    }

    void ForladRaekke()
    {
        QWidget *felt = QApplication::focusWidget();
        if (!felt)
            felt = Grid();
        QTest::keyClick(felt, Qt::Key_Up);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TFrmTilladelserEjendom> FForm;
};

TEST_F(FTilladelserEjendomTest, EachDirectionListsItsConsentsAndHidesTheOthersColumns)
{
    Aabn();
    EXPECT_TRUE(FForm->ModtagerRetning());
    EXPECT_EQ(
        Virksomheder(), (QStringList{QStringLiteral("1502-1"), QStringLiteral("1550-1"), QStringLiteral("3771-4001")}));
    EXPECT_GE(GridKolonne(TFrmTilladelserEjendom::KolRefNr), 0);
    EXPECT_LT(GridKolonne(TFrmTilladelserEjendom::KolModtager), 0);
    // Foderstoffen's reference number is its voucher number.
    TKOVObjectList *liste = Grid()->GetObjectList();
    EXPECT_EQ(Grid()->GetUnboundValue(liste->Objects(0), GridKolonne(TFrmTilladelserEjendom::KolRefNr)).toString(),
        QStringLiteral("9280"));
    EXPECT_EQ(static_cast<const TTilladelseStateCO *>(liste->Objects(0))->virksomhedsnavnTilSortering(),
        QStringLiteral("FODERSTOFFEN ØST A/S"));

    FForm->rgAfsenderModtager->Button(1)->click();
    ASSERT_TRUE(VentPaa([this] { return !FForm->ModtagerRetning() && Virksomheder().size() == 4; }, 5000));
    EXPECT_LT(GridKolonne(TFrmTilladelserEjendom::KolRefNr), 0);
    EXPECT_GE(GridKolonne(TFrmTilladelserEjendom::KolModtager), 0);
    EXPECT_LT(GridKolonne(TFrmTilladelserEjendom::KolSted), 0);
}

// The company columns are as wide as the longest name offered ("Demo Landboforening, postkasse 4001"), in
// both directions.
TEST_F(FTilladelserEjendomTest, TheCompanyColumnShowsTheLongestNameWhole)
{
    Aabn();
    const QFontMetrics maal(Grid()->font());
    const auto passer = [&](int Kolonne) {
        const int c = GridKolonne(Kolonne);
        ASSERT_GE(c, 0);
        int navn = 0;
        for (const QString &tekst : Grid()->GetColumnByGridCol(c)->ComboItems)
            navn = std::max(navn, maal.horizontalAdvance(tekst));
        EXPECT_GT(navn, 0);
        EXPECT_GE(Grid()->ColWidths(c), navn + 2 * KOVCellMargin);
        EXPECT_GE(Grid()->ColWidths(c), 210);
    };
    passer(TFrmTilladelserEjendom::KolAfgiver);
    FForm->rgAfsenderModtager->Button(1)->click();
    ASSERT_TRUE(VentPaa([this] { return !FForm->ModtagerRetning() && Virksomheder().size() == 4; }, 5000));
    passer(TFrmTilladelserEjendom::KolModtager);
}

// The company column shows names, so a click on its title sorts by the name and not by the company's id.
TEST_F(FTilladelserEjendomTest, TheCompanyTitleSortsByTheCompanysName)
{
    // Names in an order that neither order of the ids gives.
    Execute("UPDATE dataoverforsel_virksomhed SET navn = 'aabenraa Realkredit' WHERE id = '1550-1'");
    Aabn();
    const QRect titel = Grid()->CellRect(GridKolonne(TFrmTilladelserEjendom::KolAfgiver), 1);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, titel.center());
    ASSERT_TRUE(VentPaa([this] { return Virksomheder().value(0) == QStringLiteral("1550-1"); }, 5000))
        << Virksomheder().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(
        Virksomheder(), (QStringList{QStringLiteral("1550-1"), QStringLiteral("3771-4001"), QStringLiteral("1502-1")}));
}

// A company marked deleted is no longer offered, while its consent is still shown.
TEST_F(FTilladelserEjendomTest, AConsentWhoseCompanyIsNotOfferedShowsNoReferenceNumberAndNoSortKey)
{
    Execute("UPDATE dataoverforsel_virksomhed SET sletmarkering = 1, bilagnr = 7777 WHERE id = '1502-1'");
    Aabn();
    TKOVObjectList *liste = Grid()->GetObjectList();
    const auto *foder = static_cast<const TTilladelseStateCO *>(liste->Objects(0));
    ASSERT_EQ(foder->virkid(), QStringLiteral("1502-1"));
    EXPECT_EQ(FForm->FindVirksomhed(foder->virkid()), nullptr);
    EXPECT_TRUE(foder->virksomhedsnavnTilSortering().isEmpty());
    EXPECT_TRUE(
        Grid()->GetUnboundValue(liste->Objects(0), GridKolonne(TFrmTilladelserEjendom::KolRefNr)).toString().isEmpty());
}

TEST_F(FTilladelserEjendomTest, AReferenceNumberPicksTheCompanyAndAnUnknownOneIsRefused)
{
    Aabn();
    TTilladelseStateCO *ny = NytSamtykke(QStringLiteral("99999"));
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(PanelKoder(), QList<int>{TFrmTilladelserEjendom::FejlUkendtRefNr});
    EXPECT_TRUE(ny->virkid().isEmpty());

    Grid()->GotoCell(GridKolonne(TFrmTilladelserEjendom::KolRefNr), Grid()->Row());
    QCoreApplication::processEvents();
    QWidget *felt = QApplication::focusWidget();
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("9283"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(ny->virkid(), QStringLiteral("1502-3"));
}

TEST_F(FTilladelserEjendomTest, ANewConsentTheSpouseLacksIsStoredForBothWhenTheUserSaysYes)
{
    Aabn();
    ASSERT_NE(NytSamtykke(QStringLiteral("9283")), nullptr);
    ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return Count(kGrovvarer) == 2; }, 5000)) << PanelKoder().size();
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt[0].contains(QString::fromUtf8("ægtefællens ejendom"))) << FSpurgt[0].toStdString();
    EXPECT_EQ(Count(kGrovvarer + " AND system_nummer IN (5001, 5002)"), 2);
    ASSERT_TRUE(VentPaa([this] { return Virksomheder().contains(QStringLiteral("1502-3")); }, 5000));

    // No: the consent is given to Østergård alone.
    Execute("DELETE FROM samtykke WHERE proj_nr = 1502 AND virk_nr = 3");
    Execute("DELETE FROM samtykke_vilkaar WHERE proj_nr = 1502 AND virk_nr = 3");
    FForm->mniFortryd->trigger();
    ASSERT_TRUE(VentPaa([this] { return !Virksomheder().contains(QStringLiteral("1502-3")); }, 5000));
    FSvar = KOVMessageBox::IDNO;
    ASSERT_NE(NytSamtykke(QStringLiteral("9283")), nullptr);
    ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return Count(kGrovvarer) == 1; }, 5000));
    EXPECT_EQ(Count(kGrovvarer + " AND system_nummer = 5001"), 1);
}

class FTilladelserEjendomBondeTest : public FTilladelserEjendomTest
{
protected:
    TPaalogning Paalogning() const override { return {QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, 10001}; }
};

TEST_F(FTilladelserEjendomBondeTest, ADeclinedTextOrASpousesPropertyHeCannotChangeStoresNothing)
{
    Aabn();
    const TKOVForretningsKlasse *afvist = nullptr;
    {
        const TSvarPaaSamtykke afvis(false);
        TTilladelseStateCO *ny = NytSamtykke(QStringLiteral("9283"));
        afvist = ny;
        ASSERT_NE(ny, nullptr);
        ForladRaekke();
        ASSERT_TRUE(VentPaa([&] { return afvis.Antal() == 1 && !PanelKoder().isEmpty(); }, 5000));
        EXPECT_TRUE(afvis.Tekst().contains(QStringLiteral("Demo Grovvarer A/S"))) << afvis.Tekst().toStdString();
        EXPECT_EQ(PanelKoder(), QList<int>{TFrmTilladelserEjendom::FejlAfvist});
        EXPECT_EQ(Count(kGrovvarer), 0);
        EXPECT_TRUE(FSpurgt.isEmpty()) << "declined before the spouse question";
        EXPECT_TRUE(Liste()->IndexOf(ny) >= 0) << "the row stays";
    }
    FForm->mniFortryd->trigger();
    ASSERT_TRUE(VentPaa([&] { return PanelKoder().isEmpty() && Liste()->IndexOf(afvist) < 0; }, 5000));

    // Accepted, and Yes to the spouse's property, which BONDE may only read: neither is stored.
    const TSvarPaaSamtykke accepter(true);
    TTilladelseStateCO *ny = NytSamtykke(QStringLiteral("9283"));
    ASSERT_NE(ny, nullptr);
    ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return !PanelKoder().isEmpty(); }, 5000));
    EXPECT_EQ(accepter.Antal(), 1);
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(PanelKoder(), QList<int>{1005001});
    EXPECT_EQ(Count(kGrovvarer), 0);
    EXPECT_TRUE(Liste()->IndexOf(ny) >= 0) << "the row stays";
}

TEST_F(FTilladelserEjendomTest, TheArchiveCompanyWantsTheArchiveConsentOfTheProperty)
{
    // Vestergård (10002) has not given the archive consent.
    LogInd(TPaalogning{QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10002});
    Aabn();
    TTilladelseStateCO *ny = NytSamtykke(QStringLiteral("5003"));
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->virkid(), QStringLiteral("5003-1"));
    ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return !PanelKoder().isEmpty(); }, 5000)) << Count(kArkiv);
    EXPECT_EQ(PanelKoder(), QList<int>{TFrmTilladelserEjendom::FejlIngenArkivSamtykke});
    EXPECT_EQ(Count(kArkiv), 0);
}

TEST_F(FTilladelserEjendomTest, AConsentTheServerRefusesStaysInItsRowAsAnError)
{
    Aabn();
    TTilladelseStateCO *ny = NytSamtykke(QStringLiteral("9283"));
    ASSERT_NE(ny, nullptr);
    // The company is gone on the server before the consent is saved: its save answers the objection.
    Execute("DELETE FROM dataoverforsel_virksomhed WHERE id = '1502-3'");
    ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return !PanelKoder().isEmpty(); }, 5000));
    EXPECT_EQ(PanelKoder(), QList<int>{1511005});
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejl()) << "shown as an error, not as information";
    EXPECT_TRUE(Liste()->IndexOf(ny) >= 0) << "the refused consent keeps its row";
    EXPECT_EQ(ny->virkid(), QStringLiteral("1502-3"));
    EXPECT_EQ(Count(kGrovvarer), 0);

    // While the row cannot be saved the direction stays, and so does the window.
    FForm->rgAfsenderModtager->Button(1)->click();
    EXPECT_EQ(FForm->rgAfsenderModtager->ItemIndex(), 0);
    EXPECT_TRUE(FForm->ModtagerRetning());
    EXPECT_TRUE(Liste()->IndexOf(ny) >= 0);
    EXPECT_FALSE(FForm->close());
}

TEST_F(FTilladelserEjendomTest, ANewMailboxConsentRemindsOfTheEInvoiceSetUpAndTheWindowStillCloses)
{
    LogInd(TPaalogning{QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10002});
    Execute("UPDATE dataoverforsel_virksomhed SET bilagnr = 4001 WHERE id = '3771-4001'");
    Aabn();
    ASSERT_NE(NytSamtykke(QStringLiteral("4001")), nullptr);
    ForladRaekke();
    ASSERT_TRUE(VentPaa(
        [this] { return Count("SELECT count(*) FROM samtykke WHERE system_nummer = 5002 AND proj_nr = 3771") == 1; },
        5000));
    ASSERT_TRUE(VentPaa([this] { return !PanelKoder().isEmpty(); }, 5000));
    EXPECT_EQ(PanelKoder(), QList<int>{TFrmTilladelserEjendom::BeskedEfaktura});
    EXPECT_TRUE(FSpurgt.isEmpty()) << "Østergård has the mailbox's consent already";
    EXPECT_TRUE(FForm->close());
}

TEST_F(FTilladelserEjendomTest, ASaveWhileTheStandinIsStoppedIsKeptAndStoredOnceItIsBack)
{
    FSvar = KOVMessageBox::IDNO;
    Aabn();
    TTilladelseStateCO *ny = NytSamtykke(QStringLiteral("9283"));
    ASSERT_NE(ny, nullptr);
    const int port = FServer->Port();
    FServer->Stop();
    ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return !PanelKoder().isEmpty(); }, 10000));
    EXPECT_TRUE(Liste()->IndexOf(ny) >= 0);
    EXPECT_EQ(ny->virkid(), QStringLiteral("1502-3"));

    ASSERT_TRUE(FServer->Start(ServerArgs(), port));
    ForladRaekke();
    if (Count(kGrovvarer) == 0)
        ForladRaekke();
    ASSERT_TRUE(VentPaa([this] { return Count(kGrovvarer) == 1; }, 5000)) << PanelKoder().size();
    ForladRaekke();
    EXPECT_EQ(Count(kGrovvarer), 1);
}

// A figure typed into "Kunde/Lev.nr." of a stored consent, the cell not left, then a new consent asked for by
// Ctrl+Y, the menu item or the button: the change is saved once, and the new consent waits on "Virksomhed" in the
// list read again after the save.
TEST_F(FTilladelserEjendomTest, ANewConsentFromAChangedCellSavesTheChangeOnceAndComes)
{
    const struct
    {
        const char *Navn;
        std::function<void(TFrmTilladelserEjendom *)> Ny;
    } tilfaelde[] = {
        {"Ctrl+Y",
            [](TFrmTilladelserEjendom *) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
            }},
        {"the menu item", [](TFrmTilladelserEjendom *F) { F->mniNyfuldmagt->trigger(); }},
        {"the button", [](TFrmTilladelserEjendom *F) { QTest::mouseClick(F->btnNy, Qt::LeftButton); }},
    };
    int kundeLevNr = 94817;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Aabn();
        const QString felt = QString::number(++kundeLevNr);
        Grid()->setFocus();
        Grid()->GotoCell(GridKolonne(TFrmTilladelserEjendom::KolKundeLevNr), Grid()->FixedRows());
        ASSERT_TRUE(VentPaa([this] {
            LoebEnRunde();
            return FForm->mniNyfuldmagt->isEnabled() && Grid()->Editor();
        }));
        QTest::keyClick(Grid()->Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Grid()->Editor(), felt);
        const qint64 gemt = FServer->Log().count(QLatin1String("gemTilladelser"));
        const qint64 laest = FServer->Log().count(QLatin1String("listTilladelserModtager"));
        t.Ny(FForm.get());
        EXPECT_TRUE(VentPaa(
            [&] {
                LoebEnRunde();
                return FServer->Log().count(QLatin1String("listTilladelserModtager")) > laest;
            },
            5000));
        LoebEnRunde();
        EXPECT_EQ(FServer->Log().count(QLatin1String("gemTilladelser")), gemt + 1);
        EXPECT_EQ(Count("SELECT count(*) FROM samtykke_vilkaar WHERE kunde_lev_nr = " + felt.toStdString()), 1);
        const TTilladelseStateCO *ny = FForm->AktuelTilladelse();
        EXPECT_TRUE(ny && ny->ObjectID().startsWith(QLatin1String("[NEW]")));
        EXPECT_EQ(Grid()->Col(), GridKolonne(TFrmTilladelserEjendom::KolAfgiver));
        FForm.reset();
    }
}

} // namespace FTilladelserEjendomTest
} // namespace StandinTest
