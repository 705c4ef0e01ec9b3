/*
 * Checks the start-up registration of the kovtools classes and global objects, and which window
 * becomes the parent of a form made through the class-to-form registry. Both registration tests
 * call RegisterKOVToolsClasses() themselves, so neither depends on the other having run. The class
 * registry and the main form are global state, so a test that changes them puts them back before
 * it ends.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "KOVTestClasses.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassRegistration.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/TBMonitor.h"

namespace KOVClassRegistrationTest {

TEST(KOVClassRegistrationTest, RegistersTheValueAndObjectClassesByName)
{
    RegisterKOVToolsClasses();
    for (const char *name : {"TKOVFormPlacement", "TDecimalConfiguration", "TKOVDate", "TKOVTime", "TKOVCprNr",
             "TKOVSENumber", "TKOVForretningsKlasse", "TKOVRegistryClass"}) {
        const TKOVClass *cls = GetClass(QString::fromLatin1(name));
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->ClassName(), QString::fromLatin1(name));
    }
}

TEST(KOVClassRegistrationTest, CreatesTheGlobalObjectsAndRunsOnce)
{
    RegisterKOVToolsClasses();
    EXPECT_NE(TaskBroker(), nullptr);
    EXPECT_NE(AssociationBroker(), nullptr);
    EXPECT_EQ(TaskBrokerMonitor(), nullptr);
    EXPECT_GT(TKOVRequestHandler::MessageType(), int(QEvent::User));

    // A second call leaves a registration made since alone.
    const TKOVClass *date = GetClass(u"TKOVDate");
    // With TKOVDate taken out, a second run that registered again would show, as GetClass() would
    // find the class.
    UnRegisterClass(date);
    RegisterKOVToolsClasses();
    EXPECT_EQ(GetClass(u"TKOVDate"), nullptr);
    // The registry outlives this test, and the test above expects to find TKOVDate in it.
    RegisterClass(date);
}

// A form made through the class-to-form registry is owned by the application's main form, which is a
// framework form (a dialog), not a main window.

class TOwnerTestForm : public QWidget
{
    Q_OBJECT
public:
    TOwnerTestForm(QWidget *Owner, const QString &)
        : QWidget(Owner)
    { }
    TKOVForretningsKlasse *GetKOVObject() const { return nullptr; }
};

TEST(KOVClassRegistrationTest, FormsOfTheRegistryAreOwnedByTheApplicationMainForm)
{
    TTestSystemScope scope;
    static TKOVObjectFormClassOf<TOwnerTestForm> formClass;
    TKOVForm mainForm;
    SetApplicationMainForm(&mainForm);
    TTestPerson *person = CreateNew<TTestPerson>();

    QPointer<QWidget> form = scope.System->ShowObjectForm(person, &formClass);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), &mainForm);

    // Cleared while mainForm, a local, still exists, so the global never points to a destroyed
    // form.
    SetApplicationMainForm(nullptr);
    delete form.data();
    TKOVForretningsKlasse::Free(person);
}

} // namespace KOVClassRegistrationTest

#include "KOVClassRegistrationTest.moc"
