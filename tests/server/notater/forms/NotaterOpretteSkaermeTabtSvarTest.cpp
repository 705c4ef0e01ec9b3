// The notes screens that store a new object, each job answered and with its first answer lost.

#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVDate.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/forms/Modules.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/notater/forms/frameNotatVedligehold.h"
#include "modules/opgoerelse/forms/FNotater.h"
#include "server/OpretteSkaermeTabel.h"

namespace StandinTest {
namespace NotaterOpretteSkaermeTabtSvarTest {

class NotaterSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override { RegisterModules(); }
};

class NotaterOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<NotaterSkaermTest, NotaterOpretteSkaermeTabtSvarTest>
{
public:
    // "Notater" for the statement: a new note on the holiday pay (411000) typed after Ctrl+Y and saved with
    // Ctrl+M; where the answer was lost Ctrl+M is pressed again. "Luk" closes the dialog.
    void Notat(bool Tabt)
    {
        auto *parametre = CreateNew<TNotatKaldParametreCO>();
        parametre->Setopgavetype(generel::Opgavetyper::OPGOERELSE);
        std::unique_ptr<TfrmNotater> dialog(TfrmQ27Dialog::Create<TfrmNotater>(nullptr));
        dialog->Initialiser(parametre, nullptr, -1, -1);
        parametre->Free();
        Vis(dialog.get());
        TfmNotatVedligehold *ramme = dialog->frameNotatVedligehold;
        ASSERT_TRUE(VentPaa([&] {
            return dialog->frameNotatListe->AktuelNotat()
                && ramme->AktuelNotat() == dialog->frameNotatListe->AktuelNotat();
        }));
        dialog->frameNotatListe->grNotater->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([&] { return QApplication::focusWidget() == ramme->edKontonummerNotat; }));
        QTest::keyClicks(ramme->edKontonummerNotat, QStringLiteral("411000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Feriepenge til afregning"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        if (Tabt)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(VentPaa([&] {
            const TNotatStateCO *notat = dialog->frameNotatListe->AktuelNotat();
            return notat && notat->notatTekst() == u"Feriepenge til afregning" && !TKOVCorbaObject::IsNewID(notat);
        })) << Navn()
            << ": the note is not the list's current one";
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        dialog->pbLuk->click();
        Lukket(dialog.get());
    }
};

TEST_P(NotaterOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<NotaterOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, NotaterOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Notat", "NotaterFacade.gemNotat", {"notat"}, &NotaterOpretteSkaermeTabtSvarTest::Notat}),
    TSkaerm::Navngiv);

} // namespace NotaterOpretteSkaermeTabtSvarTest
} // namespace StandinTest
