// The import filter list: each level asks for its own district and property, the caption names the
// kind, "Ov&erfør" hands the current filter over, "Slet" follows the user's right at the filter's owner
// level, and a deletion asks first and shows a refusal in the list's panel.

#include <memory>

#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/main/ServerExceptions.h"

#include "client/kasseregistrering/forms/import/ImportDialogFixture.h"

namespace FVisImportFiltreTest {

using importdialogtest::Filter;
using importdialogtest::Filtre;

// Tests the import filter list against canned server answers, and reaches the dialog in two ways.
// The static VisImportFiltre runs it as a screen would, with a VedDialog callback registered
// beforehand that reads the dialog and clicks a button while it is shown. Vis instead builds the
// dialog directly and hands it to the test, which reads its buttons and grid at leisure. Both ways
// need an answer to listImportfiltre queued before the dialog fetches its filters, and the user
// type set before the delete button's state is worked out.
class FVisImportFiltreTest : public importdialogtest::ImportDialogTest
{
protected:
    // The list of the level with the filters answered, shown but not modal.
    std::unique_ptr<TfrmVisImportFiltre> Vis(QChar Niveau, const std::string &Svaret)
    {
        // Queued first, because HentFiltre below already consumes it.
        Svar("listImportfiltre", Svaret);
        std::unique_ptr<TfrmVisImportFiltre> dialog(TfrmQ27Dialog::Create<TfrmVisImportFiltre>(nullptr));
        dialog->Opsaet(Niveau, true, 0);
        dialog->HentFiltre();
        dialog->show();
        // The tests read the enabled state of the buttons right after this returns, without
        // running the event loop, so the states are brought up to date by hand.
        dialog->UpdateControlStates();
        return dialog;
    }
};

TEST_F(FVisImportFiltreTest, EachLevelAsksForItsOwnDistrictAndPropertyAndOverfoerHandsTheFilterOver)
{
    const struct
    {
        QChar Niveau;
        bool Medlem;
        int Art;
        const char *Caption;
        // District, property and wrapped kind, with -1 where the level has none. With district 4
        // and property 5001 current, 'L' gives -1,-1, 'K' gives 4,-1 and 'E' gives 4,5001. 'E'
        // without a current member falls back to 4,-1.
        const char *Args;
    } tilfaelde[] = {
        {u'L', true, 0, "Importfiltre, bankdata", R"([-1,-1,{"value":0}])"},
        {u'K', true, 1, "Importfilter, indlæs kasse", R"([4,-1,{"value":1}])"},
        {u'E', true, 4, "Importfilter, indlæs vare", R"([4,5001,{"value":4}])"},
        {u'E', false, 5, "Importfilter, indlæs kunde", R"([4,-1,{"value":5}])"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Args);
        // The member is not set again afterwards, so the row without one has to be the last of the
        // table. The call after the loop also runs without a member.
        if (!t.Medlem)
            FSystem->SetaktueltMedlem(nullptr);
        Svar("listImportfiltre", Filtre({Filter("F1", "Danske Bank", 'K'), Filter("F2", "Nordea", 'E')}));
        QString caption;
        int raekker = 0;
        // Registered before the call below, which returns only when the dialog has closed. Caption
        // and row count are therefore copied out here and compared afterwards.
        VedDialog<TfrmVisImportFiltre>(&FKontekst, [&](TfrmVisImportFiltre *Dialog) {
            caption = Dialog->windowTitle();
            raekker = Dialog->grImportFiltre->GetObjectList()->Count();
            Dialog->btnOverfoer->click();
        });
        TImportFilterStateCO *valgt = TfrmVisImportFiltre::VisImportFiltre(nullptr, t.Niveau, true, t.Art);
        EXPECT_EQ(FServer.ArgsOf("listImportfiltre"), t.Args);
        EXPECT_EQ(caption, QString::fromUtf8(t.Caption));
        EXPECT_EQ(raekker, 2);
        ASSERT_NE(valgt, nullptr);
        // No row was selected in the callback, so the first filter of the answer is the current
        // one when the list opens.
        EXPECT_EQ(valgt->filterNavn(), QStringLiteral("Danske Bank"));
        // The filter handed over outlives the dialog, and the caller has to free it.
        valgt->Free();
    }

    // Closed with "L&uk" the list hands nothing over.
    Svar("listImportfiltre", Filtre({Filter("F1", "Danske Bank", 'K')}));
    VedDialog<TfrmVisImportFiltre>(&FKontekst, [](TfrmVisImportFiltre *Dialog) { Dialog->btnLuk->click(); });
    EXPECT_EQ(TfrmVisImportFiltre::VisImportFiltre(nullptr, u'E', true, 0), nullptr);
}

TEST_F(FVisImportFiltreTest, SletFollowsTheRightAtTheFiltersOwnerLevel)
{
    const struct
    {
        int Brugertype;
        char16_t Niveau;
        // Rows one and three have the same user type and differ only in the filter's level, which
        // shows that the right depends on both.
        bool Slet;
    } tilfaelde[] = {
        {1, 'K', true}, // the system administrator of the district
        {20, 'K', false}, // a user without district rights
        {1, 'L', false}, // national filters are the central office's
        {12, 'L', true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << t.Brugertype << " " << char(t.Niveau));
        FSystem->SetaktuelBrugertype(t.Brugertype);
        // The list is opened at national level in each case and only the filter's own level
        // varies, so the result cannot come from the level of the list.
        const auto dialog = Vis(u'L', Filtre({Filter("F1", "Fælles", t.Niveau)}));
        ASSERT_NE(dialog->AktueltFilter(), nullptr);
        EXPECT_EQ(dialog->btnSlet->isEnabled(), t.Slet);
        EXPECT_EQ(dialog->pmiSlet->isEnabled(), t.Slet);
        EXPECT_EQ(dialog->pmiSlet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    }
    // Without a filter there is nothing to delete.
    FSystem->SetaktuelBrugertype(1);
    // User type 1 may delete a district filter, as the table shows, so here the empty list alone
    // disables the button.
    EXPECT_FALSE(Vis(u'L', Filtre({}))->btnSlet->isEnabled());
}

TEST_F(FVisImportFiltreTest, DeletingAsksFirstAndARefusalStaysInThePanel)
{
    // The fixture logs on with user type 10. Type 1 has the right to delete district filters, and
    // without it the button would be disabled and click() would do nothing.
    FSystem->SetaktuelBrugertype(1);
    FServer.Texts[30] = "Vil du slette importfilteret?";
    const auto dialog = Vis(u'K', Filtre({Filter("F1", "Danske Bank", 'K'), Filter("F2", "Nordea", 'K')}));

    FSvar = KOVMessageBox::IDCANCEL;
    dialog->btnSlet->click();
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(FSpurgt.at(0).Caption, QStringLiteral("Bekræft"));
    // The mask keeps the low nine bits, so flags above them may vary without failing the test.
    EXPECT_EQ(FSpurgt.at(0).Flags & 0x1FF,
        KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_DEFBUTTON2);
    EXPECT_EQ(FSpurgt.at(0).Text, QStringLiteral("Vil du slette importfilteret?"));
    EXPECT_EQ(FServer.CountOf("sletImportfilter"), 0);
    EXPECT_EQ(dialog->grImportFiltre->GetObjectList()->Count(), 2);

    FSvar = KOVMessageBox::IDOK;
    dialog->btnSlet->click();
    // The filter is named to the server by its id together with its owner level.
    EXPECT_EQ(FServer.ArgsOf("sletImportfilter"), R"(["F1","K"])");
    // The row leaves the list without a new fetch being queued, and the remaining filter becomes
    // the current one.
    ASSERT_EQ(dialog->grImportFiltre->GetObjectList()->Count(), 1);
    ASSERT_NE(dialog->AktueltFilter(), nullptr);
    EXPECT_EQ(dialog->AktueltFilter()->filterNavn(), QStringLiteral("Nordea"));

    // FSvar is still IDOK, so the question is confirmed again and the deletion of F2 does reach
    // the server, which refuses it.
    FServer.Failures["sletImportfilter"] = [] {
        throw EInvalidStateException(QStringLiteral("ImportFilterState"), QStringLiteral("F2"), QString(), 1613031,
            QStringLiteral("Filteret bruges"), {}, generel::ErrorType(0));
    };
    dialog->pmiSlet->trigger();
    // One accepted and one refused deletion. After the refusal the row must still be in the list.
    EXPECT_EQ(FServer.CountOf("sletImportfilter"), 2);
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejl());
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1613031));
    EXPECT_EQ(dialog->grImportFiltre->GetObjectList()->Count(), 1);
}

} // namespace FVisImportFiltreTest
