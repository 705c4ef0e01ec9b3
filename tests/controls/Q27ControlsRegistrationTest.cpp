#include <QtGlobal>

#include <gtest/gtest.h>

#include "controls/Q27ControlsRegistration.h"
#include "controls/Q27Form.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVFormPlacement.h"

namespace Q27ControlsRegistrationTest {

QStringList GWarnings;

void CollectWarnings(QtMsgType Type, const QMessageLogContext &, const QString &Message)
{
    if (Type == QtWarningMsg)
        GWarnings.append(Message);
}

// The start-up registration registers the framework's classes and points out the form classes
// without an access registration (the tests declare one: TfrmUdenAdgang).
TEST(Q27ControlsRegistrationTest, RegistersAndWarnsAboutFormsWithoutAccess)
{
    GWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    RegisterControlsClasses();
    RegisterControlsClasses();
    qInstallMessageHandler(previous);

    EXPECT_EQ(GetClass(u"TKOVFormPlacement"), TKOVFormPlacement::StaticClass());
    EXPECT_NE(GetClass(u"TDecimalConfiguration"), nullptr);
    EXPECT_EQ(GetClass(u"TQ27KontoNr"), TQ27KontoNr::StaticClass());
#ifndef NDEBUG
    ASSERT_EQ(GWarnings.size(), 1);
    EXPECT_TRUE(GWarnings[0].contains(QStringLiteral("TfrmUdenAdgang")));
    EXPECT_FALSE(GWarnings[0].contains(QStringLiteral("TfrmOm")));
#endif
}

} // namespace Q27ControlsRegistrationTest
