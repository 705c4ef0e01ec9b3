// Who may change data of the national level, a district or a property.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27Form.h"
#include "controls/Q27OpdateringsAdgang.h"

namespace Q27OpdateringsAdgangTest {

// A form whose write level decides a farmer's access to the property.
class TfrmSkriveTest : public TfrmQ27
{
public:
    explicit TfrmSkriveTest(int SkriveAdgang)
        : FSkriveAdgang(SkriveAdgang)
    {
        Felt = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(Felt);
    }
    int GetSkriveAdgang() const override { return FSkriveAdgang; }

    QLineEdit *Felt;

private:
    int FSkriveAdgang;
};

class OpdateringsAdgangTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSystem->EgneKredseKOV.Add(4);
        FSystem->EgneKredseZJ.Add(775);
    }

    TQ27TestSystemScope FScope;
    TQ27TestSystem *FSystem = FScope.System;
};

TEST_F(OpdateringsAdgangTest, EachUserTypeMayChangeItsOwnLevels)
{
    struct TCase
    {
        int Type;
        int Kreds;
        bool L, K, E;
    };
    const TCase cases[] = {
        {10, 4, false, true, true},
        {10, 775, false, false, false},
        {12, 775, true, true, true},
        {12, 4, true, false, false},
        {20, 4, false, false, true},
        {21, 4, false, true, false},
        {15, 9, false, true, true},
        // A farmer needs a property; outside product forms nothing else holds him back.
        {30, 4, false, false, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " district " << c.Kreds);
        FSystem->Brugertype = c.Type;
        EXPECT_EQ(HarOpdateringsAdgangKreds(QLatin1Char('L'), c.Kreds, false), c.L);
        EXPECT_EQ(HarOpdateringsAdgangKreds(QLatin1Char('K'), c.Kreds, false), c.K);
        EXPECT_EQ(HarOpdateringsAdgangKreds(QLatin1Char('E'), c.Kreds, false), c.E);
        // The level numbers name the same levels; any other is refused.
        EXPECT_EQ(HarOpdateringsAdgangNiveau(0, c.Kreds, false), c.L);
        EXPECT_EQ(HarOpdateringsAdgangNiveau(1, c.Kreds, false), c.K);
        EXPECT_EQ(HarOpdateringsAdgangNiveau(2, c.Kreds, false), c.E);
        EXPECT_FALSE(HarOpdateringsAdgangNiveau(3, c.Kreds, true));
        EXPECT_FALSE(HarOpdateringsAdgangKreds(QLatin1Char('X'), c.Kreds, true));
    }
}

TEST_F(OpdateringsAdgangTest, ReadAccessRefusesOnlyThePropertyUnlessIgnored)
{
    FSystem->Brugertype = 12;
    FSystem->ReadAdgang = true;
    EXPECT_FALSE(HarOpdateringsAdgangKreds(QLatin1Char('E'), 775, false));
    EXPECT_TRUE(HarOpdateringsAdgangKreds(QLatin1Char('E'), 775, true));
    EXPECT_TRUE(HarOpdateringsAdgangKreds(QLatin1Char('K'), 775, false));
    EXPECT_TRUE(HarOpdateringsAdgangKreds(QLatin1Char('L'), 775, false));
}

TEST_F(OpdateringsAdgangTest, TheCurrentDistrictIsAskedWithoutOne)
{
    FSystem->Brugertype = 10;
    FSystem->KredsNr = 4;
    EXPECT_TRUE(HarOpdateringsAdgang(QLatin1Char('K'), false));
    FSystem->KredsNr = 5;
    EXPECT_FALSE(HarOpdateringsAdgang(QLatin1Char('K'), false));
}

TEST_F(OpdateringsAdgangTest, AFarmersAccessToThePropertyIsTheActiveFormsWriteLevel)
{
    FSystem->Brugertype = 30;
    FSystem->Medlem = true;
    EXPECT_TRUE(HarOpdateringsAdgangKreds(QLatin1Char('E'), 4, false));
    for (const int skriveAdgang : {30, 29}) {
        SCOPED_TRACE(skriveAdgang);
        auto form = std::make_unique<TfrmSkriveTest>(skriveAdgang);
        form->show();
        QApplication::setActiveWindow(form.get());
        form->Felt->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(HarOpdateringsAdgangKreds(QLatin1Char('E'), 4, false), skriveAdgang >= 30);
    }
}

// The main window holds the modules as windows of its own and has no write level: while the focus is in
// its own controls (the menu, the task period), the module in front is the form the farmer works in.
TEST_F(OpdateringsAdgangTest, AFarmersAccessInTheMainWindowIsTheModuleInFront)
{
    FSystem->Brugertype = 30;
    FSystem->Medlem = true;
    for (const int skriveAdgang : {30, 29}) {
        SCOPED_TRACE(skriveAdgang);
        TfrmSkriveTest hoved(-1);
        auto *moduler = new QMdiArea(&hoved);
        hoved.layout()->addWidget(moduler);
        auto *modul = new TfrmSkriveTest(skriveAdgang);
        moduler->addSubWindow(modul)->show();
        hoved.show();
        QApplication::setActiveWindow(&hoved);
        hoved.Felt->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), hoved.Felt);
        EXPECT_EQ(HarOpdateringsAdgangKreds(QLatin1Char('E'), 4, false), skriveAdgang >= 30);
    }
}

} // namespace Q27OpdateringsAdgangTest
