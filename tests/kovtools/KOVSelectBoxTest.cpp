// Select boxes: the read-only and editable key and mouse rules, the inner edit of each entry type,
// the options, parsing on leaving, values, and the framework's check box.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVCheckBox.h"
#include "kovtools/KOVClassRegistration.h"
#include "kovtools/KOVCprNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVSelectBox.h"
#include "kovtools/KOVTime.h"

namespace KOVSelectBoxTest {

// A form with an edit before the box and one after it.
class KOVSelectBoxTest : public ::testing::Test
{
protected:
    KOVSelectBoxTest()
    {
        FForm.resize(400, 150);
        FBefore = new QLineEdit(&FForm);
        FBefore->setObjectName(QStringLiteral("edBefore"));
        FBox = new TKOVSelectBox(&FForm);
        FBox->setObjectName(QStringLiteral("sbValg"));
        FBox->move(0, 40);
        FBox->SetOnKOVOpenList([this](QObject *Sender) {
            EXPECT_EQ(Sender, FBox);
            FEvents.append(QStringLiteral("open"));
        });
        FAfter = new QLineEdit(&FForm);
        FAfter->setObjectName(QStringLiteral("edAfter"));
        FAfter->move(0, 80);
        FForm.show();
        QApplication::setActiveWindow(&FForm);
    }

    QLineEdit *Edit() const { return qobject_cast<QLineEdit *>(FBox->EditControl()); }

    // Enters the box with Tab from the edit before it.
    void Enter()
    {
        FBefore->setFocus();
        QTest::keyClick(FBefore, Qt::Key_Tab);
        ASSERT_TRUE(Edit()->hasFocus());
    }

    TRecordingSystemScope FScope;
    TKOVForm FForm;
    QLineEdit *FBefore;
    TKOVSelectBox *FBox;
    QLineEdit *FAfter;
    QStringList FEvents;
};

TEST_F(KOVSelectBoxTest, AReadOnlyBoxOpensTheChoiceAndClearsButTakesNoTyping)
{
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etString);
    FBox->SetText(QStringLiteral("Østergård"));
    Enter();
    EXPECT_TRUE(FBox->IsReadOnly());
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("Østergård"));

    QTest::keyClicks(Edit(), QStringLiteral("abc"));
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(FBox->Text(), QStringLiteral("Østergård"));
    EXPECT_TRUE(FEvents.isEmpty());

    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClick(Edit(), Qt::Key_Enter);
    QTest::mouseClick(FBox->SelectButton(), Qt::LeftButton);
    EXPECT_EQ(FEvents, QStringList(3, QStringLiteral("open")));
    EXPECT_TRUE(Edit()->hasFocus()) << "the button takes no focus";

    QTest::keyClick(Edit(), Qt::Key_Delete);
    EXPECT_TRUE(FBox->Text().isEmpty());

    // Tab still leaves the box.
    QTest::keyClick(Edit(), Qt::Key_Tab);
    EXPECT_TRUE(FAfter->hasFocus());
}

TEST_F(KOVSelectBoxTest, AClickOnAReadOnlyBoxOnlyFocusesIt)
{
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etString);
    FBox->SetText(QStringLiteral("Vestergård"));
    FAfter->setFocus();
    QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(4, Edit()->height() / 2));
    EXPECT_TRUE(Edit()->hasFocus());
    // The whole text stays selected: the click placed no caret.
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("Vestergård"));
    QTest::mouseDClick(Edit(), Qt::LeftButton, {}, QPoint(4, Edit()->height() / 2));
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("Vestergård"));
}

TEST_F(KOVSelectBoxTest, AnEditableBoxTakesTypingAndStillOpensOnEnter)
{
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etString);
    FBox->SetKOVEditable(true);
    Enter();
    QTest::keyClicks(Edit(), QStringLiteral("Anna"));
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(FBox->Text(), QStringLiteral("Ann"));
    QTest::keyClick(Edit(), Qt::Key_Home);
    QTest::keyClick(Edit(), Qt::Key_Delete);
    EXPECT_EQ(FBox->Text(), QStringLiteral("nn")) << "Delete edits an editable box";
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(FEvents, QStringList{QStringLiteral("open")});
}

TEST_F(KOVSelectBoxTest, AFocusedEmptyReadOnlyBoxIsPaintedInTheHighlightColour)
{
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etString);
    const QColor highlight = FBox->palette().color(QPalette::Highlight);
    const QColor field = FBox->Color();
    Enter();
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), highlight);

    FBox->SetText(QStringLiteral("x"));
    QTest::keyClick(Edit(), Qt::Key_Tab);
    Enter();
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), field);

    // Emptied while focused, shown again on leaving: the colour follows at each focus change.
    QTest::keyClick(Edit(), Qt::Key_Delete);
    QTest::keyClick(Edit(), Qt::Key_Tab);
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), field);

    FBox->SetKOVEditable(true);
    Enter();
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), field) << "an editable box shows its caret instead";
}

TEST_F(KOVSelectBoxTest, EachEntryTypeGetsItsInnerEdit)
{
    struct TCase
    {
        TEntryType Type;
        const char *EditClass;
        int DataType; // -1: no number edit
    };
    const TCase cases[] = {
        {TKOVCustomSelectBox::etAutomatic, "TKOVSelectEdit", -1},
        {TKOVCustomSelectBox::etString, "TKOVSelectEdit", -1},
        {TKOVCustomSelectBox::etNumeric, "TKOVSelectNumEdit", TKOVNumEdit::NT_Integer},
        {TKOVCustomSelectBox::etInteger, "TKOVSelectNumEdit", TKOVNumEdit::NT_Integer},
        {TKOVCustomSelectBox::etDouble, "TKOVSelectNumEdit", TKOVNumEdit::NT_Double},
        {TKOVCustomSelectBox::etDate, "TKOVSelectDateEdit", -1},
        {TKOVCustomSelectBox::etTime, "TKOVSelectTimeEdit", -1},
        {TKOVCustomSelectBox::etCprNr, "TKOVSelectCprEdit", -1},
        {TKOVCustomSelectBox::etSENumber, "TKOVSelectSENumberEdit", -1},
        {TKOVCustomSelectBox::etEmbedded, "TKOVSelectEmbeddedEdit", -1},
    };
    for (const TCase &c : cases) {
        QPointer<QWidget> old = FBox->EditControl();
        FBox->SetKOVEntryType(c.Type);
        QWidget *edit = FBox->EditControl();
        EXPECT_STREQ(edit->metaObject()->className(), c.EditClass) << c.Type;
        EXPECT_EQ(edit->parentWidget(), FBox);
        EXPECT_TRUE(FBox->IsReadOnly()) << c.Type;
        EXPECT_EQ(FBox->SelectButton()->height(), edit->height()) << c.Type;
        EXPECT_EQ(FBox->SelectButton()->width(), FBox->SelectButton()->height()) << c.Type;
        EXPECT_EQ(edit->width() + FBox->SelectButton()->width(), FBox->width()) << c.Type;
        EXPECT_EQ(FBox->KOVOptions()->Edit(), edit);
        if (c.DataType >= 0) {
            EXPECT_EQ(qobject_cast<TKOVNumEdit *>(edit)->KOVDataType(), c.DataType) << c.Type;
        }
        // The new edit routes its keys at once: a read-only box takes no typing.
        Enter();
        QTest::keyClicks(edit, QStringLiteral("12"));
        EXPECT_TRUE(FBox->Text().trimmed().isEmpty() || FBox->Text() == QStringLiteral("0")) << c.Type;
        if (old != edit) {
            EXPECT_TRUE(old.isNull()) << "the old edit is freed";
        }
    }
}

TEST_F(KOVSelectBoxTest, TimeAndDateOptionsResizeTheBoxWithTheEdit)
{
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etTime);
    const int width = FBox->width();
    FBox->KOVOptions()->SetIncludeSeconds(true);
    EXPECT_EQ(FBox->width(), width + 15);
    EXPECT_EQ(FBox->sizeHint().width(), width + 15);
    EXPECT_EQ(FBox->KOVOptions()->EditMask(), qobject_cast<TKOVTimeEdit *>(FBox->EditControl())->EditMask());
    FBox->KOVOptions()->SetIncludeSeconds(true);
    EXPECT_EQ(FBox->width(), width + 15) << "an unchanged value keeps the width";
    FBox->KOVOptions()->SetIncludeSeconds(false);
    EXPECT_EQ(FBox->width(), width);

    FBox->SetKOVEntryType(TKOVCustomSelectBox::etDate);
    auto *date = qobject_cast<TKOVDateEdit *>(FBox->EditControl());
    FBox->KOVOptions()->SetFourDigitsYear(false);
    EXPECT_FALSE(date->KOVYearAttr()->FourDigits());
    EXPECT_EQ(FBox->KOVOptions()->EditMask(), date->EditMask());
    EXPECT_EQ(FBox->EditControl()->width(), TKOVDateEdit::DefaultWidth(false, date->KOVYearAttr()->Separator()));
}

TEST_F(KOVSelectBoxTest, OptionsReachEveryNewInnerEdit)
{
    TEditFieldOptions options;
    options.SetCifre(7);
    options.SetDecimaler(2);
    options.SetThousandSeparator(true);
    options.SetIncludeSeconds(true);
    options.SetFourDigitsYear(false);
    options.SetEmbeddedClassName(QStringLiteral("TKOVSENumber"));
    options.SetEditMask(QStringLiteral("!99999999;0;"));
    FBox->SetKOVOptions(&options);

    FBox->SetKOVEntryType(TKOVCustomSelectBox::etDouble);
    auto *number = qobject_cast<TKOVNumEdit *>(FBox->EditControl());
    EXPECT_EQ(number->KOVCifre(), 7);
    EXPECT_EQ(number->KOVDecimaler(), 2);
    EXPECT_TRUE(number->KOVThousandSeparator());
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etTime);
    EXPECT_TRUE(qobject_cast<TKOVTimeEdit *>(FBox->EditControl())->KOVIncludeSeconds());
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etDate);
    EXPECT_FALSE(qobject_cast<TKOVDateEdit *>(FBox->EditControl())->KOVYearAttr()->FourDigits());

    RegisterKOVToolsClasses();
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etEmbedded);
    auto *embedded = qobject_cast<TKOVEmbeddedEdit *>(FBox->EditControl());
    EXPECT_NE(dynamic_cast<TKOVSENumber *>(embedded->GetEmbeddedObject()), nullptr);
    EXPECT_EQ(embedded->EditMask(), QStringLiteral("!99999999;0;"));
    EXPECT_EQ(embedded->GetEmbeddedObject()->OwnerComponent(), embedded);

    // A class name that names no registered class leaves the value object as it is.
    options.SetEmbeddedClassName(QStringLiteral("TUkendt"));
    TKOVEmbeddedClass *before = embedded->GetEmbeddedObject();
    FBox->SetKOVOptions(&options);
    EXPECT_EQ(embedded->GetEmbeddedObject(), before);
}

TEST_F(KOVSelectBoxTest, AnInvalidTypedValueIsReportedOnLeavingWithTheBoxName)
{
    struct TCase
    {
        TEntryType Type;
        const char *Valid;
        const char *Invalid;
        int Code;
    };
    const TCase cases[] = {
        {TKOVCustomSelectBox::etSENumber, "12345674", "12345675", KOVInvalidValueCode::SENumber},
        {TKOVCustomSelectBox::etCprNr, "0101901234", "3299901234", KOVInvalidValueCode::CprDate},
        {TKOVCustomSelectBox::etTime, "0930", "2599", KOVInvalidValueCode::Time},
    };
    TRecordingSystem *system = FScope.System;
    for (const TCase &c : cases) {
        FBox->SetKOVEntryType(c.Type);
        FBox->SetKOVEditable(true);
        FBox->SetOnExit([this](QObject *) { FEvents.append(QStringLiteral("exit")); });
        system->OnShow = [this](TKOVError *) { FEvents.append(QStringLiteral("error")); };
        auto *edit = qobject_cast<TKOVEmbeddedEdit *>(FBox->EditControl());
        FEvents.clear();
        system->Errors.clear();

        Enter();
        QTest::keyClicks(edit, QString::fromLatin1(c.Valid));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_TRUE(system->Errors.isEmpty()) << c.Type;
        EXPECT_FALSE(FBox->ParseFailed());
        EXPECT_EQ(FBox->ParsedValue(), edit->GetEmbeddedObject());
        const QString stored = edit->GetEmbeddedObject()->AsString();

        Enter();
        QTest::keyClicks(edit, QString::fromLatin1(c.Invalid));
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_EQ(system->Errors.size(), 1) << c.Type;
        EXPECT_EQ(system->Errors[0].Code, c.Code);
        EXPECT_EQ(system->Errors[0].PropertyName, QStringLiteral("sbValg"));
        EXPECT_EQ(system->Errors[0].Control, FBox);
        EXPECT_TRUE(FBox->ParseFailed());
        EXPECT_EQ(FBox->Text(), QString::fromLatin1(c.Invalid)) << "the text stays for correction";
        EXPECT_EQ(edit->GetEmbeddedObject()->AsString(), stored) << "the value keeps its previous value";
        EXPECT_EQ(FEvents, (QStringList{"exit", "exit", "error"})) << c.Type;
    }
    system->OnShow = nullptr;
}

TEST_F(KOVSelectBoxTest, ValuesTravelByEntryType)
{
    QVariant v;
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etString);
    FBox->SetVariantValue(QStringLiteral("Demo"));
    FBox->GetVariantValue(v);
    EXPECT_EQ(v.toString(), QStringLiteral("Demo"));

    FBox->SetKOVEntryType(TKOVCustomSelectBox::etDouble);
    FBox->KOVOptions()->SetCifre(5);
    FBox->KOVOptions()->SetDecimaler(2);
    FBox->SetVariantValue(12.5);
    FBox->GetVariantValue(v);
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.5);

    FBox->SetKOVEntryType(TKOVCustomSelectBox::etDate);
    TKOVDate date;
    date.SetAsInteger(20240315);
    FBox->SetVariantValue(VarFromObject(&date));
    FBox->GetVariantValue(v);
    auto *shown = dynamic_cast<TKOVDate *>(VarToObject(v));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &date) << "the edit keeps its own value object";
    EXPECT_EQ(shown->AsInteger(), 20240315);
    EXPECT_FALSE(FBox->Text().trimmed().isEmpty());
}

TEST_F(KOVSelectBoxTest, TheSelectionIsSetOnlyInAnEditableBox)
{
    FBox->SetKOVEntryType(TKOVCustomSelectBox::etString);
    FBox->SetText(QStringLiteral("abcdef"));
    int start = 0;
    int length = 0;
    FBox->SetSelection(1, 2);
    FBox->GetSelection(start, length);
    EXPECT_NE(length, 2);
    FBox->SetKOVEditable(true);
    FBox->SetSelection(1, 2);
    FBox->GetSelection(start, length);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 2);
}

TEST(KOVCheckBoxTest, SpaceWithAutoskipTogglesAndMovesOn)
{
    for (const bool autoskip : {false, true}) {
        QWidget form;
        auto *box = new TKOVCheckBox(QStringLiteral("Aktiv"), &form);
        auto *next = new QLineEdit(&form);
        next->move(0, 30);
        box->SetKOVAutoskip(autoskip);
        QStringList typed;
        box->SetOnKeyPress([&typed](QObject *, QChar &Key) { typed.append(Key); });
        form.show();
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_TRUE(box->isChecked()) << autoskip;
        EXPECT_EQ(next->hasFocus(), autoskip);
        EXPECT_TRUE(typed.isEmpty()) << "the space does not reach OnKeyPress";
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A);
        EXPECT_EQ(typed, QStringList{QStringLiteral("a")});
    }
}

} // namespace KOVSelectBoxTest
