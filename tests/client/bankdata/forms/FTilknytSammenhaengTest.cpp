// "Tilknyt sammenhæng": the checks of "Ov&erfør" in their order, each keeping the dialog open with its
// message, the filter looked up by the name typed, the intermediate account only for payment types "O"
// and "R", and F4 on the filter name taking a filter from the property's bank-data filters.

#include <memory>

#include <QPushButton>
#include <QTest>

#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FTilknytSammenhaeng.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"

#include "client/kasseregistrering/forms/import/ImportDialogFixture.h"

namespace FTilknytSammenhaengTest {

using importdialogtest::Filter;
using importdialogtest::Filtre;

// Opens the link dialog on a link object and types into it as a user would, with the server's
// answers registered by method name. The typed values reach the link through the dialog's fields,
// and the transfer button looks the filter up, runs the checks and either closes with OK or leaves
// an error in the panel. The tests read the outcome from three places: the dialog's state, the
// link and the calls the server has counted. An answer has to be registered before the action that
// asks for it.
class FTilknytSammenhaengTest : public importdialogtest::ImportDialogTest
{
protected:
    // The link is set before the dialog is shown and may be null, which one test uses. The caller
    // owns the dialog but not the link.
    std::unique_ptr<TfrmTilknytSammenhaeng> Vis(TTilknytSammenhaengCO *Link)
    {
        std::unique_ptr<TfrmTilknytSammenhaeng> dialog(TfrmQ27Dialog::Create<TfrmTilknytSammenhaeng>(nullptr));
        dialog->SetTilknytning(Link);
        dialog->show();
        return dialog;
    }

    // Selecting the old text first makes the typing replace it. Real key presses are used so that
    // the dialog reacts as it does to a user, for example by enabling the account field.
    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
    }
};

TEST_F(FTilknytSammenhaengTest, OverfoerChecksTheLinkInOrder)
{
    // The cases follow the order of the checks. A single blank counts as nothing typed, both for
    // the filter name and for the payment type. For R the limit lies between user types 30, which
    // passes, and 31, which is refused with "31" as the message's argument. Type "12" needs no
    // account. The unknown filter has code 0 but still must not close the dialog, so Kode alone
    // does not tell success.
    const struct
    {
        const char *Navn;
        const char *Filternavn;
        const char *Betalingsart;
        int Konto;
        int Brugertype;
        bool Fundet; // the server knows the filter name
        int Kode; // the refusal; 0 closes the dialog with OK
        const char *Argument;
    } tilfaelde[] = {
        {"no filter name", " ", "12", -1, 10, true, 1612006, ""},
        {"no payment type", "Danske", " ", -1, 10, true, 1612001, ""},
        {"R above farmer level", "Danske", "r", 582000, 31, true, 1612002, "31"},
        {"O without account", "Danske", "O", -1, 10, true, 1612003, ""},
        {"I", "Danske", "I", -1, 10, true, 1612004, ""},
        {"unknown filter", "Ukendt", "12", -1, 10, false, 0, ""},
        {"payment type number", "Danske", "12", -1, 10, true, 0, ""},
        {"R of a farmer", "Danske", "R", 582000, 30, true, 0, ""},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FSystem->SetaktuelBrugertype(t.Brugertype);
        TTilknytSammenhaengCO *link = New<TTilknytSammenhaengCO>();
        const auto dialog = Vis(link);
        Skriv(dialog->edImportfilterNavn, QString::fromLatin1(t.Filternavn));
        Skriv(dialog->edBetalingsart, QString::fromLatin1(t.Betalingsart));
        const QString art = QString::fromLatin1(t.Betalingsart).toUpper();
        EXPECT_EQ(dialog->edKontonummer->isEnabled(), art == QLatin1String("O") || art == QLatin1String("R"));
        // The account is put on the link after the payment type is typed, because typing a type
        // other than O or R clears it.
        if (t.Konto > 0)
            link->kontonummer()->SetAsInteger(t.Konto);
        // The server's count runs on through the cases, so the number before the click is kept and
        // only the difference is compared.
        const int opslag = FServer.CountOf("hentImportfilterPaaFilterNavn");
        // For an unknown name the server answers with a filter state that has nothing filled in,
        // not with an error.
        Svar("hentImportfilterPaaFilterNavn",
            cannedexchange::Value(t.Fundet ? Filter("F1", "Danske", 'E')
                                           : statecotests::Json(std::make_shared<bankdata::TImportFilterState>())));

        dialog->btnOverfoer->click();
        // Being hidden is not enough: a dialog that was cancelled would be hidden too, but without
        // mrOk.
        const bool lukket = !dialog->isVisible() && dialog->result() == Q27ModalResult::mrOk;
        if (t.Kode == 0 && t.Fundet) {
            EXPECT_TRUE(lukket);
            ASSERT_NE(link->filter(), nullptr);
            EXPECT_EQ(link->filter()->filterNavn(), QStringLiteral("Danske"));
            EXPECT_FALSE(dialog->fmErrorPanel->HarFejl());
        } else {
            EXPECT_FALSE(lukket);
            EXPECT_TRUE(dialog->isVisible());
            // Holds also where the lookup found the filter: "O without account" asks the server
            // once, yet the refused link gets no filter.
            EXPECT_EQ(link->filter(), nullptr);
        }
        if (t.Kode != 0) {
            ASSERT_TRUE(dialog->fmErrorPanel->HarFejlkode(t.Kode));
            // The additional text may be null when a message has no arguments, which is compared
            // as an empty string.
            const QStringList *argumenter = dialog->fmErrorPanel->LinjeFejl(0)->AdditionalText();
            EXPECT_EQ(argumenter ? argumenter->join(u',') : QString(), QString::fromLatin1(t.Argument));
        }
        // The name is looked up once it is there, and the payment type is read in upper case.
        EXPECT_EQ(FServer.CountOf("hentImportfilterPaaFilterNavn") - opslag, t.Kode == 1612006 ? 0 : 1);
        if (t.Kode != 1612006) {
            EXPECT_EQ(FServer.ArgsOf("hentImportfilterPaaFilterNavn"),
                R"([4,5001,{"value":0},")" + std::string(t.Filternavn) + R"(","E"])");
        }
        // Removed so that the next case depends only on the answer it registers itself.
        FServer.Answers.erase("hentImportfilterPaaFilterNavn");
    }
}

TEST_F(FTilknytSammenhaengTest, TheIntermediateAccountIsOnlyForOAndRAndF4TakesAFilterFromTheList)
{
    TTilknytSammenhaengCO *link = New<TTilknytSammenhaengCO>();
    link->Setbetalingsart(QStringLiteral("O"));
    link->kontonummer()->SetAsInteger(582000);
    const auto dialog = Vis(link);
    EXPECT_TRUE(dialog->edKontonummer->isEnabled());
    // Going from O to 5 does more than disable the field: the 582000 already on the link is set to
    // null, so no hidden account is sent along. The menu item for the chart of accounts goes off
    // with it.
    Skriv(dialog->edBetalingsart, QStringLiteral("5"));
    EXPECT_FALSE(dialog->edKontonummer->isEnabled());
    EXPECT_EQ(link->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_FALSE(dialog->mniKontoplan->isEnabled());

    Svar("listImportfiltre", Filtre({Filter("F7", "Sparekassen", 'E')}));
    // Prepared before F4 is pressed, since the key opens the list as a dialog of its own. The list
    // holds one filter, so its transfer button takes "Sparekassen".
    VedDialog<TfrmVisImportFiltre>(&FKontekst, [](TfrmVisImportFiltre *Liste) { Liste->btnOverfoer->click(); });
    dialog->edImportfilterNavn->setFocus();
    QTest::keyClick(dialog->edImportfilterNavn, Qt::Key_F4);
    EXPECT_EQ(FServer.ArgsOf("listImportfiltre"), R"([4,5001,{"value":0}])");
    ASSERT_NE(link->filter(), nullptr);
    EXPECT_EQ(link->filter()->filterNavn(), QStringLiteral("Sparekassen"));
    EXPECT_EQ(dialog->edImportfilterNavn->text(), QStringLiteral("Sparekassen"));

    // A name typed drops the filter taken; it is looked up again on transfer.
    QTest::keyClicks(dialog->edImportfilterNavn, QStringLiteral("x"));
    EXPECT_EQ(link->filter(), nullptr);
}

TEST_F(FTilknytSammenhaengTest, WithoutALinkOverfoerRefuses)
{
    // Without a link there is nothing to transfer to; the dialog must stay open with the same code
    // as for a missing payment type, 1612001.
    const auto dialog = Vis(nullptr);
    dialog->btnOverfoer->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1612001));
}

} // namespace FTilknytSammenhaengTest
