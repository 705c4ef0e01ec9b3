// The notes screens that store a new object or withdraw an acceptance, each job answered and with its first answer
// lost.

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
    // "Notater" for the statement, shown.
    static std::unique_ptr<TfrmNotater> Aabn()
    {
        auto *parametre = CreateNew<TNotatKaldParametreCO>();
        parametre->Setopgavetype(generel::Opgavetyper::OPGOERELSE);
        std::unique_ptr<TfrmNotater> dialog(TfrmQ27Dialog::Create<TfrmNotater>(nullptr));
        dialog->Initialiser(parametre, nullptr, -1, -1);
        parametre->Free();
        Vis(dialog.get());
        return dialog;
    }

public:
    // "Notater" for the statement: a new note on the holiday pay (411000) typed after Ctrl+Y and saved with
    // Ctrl+M; where the answer was lost Ctrl+M is pressed again. "Luk" closes the dialog.
    void Notat(bool Tabt)
    {
        const std::unique_ptr<TfrmNotater> dialog = Aabn();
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

    // "Notater" for the statement, the accepted note on the grain sales (101000) chosen in the list: its acceptance
    // withdrawn with Ctrl+F3; where the note is not shown withdrawn, Ctrl+F3 once more. The note shows no acceptance
    // and no error, and "Luk" closes the dialog.
    void OphaevAccept(bool Tabt)
    {
        const std::unique_ptr<TfrmNotater> dialog = Aabn();
        ASSERT_TRUE(VentPaa([&] { return dialog->frameNotatListe->AktuelNotat() != nullptr; })) << Navn();
        dialog->frameNotatListe->grNotater->setFocus();
        ASSERT_TRUE(dialog->frameNotatListe->VisKonto(101000)) << Navn();
        const auto accepteret = [&] {
            const TNotatStateCO *notat = dialog->frameNotatListe->AktuelNotat();
            return notat && notat->acceptDato()->AsInteger() != 0;
        };
        ASSERT_TRUE(VentPaa([&] { return accepteret() && dialog->mniOphaevAcc->isEnabled(); })) << Navn();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ControlModifier);
        if (Tabt && accepteret())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ControlModifier);
        EXPECT_TRUE(VentPaa([&] { return !accepteret(); })) << Navn() << ": the note is shown accepted";
        EXPECT_FALSE(dialog->frameErrorPanel->HarLinier())
            << Navn() << ": " << dialog->frameErrorPanel->LinjeTekst(0).toStdString();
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
    ::testing::Values(TSkaerm{"Notat", "NotaterFacade.gemNotat", {"notat"}, &NotaterOpretteSkaermeTabtSvarTest::Notat},
        TSkaerm{"OphaevAccept", "NotaterFacade.ophaevAccepterNotat", {"notat"},
            &NotaterOpretteSkaermeTabtSvarTest::OphaevAccept}),
    TSkaerm::Navngiv);

} // namespace NotaterOpretteSkaermeTabtSvarTest
} // namespace StandinTest
