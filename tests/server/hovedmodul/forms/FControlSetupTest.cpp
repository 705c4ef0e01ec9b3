// The Control setup against the stand-in on Østergård (10001): the period proposed after the last checked
// day, the days reconciled and checked, the e-invoice date with the consent to the e-invoice company, the
// budget task over the period, the consents and segments, and "&Start"'s refusals of a missing or reversed
// period and of a missing e-invoice date.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/Q27ListBox.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/hovedmodul/forms/FControlSetup.h"
#include "modules/main/forms/Modules.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FControlSetupTest {

int Dato(const QDate &Dag)
{
    return Dag.year() * 10000 + Dag.month() * 100 + Dag.day();
}

QStringList Linier(const TQ27ListBox *Liste)
{
    QStringList linier;
    for (int i = 0; i < Liste->count(); ++i)
        linier.append(Liste->item(i)->text());
    return linier;
}

class FControlSetupTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // The fixed items of the property are read for the task period.
        VaelgOpgaveAar();
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    TfrmControlSetup *Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmControlSetup>(nullptr));
        FForm->show();
        return FForm.get();
    }

    // Østergård's checked periods replaced by one checked up to Til.
    void TjekketTil(int Til)
    {
        Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand IN ('T', 'B', 'O')");
        if (Til > 0)
            Execute("INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (5001, "
                + std::to_string(Til / 100 * 100 + 1) + ", " + std::to_string(Til) + ", 'T')");
    }

    static void Skriv(TQ27ObjectDateEdit *Edit, int Dato)
    {
        Edit->setFocus();
        if (Dato == 0) {
            Edit->selectAll();
            QTest::keyClick(Edit, Qt::Key_Delete);
        }
        Edit->setCursorPosition(0);
        QTest::keyClicks(Edit,
            Dato == 0 ? QString()
                      : QStringLiteral("%1%2%3")
                            .arg(Dato % 100, 2, 10, QLatin1Char('0'))
                            .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
                            .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0')));
    }

    std::unique_ptr<TfrmControlSetup> FForm;
};

TEST_F(FControlSetupTest, OpensOnThePeriodAfterTheLastCheckWithThePropertysStatus)
{
    TfrmControlSetup *form = Aabn();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Control"));
    // May is checked: the period runs from June to the end of the property's open years.
    EXPECT_EQ(form->Parametre()->opfriskFraDato()->AsInteger(), DemoDato(0, 601));
    EXPECT_EQ(form->Parametre()->opfriskTilDato()->AsInteger(), DemoDato(0, 1231));
    EXPECT_EQ(form->deKasseregTjekketTil->GetDate()->AsInteger(), DemoDato(0, 531));
    EXPECT_EQ(form->deKasseregAfstemtTil->GetDate()->AsInteger(), DemoDato(1, 1231));
    // The consent to the district's mailbox 4001 of project 3771 brings the e-invoices up to date.
    EXPECT_TRUE(form->EFakturaSamtykke());
    EXPECT_TRUE(form->eFakturaChk->isChecked());
    EXPECT_TRUE(form->Parametre()->opfriskEFakturaBoolean());
    EXPECT_FALSE(form->odEFakturaDato->isReadOnly());
    EXPECT_EQ(form->Parametre()->opfriskEFakturaDato()->AsInteger(), Dato(Kalender::IDag().addDays(-7)));
    EXPECT_TRUE(Linier(form->lbSamtykkerModtager).contains(QStringLiteral("Demo Landboforening, postkasse 4001")));
    EXPECT_TRUE(form->lbSamtykkerModtager->isVisibleTo(form));
    EXPECT_FALSE(form->lbSamtykkerAfgiver->isVisibleTo(form));
    form->rbAfgiver->click();
    EXPECT_TRUE(form->lbSamtykkerAfgiver->isVisibleTo(form));
    EXPECT_FALSE(form->lbSamtykkerModtager->isVisibleTo(form));
    // Østergård's plan 2 with its text.
    EXPECT_EQ(form->edoverfoerselsPlanText->text(), QStringLiteral(" 2  Svinebrug"));
    // The demo's two budget tasks both cover the year: the first is shown.
    EXPECT_TRUE(form->deBudgetFra->isVisibleTo(form));
    EXPECT_EQ(form->deBudgetTil->GetDate()->AsInteger(), DemoDato(0, 1231));

    // Unchecking the box closes the e-invoice date.
    form->eFakturaChk->click();
    EXPECT_FALSE(form->Parametre()->opfriskEFakturaBoolean());
    EXPECT_TRUE(form->odEFakturaDato->isReadOnly());
}

TEST_F(FControlSetupTest, ThePeriodStartsTheDayAfterTheLastCheck)
{
    const struct
    {
        const char *Navn;
        int Tjekket;
        int Fra;
        int Til;
    } cases[] = {
        {"checked to March", DemoDato(0, 331), DemoDato(0, 401), DemoDato(0, 1231)},
        // A start past the period's end gets a month from the checked day.
        {"checked to the year's end", DemoDato(0, 1231), DemoDato(-1, 101), DemoDato(-1, 131)},
        {"never checked", 0, DemoDato(1, 101), DemoDato(0, 1231)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TjekketTil(c.Tjekket);
        TfrmControlSetup *form = Aabn();
        EXPECT_EQ(form->Parametre()->opfriskFraDato()->AsInteger(), c.Fra);
        EXPECT_EQ(form->Parametre()->opfriskTilDato()->AsInteger(), c.Til);
        EXPECT_EQ(form->opfriskFraDato->text(),
            QStringLiteral("%1-%2-%3")
                .arg(c.Fra % 100, 2, 10, QLatin1Char('0'))
                .arg(c.Fra / 100 % 100, 2, 10, QLatin1Char('0'))
                .arg(c.Fra / 10000 % 100, 2, 10, QLatin1Char('0')))
            << "the edit shows the period";
    }
}

TEST_F(FControlSetupTest, TheBudgetTaskOverThePeriodThatEndsLatestIsShown)
{
    Execute("UPDATE budget_opgave SET til_dato = " + std::to_string(DemoDato(-1, 331))
        + " WHERE system_nummer = 5001 AND id = (SELECT max(id) FROM budget_opgave WHERE system_nummer = 5001)");
    TfrmControlSetup *form = Aabn();
    EXPECT_TRUE(form->deBudgetTil->isVisibleTo(form));
    EXPECT_EQ(form->deBudgetTil->GetDate()->AsInteger(), DemoDato(-1, 331));
    FForm.reset();

    Execute("UPDATE budget_opgave SET fra_dato = " + std::to_string(DemoDato(1, 101))
        + ", til_dato = " + std::to_string(DemoDato(1, 1231)) + " WHERE system_nummer = 5001");
    form = Aabn();
    EXPECT_FALSE(form->deBudgetFra->isVisibleTo(form));
    EXPECT_FALSE(form->deBudgetTil->isVisibleTo(form));
}

TEST_F(FControlSetupTest, WithoutTheConsentTheEInvoicesStartUnchecked)
{
    Execute("DELETE FROM samtykke WHERE system_nummer = 5001 AND proj_nr = 3771");
    TfrmControlSetup *form = Aabn();
    EXPECT_FALSE(form->EFakturaSamtykke());
    EXPECT_FALSE(form->eFakturaChk->isChecked());
    EXPECT_TRUE(form->odEFakturaDato->isReadOnly());
}

TEST_F(FControlSetupTest, StartRefusesAMissingOrReversedPeriodAndAMissingEInvoiceDate)
{
    const struct
    {
        const char *Navn;
        int Fra;
        int Til;
        int EFaktura;
        int Kode;
        bool FokusEFaktura;
    } cases[] = {
        {"no start", 0, DemoDato(0, 1231), DemoDato(0, 1201), 1001006, false},
        {"to before from", DemoDato(0, 601), DemoDato(0, 531), DemoDato(0, 1201), 1100045, false},
        {"no e-invoice date", DemoDato(0, 601), DemoDato(0, 1231), 0, 1001006, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TfrmControlSetup *form = Aabn();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(form->eFakturaChk->isChecked());
        Skriv(form->opfriskFraDato, c.Fra);
        Skriv(form->opfriskTilDato, c.Til);
        Skriv(form->odEFakturaDato, c.EFaktura);
        form->btnStart->click();
        EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(c.Kode));
        EXPECT_TRUE(form->isVisible()) << "the form stays";
        EXPECT_EQ(QApplication::focusWidget(),
            c.FokusEFaktura ? static_cast<QWidget *>(form->odEFakturaDato)
                            : static_cast<QWidget *>(form->opfriskFraDato));
        // The dates are open again for the correction.
        EXPECT_FALSE(form->opfriskFraDato->isReadOnly());
        EXPECT_FALSE(form->opfriskTilDato->isReadOnly());
        EXPECT_FALSE(form->odEFakturaDato->isReadOnly());
        EXPECT_TRUE(form->eFakturaChk->isEnabled());
        FForm.reset();
    }
}

} // namespace FControlSetupTest
} // namespace StandinTest
