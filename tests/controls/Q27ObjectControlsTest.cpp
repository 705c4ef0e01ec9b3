// The product's object-bound controls: their look, the SE-number edit's storing, the account-number
// edit's forms and validation, and the date edit that keeps the user on an invalid date.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/ComponentUtility.h"
#include "controls/Q27Form.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSENumber.h"

namespace Q27ObjectControlsTest {

// A farm with an account, an SE number and a date.
class TPOEjendom : public TKOVForretningsKlasse
{
    KOV_CLASS(TPOEjendom, TKOVForretningsKlasse)

public:
    TQ27KontoNr *Konto() const { return FKonto.get(); }
    TKOVSENumber *SENr() const { return FSENr.get(); }
    TKOVDate *Dato() const { return FDato.get(); }

protected:
    // Protected, so an instance ends through TKOVForretningsKlasse::Free, as in the fixture's
    // destructor.
    ~TPOEjendom() override = default;

private:
    // Each value object is given its owner and its property name. The names must match those
    // registered below and those the form binds to; "SENr" is also the name a refused SE number is
    // reported under.
    std::unique_ptr<TQ27KontoNr> FKonto = std::make_unique<TQ27KontoNr>(this, QStringLiteral("Konto"));
    std::unique_ptr<TKOVSENumber> FSENr = std::make_unique<TKOVSENumber>(this, QStringLiteral("SENr"));
    std::unique_ptr<TKOVDate> FDato = std::make_unique<TKOVDate>(this, QStringLiteral("Dato"));
};

// Only getters are registered. An edit stores by changing the value object behind the pointer,
// which itself stays the same for the farm's whole life.
KOV_BEGIN_CLASS(TPOEjendom, TKOVForretningsKlasse)
    .ReadOnly("Konto", &TPOEjendom::Konto)
    .ReadOnly("SENr", &TPOEjendom::SENr)
    .ReadOnly("Dato", &TPOEjendom::Dato);
KOV_END_CLASS

struct TShownError
{
    int Code;
    QString PropertyName;
    QWidget *Control;
};

// A product form that takes every error the system object shows.
class TfrmEjendom : public TfrmQ27
{
public:
    TfrmEjendom()
    {
        auto *layout = new QVBoxLayout(this);
        Controller = new TKOVObjectController(this);
        // The class is named by a string, and the suite registers it before the first form is
        // built.
        Controller->SetKOVClassType(QStringLiteral("TPOEjendom"));
        // Creation order is also Qt's default tab order: account, SE number, date, then the plain
        // field. TypeAndTab relies on this to leave a field, and edKonto is first in line for the
        // focus when the form is shown.
        edKonto = Bind(new TQ27ObjectKontoNrEdit(this), "edKonto", "Konto", layout);
        edSENr = Bind(new TQ27ObjectSENumberEdit(this), "edSENr", "SENr", layout);
        edDato = Bind(new TQ27ObjectDateEdit(this), "edDato", "Dato", layout);
        // An unbound field after the bound ones, so that leaving edDato has somewhere to go and a
        // test can move the focus without touching another property.
        edNaeste = new QLineEdit(this);
        layout->addWidget(edNaeste);
    }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override
    {
        // Copies the code and name out of the error, so Shown does not depend on the error object
        // after the call.
        Shown.append(TShownError{Error->Code(), Error->PropertyName(), Control});
        return true;
    }

    // Gives a control its name, controller and property, and returns it with its own type so that
    // creation and binding fit in one expression. The object name matters: the date edit reports
    // its errors under it.
    template<class T>
    T *Bind(T *Control, const char *Name, const char *Property, QVBoxLayout *Layout)
    {
        Control->setObjectName(QString::fromLatin1(Name));
        Control->SetKOVObjectController(Controller);
        Control->SetKOVObjectProperty(QString::fromLatin1(Property));
        Layout->addWidget(Control);
        return Control;
    }

    TKOVObjectController *Controller;
    TQ27ObjectKontoNrEdit *edKonto;
    TQ27ObjectSENumberEdit *edSENr;
    TQ27ObjectDateEdit *edDato;
    QLineEdit *edNaeste;
    QList<TShownError> Shown;
};

class Q27ObjectControlsTest : public ::testing::Test
{
protected:
    // The registration is shared by the whole program, so it is made once for the suite and
    // removed after its last test.
    static void SetUpTestSuite() { RegisterClass(TPOEjendom::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TPOEjendom::StaticClass()); }

    Q27ObjectControlsTest()
    {
        FEjendom = CreateNew<TPOEjendom>();
        FEjendom->Konto()->SetAsInteger(10005);
        FEjendom->SENr()->SetAsInteger(12345674);
        // Dates as integers are year, month, day: 20240315 is 15 March 2024.
        FEjendom->Dato()->SetAsInteger(20240315);
        FForm = std::make_unique<TfrmEjendom>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        // The object comes last, when the form is shown and active. edKonto therefore already has
        // the focus as it receives its account, which is why the account test first sees the
        // compact text.
        FForm->Controller->SetObject(FEjendom);
    }
    ~Q27ObjectControlsTest() override
    {
        // The controls let go of the object before the form goes, and the object is freed last, so
        // no control is left pointing at a freed farm.
        FForm->Controller->SetObject(nullptr);
        FForm.reset();
        TKOVForretningsKlasse::Free(FEjendom);
    }

    // Focuses Edit, types Keys over its text and tabs on.
    void TypeAndTab(QLineEdit *Edit, const QString &Keys)
    {
        Edit->setFocus(Qt::TabFocusReason);
        // With everything selected, the first key replaces the old text instead of adding to it.
        // The Tab then makes the edit store or refuse.
        Edit->selectAll();
        QTest::keyClicks(Edit, Keys);
        QTest::keyClick(Edit, Qt::Key_Tab);
    }
    QList<int> ShownCodes() const
    {
        QList<int> codes;
        for (const TShownError &shown : FForm->Shown)
            codes.append(shown.Code);
        return codes;
    }

    TQ27TestSystemScope FScope;
    TPOEjendom *FEjendom;
    std::unique_ptr<TfrmEjendom> FForm;
};

TEST(Q27ObjectControlsLook, WhiteWithAnEmptyPopupMenu)
{
    QWidget parent;
    const std::vector<QWidget *> controls = {
        new TQ27Edit(&parent),
        new TQ27ObjectEdit(&parent),
        new TQ27ObjectMemo(&parent),
        new TQ27ObjectNumEdit(&parent),
        new TQ27ObjectSENumberEdit(&parent),
        new TQ27ObjectComboBox(&parent),
        new TQ27ObjectDateEdit(&parent),
        new TQ27ObjectTimeEdit(&parent),
        new TQ27ObjectKontoNrEdit(&parent),
        new TQ27ObjectLookupComboBox(&parent),
    };
    for (QWidget *w : controls) {
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white)) << w->metaObject()->className();
        // ASSERT and not EXPECT, because the next line uses the menu.
        ASSERT_NE(PopupMenu(w), nullptr) << w->metaObject()->className();
        EXPECT_TRUE(PopupMenu(w)->isEmpty()) << w->metaObject()->className();
    }
    EXPECT_FALSE(TQ27ObjectDateEdit().KOVAutoCompleteDate());
    TQ27ObjectSENumberEdit se;
    EXPECT_EQ(se.KOVCifre(), 8);
    EXPECT_EQ(se.MaxLength(), 8);
}

TEST_F(Q27ObjectControlsTest, TheSENumberEditStoresTheNumberAndZeroForEmpty)
{
    EXPECT_EQ(FForm->edSENr->text(), QStringLiteral("12345674"));
    FForm->edSENr->setFocus(Qt::TabFocusReason);
    FForm->edSENr->selectAll();
    QTest::keyClick(FForm->edSENr, Qt::Key_Delete);
    QTest::keyClick(FForm->edSENr, Qt::Key_Tab);
    // An empty edit stores 0, and 0 is shown as empty text, not as "0".
    EXPECT_EQ(FEjendom->SENr()->AsInteger(), 0);
    EXPECT_TRUE(FForm->edSENr->text().isEmpty());
    EXPECT_EQ(FForm->edSENr->GetSENumber()->AsInteger(), 0);

    TypeAndTab(FForm->edSENr, QStringLiteral("87654303"));
    EXPECT_EQ(FEjendom->SENr()->AsInteger(), 87654303);
    EXPECT_TRUE(FForm->Shown.isEmpty());

    // A number with a wrong check digit is refused with the SE number's code.
    TypeAndTab(FForm->edSENr, QStringLiteral("12345675"));
    EXPECT_EQ(ShownCodes(), QList<int>({KOVInvalidValueCode::SENumber}));
    EXPECT_EQ(FForm->Shown[0].PropertyName, QStringLiteral("SENr"));
    // 12345675 differs from the accepted 12345674 only in its last digit. The refusal leaves the
    // object with the number stored before it.
    EXPECT_EQ(FEjendom->SENr()->AsInteger(), 87654303);
    // GetSENumber reads the text, which is still the refused number, so it throws instead of
    // returning the stored 87654303.
    EXPECT_THROW(FForm->edSENr->GetSENumber(), EKOVInvalidValue);
}

TEST_F(Q27ObjectControlsTest, TheAccountIsEditedCompactAndStoredOnLeaving)
{
    // The form's first field had the focus when the object was shown.
    EXPECT_EQ(FForm->edKonto->text(), QStringLiteral("010005"));
    // Leaving switches to the spaced form and returning switches back: 10005 is padded to six
    // digits, "010005" while editing and "0100 05" otherwise.
    FForm->edNaeste->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FForm->edKonto->text(), QStringLiteral("0100 05"));
    FForm->edKonto->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FForm->edKonto->text(), QStringLiteral("010005"));
    // A change made elsewhere while the field is focused shows compact.
    FEjendom->Konto()->SetAsInteger(20000);
    EXPECT_EQ(FForm->edKonto->text(), QStringLiteral("020000"));
    FForm->edKonto->selectAll();
    QTest::keyClicks(FForm->edKonto, QStringLiteral("0300"));
    QTest::keyClick(FForm->edKonto, Qt::Key_Tab);
    // Four digits are enough: "0300" is completed with "00", giving 030000, stored as 30000.
    EXPECT_EQ(FEjendom->Konto()->AsInteger(), 30000);
    EXPECT_EQ(FForm->edKonto->text(), QStringLiteral("0300 00"));
    EXPECT_EQ(FForm->edKonto->GetKontoNr()->AsInteger(), 30000);

    // An invalid account keeps the user in the field, reported once; the object keeps its account.
    TypeAndTab(FForm->edKonto, QStringLiteral("10005"));
    // The five typed digits are refused even though the integer 10005 is a valid account, so the
    // check concerns the form of the text.
    EXPECT_TRUE(FForm->edKonto->hasFocus());
    // Tabbing out and being sent back must not report the same error twice.
    EXPECT_EQ(FForm->Shown.size(), 1);
    EXPECT_EQ(FEjendom->Konto()->AsInteger(), 30000);

    // While account numbers are not validated, leaving writes nothing.
    FForm->Shown.clear();
    TQ27KontoNr::SetIgnorerValidering(true);
    // The switch is static and would affect later tests. The guard turns it off again however the
    // test ends.
    const auto restore = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    FForm->edKonto->selectAll();
    QTest::keyClicks(FForm->edKonto, QStringLiteral("0400"));
    FForm->edNaeste->setFocus(Qt::TabFocusReason);
    // With validation on, "0400" would have been stored as 40000.
    EXPECT_EQ(FEjendom->Konto()->AsInteger(), 30000);
}

TEST_F(Q27ObjectControlsTest, AnInvalidDateIsShownUnderTheEditsNameAndKeepsTheExitEvent)
{
    int exits = 0;
    FForm->edDato->SetOnExit([&exits](QObject *) { ++exits; });
    TypeAndTab(FForm->edDato, QStringLiteral("31022025"));
    ASSERT_EQ(ShownCodes(), QList<int>({KOVInvalidValueCode::Date}));
    // The date edit reports its own object name, "edDato", and not the property "Dato"; the
    // SE-number edit reports the property.
    EXPECT_EQ(FForm->Shown[0].PropertyName, QStringLiteral("edDato"));
    EXPECT_EQ(FForm->Shown[0].Control, FForm->edDato);
    // The day 31 February does not exist, so the user is kept in the field and the exit handler
    // must not run.
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(FEjendom->Dato()->AsInteger(), 20240315);

    TypeAndTab(FForm->edDato, QStringLiteral("01022025"));
    // Two attempts to leave give one exit, for the valid date. Typed as day, month, year, 01022025
    // is stored as 20250201.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(FEjendom->Dato()->AsInteger(), 20250201);
    EXPECT_EQ(FForm->Shown.size(), 1);
}

} // namespace Q27ObjectControlsTest
