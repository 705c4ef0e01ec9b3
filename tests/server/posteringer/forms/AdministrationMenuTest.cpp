// The main window's "Ad&ministration" items of moving postings and standard properties, as the user
// opens them after log-on: DEMO's dialog starts at the national level, LANDSADM's lists the standard
// properties of chart 1.

#include <functional>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27RadioGroup.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/forms/dimensioner/FDriftsgrene.h"
#include "modules/posteringer/forms/FFlytPosteringer.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace AdministrationMenuTest {

class AdministrationMenuTest : public KasseModulTest
{
protected:
    // Triggers the main window's item and runs Action in the dialog of class T it opens.
    template<class T>
    bool Aabn(const char *Punkt, std::function<void(T *)> Action)
    {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt));
        if (!punkt || !punkt->isEnabled())
            return false;
        bool aabnet = false;
        FVentedeDialoger.append(QString::fromLatin1(T::staticMetaObject.className()));
        VedDialog<T>(FHovedvindue.get(), [&](T *Dialog) {
            aabnet = true;
            Action(Dialog);
            Dialog->done(Q27ModalResult::mrOk);
        });
        punkt->trigger();
        FVentedeDialoger.removeLast();
        return aabnet;
    }
};

TEST_F(AdministrationMenuTest, FlytPosteringerOpensAtTheConsultantsLevel)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    EXPECT_TRUE(Aabn<TFrmFlytPosteringer>("mniFlytPosteringer", [](TFrmFlytPosteringer *Dialog) {
        EXPECT_EQ(Dialog->Niveau(), QLatin1Char('L'));
        EXPECT_TRUE(Dialog->rgNiveau->isEnabled());
    }));
}

TEST_F(AdministrationMenuTest, StandardEjendommeListsChartOne)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    EXPECT_TRUE(Aabn<TfrmDriftsgrene>("mniStandardEjendomme", [](TfrmDriftsgrene *Dialog) {
        EXPECT_TRUE(VentPaa([Dialog] { return Dialog->grDriftsgrene->GetObjectList()->Count() == 8; }, 5000));
    }));
}

} // namespace AdministrationMenuTest
} // namespace StandinTest
