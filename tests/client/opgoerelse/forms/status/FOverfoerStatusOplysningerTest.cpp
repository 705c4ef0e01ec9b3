// The task selection's small dialogs with a canned server: the status-slip transfer with its warnings,
// errors and rejection, the master-data confirmation "Bekræft", and the side panel's front page.

#include <memory>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "client/ShellDialogTestFixture.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/forms/FBekraeftRetopgaveStamdata.h"
#include "modules/main/forms/opgavevalg/SidepanelForside.h"
#include "modules/opgoerelse/forms/status/FOverfoerStatusOplysninger.h"

namespace FOverfoerStatusOplysningerTest {

// An answer of the transfer with the server's errors and warnings, each a list of codes.
std::string Overfoersel(std::initializer_list<int> Fejl, std::initializer_list<int> Advarsler)
{
    // Builds one out parameter. No codes give [0,[]]; several codes give objects separated by
    // commas, with the separator left out before the first. The error texts stay empty, so what
    // the user sees must be looked up by code.
    const auto liste = [](std::initializer_list<int> Koder) {
        std::string items;
        for (const int kode : Koder)
            items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":"","propertyName":"",)"
                + R"("errorCode":)" + std::to_string(kode)
                + R"(,"errorText":"","errorTexts":[],"errorOfType":{"value":0}})";
        return "[0,[" + items + "]]";
    };
    // The order matters: errors are the first out parameter and warnings the second, so swapped
    // lists would turn a warning into a refusal.
    return R"({"returnOutparameters":[)" + liste(Fejl) + "," + liste(Advarsler) + "]}";
}

// The arguments expected in a transfer request, where only the level varies: Args(64) gives 64 in
// fourth place, after the property and the period.
std::string Args(int Niveau)
{
    return "[5001,20240101,20241231," + std::to_string(Niveau) + R"(,{"value":null},{"value":null}])";
}

// Holds a bare widget as the owner window and an error panel inside it. Dialog opens the transfer
// dialog on both, and Panel reads back the lines that failures have left there.
class FOverfoerStatusOplysningerTest : public ShellDialogTest
{
protected:
    void SetUp() override
    {
        ShellDialogTest::SetUp();
        // Keyed by the last digits of the code, so 1501081 shows entry 81. Entry 66 is the
        // question asked before a rejection.
        FExchange.Texts = {{66, "Vil du afvise statussedlen?"}, {80, "Der venter en statusseddel."},
            {81, "Statussedlen mangler areal."}, {82, "Arealet afviger."}, {83, "Bonitet afviger."}};
        FOpgavevalg = std::make_unique<QWidget>();
        // Created with the window as its parent, which deletes it; the fixture must not delete it
        // itself.
        FPanel = new TfmErrorPanel(FOpgavevalg.get());
    }
    void TearDown() override
    {
        // Takes the panel with it, so FPanel must not be used after this.
        FOpgavevalg.reset();
        ShellDialogTest::TearDown();
    }

    std::unique_ptr<TfrmOverfoerStatusOplysninger> Dialog()
    {
        // The dialog has a Qt parent and a unique_ptr. That works because the test drops the
        // dialog before TearDown destroys the parent, and a deleted child leaves its parent's
        // list.
        auto dialog = std::make_unique<TfrmOverfoerStatusOplysninger>(FPanel, FOpgavevalg.get());
        dialog->show();
        return dialog;
    }

    QStringList Panel() const
    {
        QStringList linier;
        for (int i = 0; i < FPanel->LinjeAntal(); ++i)
            linier.append(FPanel->LinjeTekst(i));
        return linier;
    }

    std::unique_ptr<QWidget> FOpgavevalg;
    TfmErrorPanel *FPanel = nullptr;
};

TEST_F(FOverfoerStatusOplysningerTest, TheMessageIsTheServersTextOfTheCode)
{
    // Arranged before the opening call further down, which runs the dialog; the click on Annuller
    // is what ends it.
    VedDialog<TfrmOverfoerStatusOplysninger>(qApp, [](TfrmOverfoerStatusOplysninger *Dialog) {
        EXPECT_EQ(Dialog->lbTekst->text(), QStringLiteral("Der venter en statusseddel."));
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Overfør statusoplysninger"));
        EXPECT_TRUE(Dialog->pbOverfoer->isDefault());
        Dialog->pbAnnuller->click();
    });
    // Made without a text, so the label can only get its sentence from entry 80.
    std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1501080, QString()));
    VisOverfoerStatusOplysninger(FOpgavevalg.get(), FPanel, fejl.get());
    EXPECT_EQ(FExchange.ArgsOf("annullerStatusSeddel"), "[5001,20240101,20241231]");
}

TEST_F(FOverfoerStatusOplysningerTest, WarningsAcceptedAreSentAgainWithLevel64)
{
    // Svar is the user's reply to every question, Kald the number of transfer requests it should
    // lead to, and Panel the lines left in the owner's panel. The declined case makes one request,
    // so its AndetSvar is never asked for.
    const struct
    {
        const char *Navn;
        std::string AndetSvar;
        int Svar;
        std::size_t Kald;
        QStringList Panel;
    } cases[] = {
        {"accepted, then done", Overfoersel({}, {}), KOVMessageBox::IDYES, 2, {}},
        {"accepted, then refused", Overfoersel({1501081}, {}), KOVMessageBox::IDYES, 2,
            {QStringLiteral("Statussedlen mangler areal.")}},
        {"declined", Overfoersel({}, {}), KOVMessageBox::IDNO, 1, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The cases share one fixture, so recorded calls, messages and panel lines are emptied
        // first; otherwise the counts below would include the previous case.
        FExchange.Calls.clear();
        FBeskeder.clear();
        FPanel->RydAlt();
        FSvar = c.Svar;
        // Answers are given in order: the first request gets two warnings and no errors, the
        // second gets the answer of the case.
        FExchange.Answers["overfoerStatusSeddel"] = {Overfoersel({}, {1501082, 1501083}), c.AndetSvar};
        auto dialog = Dialog();
        QTest::mouseClick(dialog->pbOverfoer, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        // The first request goes out with level 0. Only when both warnings are accepted does the
        // same request follow with level 64.
        std::vector<std::string> forventet{Args(0)};
        if (c.Kald > 1)
            forventet.push_back(Args(64));
        EXPECT_EQ(FExchange.AllArgsOf("overfoerStatusSeddel"), forventet);
        // One question per warning while the user says Yes.
        EXPECT_EQ(FBeskeder.size(), c.Svar == KOVMessageBox::IDYES ? 2 : 1);
        // With No the first question also ends the round: 1501082 is asked about, 1501083 is not,
        // and one message is recorded instead of two.
        EXPECT_TRUE(FBeskeder.first().startsWith(QStringLiteral("Advarsel: Arealet afviger.")));
        EXPECT_EQ(Panel(), c.Panel);
        FExchange.Answers.clear();
    }
}

TEST_F(FOverfoerStatusOplysningerTest, AfvisAsksFirstAndFailuresEndInTheOwnersPanel)
{
    // No must leave everything as it was: the dialog stays open and nothing is sent, so the same
    // dialog can be used for the second attempt.
    FSvar = KOVMessageBox::IDNO;
    auto dialog = Dialog();
    QTest::mouseClick(dialog->pbAfvis, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(FExchange.CountOf("afvisStatusSeddel"), 0);
    EXPECT_EQ(FBeskeder, QStringList{QString::fromUtf8("Bekræft: Vil du afvise statussedlen?")});

    FSvar = KOVMessageBox::IDYES;
    FExchange.Failures["afvisStatusSeddel"] = [] {
        throw EInvalidStateException(QString(), QString(), QString(), 1501081, QString(), {}, generel::ErrorType(0));
    };
    QTest::mouseClick(dialog->pbAfvis, Qt::LeftButton);
    EXPECT_EQ(FExchange.ArgsOf("afvisStatusSeddel"), "[5001,20240101,20241231]");
    // The dialog closes even though the server refused. The reason is not lost, because it ends up
    // in the panel handed over at construction.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Panel(), QStringList{QStringLiteral("Statussedlen mangler areal.")});
}

TEST_F(FOverfoerStatusOplysningerTest, TheConfirmationOffersRetOpgaveOnlyToWhoMayChangeTheProperty)
{
    // Replaces all the texts from SetUp. The %s takes the name passed to the call, here "Skat".
    FExchange.Texts = {{70, "Stamdata for %s er ændret."}};
    for (const bool laeseAdgang : {false, true}) {
        SCOPED_TRACE(laeseAdgang);
        FSystem->SetreadAdgang(laeseAdgang);
        bool vises = false;
        VedDialog<TfrmBekraeftRetopgaveStamdata>(qApp, [&vises, laeseAdgang](TfrmBekraeftRetopgaveStamdata *Dialog) {
            EXPECT_TRUE(vises);
            EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Bekræft"));
            EXPECT_EQ(Dialog->lbTekst->text(), QString::fromUtf8("Stamdata for Skat er ændret."));
            // In Qt, click() on a disabled button does nothing, so with read access the handler
            // has to use Annuller or the dialog would stay open.
            EXPECT_EQ(Dialog->pbRetOpgave->isEnabled(), !laeseAdgang);
            (laeseAdgang ? Dialog->pbAnnuller : Dialog->pbRetOpgave)->click();
        });
        // The result is true only when pbRetOpgave was clicked. The flag vises is passed by
        // reference: true while the dialog is open, false again when the call returns.
        EXPECT_EQ(VisBekraeftRetOpgaveStamdata({QStringLiteral("Skat")}, vises), !laeseAdgang);
        EXPECT_FALSE(vises);
    }
}

TEST_F(FOverfoerStatusOplysningerTest, TheFrontPageIsLoadedOnlyWhenThePropertyChanges)
{
    QWidget panel;
    QStringList indlaest;
    // Records each URL asked for, so the length of the list is the number of page loads.
    const auto vis = [&indlaest](const QUrl &Url) { indlaest.append(Url.toString()); };
    FExchange.Answers["getFrontpageSidepanelURL"]
        = {R"({"returnValue":"http://s/forside-5001"})", R"({"returnValue":"http://s/forside"})"};

    // The first argument is the property last shown and the return value is what the caller passes
    // next time. From -1 to 5001 is a change and loads the page; 5001 again loads nothing.
    EXPECT_EQ(OpdaterSidepanelForside(-1, false, &panel, vis), 5001);
    EXPECT_EQ(OpdaterSidepanelForside(5001, false, &panel, vis), 5001);
    // A widget without a parent starts hidden, so this proves that the call has shown the panel.
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(indlaest, QStringList{QStringLiteral("http://s/forside-5001")});
    EXPECT_EQ(FExchange.ArgsOf("getFrontpageSidepanelURL"), "[5001]");

    // From a property to none: the general page once.
    FSystem->SetaktueltMedlem(nullptr);
    // Without a property the function returns 0 but sends -1 to the server. Passing that 0 back
    // counts as unchanged, so the second call loads nothing.
    EXPECT_EQ(OpdaterSidepanelForside(5001, false, &panel, vis), 0);
    EXPECT_EQ(OpdaterSidepanelForside(0, false, &panel, vis), 0);
    EXPECT_EQ(indlaest.size(), 2);
    EXPECT_EQ(FExchange.ArgsOf("getFrontpageSidepanelURL"), "[-1]");

    // Hidden for the caller's wish, a farmer, and any failure.
    EXPECT_EQ(OpdaterSidepanelForside(0, true, &panel, vis), -1);
    // Hiding returns -1, the same value as at the start, so the next call that may show the panel
    // sees a change and loads the page again.
    EXPECT_TRUE(panel.isHidden());
    FSystem->SetaktuelBrugertype(30);
    // Shown again by hand, so that the check below proves this call hid it.
    panel.show();
    EXPECT_EQ(OpdaterSidepanelForside(0, false, &panel, vis), -1);
    EXPECT_TRUE(panel.isHidden());
    FSystem->SetaktuelBrugertype(20);
    // With 5001 as the last property and none selected now, there is a change, so the request is
    // made and throws. The exception must not reach the caller; it becomes -1.
    FExchange.Failures["getFrontpageSidepanelURL"] = [] { throw std::runtime_error("nede"); };
    EXPECT_EQ(OpdaterSidepanelForside(5001, false, &panel, vis), -1);
    EXPECT_TRUE(panel.isHidden());
    // Still two loads: none of the calls that hid the panel asked for a page.
    EXPECT_EQ(indlaest.size(), 2);
}

} // namespace FOverfoerStatusOplysningerTest
