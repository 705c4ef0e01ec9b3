// The import filter list and "Tilknyt sammenhæng" against the stand-in on Østergård (10001): each level
// lists the filters it sees, a deletion asks the server's question and removes the filter there, and the
// link dialog finds the property's bank filter by the name typed and refuses with the server's texts.

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FTilknytSammenhaeng.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace ImportDialogerStandinTest {

class ImportDialogerStandinTest : public KasseSkaermTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        // The classes are registered before the base set-up, so whatever it creates or reads can
        // already use them.
        RegisterBankdataClasses();
        KasseSkaermTest::SetUp();
    }

    void TearDown() override
    {
        // A test that ends early may leave the waiter running, so it is stopped before the base
        // takes the screen down.
        FVenter.Stop();
        KasseSkaermTest::TearDown();
    }

    // The names the list shows for the level and kind; the list is closed with "L&uk".
    QStringList Navne(QChar Niveau, int Art)
    {
        QStringList navne;
        // VisImportFiltre blocks until the list is closed, so the work on the dialog is handed
        // over beforehand. navne is filled through the reference before the call below returns.
        FVenter.Ved([&navne](TfrmVisImportFiltre *Dialog) {
            const TKOVObjectList *filtre = Dialog->grImportFiltre->GetObjectList();
            for (int i = 0; i < filtre->Count(); ++i)
                navne.append(static_cast<TImportFilterStateCO *>(filtre->Objects(i))->filterNavn());
            Dialog->btnLuk->click();
        });
        // Closing with the button picks no filter, hence nullptr. EXPECT is needed because ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_EQ(TfrmVisImportFiltre::VisImportFiltre(FSkaerm.get(), Niveau, true, Art), nullptr);
        FVenter.Stop();
        return navne;
    }

    qint64 Filtre(const QString &Navn) const
    {
        return Count("SELECT count(*) FROM bankdata_importfilter WHERE navn = ?1", Navn);
    }

    TModalDialogVenter<TfrmVisImportFiltre> FVenter;
};

TEST_F(ImportDialogerStandinTest, EachLevelListsTheFiltersItSeesAndADeletionRemovesTheFilterOnTheServer)
{
    EXPECT_EQ(Navne(u'E', 0), QStringList{QStringLiteral("Demobanken")});
    EXPECT_EQ(Navne(u'L', 0), QStringList());
    EXPECT_EQ(Navne(u'K', 1), QStringList{QStringLiteral("Kassefil fra andet system")});

    // The row must be there first; otherwise the zero after the deletion would prove nothing.
    ASSERT_EQ(Filtre(QStringLiteral("Demobanken")), 1);
    // Shown with show() and not run modally, so the test keeps control between the steps.
    std::unique_ptr<TfrmVisImportFiltre> dialog(TfrmQ27Dialog::Create<TfrmVisImportFiltre>(FSkaerm.get()));
    dialog->Opsaet(u'E', true, 0);
    dialog->HentFiltre();
    dialog->show();
    dialog->UpdateControlStates();
    ASSERT_TRUE(dialog->btnSlet->isEnabled());
    // The question is asked inside the click, so the answer has to be ready before it.
    FSvar = KOVMessageBox::IDOK;
    dialog->btnSlet->click();
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(FSpurgt.at(0), QStringLiteral("Bekræft|Vil du slette importfilteret?"));
    EXPECT_EQ(Filtre(QStringLiteral("Demobanken")), 0);
    EXPECT_EQ(dialog->grImportFiltre->GetObjectList()->Count(), 0);
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejl());
}

TEST_F(ImportDialogerStandinTest, TheLinkFindsThePropertysBankFilterByNameAndRefusesWithTheServersTexts)
{
    TTilknytSammenhaengCO *link = CreateNew<TTilknytSammenhaengCO>();
    // Declared before the dialog and so run after the dialog's destruction: the dialog never
    // outlives the link it was given.
    const auto slip = qScopeGuard([link] { link->Free(); });
    std::unique_ptr<TfrmTilknytSammenhaeng> dialog(TfrmQ27Dialog::Create<TfrmTilknytSammenhaeng>(FSkaerm.get()));
    dialog->SetTilknytning(link);
    dialog->show();
    // Selecting the old text first makes the typed keys replace it.
    const auto skriv = [](QLineEdit *Felt, const QString &Tekst) {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
    };
    skriv(dialog->edImportfilterNavn, QStringLiteral("Demobanken"));
    skriv(dialog->edBetalingsart, QStringLiteral("o"));

    dialog->btnOverfoer->click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(dialog->fmErrorPanel->HarFejlkode(1612003));
    EXPECT_EQ(
        dialog->fmErrorPanel->LinjeTekst(0), QStringLiteral("Betalingsart O og R kræver en mellemregningskonto."));

    // The missing account is set directly on the link, and the same button now closes the dialog
    // with mrOk.
    link->kontonummer()->SetAsInteger(601000);
    dialog->btnOverfoer->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    ASSERT_NE(link->filter(), nullptr);
    EXPECT_EQ(link->filter()->filterNavn(), QStringLiteral("Demobanken"));
    // Typed as a small "o", held as "O".
    EXPECT_EQ(link->betalingsart(), QStringLiteral("O"));
}

} // namespace ImportDialogerStandinTest

} // namespace StandinTest
