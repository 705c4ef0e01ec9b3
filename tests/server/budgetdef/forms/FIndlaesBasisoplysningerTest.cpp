// The basis-information import status: the latest import and its environment after the dialog has
// shown, and the earlier imports in the log dialog.

#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27BudgetGrid.h"
#include "modules/budget/forms/kopier/FIndlaesBasisoplysninger.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FIndlaesBasisoplysningerTest {

using StandinTest::BudgetSkaermTest;

// Rows the tests need are written to the database before Aabn is called, because the dialog has
// read its data by the time Aabn returns and later changes would not reach the labels.
class FIndlaesBasisoplysningerTest : public BudgetSkaermTest
{
protected:
    std::unique_ptr<TfrmIndlaesBasisoplysninger> Aabn()
    {
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        std::unique_ptr<TfrmIndlaesBasisoplysninger> d(
            TfrmQ27Dialog::Create<TfrmIndlaesBasisoplysninger>(static_cast<QWidget *>(nullptr)));
        // Create alone leaves the default text. Only show followed by Vent brings in the data, so
        // a dialog that read in its constructor would fail here.
        EXPECT_EQ(d->lbSenesteIndlaesningVaerdi->text(), QStringLiteral("Ingen")) << "read only once shown";
        d->show();
        Vent();
        return d;
    }
};

TEST_F(FIndlaesBasisoplysningerTest, ItShowsTheLatestImportAndListsTheEarlierOnes)
{
    // Time and date are stored as plain numbers: 141500 must come out as 14:15:00 and 20261230 as
    // 30-12-2026.
    Execute("INSERT INTO budget_basis_import (importnavn, ajour_tid, ajour_dato, ajour_ini) VALUES ('Seneste', "
            "141500, 20261230, 'LANDSADM')");
    auto d = Aabn();
    EXPECT_EQ(d->lbSenesteIndlaesningVaerdi->text(), QStringLiteral("30-12-2026 14:15:00 af LANDSADM"));
    EXPECT_EQ(d->lbMiljoeVaerdi->text(), QStringLiteral("Produktion"));
    // One import was inserted above, so the second comes from the data the test starts with.
    ASSERT_EQ(d->Log()->Count(), 2);

    bool vist = false;
    // The handler is set before the key press, since the log opens and closes within that press.
    // vist catches a log that never opened, which would otherwise skip these checks silently.
    I<TfrmIndlaesBasisoplysningerLog>([&](TfrmIndlaesBasisoplysningerLog *Log) {
        vist = true;
        EXPECT_EQ(Log->windowTitle(), QString::fromUtf8("Log over indlæsninger"));
        ASSERT_EQ(Log->gridLog->GetObjectList()->Count(), 2);
        // FixedRows is the index of the first row below the heading, so this expects the newest
        // import on top.
        EXPECT_EQ(Log->gridLog->Cells(0, Log->gridLog->FixedRows()).trimmed(), QStringLiteral("Seneste"));
        Log->btnLuk->setFocus();
        QTest::keyClick(Log->btnLuk, Qt::Key_Space);
        EXPECT_FALSE(Log->isVisible());
    });
    d->btnVisLog->setFocus();
    QTest::keyClick(d->btnVisLog, Qt::Key_Space);
    EXPECT_TRUE(vist);
}

TEST_F(FIndlaesBasisoplysningerTest, WithoutImportsTheLabelsKeepTheirDefaultsAndTheEnvironmentShowsAsItIs)
{
    Execute("DELETE FROM budget_basis_import");
    // An empty environment must give an empty label, not a default such as the "Ingen" of the
    // import label.
    Execute("UPDATE budget_basis_stamdata SET miljoe = ''");
    auto d = Aabn();
    EXPECT_EQ(d->lbSenesteIndlaesningVaerdi->text(), QStringLiteral("Ingen"));
    EXPECT_EQ(d->lbMiljoeVaerdi->text(), QString());
    EXPECT_EQ(d->Log()->Count(), 0);
}

TEST_F(FIndlaesBasisoplysningerTest, UsersAboveTypeTwelveHaveNoAccess)
{
    // Type 12 gets in through Aabn, so 13 is the first refused value. The exception must come from
    // Create, before anything is shown.
    FSystem->SetaktuelBrugertype(13);
    EXPECT_THROW(std::unique_ptr<TfrmIndlaesBasisoplysninger>(
                     TfrmQ27Dialog::Create<TfrmIndlaesBasisoplysninger>(static_cast<QWidget *>(nullptr))),
        EIngenAdgang);
}

} // namespace FIndlaesBasisoplysningerTest
