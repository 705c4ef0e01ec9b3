// "Find posteringer" against the stand-in on Østergård (10001), whose 2,000 postings of last year the
// searches are checked against with SQL over the stand-in's database: the postings and sums found, each
// criterion narrowing as SQL does, the field rules of the account interval and the period, and bad input
// refused in the dialog's panel.

#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FFindPosteringTest {

// Drives the posting search as a user does, by typing, tabbing and pressing Find, and compares
// what it returns with SQL over the same database. A test opens the dialog with Dialog(), types a
// period with Periode() and criteria with Tast(), and hands ForventFundet() the SQL condition that
// should select the same postings. Hvor() limits that SQL to last year on the property, so the
// dialog's period has to cover the same days or the condition must narrow it. FDialog owns the
// dialog, and a new call of Dialog() starts again with empty criteria.
class FFindPosteringTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void TearDown() override
    {
        // Destroyed before the base class tears down, not afterwards with the fixture's members.
        FDialog.reset();
        StandinTest::TearDown();
    }

    // Forudfyld fills the preset before the dialog is shown, as a caller in the program would;
    // without it the dialog opens with no preset.
    TfrmFindPosteringer *Dialog(const std::function<void(TFindPosteringerSoegeParamCO *)> &Forudfyld = nullptr)
    {
        FDialog.reset(TfrmQ27Dialog::Create<TfrmFindPosteringer>());
        if (Forudfyld) {
            Forudfyld(FDialog->Forudfyldning());
            // Filling the preset object is not enough by itself: this call carries its values over
            // to the filter and the fields, so it must come after Forudfyld.
            FDialog->OverfoerForudfyldning();
        }
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FDialog.get()));
        return FDialog.get();
    }

    // Types Tekst over the edit's text, as the user does.
    static void Tast(QLineEdit *Edit, const QString &Tekst)
    {
        Edit->setFocus();
        // Focus may arrive later than setFocus(), and keys sent too early would miss the state the
        // field has when it is being edited. A failure here returns from Tast alone; the calling
        // test goes on.
        ASSERT_TRUE(VentPaa([Edit] { return Edit->hasFocus(); }, 2000)) << Edit->objectName().toStdString();
        // Select and Delete empty the field first, so an empty Tekst leaves it empty, which one
        // test uses to clear a date.
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Tekst);
    }

    // The to-date is typed last and keeps the focus, so it has not been left when the caller goes
    // on.
    static void Periode(TfrmFindPosteringer *Dialog, int Fra, int Til)
    {
        Tast(Dialog->odanfordringFraDato, Tastet(Fra));
        Tast(Dialog->odanfordringTilDato, Tastet(Til));
    }

    // The postings of last year on Østergård that meet Where, counted and summed by SQL.
    std::string Hvor(const std::string &Where) const
    {
        // Where is joined on with AND, so a condition with OR needs its own parentheses; without
        // them the OR part would reach outside the property and the year.
        return " FROM eksternpostering WHERE system_nummer = " + FSystemNummer.toStdString()
            + " AND posterings_dato BETWEEN " + std::to_string(DemoDato(1, 101)) + " AND "
            + std::to_string(DemoDato(1, 1231)) + (Where.empty() ? "" : " AND " + Where);
    }

    // Find pressed: either the dialog closed with the postings and sums that SQL finds, or, when SQL
    // finds none, it stays open with 1610124.
    void ForventFundet(TfrmFindPosteringer *Dialog, const std::string &Where)
    {
        // click() does not move the focus, so the field typed last is still being edited when the
        // search starts, and the dialog has to take in its text by itself.
        Dialog->btnFind->click();
        const qint64 antal = Count("SELECT count(*)" + Hvor(Where));
        // A condition that matches nothing is also accepted here, as long as the dialog says so. A
        // test that needs postings to be found must check the count itself beforehand.
        if (antal == 0) {
            EXPECT_FALSE(Dialog->Fundet());
            EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(TfrmFindPosteringer::IngenFundet));
            EXPECT_TRUE(Dialog->isVisible());
            return;
        }
        // ASSERT, since the result and the sums are dereferenced below; the number of lines in the
        // panel is printed to show whether an error stopped the search.
        ASSERT_TRUE(Dialog->Fundet()) << Dialog->fmErrorPanel->LinjeAntal();
        EXPECT_FALSE(Dialog->isVisible());
        ASSERT_NE(Dialog->Resultat(), nullptr);
        EXPECT_EQ(Dialog->Resultat()->Count(), antal);
        ASSERT_NE(Dialog->ResultatSum(), nullptr);
        // The database holds whole øre and the dialog gives kroner: 123450 becomes 1234.5. The
        // conversion to double comes before the division, as an integer division would drop the
        // øre. The sum is never NULL here, because the empty case has already returned.
        EXPECT_EQ(Dialog->ResultatSum()->bruttoBeloeb(), double(Count("SELECT sum(belob_oere)" + Hvor(Where))) / 100);
        EXPECT_EQ(
            Dialog->ResultatSum()->momsBeloeb(), double(Count("SELECT sum(belob_moms_oere)" + Hvor(Where))) / 100);
    }

    std::unique_ptr<TfrmFindPosteringer> FDialog;
};

TEST_F(FFindPosteringTest, APeriodAndAnAccountIntervalFindWhatSqlFinds)
{
    TfrmFindPosteringer *dialog = Dialog();
    Periode(dialog, DemoDato(1, 101), DemoDato(1, 1231));
    // A basic account reaches all its sub-accounts.
    Tast(dialog->edKontoIntervalFraKontonr, QStringLiteral("201000"));
    // Tab leaves the field, and that is when the to-account is filled in: 201000 ends in 00 and
    // gives 201099, the last sub-account of 2010.
    QTest::keyClick(dialog->edKontoIntervalFraKontonr, Qt::Key_Tab);
    EXPECT_EQ(dialog->Filter()->kontoIntervalTilKontonr()->AsInteger(), 201099);
    // Makes sure the demo data has such postings, so that the check below cannot end in its
    // nothing-found branch.
    ASSERT_GT(Count("SELECT count(*)" + Hvor("konto BETWEEN 201000 AND 201099")), 0);
    ForventFundet(dialog, "konto BETWEEN 201000 AND 201099");
    // More than account 201000 holds alone, which shows that sub-accounts were really reached.
    EXPECT_GT(dialog->Resultat()->Count(), Count("SELECT count(*)" + Hvor("konto = 201000")));

    // Shown again, a sub-account searches that account alone and the period is kept.
    dialog->show();
    Tast(dialog->edKontoIntervalFraKontonr, QStringLiteral("201005"));
    QTest::keyClick(dialog->edKontoIntervalFraKontonr, Qt::Key_Tab);
    // The to-account follows the new from-account even though it already held 201099.
    EXPECT_EQ(dialog->Filter()->kontoIntervalTilKontonr()->AsInteger(), 201005);
    ForventFundet(dialog, "konto = 201005");
}

TEST_F(FFindPosteringTest, EachCriterionNarrowsTheSearchAsSqlDoes)
{
    // Codes the demo data leave blank, given to a few postings, and a few of another kind and origin.
    Execute("UPDATE eksternpostering SET kode_virkprivat = '2', kode_person = '3', ajour_ini = 'ABC' "
            "WHERE konto = 711000");
    // Only postings of type E are changed, so others among vouchers 20 to 25 keep their type. The
    // updates must be done before the searches, as both the dialog and the SQL read the changed
    // rows.
    Execute(
        "UPDATE eksternpostering SET posterings_type = 'O' WHERE bilag BETWEEN 20 AND 25 AND posterings_type = 'E'");
    Execute("UPDATE eksternpostering SET posteringsundertype = 'L' WHERE bilag BETWEEN 30 AND 32");
    struct TCase
    {
        const char *Navn;
        // Udfyld sets the criterion in the dialog and Where says the same in SQL; a change to one
        // needs the same change to the other.
        std::function<void(TfrmFindPosteringer *)> Udfyld;
        std::string Where;
    };
    const TCase cases[] = {
        {"amounts from and to",
            [](TfrmFindPosteringer *D) {
                // Typed in kroner, while the condition is in øre: -5000 is -500000. With negative
                // amounts the from-value is the one furthest below zero.
                Tast(D->edBelobFra, QStringLiteral("-5000"));
                Tast(D->edBelobTil, QStringLiteral("-1000"));
            },
            "belob_oere BETWEEN -500000 AND -100000"},
        {"a voucher", [](TfrmFindPosteringer *D) { Tast(D->edBilagPostering, QStringLiteral("17")); }, "bilag = 17"},
        {"a reference kind", [](TfrmFindPosteringer *D) { D->cbIdFelt1->SetValue(QStringLiteral("LN")); },
            "idfelt1 = 'LN'"},
        {"the business code and the person code",
            [](TfrmFindPosteringer *D) {
                // Both codes were given to the same postings on account 711000 above, so the two
                // criteria together still have something to find.
                D->cbKodeVirkprivat->SetValue(QStringLiteral("2"));
                D->cbKodePerson->SetValue(QStringLiteral("3"));
            },
            "kode_virkprivat = '2' AND kode_person = '3'"},
        {"initials equal to", [](TfrmFindPosteringer *D) { Tast(D->edIniLigMed, QStringLiteral("abc")); },
            "ajour_ini = 'ABC'"},
        {"initials other than", [](TfrmFindPosteringer *D) { Tast(D->edIniForskelligFra, QStringLiteral("ABC")); },
            "ajour_ini <> 'ABC'"},
        {"a text anywhere in the posting text",
            [](TfrmFindPosteringer *D) { Tast(D->edTekstPostering, QStringLiteral("foder")); }, "tekst LIKE '%foder%'"},
        {"cash postings only, by payment type",
            [](TfrmFindPosteringer *D) { Tast(D->edPostType, QStringLiteral("k")); }, "posterings_type = 'K'"},
        {"payment types O, R and I and imported postings left out",
            [](TfrmFindPosteringer *D) {
                D->cbUdenBetalingsartORI->setChecked(true);
                D->cbUdenOprindelseL->setChecked(true);
            },
            "posterings_type NOT IN ('O', 'R', 'I') AND posteringsundertype <> 'L'"},
        {"one account left out",
            [](TfrmFindPosteringer *D) {
                Tast(D->edKontonrExcl, QStringLiteral("711000"));
                QTest::keyClick(D->edKontonrExcl, Qt::Key_Tab);
            },
            "konto <> 711000"},
        {"two basic-account ranges with one sub-account",
            [](TfrmFindPosteringer *D) {
                // The button comes first because the basic-account fields are disabled while
                // another choice is checked, and a disabled field cannot take the focus that Tast
                // waits for.
                D->rbGrundkontointerval->setChecked(true);
                Tast(D->edGrundKontoIntervalFra1, QStringLiteral("1010"));
                Tast(D->edGrundKontoIntervalTil1, QStringLiteral("1110"));
                Tast(D->edGrundKontoIntervalFra2, QStringLiteral("2010"));
                Tast(D->edGrundKontoIntervalTil2, QStringLiteral("2010"));
                // The sub-account applies to both ranges. Account 201005 is 2010 by integer
                // division by 100 with remainder 5 and is found; 201000 has remainder 0 and is
                // not.
                Tast(D->edGrundKontoIntervalSpecifikation, QStringLiteral("5"));
            },
            "(konto / 100 BETWEEN 1010 AND 1110 OR konto / 100 = 2010) AND konto % 100 = 5"},
        {"postings without an account",
            [](TfrmFindPosteringer *D) { D->rbPosteringerUdenKontoNummer->setChecked(true); }, "konto = 799965"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        // A new dialog for each case, so that no criterion from the case before narrows this one.
        TfrmFindPosteringer *dialog = Dialog();
        Periode(dialog, DemoDato(1, 101), DemoDato(1, 1231));
        c.Udfyld(dialog);
        // All postings of the same period, as the measure for whether the criterion had an effect.
        const qint64 alle = Count("SELECT count(*)" + Hvor(""));
        ForventFundet(dialog, c.Where);
        // The account of postings without one is searched for, but not left in the fields.
        EXPECT_NE(dialog->Filter()->kontoIntervalFraKontonr()->AsInteger(), TfrmFindPosteringer::KontoUdenKontonummer);
        // There may be no result list when nothing was found, and then there is nothing to
        // compare.
        if (dialog->Resultat()) {
            // Strictly fewer: a criterion that the search ignored would return every posting of
            // the year.
            EXPECT_LT(dialog->Resultat()->Count(), alle);
        }
    }
}

TEST_F(FFindPosteringTest, BadInputIsRefusedInThePanelWithoutAResult)
{
    struct TCase
    {
        const char *Navn;
        // 0 in Fra or Til means that the date is not typed at all.
        int Fra;
        int Til;
        int Kode;
        bool FokusPaaFra;
    };
    const TCase cases[] = {
        {"from-date after the to-date", DemoDato(1, 301), DemoDato(1, 201), TfrmFindPosteringer::TilFoerFra, true},
        {"no from-date", 0, DemoDato(1, 201), TfrmFindPosteringer::DatoMangler, true},
        {"no to-date", DemoDato(1, 201), 0, TfrmFindPosteringer::DatoMangler, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        TfrmFindPosteringer *dialog = Dialog();
        if (c.Fra)
            Tast(dialog->odanfordringFraDato, Tastet(c.Fra));
        if (c.Til)
            Tast(dialog->odanfordringTilDato, Tastet(c.Til));
        dialog->btnFind->click();
        EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(c.Kode));
        // One line exactly, so a missing date is not also reported as a wrong order of dates.
        EXPECT_EQ(dialog->fmErrorPanel->LinjeAntal(), 1);
        // The dialog must move the focus itself in all three cases. With both dates typed the
        // focus is on the to-date but belongs on the from-date; with only one typed it is on that
        // one and belongs on the empty one.
        EXPECT_EQ(dialog->focusWidget(),
            c.FokusPaaFra ? static_cast<QWidget *>(dialog->odanfordringFraDato)
                          : static_cast<QWidget *>(dialog->odanfordringTilDato));
        EXPECT_FALSE(dialog->Fundet());
        EXPECT_EQ(dialog->Resultat(), nullptr);
        EXPECT_TRUE(dialog->isVisible());
    }

    // A reversed account interval is the server's to refuse; its error names the from-account.
    TfrmFindPosteringer *dialog = Dialog();
    Periode(dialog, DemoDato(1, 101), DemoDato(1, 1231));
    Tast(dialog->edKontoIntervalFraKontonr, QStringLiteral("301000"));
    // Typed after the from-account, so it replaces anything the interval rule has put there and
    // leaves 301000 to 201000, which is reversed.
    Tast(dialog->edKontoIntervalTilKontonr, QStringLiteral("201000"));
    dialog->btnFind->click();
    // ASSERT, because the next line reads the first error in the panel and needs it to exist.
    ASSERT_EQ(dialog->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(dialog->fmErrorPanel->LinjeFejl(0)->Code(), 1610006);
    // The error also sits on the filter object, with the name of the property at fault.
    EXPECT_EQ(dialog->Filter()->Error()->PropertyName(), QStringLiteral("kontoIntervalFraKontonr"));
    EXPECT_FALSE(dialog->Fundet());
    EXPECT_EQ(dialog->Resultat(), nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FFindPosteringTest, APresetWithOnlyAFromDateSearchesThatDayOnItsAccount)
{
    TfrmFindPosteringer *dialog = Dialog([](TFindPosteringerSoegeParamCO *P) {
        // Only the from-date is set; the to-date is left empty so that the dialog has to fill it
        // with the same day.
        P->anfordringFraDato()->SetAsInteger(DemoDato(1, 1231));
        P->SetkontoGrundkonto(2010);
        // Basic account 2010 with specification 0 becomes the whole interval 201000 to 201099, not
        // account 201000 alone.
        P->SetkontoSpecifikation(0);
    });
    EXPECT_EQ(dialog->Filter()->anfordringTilDato()->AsInteger(), DemoDato(1, 1231));
    EXPECT_EQ(dialog->Filter()->kontoIntervalFraKontonr()->AsInteger(), 201000);
    EXPECT_EQ(dialog->Filter()->kontoIntervalTilKontonr()->AsInteger(), 201099);
    // An emptied date gets the preset's back.
    Tast(dialog->odanfordringFraDato, QString());
    // The date comes back when the field is left, so Tab is needed before the filter is read.
    QTest::keyClick(dialog->odanfordringFraDato, Qt::Key_Tab);
    EXPECT_EQ(dialog->Filter()->anfordringFraDato()->AsInteger(), DemoDato(1, 1231));
    // The field shows the date with hyphens, while Tastet gives the digits to type. The later
    // hyphen goes in first so that it does not shift the place of the other: 311299 becomes
    // 3112-99 and then 31-12-99.
    EXPECT_EQ(dialog->odanfordringFraDato->text(), Tastet(DemoDato(1, 1231)).insert(4, u'-').insert(2, u'-'));
    // The SQL helper covers the whole year, so the single day has to be part of the condition.
    ForventFundet(dialog, "posterings_dato = " + std::to_string(DemoDato(1, 1231)) + " AND konto / 100 = 2010");
}

TEST_F(FFindPosteringTest, CancelAfterAFindReturnsNothingFoundAndClearKeepsThePeriod)
{
    TfrmFindPosteringer *dialog = Dialog();
    Periode(dialog, DemoDato(1, 101), DemoDato(1, 1231));
    // An empty condition: the search has a period and nothing else, and must find all of last
    // year's postings.
    ForventFundet(dialog, "");
    dialog->show();
    // A date that cannot be stored keeps the dialog open on its error.
    Tast(dialog->odanfordringFraDato, QStringLiteral("320199"));
    dialog->btnAnnuller->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejl());
    // A date that can be stored is needed before Cancel is able to close the dialog.
    Tast(dialog->odanfordringFraDato, Tastet(DemoDato(1, 101)));
    dialog->btnAnnuller->click();
    // The find above had succeeded, so Cancel has to withdraw that answer and not just close the
    // window.
    EXPECT_FALSE(dialog->Fundet());
    EXPECT_FALSE(dialog->isVisible());

    dialog->show();
    // A number field, a check box and a radio button are changed, one of each kind that the clear
    // button has to put back.
    Tast(dialog->edBilagPostering, QStringLiteral("12"));
    dialog->cbUdenOprindelseL->setChecked(true);
    dialog->rbPosteringerUdenKontoNummer->setChecked(true);
    dialog->btnRydAlle->click();
    // This value, and not 0, is what the filter holds for an empty number field.
    EXPECT_EQ(dialog->Filter()->bilagPostering(), -2147483647);
    EXPECT_FALSE(dialog->cbUdenOprindelseL->isChecked());
    // The choice goes back to the account interval, and the enabled fields must follow it: the
    // account fields open, the basic-account fields closed.
    EXPECT_TRUE(dialog->rbKontointerval->isChecked());
    EXPECT_TRUE(dialog->edKontoIntervalFraKontonr->isEnabled());
    EXPECT_FALSE(dialog->edGrundKontoIntervalFra1->isEnabled());
    EXPECT_EQ(dialog->Filter()->anfordringFraDato()->AsInteger(), DemoDato(1, 101));
    EXPECT_EQ(dialog->Filter()->anfordringTilDato()->AsInteger(), DemoDato(1, 1231));
}

// Each mnemonic moves the focus to its field (a radio button's checks it as well) or presses its button, and
// Escape presses "Ann&uller": after a find it answers nothing found, and a field that cannot be stored keeps the
// dialog open.
TEST_F(FFindPosteringTest, EachMnemonicTakesItsControlAndEscapePressesCancel)
{
    TfrmFindPosteringer *dialog = Dialog();
    const struct
    {
        Qt::Key Tast;
        // The control's object name, by which findChild looks it up; renaming a control in the
        // dialog means changing it here too.
        const char *Kontrol;
    } mnemonics[] = {
        {Qt::Key_D, "odanfordringFraDato"},
        {Qt::Key_C, "rbGrundkontointerval"},
        {Qt::Key_W, "rbPosteringerUdenKontoNummer"},
        {Qt::Key_K, "rbKontointerval"},
        {Qt::Key_I, "edBilagPostering"},
        {Qt::Key_R, "cbIdFelt1"},
        {Qt::Key_T, "edPostType"},
        {Qt::Key_2, "edKvantum2Postering"},
        {Qt::Key_G, "edKodeProduktionsgrenFra"},
        {Qt::Key_B, "edBelobFra"},
        {Qt::Key_X, "edTekstPostering"},
        {Qt::Key_3, "cbUdenBilagLink"},
        {Qt::Key_4, "cbUdenBetalingsartORI"},
        {Qt::Key_5, "cbUdenOprindelseL"},
        {Qt::Key_Q, "rbUdenSortering"},
        {Qt::Key_V, "cbKodeVirkprivat"},
        {Qt::Key_E, "cbIndberetterKode"},
        {Qt::Key_P, "cbKodePerson"},
        {Qt::Key_L, "cbKodeGodkend"},
        {Qt::Key_A, "cbKodeAflusning"},
        {Qt::Key_O, "cbPosteringsundertype"},
        {Qt::Key_N, "edIniLigMed"},
        {Qt::Key_J, "cbAjourfoertOperator"},
        {Qt::Key_M, "edKodeMoms"},
        {Qt::Key_S, "edKodeSted"},
    };
    // So that "Uden sortering (&Q)" is checked by its key.
    dialog->rbStigende->setChecked(true);
    for (const auto &m : mnemonics) {
        auto *kontrol = dialog->findChild<QWidget *>(QString::fromLatin1(m.Kontrol));
        ASSERT_NE(kontrol, nullptr) << m.Kontrol;
        // Every round starts from a field that is not in the table, so the focus on the control
        // can only come from the key just pressed.
        dialog->edIniForskelligFra->setFocus();
        ASSERT_TRUE(VentPaa([dialog] { return dialog->edIniForskelligFra->hasFocus(); }, 2000));
        QTest::keyClick(QApplication::focusWidget(), m.Tast, Qt::AltModifier);
        EXPECT_TRUE(VentPaa([kontrol] { return kontrol->hasFocus(); }, 2000)) << m.Kontrol;
        // For the account choices the order in the table matters: C and W move the choice away
        // before K is pressed, so the check by K is not simply left from when the dialog opened.
        if (auto *radio = qobject_cast<QRadioButton *>(kontrol)) {
            EXPECT_TRUE(radio->isChecked()) << m.Kontrol;
        }
    }

    const struct
    {
        Qt::Key Tast;
        QPushButton *Knap;
    } knapper[] = {
        {Qt::Key_Y, dialog->btnRydAlle},
        {Qt::Key_F, dialog->btnFind},
        {Qt::Key_U, dialog->btnAnnuller},
    };
    for (const auto &k : knapper) {
        // Counts the clicks, so a key that does not reach its button fails, and so does one that
        // presses it twice.
        const QSignalSpy trykket(k.Knap, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), k.Tast, Qt::AltModifier);
        EXPECT_EQ(trykket.count(), 1) << k.Knap->objectName().toStdString();
    }
    EXPECT_FALSE(dialog->isVisible());

    dialog->show();
    Periode(dialog, DemoDato(1, 101), DemoDato(1, 1231));
    ForventFundet(dialog, "");
    dialog->show();
    // A field has the focus only in an active window, and the dialog has just been shown again
    // after the find closed it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    Tast(dialog->odanfordringFraDato, QStringLiteral("320199"));
    // Sent to the field that holds day 32, while it is still being edited, so Escape meets a value
    // that cannot be stored.
    QTest::keyClick(dialog->odanfordringFraDato, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejl());
    Tast(dialog->odanfordringFraDato, Tastet(DemoDato(1, 101)));
    QTest::keyClick(dialog->odanfordringFraDato, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Escape must give the same answer as the Cancel button: the postings found before it no
    // longer count.
    EXPECT_FALSE(dialog->Fundet());
}

TEST_F(FFindPosteringTest, F4InAnAccountOrBranchFieldPutsThePickersChoiceIntoTheFilter)
{
    QStringList grenKald;
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TTestKontoplanVaelger>(201005, QString()));
    TModulDialoger::RegistrerProduktionsgrenVaelger([&grenKald](const QString &Nummer, QChar Niveau, bool, bool &) {
        // Notes the number and level the dialog asks with, for the comparison at the end; the
        // answer is 1210 every time.
        grenKald.append(Nummer + Niveau);
        return 1210;
    });
    // The list of calls is static and may hold calls from an earlier test in the same run.
    TTestKontoplanVaelger::Kald.clear();
    TfrmFindPosteringer *dialog = Dialog();
    const auto f4 = [](QWidget *Felt) {
        Felt->setFocus();
        ASSERT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); }, 2000)) << Felt->objectName().toStdString();
        QTest::keyClick(Felt, Qt::Key_F4);
    };
    Tast(dialog->edKontonrExcl, QStringLiteral("2010"));
    f4(dialog->edKontonrExcl);
    // The picker's choice replaces the 2010 that was typed.
    EXPECT_EQ(dialog->Filter()->kontonrExcl()->AsInteger(), 201005);
    // A basic-account field takes the basic account.
    dialog->rbGrundkontointerval->setChecked(true);
    f4(dialog->edGrundKontoIntervalFra1);
    // The picker answers 201005 here as well, but the field keeps only the basic account, 2010.
    EXPECT_EQ(dialog->Filter()->grundKontoIntervalFra1Grundkonto(), 2010);
    // Compared in order: the first call passes on the typed 2010, the second an empty number, as
    // the basic-account field was empty.
    EXPECT_EQ(TTestKontoplanVaelger::Kald, (QStringList{QStringLiteral("Nummer:2010"), QStringLiteral("Nummer:")}));
    EXPECT_TRUE(TTestKontoplanVaelger::SidsteOverfoer);

    f4(dialog->edKodeProduktionsgrenTil);
    EXPECT_EQ(dialog->Filter()->kodeProduktionsgrenTil(), 1210);
    // F4 fills the field it was pressed in, so the from-branch is still empty and the menu item
    // below has a field to fill.
    EXPECT_EQ(dialog->Filter()->kodeProduktionsgrenFra(), -2147483647);
    // The menu item fills the from-branch while it is empty.
    dialog->mniProduktionsgrene->trigger();
    EXPECT_EQ(dialog->Filter()->kodeProduktionsgrenFra(), 1210);
    // Both calls came from an empty field and so carry the empty value. The second one does too,
    // although the to-branch already holds 1210.
    EXPECT_EQ(grenKald, (QStringList{QStringLiteral("-2147483647E"), QStringLiteral("-2147483647E")}));
}

} // namespace FFindPosteringTest
} // namespace StandinTest
