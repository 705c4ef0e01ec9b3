// The stock-status dialog against the stand-in, DEMO on Østergård (10001): the latest count's lines sorted
// by product code, the two red lines told once, No to the question sending nothing, "&Overfør" storing every
// line with the date and place and calling back, "L&uk" calling back 0; disabled for user type 13; a
// refused transfer shown with the dialog left open and no call back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>

#include "common/VentPaaKlik.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/lagereksport/businessclasses/InventoryStateCO.h"
#include "modules/lagereksport/businessclasses/LagereksportRegistration.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace LagerStatusStandinTest {

using StandinTest::BudgetSkaermTest;

// A key as the user presses it: to the control that has the focus in Vindue. A mnemonic clicks its button
// after a short animation, which is waited for.
void Tast(QWidget *Vindue, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QWidget *fokus = QApplication::focusWidget();
    QTest::keyClick(fokus && fokus->window() == Vindue->window() ? fokus : Vindue, Key, Modifiers);
    if (Modifiers & Qt::AltModifier) {
        EXPECT_TRUE(VentPaaKlik(Vindue));
    }
}

class LagerStatusStandinTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        RegisterLagereksportClasses();
        BudgetSkaermTest::SetUp();
        const QDate idag = Kalender::IDag();
        FDato.SetAsInteger(idag.year() * 10000 + idag.month() * 100 + idag.day());
    }

    void TearDown() override
    {
        delete FDialog;
        BudgetSkaermTest::TearDown();
    }

    TfrmLagerStatus *Aabn(int StedNr = 3)
    {
        FDialog = TfrmLagerStatus::Opret(nullptr, &FDato, 0, StedNr, [this](int Hvad) { FKald.append(Hvad); });
        FDialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FDialog));
        FDialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FDialog));
        return FDialog;
    }

    qint64 Overfoert() const { return Count("SELECT count(*) FROM budget_lager_overfoersel"); }

    TKOVDate FDato;
    QPointer<TfrmLagerStatus> FDialog;
    QList<int> FKald;
};

TEST_F(LagerStatusStandinTest, ShowsTheCountAndTransfersEveryLine)
{
    TfrmLagerStatus *d = Aabn();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Status lager - beholdninger pr. ") + FDato.AsPresentation());
    const TKOVObjectList *linier = d->grBeholdninger->GetObjectList();
    ASSERT_NE(linier, nullptr);
    ASSERT_EQ(linier->Count(), 5);
    QStringList koder;
    int roede = 0;
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *l = static_cast<const TInventoryStateCO *>(linier->Objects(i));
        koder.append(l->productCode());
        roede += !l->unitTypeMatch() || l->quantity() < 0;
    }
    EXPECT_EQ(koder, QStringList({"110", "120", "310", "410", "520"}));
    EXPECT_EQ(roede, 2);
    ASSERT_EQ(d->fmErrorPanel->LinjeAntal(), 1) << "two red lines, told once";
    EXPECT_TRUE(PanelTekst(d->fmErrorPanel).contains(QStringLiteral("rødt")));
    d->grBeholdninger->repaint();
    EXPECT_EQ(d->fmErrorPanel->LinjeAntal(), 1);
    ASSERT_TRUE(d->btnOverfoer->isEnabled());

    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        d->resize(1100, 700);
        QTest::qWait(50);
        d->grab().save(sti);
    }

    // No to the question: nothing sent, the panel as it was.
    FSvar = KOVMessageBox::IDNO;
    Tast(d, Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder[0].contains(QStringLiteral("overføres")));
    EXPECT_EQ(Overfoert(), 0);
    EXPECT_TRUE(FKald.isEmpty());
    EXPECT_EQ(d->fmErrorPanel->LinjeAntal(), 1);

    FSvar = KOVMessageBox::IDYES;
    Tast(d, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_lager_overfoersel WHERE system_nummer = 5001 AND dato = ?1 AND sted_nr = 3 "
              "AND nummer = 0",
            QString::number(FDato.AsInteger())),
        5);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel WHERE linie_nr = 3 AND product_code = '310' AND "
                    "enhed_match = 0 AND konto = 211000"),
        1);
    EXPECT_EQ(FKald, QList<int>({1}));
    EXPECT_EQ(PanelTekst(d->fmErrorPanel), QString::fromUtf8("Beholdningerne er overført til budgetopfølgningen."));
    EXPECT_TRUE(d->isVisible()) << "the opener closes the dialog";

    Tast(d, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(FKald, QList<int>({1, 0}));
    Tast(d, Qt::Key_Escape);
    EXPECT_EQ(FKald, QList<int>({1, 0, 0}));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(LagerStatusStandinTest, AUserAboveTheConsultantsCannotTransfer)
{
    FSystem->SetaktuelBrugertype(13);
    EXPECT_FALSE(Aabn()->btnOverfoer->isEnabled());
    EXPECT_EQ(FDialog->grBeholdninger->GetObjectList()->Count(), 5);
}

TEST_F(LagerStatusStandinTest, ARefusedTransferIsShownAndTheDialogStaysOpen)
{
    LogInd(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), 10, kEjendom);
    TfrmLagerStatus *d = Aabn();
    ASSERT_TRUE(d->btnOverfoer->isEnabled());
    Tast(d, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(PanelTekst(d->fmErrorPanel), QStringLiteral("Du har ikke adgang til denne funktion."));
    EXPECT_TRUE(FKald.isEmpty());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Overfoert(), 0);
}

} // namespace LagerStatusStandinTest
