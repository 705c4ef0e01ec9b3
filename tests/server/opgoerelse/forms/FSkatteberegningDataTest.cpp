// "Skatteberegning data" against the stand-in: the parameter's raw answer, and a refusal shown part by
// part in the error field.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "modules/opgoerelse/forms/FSkatteberegningData.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FSkatteberegningDataTest {

// Drives the form as a user would, typing a parameter and clicking the button, first with a value
// and then with none, and reads the outcome from the form's two text fields.
class FSkatteberegningDataTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterOpgoerelsebillederClasses();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
    }
};

TEST_F(FSkatteberegningDataTest, TheAnswerIsShownAndARefusalPartByPart)
{
    TfrmSkatteberegningData form;
    form.show();
    QTest::keyClicks(form.eInParm, QStringLiteral("aar=2025"));
    QTest::mouseClick(form.btnShowData, Qt::LeftButton);
    EXPECT_TRUE(form.memData->toPlainText().contains(QStringLiteral("Parameter: aar=2025")))
        << form.memData->toPlainText().toStdString();
    EXPECT_TRUE(form.memFejl->toPlainText().isEmpty());

    // An empty parameter is what provokes the refusal; the error field was empty until now, so the
    // lines read below come from this second click.
    form.eInParm->clear();
    QTest::mouseClick(form.btnShowData, Qt::LeftButton);
    const QStringList linier = form.memFejl->toPlainText().split(QLatin1Char('\n'));
    // Must be fatal, since index 7 is read below.
    ASSERT_GE(linier.size(), 8) << form.memFejl->toPlainText().toStdString();
    // Name and code each appear twice, after the label and alone on the next line.
    EXPECT_EQ(linier[0], QStringLiteral("propertyName: ") + linier[1]);
    EXPECT_EQ(linier[2], QStringLiteral("errorCode: ") + linier[3]);
    // toInt also gives 0 for text that is not a number, so this rejects both.
    EXPECT_NE(linier[3].toInt(), 0);
    EXPECT_EQ(linier[4], QStringLiteral("errorText: "));
    EXPECT_FALSE(linier[5].isEmpty());
    EXPECT_EQ(linier[7], QStringLiteral("additionalText: "));
}

} // namespace FSkatteberegningDataTest
} // namespace StandinTest
