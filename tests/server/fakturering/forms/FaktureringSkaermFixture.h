#pragma once

// What the invoicing screens' tests share: the invoicing module and what it stands on registered before
// the login, the message boxes answered, and for a list screen its rows in the grid.

#include <memory>

#include <QStringList>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

class FaktureringSkaermTest : public StandinPaaloggetTest
{
protected:
    // With SvarPaaBeskeder every message box's text is kept in FSpurgt and the box answered with FSvar;
    // without it the boxes are left to the test.
    explicit FaktureringSkaermTest(bool SvarPaaBeskeder = true)
        : FSvarPaaBeskeder(SvarPaaBeskeder)
    { }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKontoplanClasses();
        RegisterUdskrifterClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure() || !FSvarPaaBeskeder)
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt << Request.Text;
            return FSvar;
        });
    }

    void TearDown() override
    {
        if (FSvarPaaBeskeder)
            SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;

private:
    const bool FSvarPaaBeskeder;
};

// A list screen TForm whose grid shows TRaekke rows; the screen is closed before the logout.
template<class TForm, class TRaekke>
class FaktureringListeTest : public FaktureringSkaermTest
{
protected:
    using FaktureringSkaermTest::FaktureringSkaermTest;

    // The grid of the screen in FForm.
    virtual TQ27Grid *Liste() const = 0;

    void TearDown() override
    {
        FForm.reset();
        FaktureringSkaermTest::TearDown();
    }

    int Raekker() const
    {
        const TKOVObjectList *liste = Liste()->GetObjectList();
        return liste ? liste->Count() : 0;
    }

    TRaekke *Raekke(int Index) const { return static_cast<TRaekke *>(Liste()->GetObjectList()->Objects(Index)); }

    void GaaTil(int Index, int Kolonne = 1)
    {
        TQ27Grid *grid = Liste();
        grid->setFocus();
        grid->GotoCell(Kolonne, grid->FixedRows() + Index);
        EXPECT_TRUE(VentPaa([&] { return grid->Row() == grid->FixedRows() + Index; }));
    }

    std::unique_ptr<TForm> FForm;
};

} // namespace StandinTest
