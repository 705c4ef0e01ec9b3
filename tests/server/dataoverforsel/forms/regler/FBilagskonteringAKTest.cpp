// "Bilagskontering, regler" against the stand-in as DEMO on Østergård (10001): the property's rules and the
// companies by name; a new rule names Foderstoffen (voucher number 9280) and the property, and is stored
// when its row is left; a rule without text or CVR number, one without place, branch or account, and one
// whose key another rule holds are refused and not stored; the filter narrows the list; a stored rule is
// deleted on the server; a property opened for reading only shows the rules and takes no new one.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FBilagskonteringAK.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FBilagskonteringAKTest {

// Foderstoffen Øst A/S, whose voucher number is 9280.
const QString kFoderstoffen = QStringLiteral("1502-1");

// Aabn opens the form on the logged-in property. NyRegel then types a rule through GaaTil and
// Skriv, as a user would, and leaves its row open so that each test decides how it is saved or
// dropped. PanelKode reads the outcome on the screen, Gemte the outcome in the table.
class FBilagskonteringAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // Destroyed here so that the form does not outlive what the base's TearDown takes down;
        // the member itself lives until the fixture is destroyed.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // May be called again within a test, and the earlier form is then destroyed. A failed
    // assertion returns only from here, which is why the tests check HasFatalFailure afterwards.
    void Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmBilagskonteringAK>(nullptr));
        FForm->show();
        // Needed for QApplication::focusWidget(), which Skriv relies on to find the cell's editor.
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    TQ27Grid *Grid() const { return FForm->grMaster; }

    // The texts of the rules shown, the empty new line left out.
    QStringList Tekster() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            // Stored rules without a text are kept and give an empty string, which is why the
            // expected lists start with one.
            if (!TKOVCorbaObject::IsNewID(liste->Objects(i)))
                tekster.append(static_cast<TBilagskonteringRegelStateCO *>(liste->Objects(i))->tekst());
        }
        return tekster;
    }

    // Raekke counts from 0 below the heading rows. The column is found by its property name, so
    // the tests do not depend on the order of the columns.
    void GaaTil(int Raekke, const QString &Egenskab)
    {
        Grid()->setFocus();
        Grid()->GotoCell(Grid()->KolonneIndeks(Egenskab), Grid()->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst into the current row's cell of Egenskab and leaves the cell with Tab.
    void Skriv(const QString &Egenskab, const QString &Tekst)
    {
        // Subtracts the fixed rows because GaaTil adds them again, so the row stays the same and
        // only the column changes.
        GaaTil(Grid()->Row() - Grid()->FixedRows(), Egenskab);
        // Must be read after GaaTil, when the focus has moved to the cell that is to be typed in.
        QWidget *felt = QApplication::focusWidget();
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        // The focus is asked for again, as typing may have moved it from the widget found before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // A new rule by "Indsæt linie" with the cells given (property, text), the row not yet left.
    TBilagskonteringRegelStateCO *NyRegel(const QList<std::pair<QString, QString>> &Celler)
    {
        GaaTil(0, QStringLiteral("tekst"));
        QTest::keyClick(Grid(), Qt::Key_I, Qt::ControlModifier);
        TBilagskonteringRegelStateCO *ny = FForm->AktuelRegel();
        // Gives null when the insertion produced no new rule, so the callers must assert the
        // result before they use it. The rule belongs to the form; the test merely looks at it.
        if (!ny || !TKOVCorbaObject::IsNewID(ny))
            return nullptr;
        // The cells are filled in the order given, and each is sought out by name, so it does not
        // matter where Tab left the cursor.
        for (const auto &[egenskab, tekst] : Celler)
            Skriv(egenskab, tekst);
        return ny;
    }

    // Gives the code of the first line, or 0 when the panel has no lines. LinjeFejl is asked only
    // when there is a line to ask about.
    int PanelKode() const
    {
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // Counts on property 5001 alone and on the exact text, so a rule stored on another property
    // gives 0.
    qint64 Gemte(const QString &Tekst) const
    {
        return Count("SELECT COUNT(*) FROM bilagskontering_regel WHERE system_nummer = 5001 AND tekst = ?1", Tekst);
    }

    std::unique_ptr<TfrmBilagskonteringAK> FForm;
};

TEST_F(FBilagskonteringAKTest, OpensWithThePropertysRulesAndTheCompaniesByName)
{
    Aabn();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Bilagskontering"));
    EXPECT_EQ(FForm->lbFormTitel->text(), QStringLiteral("Bilagskontering, regler"));
    EXPECT_EQ(Tekster(), QStringList({"", "Dyrlægehuset Vest", "SEAS-NVE"}));
    QStringList sorteret = FForm->VirksomhedsNavne();
    // Sorts a copy by the rules of the locale, so that Danish letters are compared as the language
    // has them and not by character code.
    std::sort(sorteret.begin(), sorteret.end(),
        [](const QString &A, const QString &B) { return QString::localeAwareCompare(A, B) < 0; });
    EXPECT_EQ(FForm->VirksomhedsNavne(), sorteret);
    EXPECT_TRUE(FForm->VirksomhedsNavne().contains(QString::fromUtf8("Foderstoffen Øst A/S")));
    EXPECT_EQ(FForm->StandardVirkId(), kFoderstoffen);
    // The company filter offers none and every company.
    EXPECT_EQ(FForm->cbVirksomhed->count(), FForm->VirksomhedsNavne().size() + 1);
}

TEST_F(FBilagskonteringAKTest, ANewRuleNamesTheCompanyOfVoucherNumber9280AndIsStoredWhenItsRowIsLeft)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TBilagskonteringRegelStateCO *ny = NyRegel({{QStringLiteral("tekst"), QStringLiteral("Vognmand Hansen")},
        {QStringLiteral("bKontonummer"), QStringLiteral("311000")}});
    ASSERT_NE(ny, nullptr);
    // Neither the company nor the property was typed, so both come from the form when it makes the
    // rule.
    EXPECT_EQ(ny->virkId(), kFoderstoffen);
    EXPECT_EQ(ny->systemNummer(), 5001);
    ASSERT_TRUE(Grid()->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(PanelKode(), 0) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Gemte(QStringLiteral("Vognmand Hansen")), 1);
    // Account 311000 is stored with 3110 as its base part. A place and a branch that were not
    // filled in are stored as -1 and 0.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bilagskontering_regel WHERE tekst = 'Vognmand Hansen' AND virk_id = "
                    "'1502-1' AND konto_grund = 3110 AND sted = -1 AND prodgren = 0"),
        1);
    // The rule gets a stored identity on the same object, so the pointer from NyRegel remains the
    // one to ask.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny));
    EXPECT_FALSE(FForm->IkkeGemt(ny));
}

TEST_F(FBilagskonteringAKTest, LukStoresATypedRuleFirst)
{
    Aabn();
    if (HasFatalFailure())
        return;
    ASSERT_NE(NyRegel({{QStringLiteral("tekst"), QStringLiteral("Vognmand Hansen")},
                  {QStringLiteral("bKontonummer"), QStringLiteral("311000")}}),
        nullptr);
    // The typed row has not been left, so the closing must store it first. Had the rule been
    // refused, the count below would be 0.
    QTest::mouseClick(FForm->btnLuk, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([this] { return !FForm->isVisible(); }, 5000))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Gemte(QStringLiteral("Vognmand Hansen")), 1);
}

// Each refused rule stays in its row with the error, and nothing reaches the server's table.
TEST_F(FBilagskonteringAKTest, ARuleWithoutTextAndCvrWithoutPostingOrWithAHeldKeyIsRefused)
{
    // The first case has an account but nothing to recognise a voucher by, the second has a text
    // but nowhere to post it. The third is complete, yet collides with the row inserted below. Its
    // account is 221000 against the stored 311000, which shows that the account is not part of the
    // key.
    const struct
    {
        const char *Navn;
        QList<std::pair<QString, QString>> Celler;
        int Kode;
    } tilfaelde[] = {
        {"no text, no CVR", {{QStringLiteral("bKontonummer"), QStringLiteral("311000")}}, 1213040},
        {"no place, branch or account", {{QStringLiteral("tekst"), QStringLiteral("Kloakmester")}}, 1213038},
        {"the key of a stored rule",
            {{QStringLiteral("tekst"), QStringLiteral("Vognmand Hansen")},
                {QStringLiteral("bKontonummer"), QStringLiteral("221000")}},
            TfrmBilagskonteringAK::FejlDublet},
    };
    // Written straight to the table, so the third case meets a held key: same company, property,
    // text, branch 0 and place -1.
    Execute("INSERT INTO bilagskontering_regel (id, virk_id, system_nummer, prodgren, sted, tekst, cvr_nummer, "
            "cvr_tekst, konto_grund, konto_spec, ajour_dato, ajour_ini) VALUES ('BR-9', '1502-1', 5001, 0, -1, "
            "'Vognmand Hansen', 0, '', 3110, 0, 20261201, 'DEMO')");
    // Counted after the insert, so the stored rule is part of the number that must stay unchanged.
    const qint64 foer = Count("SELECT COUNT(*) FROM bilagskontering_regel");
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Aabn();
        if (HasFatalFailure())
            return;
        TBilagskonteringRegelStateCO *ny = NyRegel(t.Celler);
        ASSERT_NE(ny, nullptr);
        EXPECT_FALSE(Grid()->UpdateCurrentRow());
        EXPECT_EQ(PanelKode(), t.Kode) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
        // The refusal must neither move the cursor nor replace the rule, so that the user can
        // correct what was typed.
        EXPECT_EQ(FForm->AktuelRegel(), ny);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM bilagskontering_regel"), foer);
        // Drops the refused rule before the next round replaces the form.
        QTest::mouseClick(FForm->btnFortryd, Qt::LeftButton);
    }
}

TEST_F(FBilagskonteringAKTest, TheFilterNarrowsTheList)
{
    Aabn();
    if (HasFatalFailure())
        return;
    FForm->eTekst->setText(QStringLiteral("SEAS"));
    QTest::mouseClick(FForm->btnSoeg, Qt::LeftButton);
    EXPECT_EQ(Tekster(), QStringList({"SEAS-NVE"}));

    // The text filter is emptied first, since SEAS together with the CVR number would leave no
    // rule to find.
    FForm->eTekst->clear();
    FForm->eCvrNr->setText(QStringLiteral("25918374"));
    QTest::mouseClick(FForm->btnSoeg, Qt::LeftButton);
    // The rule with this CVR number has no text, so it is recognised by its CVR text instead.
    ASSERT_EQ(Tekster(), QStringList({""}));
    EXPECT_EQ(static_cast<TBilagskonteringRegelStateCO *>(Grid()->GetObjectList()->Objects(0))->cvrTekst(),
        QStringLiteral("Demo Grovvarer A/S"));
}

TEST_F(FBilagskonteringAKTest, AStoredRuleIsDeletedOnTheServerANewOneOnlyOnTheScreen)
{
    Aabn();
    if (HasFatalFailure())
        return;
    // Row 2 is the third of the rules listed at opening: the one without text, Dyrlægehuset Vest,
    // SEAS-NVE.
    GaaTil(2, QStringLiteral("tekst"));
    ASSERT_EQ(FForm->AktuelRegel()->tekst(), QStringLiteral("SEAS-NVE"));
    FForm->pmiSletLinieMaster->trigger();
    EXPECT_EQ(PanelKode(), 0) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Gemte(QStringLiteral("SEAS-NVE")), 0);
    EXPECT_EQ(Tekster(), QStringList({"", "Dyrlægehuset Vest"}));

    // Counted after the deletion above, so the number changes only if deleting the unsaved rule
    // touches the table.
    const qint64 foer = Count("SELECT COUNT(*) FROM bilagskontering_regel");
    ASSERT_NE(NyRegel({{QStringLiteral("tekst"), QStringLiteral("Kloakmester")}}), nullptr);
    FForm->pmiSletLinieMaster->trigger();
    EXPECT_EQ(Tekster(), QStringList({"", "Dyrlægehuset Vest"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bilagskontering_regel"), foer);
}

// The pickers put their choice into their column of the current rule: the place at the property's level, the
// branch at the national one, the account from the chart; the row is then saved as a typed one.
TEST_F(FBilagskonteringAKTest, ThePickersPutTheirChoiceInTheirColumn)
{
    QChar stedNiveau;
    QChar grenNiveau;
    // Replaces the dialogs with functions that answer at once, so no window opens. They note the
    // level they were asked for, which the test compares afterwards.
    TModulDialoger::RegistrerStedVaelger(
        [&stedNiveau](QWidget *, const TKOVDate *, bool, bool, QChar Niveau, TKOVForretningsKlasse *&Sted, bool &) {
            stedNiveau = Niveau;
            auto *sted = CreateNew<TStederStateCO>();
            sted->SetkodeSted(7);
            // The chosen place is handed back through the reference parameter, while the return
            // value tells that a choice was made.
            Sted = sted;
            return true;
        });
    TModulDialoger::RegistrerProduktionsgrenVaelger([&grenNiveau](const QString &, QChar Niveau, bool, bool &) {
        grenNiveau = Niveau;
        return 12;
    });
    TModulDialoger::RegistrerKontoplanVaelger(
        std::make_unique<TTestKontoplanVaelger>(311000, QStringLiteral("Brændstof")));
    Aabn();
    if (HasFatalFailure())
        return;
    // Only the text is typed. The row stays current, so the three menu items put their choices
    // into this rule.
    TBilagskonteringRegelStateCO *ny = NyRegel({{QStringLiteral("tekst"), QStringLiteral("Vognmand Hansen")}});
    ASSERT_NE(ny, nullptr);
    FForm->mniSted->trigger();
    FForm->mniProdgren->trigger();
    FForm->mniKontoplan->trigger();
    // The levels start as null characters, so a picker that was never called fails here too.
    EXPECT_EQ(stedNiveau, QLatin1Char('E'));
    EXPECT_EQ(grenNiveau, QLatin1Char('L'));
    EXPECT_EQ(ny->sted(), 7);
    EXPECT_EQ(ny->prodgren(), 12);
    EXPECT_EQ(ny->bKontonummer()->AsInteger(), 311000);
    ASSERT_TRUE(Grid()->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bilagskontering_regel WHERE tekst = 'Vognmand Hansen' AND sted = 7 AND "
                    "prodgren = 12 AND konto_grund = 3110"),
        1);
}

TEST_F(FBilagskonteringAKTest, AReadOnlyPropertyShowsTheRulesAndTakesNoNewOne)
{
    // Must be set before Aabn, since the form is to open on a property that can only be read.
    FSystem->SetreadAdgang(true);
    Aabn();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Tekster().size(), 3);
    const int foer = Grid()->GetObjectList()->Count();
    // The count of all rows in the list, not just the stored ones, must stay the same, so an empty
    // new line would also be noticed.
    FForm->mniIndsaetlinie->trigger();
    EXPECT_EQ(Grid()->GetObjectList()->Count(), foer);
    // A row other than the current one shows its own colours: grey where nothing may be typed.
    GaaTil(0, QStringLiteral("tekst"));
    QColor baggrund;
    QColor tekst;
    QFont skrift;
    const int kolonne = Grid()->KolonneIndeks(QStringLiteral("tekst"));
    // The first row was made current above, so FixedRows() + 1 is a row that is not. The colours
    // and the font come back through the last three arguments.
    Grid()->CellColors(kolonne, Grid()->FixedRows() + 1, Grid()->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
    EXPECT_EQ(baggrund, QColor(0xEA, 0xEA, 0xEA));
}

} // namespace FBilagskonteringAKTest
} // namespace StandinTest
