// "Produktionsgrene" of analysis 11 against the stand-in at "Eje&ndom": an interval typed into a new row
// is stored as the property's own and shown green; one that overlaps national intervals asks for each,
// and declining the second question sends nothing more and undoes the cell; "Sl&et interval" asks before
// it deletes. At "&Land" the farmer's client sees nothing editable.

#include <memory>

#include <QAction>

#include "common/VedDialog.h"
#include "controls/Q27Colors.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FAnalyseKolonneindholdTest {

// Types, deletes and looks up column intervals in the dialog as a user would, then compares the
// grid, the error panel and the rows in the database. SetUp logs in, prepares the property's
// heading and installs a message box hook; each test that uses FDialog then calls Aabn before Grid
// or NytInterval, which work on that dialog. The hook ties the tests to the questions: it takes
// its replies from FSvarene and leaves what was asked in FSpurgt.
constexpr int kFordeling = 0;
constexpr int kFra = 2;
constexpr int kTil = 4;

class KolonneindholdTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        AnalyseDialogTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the login and the facade calls would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), 10);
        // Østergård's heading of column 2 is filled by standard column 1, so its intervals are used.
        opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;
        const opgoerelsebilleder::Niveau ejendom{2};
        for (const auto &o : stub.listKolonneOverskrift(11, QLatin1Char('P'), ejendom, 5001)) {
            if (o->kolonneNr() != 2)
                continue;
            // The change is made on a copy, so the listed heading keeps its values, and the copy
            // is saved for property 5001.
            auto egen = std::make_shared<opgoerelsebilleder::TAnalyseKolonneOverskriftState>(*o);
            egen->setFordelingIdent(1);
            generel::InvalidStateStates fejl;
            stub.saveKolonneOverskrift(11, QStringLiteral("SA"), QLatin1Char('P'), ejendom, 5001, egen, fejl);
        }
        // Answers are used from the front of FSvarene, and when none are left the reply is Yes. A
        // test that sets no answers therefore accepts every question, but can still see in FSpurgt
        // what was asked, as "caption|text".
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvarene.isEmpty() ? KOVMessageBox::IDYES : FSvarene.takeFirst();
        });
    }

    void TearDown() override
    {
        // As a member, the dialog would otherwise live until the fixture is destroyed, which is
        // after the base TearDown has run.
        FDialog.reset();
        AnalyseDialogTest::TearDown();
    }

    void Aabn()
    {
        FDialog = std::make_unique<TfrmAnalyseProdGrene>(nullptr, 11, QStringLiteral("SA"), false);
        Vis(FDialog.get());
    }

    TQ27Grid *Grid() const { return FDialog->grInterval; }

    // Counts only rows with the property's system number, so the national intervals shown in the
    // same grid never contribute.
    qint64 EgneIntervaller() const
    {
        return Count("SELECT count(*) FROM analyse_interval WHERE analyse_nr = 11 AND system_nummer = 5001");
    }

    // A new row typed with the keyboard: Ctrl+Y, the standard column, from and to, Enter.
    void NytInterval(const QString &Fra, const QString &Til)
    {
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Skriv(Grid(), kFordeling, 0, QStringLiteral("1"));
        Skriv(Grid(), kFra, 0, Fra);
        Skriv(Grid(), kTil, 0, Til);
        Gem(Grid());
        // Runs the event loop for 20 ms, so that work queued by Enter can finish before the test
        // looks at the result.
        QTest::qWait(20);
    }

    // Gives the index in the object list, not the grid row: callers add FixedRows() before Cells
    // or GotoCell. The first match wins, and -1 means that no interval starts at Fra.
    int RaekkeMedFra(int Fra) const
    {
        for (int i = 0; i < Grid()->GetObjectList()->Count(); ++i) {
            if (Objekt<TAnalyseIntervalStateCO>(Grid(), i)->intervalFra() == Fra)
                return i;
        }
        return -1;
    }

    std::unique_ptr<TfrmAnalyseProdGrene> FDialog;
    QList<int> FSvarene;
};

TEST_F(KolonneindholdTest, AnIntervalTypedAtPropertyLevelIsStoredGreenAndDeletedAfterTheQuestion)
{
    Aabn();
    ASSERT_TRUE(FDialog->rbEjendom->isChecked());
    EXPECT_EQ(FDialog->windowTitle(), QStringLiteral("Produktionsgrene - Fordel via DG"));
    EXPECT_FALSE(FDialog->rbVisAlle->isVisible()) << "the choice of all or used is the national level's";
    // Taken before anything is typed, so the list can be checked to grow by one and to return to
    // the same size after the deletion.
    const int national = Grid()->GetObjectList()->Count();

    NytInterval(QStringLiteral("110"), QStringLiteral("120"));
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(EgneIntervaller(), 1);
    EXPECT_TRUE(FDialog->Aendret());
    ASSERT_EQ(Grid()->GetObjectList()->Count(), national + 1);
    // Found by its from value, as the row need not stay at index 0 where it was typed.
    const int egen = RaekkeMedFra(110);
    ASSERT_GE(egen, 0);
    // Nobody typed this text: it belongs to the 110 entered in the from column.
    EXPECT_EQ(Grid()->Cells(3, Grid()->FixedRows() + egen), QStringLiteral("Vinterhvede"));
    EXPECT_EQ(Tekstfarve(Grid(), kFra, egen), kEgetNiveau);
    EXPECT_NE(Tekstfarve(Grid(), kFra, RaekkeMedFra(10)), kEgetNiveau);

    // Ctrl+Delete works on the current row, so the cell is moved to the property's own interval
    // first.
    Grid()->GotoCell(kFra, Grid()->FixedRows() + egen);
    QCoreApplication::processEvents();
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::qWait(20);
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt[0].startsWith(QString::fromUtf8("Bekræft|"))) << FSpurgt[0].toStdString();
    EXPECT_EQ(EgneIntervaller(), 0);
    EXPECT_EQ(Grid()->GetObjectList()->Count(), national);
}

// "Vis muligheder" (F4) on the standard column of a new row takes one over from "Standardkolonne".
TEST_F(KolonneindholdTest, TheStandardColumnOfARowIsChosenWithF4)
{
    Aabn();
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    Grid()->GotoCell(kFordeling, Grid()->FixedRows());
    QCoreApplication::processEvents();
    QObject vent;
    bool aabnet = false;
    // Has to be in place before F4 is sent, because the dialog opens and is answered while that
    // key is handled.
    VedDialog<TfrmAnalyseFordeling>(&vent, [&aabnet](TfrmAnalyseFordeling *Dialog) {
        aabnet = true;
        QApplication::setActiveWindow(Dialog);
        // Enabled here, where a row is waiting for a choice; opened by VaelgStandardkolonne with
        // false as its second argument, the same button is disabled.
        EXPECT_TRUE(Dialog->pbOverfoer->isEnabled());
        Dialog->grAnalyseFordeling->setFocus();
        QTest::keyClick(Dialog, Qt::Key_E, Qt::AltModifier);
    });
    // Sent to whichever widget has the focus, which may be a cell's editor and not the grid
    // itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCoreApplication::processEvents();
    ASSERT_TRUE(aabnet);
    const auto *ny = Objekt<TAnalyseIntervalStateCO>(Grid(), 0);
    EXPECT_EQ(ny->fordelingIdent(), 1);
    EXPECT_EQ(ny->fordelingTxt(), QStringLiteral("Planteavl i alt"));
    EXPECT_EQ(EgneIntervaller(), 0) << "stored when the row is complete and left";
}

TEST_F(KolonneindholdTest, DecliningTheSecondOfTwoQuestionsSendsNothingMore)
{
    Aabn();
    // One reply for each overlap: 15-25 shares 15-19 with the first national interval and 20-25
    // with the second. The Yes alone must store nothing, so the count stays 0 and Aendret() false
    // after the No.
    FSvarene = {KOVMessageBox::IDYES, KOVMessageBox::IDNO};
    NytInterval(QStringLiteral("15"), QStringLiteral("25"));
    EXPECT_EQ(FSpurgt.size(), 2) << "it overlaps 10-19 and 20-29";
    EXPECT_EQ(EgneIntervaller(), 0);
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_FALSE(FDialog->Aendret());
}

TEST_F(KolonneindholdTest, AtTheNationalLevelTheFarmersClientEditsNothing)
{
    // Replaces the DEMO login from SetUp, and must come before Aabn so that the dialog is built
    // for this user.
    LogInd(QStringLiteral("LANDMAND"), 30);
    Aabn();
    QTest::mouseClick(FDialog->rbLand, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(FDialog->rbLand->isChecked());
    EXPECT_EQ(FDialog->windowTitle(), QStringLiteral("Produktionsgrene"));
    EXPECT_FALSE(FDialog->mniNytInterval->isEnabled());
    // Without a row, the check of row 0 below would say nothing about editing.
    ASSERT_GT(Grid()->GetObjectList()->Count(), 0);
    // One editable column is enough to turn this true, so the single check afterwards covers all
    // three.
    bool redigerbar = false;
    for (const int kolonne : {kFordeling, kFra, kTil})
        redigerbar = redigerbar || Grid()->FieldEditAllowed(kolonne, 0);
    EXPECT_FALSE(redigerbar);
}

// kFra is used on this dialog's grid too, so the from column must have the same index in both
// dialogs.
TEST_F(KolonneindholdTest, ThePlacesDialogIsTheSameFamilyWithItsOwnNames)
{
    TfrmAnalyseSteder steder(nullptr, 30, QStringLiteral("SS"), false);
    Vis(&steder);
    EXPECT_EQ(steder.windowTitle(), QStringLiteral("Steder - Fordel via Steder"));
    EXPECT_EQ(steder.grInterval->KOVColumns()->GetItem(kFra)->ColName, QStringLiteral("Sted intervaller"));
    EXPECT_GT(steder.grInterval->GetObjectList()->Count(), 0);
}

} // namespace FAnalyseKolonneindholdTest
} // namespace StandinTest
