// A product form with an error panel and an object controller, driven as the user would.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"

namespace Q27FormIntegrationTest {

// A business object with one property and one rule, enough to make both a refused value and an
// edit that can be taken back.
class TIntegrationKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TIntegrationKunde, TKOVForretningsKlasse)

public:
    int Alder() const { return FAlder; }
    // Goes through the base's SetField under the property's name and not by plain assignment, so
    // the base takes part in the change.
    void SetAlder(int V) { SetField(QStringLiteral("Alder"), FAlder, V); }

    // Judges the value already stored in the object, so a refused number stays there together with
    // its error. Zero is accepted; -1 is the first value refused.
    bool ValidateProperty(const QString &Name) override
    {
        if (Name == QLatin1String("Alder") && FAlder < 0)
            return SetErrorText(Name, 4712, QStringLiteral("Alderen kan ikke være negativ"));
        return true;
    }

protected:
    // Protected, so the object can be neither a local variable nor deleted directly; the tests
    // release it with Free.
    ~TIntegrationKunde() override = default;

private:
    int FAlder = 40;
};

// The name given here is the one the field reads and writes by, so it must match the name used in
// SetAlder and ValidateProperty.
KOV_BEGIN_CLASS(TIntegrationKunde, TKOVForretningsKlasse)
    .Property("Alder", &TIntegrationKunde::Alder, &TIntegrationKunde::SetAlder);
KOV_END_CLASS

const bool KundeRegistered = (RegisterClass(TIntegrationKunde::StaticClass()), true);

// A number field bound to one property: the field actions as a text control answers them. A text
// it cannot read is reported at once, as text controls do.
class TTalFelt : public QLineEdit
{
public:
    TTalFelt(QWidget *Parent, TKOVRealObjectController *Controller, const QString &PropertyName)
        : QLineEdit(Parent)
        , FController(Controller)
        , FPropertyName(PropertyName)
    {
        setObjectName(QStringLiteral("edAlder"));
        // textEdited comes from the user's typing and not from setText, so showing a value does
        // not mark the field as modified.
        connect(this, &QLineEdit::textEdited, this, [this] { FModified = true; });
        Controller->AddField(this, PropertyName, false);
    }

protected:
    // Field actions arrive as events and leave their answer in the message itself. An action
    // handled or ignored here returns true; other events go on to QLineEdit.
    bool event(QEvent *E) override
    {
        if (!IsFieldActionMessage(E))
            return QLineEdit::event(E);
        auto *msg = static_cast<TMessageEvent *>(E);
        // Null after Detach, after the controller is gone, or while it has no object; Show then
        // empties the field and Store does nothing.
        TKOVForretningsKlasse *obj = FController ? FController->CurrentObject() : nullptr;
        switch (FieldActionOf(msg)) {
        case KOVFieldAction::Show:
            setText(obj ? obj->GetPropertyByName(FPropertyName).toString() : QString());
            FModified = false;
            break;
        case KOVFieldAction::Store:
        case KOVFieldAction::Validate: {
            // Only typed text is written back. A store that could read the number clears the mark,
            // so a Validate that follows does nothing more.
            if (!FModified || !obj)
                break;
            bool ok = false;
            const int value = text().toInt(&ok);
            if (!ok) {
                std::unique_ptr<TKOVError> error(
                    TKOVError::CreateCode(FPropertyName, 4711, QStringLiteral("Alder skal være et helt tal")));
                // ShowError comes before release(), which empties the unique_ptr and hands the
                // error to the message. The mark stays set, so "4x" is tried again at the next
                // update and the object keeps its 40.
                SystemObject()->ShowError(error.get(), this);
                SetFieldActionResult(msg, error.release());
                break;
            }
            // Stored before it is validated, because ValidateProperty looks at the object and not
            // at the text. For -3 the object then holds -3 and its error.
            obj->SetPropertyByName(FPropertyName, value);
            FModified = false;
            // The message gets a clone, as the object keeps its own error.
            if (!obj->ValidateProperty(FPropertyName))
                SetFieldActionResult(msg, obj->Error()->Clone());
            break;
        }
        case KOVFieldAction::Detach:
            FController = nullptr;
            break;
        default:
            break;
        }
        return true;
    }

private:
    QPointer<TKOVRealObjectController> FController;
    QString FPropertyName;
    bool FModified = false;
};

class TfrmKunde : public TfrmQ27
{
public:
    TfrmKunde()
    {
        auto *layout = new QVBoxLayout(this);
        // The controller must exist before the field, which adds itself to it in its constructor.
        ocKunde = new TKOVObjectController(this);
        ocKunde->setObjectName(QStringLiteral("ocKunde"));
        ocKunde->SetKOVClassType(QStringLiteral("TIntegrationKunde"));
        layout->addWidget(new TTalFelt(this, ocKunde, QStringLiteral("Alder")));
        fmErrorPanel = new TfmErrorPanel(this);
        fmErrorPanel->SetBip(false);
        layout->addWidget(fmErrorPanel);
    }

    // The system object offers an error to the form here; true means that the panel has taken it.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override
    {
        return VisFejlIPanel(fmErrorPanel, Error, Control);
    }

    TKOVObjectController *ocKunde;
    TfmErrorPanel *fmErrorPanel;
};

// Reads the texts from the panel's list widget, top to bottom, so the tests compare what the user
// would see.
QStringList PanelLines(const QWidget *Form)
{
    QStringList lines;
    const auto *list = Form->findChild<QTreeWidget *>(QStringLiteral("listFejl"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        lines.append(list->topLevelItem(i)->text(0));
    return lines;
}

TEST(Q27FormIntegration, AnInvalidValueTypedInABoundFieldShowsInTheErrorPanel)
{
    TQ27TestSystemScope scope;
    TfrmKunde form;
    TIntegrationKunde *kunde = CreateNew<TIntegrationKunde>();
    form.ocKunde->SetObject(kunde);
    form.show();
    // The focus checks below need an active window.
    QApplication::setActiveWindow(&form);

    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("edAlder"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("40"));

    // Text that is no number: the field reports it at once, the system object routes it to the form.
    edit->setFocus();
    // With everything selected the keys replace the old text: "40" becomes "4x" and not "404x".
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4x"));
    EXPECT_FALSE(form.ocKunde->UpdateObject());
    EXPECT_EQ(PanelLines(&form), QStringList{QStringLiteral("Alder skal være et helt tal")});
    EXPECT_EQ(kunde->Alder(), 40);
    // The form took the error, so the system object had nothing left to display itself.
    EXPECT_TRUE(scope.System->DisplayedCodes.isEmpty());

    // A number the business object refuses: the controller's error, shown by the screen.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("-3"));
    EXPECT_FALSE(form.ocKunde->UpdateObject());
    // Unlike the unreadable text, a refused value is not shown by the field, so the screen has to
    // ask for it. Its line replaces the earlier one.
    form.ocKunde->ShowControllerError(false);
    EXPECT_EQ(PanelLines(&form), QStringList{QStringLiteral("Alderen kan ikke være negativ")});
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // The panel tells the form how many lines it shows.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.fmErrorPanel->HarFejl());

    // The controller lets go of the object before it is freed, as the form and its field live on
    // until the end of the test.
    form.ocKunde->SetObject(nullptr);
    TKOVForretningsKlasse::Free(kunde);
}

TEST(Q27FormIntegration, TheFocusedFieldIsStoredAsAnEditOfTheControllersSession)
{
    TQ27TestSystemScope scope;
    TfrmKunde form;
    TKOVEditSession session;
    form.ocKunde->SetKOVEditSession(&session);
    TIntegrationKunde *kunde = CreateNew<TIntegrationKunde>();
    form.ocKunde->SetObject(kunde);
    form.show();
    QApplication::setActiveWindow(&form);

    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("edAlder"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("41"));
    // The typed text is so far only in the field; this stores it while the field keeps the focus.
    form.OpdaterAktivtFelt(form.ocKunde);
    EXPECT_EQ(kunde->Alder(), 41);
    // A pending edit: the screen asks before it leaves it, and "Fortryd" takes it back.
    EXPECT_TRUE(session.HasChanges());
    session.Rollback();
    EXPECT_EQ(kunde->Alder(), 40);

    form.ocKunde->SetObject(nullptr);
    TKOVForretningsKlasse::Free(kunde);
}

TEST(Q27FormIntegration, AYesNoQuestionReachesAMessageBoxAndTheCallerGetsTheAnswer)
{
    TQ27TestSystemScope scope;
    TfrmKunde form;
    QList<TKOVMessageBoxRequest> boxes;
    // Answers in place of a real box, which would wait for a user.
    SetMessageBoxHook([&boxes](const TKOVMessageBoxRequest &Request) {
        boxes.append(Request);
        return KOVMessageBox::IDYES;
    });
    std::unique_ptr<TKOVError> question(TKOVError::CreateCode(QString(), 4713, QStringLiteral("Skal kunden slettes?")));
    // The style makes the error a question, so the answer to the box comes back as ShowError's
    // result.
    question->SetStyle(TKOVError::QuestionStyle);
    const int answer = SystemObject()->ShowError(question.get(), nullptr);
    // Removed before the assertions: the hook refers to the local list, which is gone once a
    // failing ASSERT leaves the test.
    SetMessageBoxHook(nullptr);

    EXPECT_EQ(answer, KOVMessageBox::IDYES);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Skal kunden slettes?"));
    // The low four bits hold the set of buttons; the mask leaves out the other flags, such as the
    // icon.
    EXPECT_EQ(boxes[0].Flags & 0xF, KOVMessageBox::MB_YESNO);
    EXPECT_TRUE(PanelLines(&form).isEmpty());
}

} // namespace Q27FormIntegrationTest
