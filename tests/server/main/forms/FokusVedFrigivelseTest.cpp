// The screens that follow the application's focus, freed while the focus moves, as it does when something
// runs the event loop while a screen is freed: none of them acts on itself once its own destructor has run.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "common/VentPaa.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/hovedmodul/forms/kreds/FStamdataKreds.h"
#include "modules/hovedmodul/forms/stamdata/FStamdata.h"
#include "modules/opgoerelseadmin/forms/FKontrolDefinition.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FokusVedFrigivelseTest {

// Freed with the screen, after the screen's own destructor: moves the focus to another window.
class TFokusFlytter : public QObject
{
public:
    TFokusFlytter(QObject *Ejer, QWidget *Til)
        : QObject(Ejer)
        , FTil(Til)
    { }
    ~TFokusFlytter() override
    {
        QApplication::setActiveWindow(FTil);
        FTil->setFocus();
    }

private:
    QWidget *FTil;
};

class FokusVedFrigivelseTest : public StandinPaaloggetTest
{ };

TEST_F(FokusVedFrigivelseTest, AScreenFreedWhileTheFocusMovesLeavesItselfAlone)
{
    VaelgOpgaveAar(true);
    const struct
    {
        const char *Navn;
        std::function<QWidget *()> Opret;
    } cases[] = {
        {"TfrmStamdata", [] { return new TfrmStamdata; }},
        {"TFrmStamdataKreds", [] { return new TFrmStamdataKreds; }},
        {"TfrmKontrolDefinition", [] { return new TfrmKontrolDefinition; }},
        {"TfmAnlaegsKartotek", [] { return new TfmAnlaegsKartotek; }},
    };
    QLineEdit andet;
    andet.setObjectName(QStringLiteral("edAndet"));
    andet.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        QPointer<QWidget> skaerm = c.Opret();
        skaerm->show();
        QApplication::setActiveWindow(skaerm);
        QWidget *felt = skaerm->nextInFocusChain();
        while (felt != skaerm && !(felt->focusPolicy() & Qt::TabFocus && felt->isVisible() && felt->isEnabled()))
            felt = felt->nextInFocusChain();
        felt->setFocus();
        ASSERT_TRUE(VentPaa([&] { return skaerm->isAncestorOf(QApplication::focusWidget()); }));
        new TFokusFlytter(skaerm, &andet);
        delete skaerm.data();
        EXPECT_EQ(QApplication::focusWidget(), &andet);
    }
}

} // namespace FokusVedFrigivelseTest
} // namespace StandinTest
