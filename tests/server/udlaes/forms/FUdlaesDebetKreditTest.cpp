// "Udlæs debet/kredit data" against the stand-in as DEMO on Østergård (10001): the opening balance shows one
// date and hides the internal-postings box, whose state and the hidden date are still sent; the cash-book
// kind writes its file into the chosen folder and reports it; the commands come back after the run.

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "modules/udlaes/forms/FUdlaesDebetKredit.h"
#include "server/udlaes/forms/UdlaesSkaermFixture.h"

namespace StandinTest {
namespace FUdlaesDebetKreditTest {

class FUdlaesDebetKreditTest : public UdlaesSkaermTest
{
protected:
    void TearDown() override
    {
        FForm.reset();
        UdlaesSkaermTest::TearDown();
    }

    void Aabn()
    {
        FForm = std::make_unique<TfrmUdlaesDebetKredit>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        // The screen is modal: it takes keys once it is on the screen, as any modal window.
        ASSERT_TRUE(
            VentPaa([this, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(FForm.get(), vent); }));
    }

    std::unique_ptr<TfrmUdlaesDebetKredit> FForm;
};

TEST_F(FUdlaesDebetKreditTest, EscapeClosesTheScreenAsLukDoes)
{
    Aabn();
    QTest::keyClick(FForm->edPeriodeFra, Qt::Key_Escape);
    EXPECT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 2000));
}

TEST_F(FUdlaesDebetKreditTest, TheOpeningBalanceShowsOneDateAndStillSendsTheHiddenFields)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        TQ27RadioButton *Knap;
        int Type;
        const char *Label;
        bool FraVist;
    } tilfaelde[] = {
        {FForm->rbAabningsbalance, 2, "Udlæs dato", false},
        {FForm->rbDrift, 1, "Udlæs periode", true},
        {FForm->rbKasse, 0, "Udlæs periode", true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Label);
        QTest::mouseClick(t.Knap, Qt::LeftButton);
        EXPECT_EQ(FForm->ValgtUdlaesType(), t.Type);
        EXPECT_EQ(FForm->laUdlPer->text(), QString::fromUtf8(t.Label));
        EXPECT_EQ(FForm->edPeriodeFra->isVisible(), t.FraVist);
        EXPECT_EQ(FForm->cbNoInternal->isVisible(), t.FraVist);
    }

    // The opening balance's run goes with its kind, and the hidden first date stays as it was.
    EXPECT_EQ(FForm->edPeriodeFra->GetDate()->AsInteger(), FSystem->opgaveValgFradato());
    QTest::mouseClick(FForm->rbAabningsbalance, Qt::LeftButton);
    SvarMappe(FForm.get(), FMappe.path());
    FForm->mniUdlaesPC->trigger();
    ASSERT_TRUE(VentPaa([this] { return !Filer().isEmpty(); }, 10000));
    EXPECT_TRUE(Filer().at(0).startsWith(QStringLiteral("4-10001-aabnbalance-"))) << Filer().at(0).toStdString();
}

TEST_F(FUdlaesDebetKreditTest, TheCashBookKindWritesItsFileAndGivesTheCommandsBack)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    SvarMappe(FForm.get(), FMappe.path());
    FForm->mniUdlaesPC->trigger();
    ASSERT_TRUE(VentPaa([this] { return !Filer().isEmpty() && FForm->fmErrorPanel->LinjeAntal() > 0; }, 10000));
    const QStringList filer = Filer();
    ASSERT_EQ(filer.size(), 1);
    EXPECT_TRUE(filer.at(0).startsWith(QStringLiteral("4-10001-kasse-"))) << filer.at(0).toStdString();
    QFile fil(FMappe.filePath(filer.at(0)));
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray indhold = fil.readAll();
    EXPECT_TRUE(indhold.endsWith("\r\n"));
    EXPECT_FALSE(indhold.contains("\n\n"));
    EXPECT_TRUE(FForm->fmErrorPanel->LinjeTekst(0).contains(filer.at(0)))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(FForm->mniUdlaesPC->isEnabled());
    EXPECT_TRUE(FForm->mniUdlaesMail->isEnabled());
    EXPECT_TRUE(FForm->btnClose->isEnabled());
}

} // namespace FUdlaesDebetKreditTest
} // namespace StandinTest
