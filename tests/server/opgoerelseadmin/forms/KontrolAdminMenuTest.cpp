// The control administration as LANDSADM reaches it from the main window, keyboard only: "Kontrol&grænser"
// opens at district 4's level with its own limit of 101; the hidden "I&gangsæt kontroldefinitioner/
// opsamlinger" action adds and changes a copy order; "Udskri&v kontroldefinitioner/opsamlinger" orders
// the printout of the general account collections 1 to 999999.

#include <QAction>

#include "common/VentPaa.h"
#include "controls/Q27Colors.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/opgoerelseadmin/forms/FIgangKontrolProd.h"
#include "modules/opgoerelseadmin/forms/FKontrolGraenser.h"
#include "modules/opgoerelseadmin/forms/FUdskrivKontroldef.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace KontrolAdminMenuTest {

// Drives the administration dialogs with synthetic key presses and checks the outcome in the grid
// and, for the two order tests, in the server's tables. The key helpers send to whatever control
// has the focus at that moment, so a test is an ordered script in which one key sets up the focus
// or row that the next one needs. The order tests register a handler for their dialog before they
// trigger the menu action. The handler sets a flag that is checked afterwards, so a dialog that
// never opened fails the test instead of passing unseen.
class KontrolAdminMenuTest : public OmraadeSkaermTest
{
protected:
    // The focused control, or the dialog before it gave any the focus.
    static QWidget *Fokus()
    {
        // Null comes back when there is neither a focused widget nor an active modal dialog, so
        // the key helpers need an open window.
        QWidget *fokus = QApplication::focusWidget();
        return fokus ? fokus : QApplication::activeModalWidget();
    }

    static void Tast(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Fokus(), Tast, Modifiers);
        // Delivers what the key left in the event queue before the next call looks up the focus
        // again.
        QCoreApplication::processEvents();
    }

    // The target is looked up once for the whole text, so a focus change halfway through does not
    // redirect the remaining characters.
    static void Skriv(const char *Tekst) { QTest::keyClicks(Fokus(), QString::fromUtf8(Tekst)); }

    // A button's mnemonic clicks it after a short animation.
    static void Mnemonik(Qt::Key Tast)
    {
        QTest::keyClick(Fokus(), Tast, Qt::AltModifier);
        // Qt holds an animated click down for about 100 ms, so after 200 ms the click has reached
        // its handler.
        QTest::qWait(200);
    }
};

TEST_F(KontrolAdminMenuTest, KontrolgraenserOpensAtTheDistrictWithItsOwnLimit)
{
    auto *vindue
        = Aabn<TfrmKontrolGraenser>(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), "mniKontrolGraenser");
    ASSERT_NE(vindue, nullptr);
    EXPECT_TRUE(vindue->windowTitle().startsWith(QString::fromUtf8("Kontrolgrænser")))
        << vindue->windowTitle().toStdString();
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QString::fromUtf8("Hjælp til Kontrolgrænser"));
    EXPECT_EQ(vindue->Niveau(), QLatin1Char('K'));
    const auto *raekke = dynamic_cast<TKontrolMemStateCO *>(vindue->grKontroller->GetObjectList()->Objects(0));
    // The cast gives null for a row of another class, and the row may lack its information object;
    // both are ruled out before the limit is read.
    ASSERT_TRUE(raekke && raekke->kontroloplysning());
    EXPECT_EQ(raekke->kontroloplysning()->granse1(), 15000.0);
    QColor baggrund;
    QColor tekst;
    QFont skrift;
    TQ27Grid *grid = vindue->grKontroller;
    // Asks the grid for the colours it would paint with. FixedRows() is the first line below the
    // headings, the same line as Objects(0) above.
    grid->CellColors(TfrmKontrolGraenser::kolGranse1, grid->FixedRows(),
        grid->GetColumnByGridCol(TfrmKontrolGraenser::kolGranse1), baggrund, tekst, skrift);
    EXPECT_EQ(tekst, kGroen);
}

TEST_F(KontrolAdminMenuTest, TheHiddenActionAddsAndChangesACopyOrder)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QStringLiteral("10001"));
    QAction *igangsaet = FHovedvindue->findChild<QAction *>(QStringLiteral("mniIgangsaetKontroldefinitioner"));
    ASSERT_NE(igangsaet, nullptr);
    EXPECT_FALSE(igangsaet->isVisible());
    bool vist = false;
    I<TfrmIgangKontrolProd>([&vist](TfrmIgangKontrolProd *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Igangsæt kontroldefinitioner til produktion"));
        Dialog->gMain->setFocus();
        QCoreApplication::processEvents();
        // Down to the input line below the order 101-105.
        Tast(Qt::Key_Down);
        Skriv("400");
        Tast(Qt::Key_Tab);
        Skriv("450");
        // This Tab ends the edit of 450, and Up then leaves the line, which makes 400-450 an order
        // of its own.
        Tast(Qt::Key_Tab);
        Tast(Qt::Key_Up);
        ASSERT_EQ(Dialog->gMain->GetObjectList()->Count(), 2);
        // Column 1 is the end of the interval, and one line below the first data line is the order
        // just added.
        Dialog->gMain->GotoCell(1, Dialog->gMain->FixedRows() + 1);
        QCoreApplication::processEvents();
        Skriv("460");
        Tast(Qt::Key_Tab);
        Tast(Qt::Key_Up);
        Tast(Qt::Key_Return);
    });
    // Qt ignores trigger() on an action that was explicitly disabled. Enabling it does not make it
    // visible.
    igangsaet->setEnabled(true);
    igangsaet->trigger();
    EXPECT_TRUE(vist);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM kontrol_kopi WHERE tabel_type = 0 AND json_extract(data, '$.kontrolKopiFra') = "
              "400 AND json_extract(data, '$.kontrolKopiTil') = 460"),
        1);
    // A change stored as a new order would leave both 400-450 and 400-460. No row ending at 450
    // means the first one was updated in place.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_kopi WHERE json_extract(data, '$.kontrolKopiTil') = 450"), 0);
}

TEST_F(KontrolAdminMenuTest, ThePrintoutOfTheGeneralAccountCollectionsIsOrdered)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QStringLiteral("10001"));
    QAction *udskriv = FHovedvindue->findChild<QAction *>(QStringLiteral("mniUdskrivKontroldefinitioner"));
    ASSERT_NE(udskriv, nullptr);
    bool vist = false;
    I<TfrmUdskrivKontroldef>([&vist](TfrmUdskrivKontroldef *Dialog) {
        vist = true;
        // The grid has the focus once the dialog is idle.
        EXPECT_TRUE(VentPaa([Dialog] { return Dialog->grUdskrivKontrolDef->HarFokus(); }, 2000));
        EXPECT_EQ(Dialog->TabelType(), 0);
        Mnemonik(Qt::Key_G);
        EXPECT_EQ(Dialog->TabelType(), 1);
        // Skriv() types into the focused control, so the grid takes the focus back after the
        // mnemonic.
        Dialog->grUdskrivKontrolDef->setFocus();
        QCoreApplication::processEvents();
        Skriv("1");
        Tast(Qt::Key_Tab);
        Skriv("999999");
        Tast(Qt::Key_Tab);
        Mnemonik(Qt::Key_S);
        // Checked before Alt+U, so that a refused interval is reported with the panel's own text.
        EXPECT_FALSE(Dialog->fmErrorPanel->HarFejl()) << Dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        Mnemonik(Qt::Key_U);
    });
    udskriv->trigger();
    EXPECT_TRUE(vist);
    // The stored line pads the account numbers to six digits: the typed 1 becomes 000001, while
    // 999999 already fills the width.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_udskrift WHERE linier = ?1",
                  QStringLiteral("BESTILLINGSNR=111,GENEREL KONTOOPSAMLING\n000001,999999")),
        1);
}

} // namespace KontrolAdminMenuTest
} // namespace StandinTest
