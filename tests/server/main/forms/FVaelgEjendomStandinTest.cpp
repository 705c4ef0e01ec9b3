// The property chooser "Vælg ejendom..." against the stand-in: the logged-on user's own legalisations,
// asked for by the key the client builds from his user name, and the chosen row's district, property
// and user type.

#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FVaelgEjendom.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FVaelgEjendomStandinTest {

class FVaelgEjendomStandinTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterSikkerhedModule();
        StandinTest::SetUp();
    }

    // A log-on as the client makes it: the session, then the server's log-on answer in the system object.
    void LogPaa(const QString &User, const QString &Password)
    {
        LogOn(User, Password);
        FSystem->SetUserName(User);
        const std::unique_ptr<TKOVError> fejl(FSystem->sikkerhedFacade()->logPaa(0, false));
        ASSERT_FALSE(fejl) << fejl->Text().toStdString();
    }
};

TEST_F(FVaelgEjendomStandinTest, TheChooserListsTheUsersOwnLegalisationsAndAnswersTheChosenOne)
{
    struct TCase
    {
        const char *User, *Password;
        QStringList Vist;
        QList<int> Typer;
    };
    const QStringList alle{QString::fromUtf8("3000 Fælles I/S"), QString::fromUtf8("3001 Søndergård"),
        QString::fromUtf8("3002 Nordgård"), QString::fromUtf8("10001 Østergård"),
        QString::fromUtf8("10002 Vestergård")};
    // The consultant's short name makes his client ask as a farmer's does; the farmer's eight
    // characters make it ask as a specialist consultant's.
    const TCase cases[] = {
        {"DEMO", "demo", alle, {10, 10, 10, 10, 10}},
        {"LANDMAND", "landmand", alle.mid(3), {30, 31}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.User);
        LogPaa(QString::fromLatin1(c.User), QString::fromLatin1(c.Password));
        ASSERT_EQ(FSystem->antalEjendomsLegaliseringer(), c.Vist.size());
        QStringList vist;
        QList<int> typer;
        VedDialog<TfrmVaelgEjendom>(qApp, [&](TfrmVaelgEjendom *Dialog) {
            for (TObject *obj : *Dialog->grLegaliseringer->GetObjectList()) {
                const auto *l = static_cast<TBrugerLegaliseringStateCO *>(obj);
                vist.append(QStringLiteral("%1 %2").arg(l->ejendomsNummer()).arg(l->ejendomNavn()));
                typer.append(l->brugerType());
            }
            // Vestergård, the last line.
            Dialog->grLegaliseringer->SetRow(Dialog->grLegaliseringer->FixedRows() + int(vist.size()) - 1);
            Dialog->pbOverfoer->click();
        });
        int kreds = 0, ejendom = 0, type = 0;
        ASSERT_TRUE(VaelgEjendom(kreds, ejendom, type));
        EXPECT_EQ(vist, c.Vist);
        EXPECT_EQ(typer, c.Typer);
        EXPECT_EQ(kreds, 4);
        EXPECT_EQ(ejendom, 10002);
        EXPECT_EQ(type, c.Typer.last());
    }
}

} // namespace FVaelgEjendomStandinTest

} // namespace StandinTest
