// "Kopier til ejendom": the typed property number and "Aktiver hos modtager" handed back on "Ov&erfør",
// the question 1613025 first when the rules are not activated there (No keeps the dialog open), and the
// integer null when it is cancelled.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/FBankdataTilEjendom.h"
#include "modules/main/Q27CorbaObject.h"

namespace FBankdataTilEjendomTest {

class FBankdataTilEjendomTest : public kassetest::TKasseregistreringTest
{
protected:
    void TearDown() override
    {
        SetMessageBoxHook({});
        kassetest::TKasseregistreringTest::TearDown();
    }
};

TEST_F(FBankdataTilEjendomTest, TheNumberAndActivationAreHandedBackOnceConfirmed)
{
    const struct
    {
        const char *Navn;
        bool Aktiver;
        int Svar; // the answer to the question; 0 when none is expected
        bool Annuller;
        int Resultat;
    } tilfaelde[] = {
        {"activated: nothing asked", true, 0, false, 10002},
        {"not activated, confirmed", false, KOVMessageBox::IDYES, false, 10002},
        {"not activated, declined, then cancelled", false, KOVMessageBox::IDNO, true, TQ27CorbaObject::NullInt},
        {"cancelled", true, 0, true, TQ27CorbaObject::NullInt},
    };
    // The question's text: the server has none for it.
    FExchange.Answers.assign(3, cannedexchange::List(""));
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        QList<TKOVMessageBoxRequest> spurgt;
        SetMessageBoxHook([&spurgt, &t](const TKOVMessageBoxRequest &Request) {
            spurgt.append(Request);
            return t.Svar;
        });
        bool vist = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmBankdataTilEjendom *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Typed once the dialog takes keys, as a user types.
            ASSERT_TRUE(
                VentPaa([dialog, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(dialog, vent); }));
            vist = true;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kopier til ejendom"));
            EXPECT_EQ(dialog->focusWidget(), dialog->neEjdnr);
            QTest::keyClicks(dialog->neEjdnr, QStringLiteral("10002"));
            dialog->cbAktiver->setChecked(t.Aktiver);
            if (t.Svar != 0 || !t.Annuller)
                dialog->btnOverfoer->click();
            if (t.Annuller) {
                EXPECT_TRUE(dialog->isVisible());
                dialog->btnAnnuller->click();
            }
        });
        bool aktiver = !t.Aktiver;
        EXPECT_EQ(TfrmBankdataTilEjendom::VaelgEjendom(nullptr, aktiver), t.Resultat);
        EXPECT_TRUE(vist);
        EXPECT_EQ(aktiver, t.Annuller ? !t.Aktiver : t.Aktiver) << "a cancelled dialog leaves the flag alone";
        ASSERT_EQ(spurgt.size(), t.Svar != 0 ? 1 : 0);
        if (t.Svar != 0) {
            EXPECT_EQ(spurgt.front().Caption, QString::fromUtf8("Bekræft"));
            // Yes and No with the question icon and No the default; the framework adds its modality.
            EXPECT_EQ(spurgt.front().Flags & 0xFFF, 292);
        }
    }
}

} // namespace FBankdataTilEjendomTest
