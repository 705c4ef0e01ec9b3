// "Vis ordrer" against the stand-in on Østergård (10001), whose customer 1 has a locked order: the orders
// of a customer, an unknown customer, and "Ov&erfør" into a draft, where the server's refusal keeps the
// dialog open with its error.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/OrdreStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/forms/FVisOrdrer.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/frameFakturering.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVisOrdrerTest {

constexpr qint64 kHansens = 1;

class FVisOrdrerTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        FDialog.reset();
        TKOVForretningsKlasse::Free(FKladde);
        StandinPaaloggetTest::TearDown();
    }

    // A draft to Hansens Kornhandel; saved on the server when Gem.
    void NyKladde(bool Gem)
    {
        FKladde = CreateNew<TBlanketStateCO>();
        FKladde->SetblanketType(0);
        FKladde->fakturaDato()->SetAsInteger(DemoDato(0, 1201));
        FKladde->SetkodeSted(-1);
        FKladde->SetkundeNr(kHansens);
        FKladde->SetkontoGrund(6210);
        FKladde->SetkontoSpec(1);
        FKladde->Setnavn(QStringLiteral("Hansens Kornhandel A/S"));
        FKladde->SetbetbetingType(1);
        FKladde->SetbetbetingDage(21);
        if (Gem)
            FSystem->faktureringFacade()->saveBlanket(FSystem->aktueltMedlemSystemNummer(), FKladde);
    }

    void Aabn(qint64 KundeNr)
    {
        FDialog.reset(TfrmQ27Dialog::Create<TfrmVisOrdrer>(nullptr));
        FDialog->Forbered(true, KundeNr, FKladde, {});
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        QCoreApplication::processEvents();
    }

    int Ordrer() const { return FDialog->fmFakturaOrdrer->grFakturaOrdrer->GetObjectList()->Count(); }

    qint64 KladdensLinier() const
    {
        return Count("SELECT count(*) FROM faktura_linie l JOIN faktura_blanket b ON b.id = l.blanket "
                     "WHERE b.blanket_type = 0 AND b.kunde_nr = 1");
    }

    std::unique_ptr<TfrmVisOrdrer> FDialog;
    TBlanketStateCO *FKladde = nullptr;
};

TEST_F(FVisOrdrerTest, ShowsTheCustomersOrdersAndRefusesAnUnknownCustomer)
{
    Aabn(kHansens);
    EXPECT_EQ(FDialog->edKundeNavn->text(), QStringLiteral("Hansens Kornhandel A/S"));
    ASSERT_EQ(Ordrer(), 1);
    EXPECT_TRUE(FDialog->fmFakturaOrdrer->AktuelOrdre()->ordreLaast());
    EXPECT_TRUE(FDialog->btnVisOrdre->isEnabled());
    EXPECT_FALSE(FDialog->btnOverfoer->isEnabled()) << "no collecting draft";

    FDialog->SaetKunde(4711);
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TfrmVisOrdrer::FejlKundeFindesIkke));
    EXPECT_EQ(Ordrer(), 0);
    EXPECT_FALSE(FDialog->btnVisOrdre->isEnabled());
}

TEST_F(FVisOrdrerTest, RefusedCollectionKeepsTheDialogOpenWithTheError)
{
    NyKladde(false);
    Aabn(kHansens);
    ASSERT_TRUE(FDialog->btnOverfoer->isEnabled());
    FDialog->btnOverfoer->click();
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejl());
    EXPECT_TRUE(FDialog->isVisible());
    EXPECT_EQ(FDialog->result(), 0);
    EXPECT_TRUE(FDialog->ResultatId().isEmpty());
}

TEST_F(FVisOrdrerTest, CollectedOrderLinesGoIntoTheDraft)
{
    NyKladde(true);
    const qint64 foer = KladdensLinier();
    Aabn(kHansens);
    ASSERT_TRUE(FDialog->btnOverfoer->isEnabled());
    FDialog->btnOverfoer->click();
    EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl());
    EXPECT_EQ(FDialog->result(), int(Q27ModalResult::mrOk));
    EXPECT_EQ(FDialog->ResultatId(), FKladde->ObjectID());
    EXPECT_EQ(KladdensLinier(), foer + 1) << "the order's line of spring barley";
}

// The drafts frame reads a customer's drafts once it shows, none for no customer, and hands a draft's id on.
TEST_F(FVisOrdrerTest, DraftsFrameListsTheCustomersDraftsWhenShown)
{
    TfmFakturaKladder frame;
    TfmErrorPanel panel;
    frame.SaetFejlPanel(&panel);
    frame.SetkundeNr(5);
    EXPECT_EQ(frame.grFakturaKladder->GetObjectList()->Count(), 0) << "nothing is read while hidden";
    frame.Setshowing(true);
    ASSERT_EQ(frame.grFakturaKladder->GetObjectList()->Count(), 1) << "the riding club's draft of straw";
    QString aabnet;
    frame.SetOnOverfoerBlanket([&](const QString &Id) { aabnet = Id; });
    frame.grFakturaKladder->GotoCell(0, frame.grFakturaKladder->FixedRows());
    frame.VisBlanket();
    EXPECT_EQ(aabnet, frame.grFakturaKladder->GetObjectList()->Objects(0)->ObjectID());
    frame.SetkundeNr(0);
    EXPECT_EQ(frame.grFakturaKladder->GetObjectList()->Count(), 0);
}

// A form without a customer (its number unset) opens the dialog without one: an empty number, no name, no error.
TEST_F(FVisOrdrerTest, AFormWithoutACustomerShowsNone)
{
    for (const qint64 nr : {qint64(-2147483647), qint64(0)}) {
        Aabn(nr);
        EXPECT_EQ(FDialog->neKundeNr->text().trimmed(), QString()) << nr;
        EXPECT_EQ(FDialog->edKundeNavn->text(), QString()) << nr;
        EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl()) << nr;
        EXPECT_EQ(Ordrer(), 0) << nr;
    }
}

// A click on a locked order's "Vælg" ticks it, coming from the customer's number as the dialog opens; the next
// click, on the box the grid put there, takes the tick away again.
TEST_F(FVisOrdrerTest, AClickOnVaelgTicksTheOrder)
{
    Aabn(kHansens);
    ASSERT_EQ(Ordrer(), 1);
    TQ27Grid *grid = FDialog->fmFakturaOrdrer->grFakturaOrdrer;
    const TOrdreStateCO *ordre = FDialog->fmFakturaOrdrer->AktuelOrdre();
    FDialog->neKundeNr->setFocus();
    ASSERT_TRUE(VentPaa([this] { return FDialog->neKundeNr->hasFocus(); }));
    ASSERT_FALSE(ordre->vaelg());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, grid->FixedRows()).center());
    EXPECT_TRUE(VentPaa([ordre] { return ordre->vaelg(); }));
    ASSERT_TRUE(VentPaa([grid] { return grid->EditorHasFocus(); }));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(grid->Editor(), Qt::LeftButton, {}, grid->Editor()->rect().center());
    EXPECT_TRUE(VentPaa([ordre] { return !ordre->vaelg(); }));
}

} // namespace FVisOrdrerTest
} // namespace StandinTest
