// "Vis igangværende arbejde" against the stand-in as DEMO on Østergård (10001): the riding club's straw draft
// is listed, counted in the warning and handed back with "Ov&erfør"; an unknown number typed in is refused,
// "Ov&erfør" then disabled, and "Ann&uller" still hands back the number with no draft.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "modules/fakturering/forms/FVisIgangArbejde.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FVisIgangArbejdeTest {

class FVisIgangArbejdeTest : public FaktureringSkaermTest
{
protected:
    // Passing false leaves FaktureringSkaermTest's message box hook uninstalled, so this test
    // would have to answer a message box itself.
    FVisIgangArbejdeTest()
        : FaktureringSkaermTest(false)
    { }

    QObject FVent;
};

TEST_F(FVisIgangArbejdeTest, TheCustomersDraftIsCountedAndHandedBackAndAnUnknownNumberIsRefused)
{
    // Count returns the query's single number, here the draft's id rather than a row count, so the
    // expected id follows the database.
    const QString halm = QString::number(
        Count("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = 5"));
    QString advarsel;
    QString navn;
    // Registered before Vaelg, which returns only once the dialog is answered. The texts are
    // copied to locals so they can be checked after that.
    VedDialog<TfrmVisIgangArbejde>(&FVent, [&](TfrmVisIgangArbejde *Dialog) {
        advarsel = Dialog->fmErrorPanel->LinjeTekst(0);
        navn = Dialog->edKundeNavn->text();
        // Refreshes the button's enabled state first, since a disabled button ignores the Space
        // key.
        Dialog->UpdateControlStates();
        QTest::keyClick(Dialog->btnOverfoer, Qt::Key_Space);
    });
    qint64 kundeNr = 5;
    QString id;
    EXPECT_TRUE(TfrmVisIgangArbejde::Vaelg(nullptr, kundeNr, id));
    EXPECT_EQ(id, halm);
    EXPECT_EQ(kundeNr, 5);
    EXPECT_EQ(navn, QStringLiteral("Vester Skerninge Rideklub"));
    EXPECT_EQ(advarsel, QStringLiteral("Kunden har 1 kladder i arbejde."));

    // Both flags start false, so the expectations below fail if the handler never runs.
    bool afvist = false;
    bool overfoerSpaerret = false;
    VedDialog<TfrmVisIgangArbejde>(&FVent, [&](TfrmVisIgangArbejde *Dialog) {
        Dialog->neKundeNr->setFocus();
        // With the old number selected, typing replaces it: 5 becomes 777, not something like
        // 5777.
        Dialog->neKundeNr->selectAll();
        QTest::keyClicks(Dialog->neKundeNr, QStringLiteral("777"));
        QTest::keyClick(Dialog->neKundeNr, Qt::Key_Return);
        afvist = Dialog->fmErrorPanel->HarFejlkode(TfrmVisIgangArbejde::FejlKundeUkendt);
        Dialog->UpdateControlStates();
        overfoerSpaerret = !Dialog->btnOverfoer->isEnabled();
        QTest::keyClick(Dialog->btnAnnuller, Qt::Key_Space);
    });
    kundeNr = 5;
    // id still holds the first draft's id here, so the final isEmpty check shows that Vaelg clears
    // it on cancel.
    EXPECT_FALSE(TfrmVisIgangArbejde::Vaelg(nullptr, kundeNr, id));
    EXPECT_TRUE(afvist);
    EXPECT_TRUE(overfoerSpaerret);
    // kundeNr goes in as 5 and comes back as the typed number, although Vaelg returned false.
    EXPECT_EQ(kundeNr, 777);
    EXPECT_TRUE(id.isEmpty());
}

} // namespace FVisIgangArbejdeTest
} // namespace StandinTest
