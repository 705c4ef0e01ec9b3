/*
 * Checks how an object form answers for its main controller and its object. The base form knows
 * neither, and looks for a controller by comparing the object each one shows; a derived form
 * passes the calls on to a controller of its own. The last test sends a validation error through
 * such a form to the control bound to the failing property. Controllers let go of a person, or are
 * deleted, before it is freed.
 */
#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "KOVTestClasses.h"
#include "kovtools/KOVObjectForm.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVObjectFormTest {

TEST(KOVObjectFormTest, TheBaseAnswersNoControllerAndNoObject)
{
    TKOVObjectForm form;
    EXPECT_EQ(form.GetKOVMainOC(), nullptr);
    EXPECT_EQ(form.property("KOVMainOC").value<QObject *>(), nullptr);
    TTestPerson *p = CreateNew<TTestPerson>();
    form.SetKOVObject(p);
    EXPECT_EQ(form.GetKOVObject(), nullptr);
    EXPECT_EQ(form.FindController(nullptr), nullptr);
    EXPECT_EQ(form.FindController(p), nullptr);
    p->Free();
}

TEST(KOVObjectFormTest, FindControllerAnswersTheFirstControllerShowingTheObject)
{
    TKOVObjectForm form;
    auto *panel = new QWidget(&form);
    auto *empty = new TKOVObjectController(&form);
    auto *first = new TKOVObjectController(panel);
    auto *second = new TKOVObjectController(&form);
    TTestPerson *p = CreateNew<TTestPerson>();
    TTestPerson *q = CreateNew<TTestPerson>();
    first->SetObject(p);
    second->SetObject(p);
    EXPECT_EQ(form.FindController(p), first);
    // Null is matched like any object: it finds the controller that shows nothing. In the base
    // test above the answer is null, as that form has no controllers.
    EXPECT_EQ(form.FindController(nullptr), empty);
    EXPECT_EQ(form.FindController(q), nullptr);
    delete first;
    delete second;
    p->Free();
    q->Free();
}

// An object form that names its main controller and edits one person.
class TPersonForm : public TKOVObjectForm
{
public:
    TPersonForm()
    {
        Main = new TKOVObjectController(this);
        Navn = new TTestFieldEdit(this, QStringLiteral("edNavn"));
        Navn->Bind(Main, QStringLiteral("Navn"));
    }
    QObject *GetKOVMainOC() override { return Main; }
    TKOVForretningsKlasse *GetKOVObject() override { return Main->CurrentObject(); }
    void SetKOVObject(TKOVForretningsKlasse *Value) override { Main->SetObject(Value); }

    TKOVObjectController *Main;
    TTestFieldEdit *Navn;
};

TEST(KOVObjectFormTest, TheSystemObjectFocusesTheControlOfAnErroneousPropertyThroughTheForm)
{
    TRecordingSystemScope scope;
    TPersonForm form;
    TTestPerson *p = CreateNew<TTestPerson>();
    form.SetKOVObject(p);
    EXPECT_EQ(form.GetKOVMainOC(), form.Main);
    EXPECT_EQ(form.GetKOVObject(), p);
    EXPECT_FALSE(p->ValidateProperty(QStringLiteral("Navn")));
    // The qualified call runs the base class's FocusError even if the recording class overrides
    // it; the error it shows still ends up in the recorder.
    scope.System->TKOVSystemKlasse::FocusError(&form, p);
    ASSERT_EQ(scope.System->Errors.size(), 1);
    EXPECT_EQ(scope.System->Errors[0].Code, 101);
    EXPECT_EQ(scope.System->Errors[0].Control, form.Navn);
    form.SetKOVObject(nullptr);
    p->Free();
}

} // namespace KOVObjectFormTest
