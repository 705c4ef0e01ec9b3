// "Kassebog modtaget" against the stand-in, opened from the main window's menu by the district consultant
// DEMO: district 4 lists Østergård (10001, working group 03) and Vestergård (10002, group 07). The year
// must lie after 1995 and before 9999; the kind lists its own ticks; a tick in "Mar" is saved once when
// the line is left, and the line then shows who saved it and when; a user without update right ticks
// nothing, and a refused save keeps the ticks and shows the server's error.

#include <functional>

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/forms/ejendomme/FKassebogModtaget.h"
#include "platform/Kalender.h"
#include "server/hovedmodul/forms/KassebogJobHistorikFixture.h"

namespace StandinTest {
namespace FKassebogModtagetTest {

constexpr int kMar = TfrmKassebogModtaget::KolonneJan + 2;
const QString kUgyldige = QString::fromUtf8("Ugyldige søgeparametre");

int Aar()
{
    return Kalender::IDag().year();
}

int Antal(const TfrmKassebogModtaget *Dialog)
{
    const TKOVObjectList *liste = Dialog->grModtaget->GetObjectList();
    return liste ? liste->Count() : 0;
}

TModtagetKasseStatusStateCO *Linie(const TfrmKassebogModtaget *Dialog, int Raekke)
{
    return static_cast<TModtagetKasseStatusStateCO *>(Dialog->grModtaget->GetObjectList()->Objects(Raekke));
}

// The month ticks of a line as the grid shows them: "1" for a ticked month, "0" else.
QString Flueben(const TfrmKassebogModtaget *Dialog, int Raekke)
{
    const TQ27Grid *grid = Dialog->grModtaget;
    QString tekst;
    for (int maaned = 0; maaned < TModtagetKasseStatusStateCO::Maaneder; ++maaned)
        tekst
            += grid->Cells(TfrmKassebogModtaget::KolonneJan + maaned, grid->FixedRows() + Raekke) == QLatin1String("1")
            ? QLatin1Char('1')
            : QLatin1Char('0');
    return tekst;
}

// Clicks a radio button on its mark: a button stretched by its layout takes clicks on its mark and text only.
void Klik(QAbstractButton *Knap)
{
    QTest::mouseClick(Knap, Qt::LeftButton, {}, QPoint(6, Knap->height() / 2));
}

// Lets the posted list request run.
void VentLidt()
{
    QTest::qWait(100);
    TKOVIdle::Instance()->Idle();
}

void Enter(QWidget *Felt)
{
    Felt->setFocus();
    QTest::keyClick(Felt, Qt::Key_Return);
    VentLidt();
}

// Ticks the month at grid column Kolonne of line Raekke with the space bar.
void Saet(TfrmKassebogModtaget *Dialog, int Raekke, int Kolonne)
{
    TQ27Grid *grid = Dialog->grModtaget;
    QApplication::setActiveWindow(Dialog);
    grid->setFocus();
    grid->GotoCell(Kolonne, grid->FixedRows() + Raekke);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
}

void GaaTilLinie(TfrmKassebogModtaget *Dialog, int Raekke)
{
    TQ27Grid *grid = Dialog->grModtaget;
    grid->GotoCell(grid->Col(), grid->FixedRows() + Raekke);
    VentLidt();
}

class KassebogModtagetTest : public HovedmodulSkaermTest<TfrmKassebogModtaget>
{
protected:
    // The district's list is Østergård and Vestergård: the small demo properties are closed here.
    void SetUp() override
    {
        HovedmodulSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        Execute("INSERT INTO ejendom_nedlagt (system_nummer, dato_slet) SELECT system_nummer, 20240101 FROM ejendom "
                "WHERE ejendoms_nummer BETWEEN 3000 AND 3002");
    }

    // Opens the dialog through the main window's menu; Action runs once the first list is shown.
    void Vis(const std::function<void(TfrmKassebogModtaget *)> &Action)
    {
        FVenter.Ved([Action](TfrmKassebogModtaget *Dialog) {
            EXPECT_TRUE(VentPaa([Dialog] { return Antal(Dialog) > 0; }, 10000));
            Action(Dialog);
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniKassebogModtaget"));
        ASSERT_NE(punkt, nullptr);
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        FVenter.Stop();
    }
};

TEST_F(KassebogModtagetTest, TheYearMustLieAfter1995AndBefore9999)
{
    Vis([this](TfrmKassebogModtaget *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Kassebog modtaget"));
        EXPECT_EQ(int(Dialog->edAar->GetValueAsInt64()), Aar());
        struct TTilfaelde
        {
            int Aar;
            bool Godkendt;
        };
        for (const TTilfaelde &t :
            {TTilfaelde{1995, false}, TTilfaelde{9999, false}, TTilfaelde{1996, true}, TTilfaelde{9998, true}}) {
            SCOPED_TRACE(t.Aar);
            FBeskeder.clear();
            const int foer = Kald("listModtagetKassebog");
            Dialog->edAar->SetKOVValue(t.Aar);
            Enter(Dialog->edAar);
            EXPECT_EQ(FBeskeder.contains(kUgyldige), !t.Godkendt);
            EXPECT_EQ(FServer
                          ->WaitForLog([&](const QString &Log) {
                              return !t.Godkendt || Log.count(QStringLiteral("listModtagetKassebog")) > foer;
                          })
                          .count(QStringLiteral("listModtagetKassebog")),
                foer + (t.Godkendt ? 1 : 0));
            // A refused year keeps the lines; an accepted one lists the district's properties again.
            EXPECT_EQ(Antal(Dialog), 2);
        }
    });
}

TEST_F(KassebogModtagetTest, EachKindListsItsOwnTicksAndTheWorkingGroupsNarrowTheList)
{
    Vis([this](TfrmKassebogModtaget *Dialog) {
        ASSERT_EQ(Antal(Dialog), 2);
        EXPECT_EQ(Linie(Dialog, 0)->ejendomsNummer(), 10001);
        EXPECT_EQ(Linie(Dialog, 0)->ejendomsEjerNavn(), QStringLiteral("Jens Hansen"));
        EXPECT_EQ(Linie(Dialog, 0)->hold(), QStringLiteral("03"));
        EXPECT_EQ(Flueben(Dialog, 0), QStringLiteral("110000000000"));
        EXPECT_EQ(Flueben(Dialog, 1), QStringLiteral("000000000000"));
        // The first time the grid takes the focus, the cursor goes to January.
        QApplication::setActiveWindow(Dialog);
        Dialog->grModtaget->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(Dialog->grModtaget->Col(), TfrmKassebogModtaget::KolonneJan);

        Klik(Dialog->rbStatusseddel);
        Vent();
        ASSERT_EQ(Antal(Dialog), 2);
        EXPECT_EQ(Flueben(Dialog, 0), QStringLiteral("000000000000"));
        EXPECT_EQ(Flueben(Dialog, 1), QStringLiteral("100000000000"));

        // Empty working-group edits change nothing, so "Kun hold : " does not list again.
        int foer = Kald("listModtagetKassebog");
        Klik(Dialog->rbKunHold);
        Vent();
        EXPECT_TRUE(Dialog->edFraHold->isEnabled());
        EXPECT_EQ(Kald("listModtagetKassebog"), foer);
        QTest::keyClicks(Dialog->edFraHold, QStringLiteral("05"));
        Enter(Dialog->edFraHold);
        ASSERT_EQ(Antal(Dialog), 1);
        EXPECT_EQ(Linie(Dialog, 0)->ejendomsNummer(), 10002);

        // "&Alle hold" empties the edits that held "05" and lists the whole district again.
        foer = Kald("listModtagetKassebog");
        Klik(Dialog->rbAlleHold);
        Vent();
        EXPECT_TRUE(Dialog->edFraHold->text().isEmpty());
        EXPECT_FALSE(Dialog->edFraHold->isEnabled());
        EXPECT_EQ(FServer
                      ->WaitForLog([foer](const QString &Log) {
                          return Log.count(QStringLiteral("listModtagetKassebog")) > foer;
                      })
                      .count(QStringLiteral("listModtagetKassebog")),
            foer + 1);
        EXPECT_EQ(Antal(Dialog), 2);

        // Sorted by working group, Vestergård's 07 comes after Østergård's 03; typing a property number
        // moves the cursor to its line.
        Klik(Dialog->rgSorter->Button(1));
        EXPECT_EQ(Linie(Dialog, 0)->hold(), QStringLiteral("03"));
        QTest::keyClicks(Dialog->edGaaTilEjendom, QStringLiteral("10002"));
        EXPECT_EQ(Dialog->AktuelLinie()->ejendomsNummer(), 10002);
    });
}

TEST_F(KassebogModtagetTest, TickingMarchSavesTheLineOnceWhenItIsLeft)
{
    const QString sql = QStringLiteral(
        "SELECT count(*) FROM modtaget_kassebog WHERE system_nummer = 5002 AND aar = %1 AND modtaget_type = 1")
                            .arg(Aar());
    EXPECT_EQ(Count(sql.toStdString()), 0);
    Vis([&](TfrmKassebogModtaget *Dialog) {
        ASSERT_EQ(Antal(Dialog), 2);
        Saet(Dialog, 1, kMar);
        EXPECT_EQ(Linie(Dialog, 1)->modtaget().value(2), true);
        EXPECT_EQ(Kald("saveModtagetKassebog"), 0);

        GaaTilLinie(Dialog, 0);
        FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral("saveModtagetKassebog")); });
        EXPECT_FALSE(Dialog->frameErrorPanel->HarFejl());
        EXPECT_EQ(
            Count((sql + QStringLiteral(" AND maaneder = '001000000000' AND ajour_init = 'DEMO'")).toStdString()), 1);
        EXPECT_EQ(Flueben(Dialog, 1), QStringLiteral("001000000000"));
        TQ27Grid *grid = Dialog->grModtaget;
        EXPECT_EQ(grid->Cells(15, grid->FixedRows() + 1), QStringLiteral("DEMO"));
        EXPECT_EQ(Linie(Dialog, 1)->ajourfoertDato()->AsInteger(),
            Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day());

        // A line left unchanged is not sent again.
        GaaTilLinie(Dialog, 1);
        GaaTilLinie(Dialog, 0);
        QTest::mouseClick(Dialog->pbOk, Qt::LeftButton);
        EXPECT_FALSE(Dialog->isVisible());
    });
    EXPECT_EQ(Kald("saveModtagetKassebog"), 1);
    EXPECT_EQ(Count(sql.toStdString()), 1);
}

TEST_F(KassebogModtagetTest, ADistrictAdministratorTicksNothing)
{
    FSystem->SetaktuelBrugertype(21);
    Vis([](TfrmKassebogModtaget *Dialog) {
        Saet(Dialog, 1, kMar);
        EXPECT_EQ(Flueben(Dialog, 1), QStringLiteral("000000000000"));
        GaaTilLinie(Dialog, 0);
    });
    EXPECT_EQ(Kald("saveModtagetKassebog"), 0);
}

TEST_F(KassebogModtagetTest, ASaveTheServerRefusesKeepsTheTicksAndShowsItsError)
{
    // The server no longer counts DEMO among those who may change the district's properties.
    Execute("UPDATE bruger SET bruger_type = 21 WHERE bruger_id = 'DEMO'");
    Vis([this](TfrmKassebogModtaget *Dialog) {
        Saet(Dialog, 1, kMar);
        GaaTilLinie(Dialog, 0);
        FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral("saveModtagetKassebog")); });
        ASSERT_TRUE(Dialog->frameErrorPanel->HarFejl());
        EXPECT_EQ(Dialog->frameErrorPanel->LinjeFejl(0)->Code(), 1001003);
        // The cursor stays on the line, which still holds the tick.
        EXPECT_EQ(Dialog->grModtaget->Row(), Dialog->grModtaget->FixedRows() + 1);
        EXPECT_EQ(Linie(Dialog, 1)->modtaget().value(2), true);
    });
    EXPECT_EQ(Count("SELECT count(*) FROM modtaget_kassebog WHERE system_nummer = 5002 AND modtaget_type = 1"), 0);
}

} // namespace FKassebogModtagetTest
} // namespace StandinTest
