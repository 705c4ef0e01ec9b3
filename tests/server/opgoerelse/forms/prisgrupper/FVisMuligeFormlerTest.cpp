// The dialog "Vis mulige formler" against the stand-in on Østergård (property 10001): the formulas of a
// machine's sub-account with their accounts, followed formula by formula with the arrow keys, the guidance
// of price-group postings, the jump to a formula number with its two errors, and the transfer.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kurser/businessclasses/KurserRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/controlclasses/KontoIntervalTilFormel.h"
#include "modules/opgoerelse/controlclasses/MemFormelLinieState.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeKonti.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVisMuligeFormlerTest {

// Drives the formula dialog with key events and checks the current row, the error panel and the
// number handed back to the caller. SetUp registers the modules and picks a task year. Dialog()
// then opens a window the test owns and waits for its rows, while the transfer test lets the
// static VisMuligeFormler open its own and works on it from a VedDialog handler. The static
// helpers read the grid's object list, which holds separator rows and continuation lines as well
// as formulas, so row counts and formula counts differ.
class FVisMuligeFormlerTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterPrisgruppeClasses();
        RegisterKurserClasses();
        RegisterOpgoerelseModule();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check a
        // task year would be chosen on a fixture that never came up.
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
    }

    // The dialog shown with its formulas read.
    std::unique_ptr<TfrmVisMuligeFormler> Dialog(int Konto, int Vejledning, bool Overfoer = false)
    {
        auto dialog = std::make_unique<TfrmVisMuligeFormler>();
        dialog->Initialiser(Konto, 0, Vejledning, Overfoer);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. After a timeout the caller still gets the dialog, with no rows, so a test that
        // indexes rows should first assert how many there are.
        EXPECT_TRUE(VentPaa([&] { return Raekker(*dialog) > 0; }, 5000));
        return dialog;
    }

    // Counts every row, separators included. A missing list counts as 0, so this can be polled
    // while the formulas are still being read.
    static int Raekker(const TfrmVisMuligeFormler &Dialog)
    {
        const TKOVObjectList *liste = Dialog.grFormler->GetObjectList();
        return liste ? liste->Count() : 0;
    }

    // Neither the list nor the index is checked and the cast is static, so Indeks must be below
    // Raekker.
    static TMemFormelLinieStateCO *Linie(const TfrmVisMuligeFormler &Dialog, int Indeks)
    {
        return static_cast<TMemFormelLinieStateCO *>(Dialog.grFormler->GetObjectList()->Items(Indeks));
    }

    // The formula numbers in the order of the rows, each once.
    static QList<int> Formler(const TfrmVisMuligeFormler &Dialog)
    {
        QList<int> numre;
        for (int i = 0; i < Raekker(Dialog); ++i) {
            // A formula's second line in the price-group guidance carries the same number but has
            // formelVisible false. Testing that as well as the separator keeps formula 1 from
            // being listed twice.
            if (!Linie(Dialog, i)->SkilleObjekt() && Linie(Dialog, i)->formelVisible())
                numre.append(Linie(Dialog, i)->formelNummer());
        }
        return numre;
    }

    // Gives -1 when no row is current, which matches no formula number, so a comparison fails
    // instead of following a null pointer.
    static int Aktuel(const TfrmVisMuligeFormler &Dialog)
    {
        const TMemFormelLinieStateCO *linie = Dialog.AktuelLinie();
        return linie ? linie->formelNummer() : -1;
    }

    static void GaaTil(TfrmVisMuligeFormler &Dialog, const QString &Nummer)
    {
        // Types the number as a user would and ends with Return, which makes the jump. The field
        // is cleared first so that a 15 typed after a 7 cannot become 715. It must be enabled,
        // which it is not when the dialog opens on an account.
        Dialog.edGaaTilFormel->setFocus();
        Dialog.edGaaTilFormel->clear();
        QTest::keyClicks(Dialog.edGaaTilFormel, Nummer);
        QTest::keyClick(Dialog.edGaaTilFormel, Qt::Key_Return);
    }
};

// The steps build on each other: the arrow keys leave formula 2 current, and both the accounts
// dialog and the change of guidance are then checked against that formula.
TEST_F(FVisMuligeFormlerTest, ListsTheFormulasOfAnAccountWithTheirAccountsFollowedByTheArrowKeys)
{
    auto dialog = Dialog(641001, TfrmVisMuligeFormler::vjFormler);
    EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("Vis mulige formler pr. ")));
    EXPECT_TRUE(dialog->rbAktuelKonto->isChecked());
    EXPECT_EQ(dialog->edKonto->text(), QStringLiteral("6410 01"));
    EXPECT_FALSE(dialog->edGaaTilFormel->isEnabled());
    EXPECT_FALSE(dialog->pbOverfoer->isEnabled());
    // Each formula one line, then its separator.
    EXPECT_EQ(Formler(*dialog), QList<int>({1, 2, 6, 7}));
    // Four formulas with one line and one separator each give 8 rows. It is an ASSERT because the
    // next lines index the rows directly.
    ASSERT_EQ(Raekker(*dialog), 8);
    EXPECT_TRUE(Linie(*dialog, 1)->SkilleObjekt());
    EXPECT_EQ(Linie(*dialog, 1)->formelNummerAsString(), QString(21, QLatin1Char('_')));
    EXPECT_EQ(Linie(*dialog, 0)->beskrivelse(), QStringLiteral("Formel 1: Saldoafskrivning"));

    // Down goes formula by formula and from the last round to the first, saying the number was not there.
    dialog->grFormler->setFocus();
    // Formula 1 is current once the rows are read, so the first Down gives 2. Each press also
    // passes the separator row in between.
    for (const int forventet : {2, 6, 7}) {
        QTest::keyClick(dialog->grFormler, Qt::Key_Down);
        EXPECT_EQ(Aktuel(*dialog), forventet);
        EXPECT_FALSE(dialog->fmErrorPanel->HarFejlkode(TfrmVisMuligeFormler::FejlIkkeFormel));
    }
    QTest::keyClick(dialog->grFormler, Qt::Key_Down);
    EXPECT_EQ(Aktuel(*dialog), 1);
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(TfrmVisMuligeFormler::FejlIkkeFormel));
    // Up at the first formula stays there; from 6 it goes back to 2.
    QTest::keyClick(dialog->grFormler, Qt::Key_Up);
    EXPECT_EQ(Aktuel(*dialog), 1);
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejlkode(TfrmVisMuligeFormler::FejlIkkeFormel));
    // From 1 the two Downs reach 2 and then 6, and Up returns to 2, which stays current for the
    // rest of the test.
    QTest::keyClick(dialog->grFormler, Qt::Key_Down);
    QTest::keyClick(dialog->grFormler, Qt::Key_Down);
    QTest::keyClick(dialog->grFormler, Qt::Key_Up);
    EXPECT_EQ(Aktuel(*dialog), 2);

    // The accounts of the current formula.
    QStringList vist;
    // The handler is in place before the key that opens the accounts is sent. It only collects
    // texts in vist, and they are compared after it has run.
    VedDialog<TfrmVisMuligeKonti>(dialog.get(), [&vist](TfrmVisMuligeKonti *Konti) {
        vist.append(Konti->lbFormel->text());
        const TKOVObjectList *intervaller = Konti->grMuligeKonti->GetObjectList();
        // With no list the loop does not run, so vist holds just the label and the comparison
        // below fails without a crash.
        for (int i = 0; intervaller && i < intervaller->Count(); ++i) {
            const auto *r = static_cast<TKontoIntervalTilFormel *>(intervaller->Items(i));
            vist.append(QStringLiteral("%1-%2 %3-%4")
                            .arg(r->kontoGrundFra())
                            .arg(r->kontoGrundTil())
                            .arg(r->kontoSpecFra())
                            .arg(r->kontoSpecTil()));
        }
        QTest::keyClick(Konti->pbOK, Qt::Key_Return);
        // If Return did not close the dialog, the failure is recorded and reject ends it, so the
        // test can go on to its other checks.
        if (Konti->isVisible()) {
            ADD_FAILURE() << "OK did not close the accounts";
            Konti->reject();
        }
    });
    ASSERT_TRUE(dialog->pbVisMuligeKonti->isEnabled());
    // A button's mnemonic clicks it a moment later.
    QTest::keyClick(dialog.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(VentPaa([&vist] { return !vist.isEmpty(); }, 3000));
    // Account 641001 falls within this interval: its first four digits are 6410 and its last two,
    // 01, lie in 0-99.
    EXPECT_EQ(vist,
        QStringList(
            {QString::fromUtf8("Formel 2 kan anvendes på disse kontonumre."), QStringLiteral("6410-6410 0-99")}));

    // The guidance of price-group postings: two lines a formula, the column says so, formula 2 stays.
    QApplication::setActiveWindow(dialog.get());
    QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(VentPaa([&] { return dialog->rbKonteringPrisgruppe->isChecked(); }, 3000));
    // Four formulas with two lines and one separator each now give 12 rows.
    ASSERT_EQ(Raekker(*dialog), 12);
    // Row 1 was a separator before the switch. Now it is the second line of formula 1: its number
    // is not displayed, but the row still carries it.
    EXPECT_FALSE(Linie(*dialog, 1)->formelVisible());
    EXPECT_EQ(Linie(*dialog, 1)->formelNummer(), 1);
    EXPECT_EQ(Aktuel(*dialog), 2);
    int kolonne = 0;
    // The column is found by its property, since its heading is what the guidance changes.
    const TObjectColumn *beskrivelse
        = dialog->grFormler->FindColumnByProperty(QStringLiteral("beskrivelse"), false, kolonne);
    ASSERT_NE(beskrivelse, nullptr);
    EXPECT_EQ(beskrivelse->ColName, QStringLiteral("Hvordan skal 'Kontering af prisgrupper' udfyldes"));
}

TEST_F(FVisMuligeFormlerTest, AJumpToANumberThatIsNoFormulaSaysSo)
{
    // Account 0 opens the dialog on all formulas, and with that choice the jump field is enabled.
    auto dialog = Dialog(0, TfrmVisMuligeFormler::vjFormler);
    EXPECT_TRUE(dialog->rbAlleFormler->isChecked());
    ASSERT_TRUE(dialog->edGaaTilFormel->isEnabled());
    ASSERT_EQ(Formler(*dialog).size(), 13);

    struct TSpring
    {
        const char *Nummer;
        int Formel; // the current formula afterwards
        int Fejl; // the error shown, 0 for none
    };
    // The order matters, as each jump starts where the last one ended. 7 is found; 15 is no
    // formula and lands on 20 with FejlIkkeFormel; 21 leaves 20 current with FejlIngenFormel; 1 is
    // found again and must show no error.
    const TSpring spring[] = {
        {"7", 7, 0},
        {"15", 20, TfrmVisMuligeFormler::FejlIkkeFormel},
        {"21", 20, TfrmVisMuligeFormler::FejlIngenFormel},
        {"1", 1, 0},
    };
    for (const TSpring &s : spring) {
        GaaTil(*dialog, QString::fromLatin1(s.Nummer));
        EXPECT_EQ(Aktuel(*dialog), s.Formel) << s.Nummer;
        // Both codes are tested after each jump, so an error left over from the one before is
        // caught too: after 21, the jump to 1 must have removed FejlIngenFormel.
        for (const int kode : {TfrmVisMuligeFormler::FejlIkkeFormel, TfrmVisMuligeFormler::FejlIngenFormel})
            EXPECT_EQ(dialog->fmErrorPanel->HarFejlkode(kode), kode == s.Fejl) << s.Nummer << ' ' << kode;
        // The server's text of the error, not its number.
        if (s.Fejl != 0) {
            EXPECT_TRUE(dialog->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("ingen formel"))) << s.Nummer;
        }
    }
    // A jump moves the formula to the top of the grid.
    GaaTil(*dialog, QStringLiteral("9"));
    EXPECT_EQ(dialog->grFormler->TopRow(), dialog->grFormler->Row());
}

TEST_F(FVisMuligeFormlerTest, TheCurrentFormulaIsTransferredOnlyWhereTheCallerAllowsIt)
{
    for (const bool overfoer : {true, false}) {
        bool vist = false;
        QObject vagt;
        // The dialog is created inside VisMuligeFormler, which returns only once it has closed, so
        // everything done to it has to happen in this handler, set up beforehand.
        VedDialog<TfrmVisMuligeFormler>(&vagt, [&](TfrmVisMuligeFormler *Formler) {
            vist = QTest::qWaitFor([Formler] { return Raekker(*Formler) > 0; }, 5000);
            // The mnemonic reaches only the active window, which a loaded machine may not have made it yet.
            QApplication::setActiveWindow(Formler);
            EXPECT_EQ(Formler->pbOverfoer->isEnabled(), overfoer);
            Formler->grFormler->setFocus();
            // Moves from formula 1 to 2, so the number returned below shows that the current
            // formula is transferred and not just the first.
            QTest::keyClick(Formler->grFormler, Qt::Key_Down);
            QTest::keyClick(Formler, Qt::Key_E, Qt::AltModifier);
            // Where transfer is allowed, this ends as soon as the dialog closes, within 3 seconds.
            // Where it is not, the full 300 ms must pass with the dialog still open.
            const bool lukket = QTest::qWaitFor([Formler] { return !Formler->isVisible(); }, overfoer ? 3000 : 300);
            EXPECT_EQ(lukket, overfoer);
            if (Formler->isVisible())
                QTest::keyClick(Formler, Qt::Key_Escape);
            if (Formler->isVisible()) {
                ADD_FAILURE() << "Escape did not close the dialog";
                // Without this a dialog that ignored Escape would keep VisMuligeFormler from
                // returning, and the test would hang.
                Formler->reject();
            }
        });
        const int formel = TfrmVisMuligeFormler::VisMuligeFormler(
            nullptr, 641001, nullptr, TfrmVisMuligeFormler::vjPrisgruppe, overfoer);
        EXPECT_TRUE(vist);
        // A transfer returns the current formula, 2; leaving with Escape returns 0.
        EXPECT_EQ(formel, overfoer ? 2 : 0);
    }
}

// The module registers both dialogs with the levels their openers check.
TEST_F(FVisMuligeFormlerTest, TheFormulasAndTheQuotesHaveTheirAccessLevels)
{
    const struct
    {
        TfrmQ27Class Klasse;
        int Laese;
        int Skrive;
    } klasser[] = {{FormClass<TfrmVisMuligeFormler>(), 98, 30}, {FormClass<TFrmKursoversigt>(), 90, 90}};
    for (const auto &k : klasser) {
        // Names the class in the failure message, since both rounds run the same checks.
        SCOPED_TRACE(k.Klasse.ClassName().toStdString());
        const TAdgang *adgang = k.Klasse.FindAdgang();
        ASSERT_NE(adgang, nullptr);
        EXPECT_EQ(adgang->GetLaeseAdgang(), k.Laese);
        EXPECT_EQ(adgang->GetSkriveAdgang(), k.Skrive);
    }
}

} // namespace FVisMuligeFormlerTest
} // namespace StandinTest
