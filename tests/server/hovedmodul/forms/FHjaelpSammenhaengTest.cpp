// The module window "Hjælp sammenhænge" against the stand-in, opened from the main menu: the district
// consultant DEMO sees the demo's links read-only, and an area number of 0 is no error; the national
// administrator LANDSADM adds a link to the area he chose, which the server stamps with his initials,
// and adds an area in "Rediger hjælp områder"; the server refuses a change from DEMO.

#include <QApplication>
#include <QPushButton>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/runtime/WireOperation.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/forms/FHjaelpOmraade.h"
#include "modules/hovedmodul/forms/FHjaelpSammenhaeng.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FHjaelpSammenhaengTest {

class FHjaelpSammenhaengTest : public OmraadeSkaermTest
{
protected:
    TfrmHjaelpSammenhaeng *Aabn(const char *Bruger, const char *Kode)
    {
        return OmraadeSkaermTest::Aabn<TfrmHjaelpSammenhaeng>(
            QString::fromLatin1(Bruger), QString::fromLatin1(Kode), "mniHjaelpSammenhaeng");
    }
};

TEST_F(FHjaelpSammenhaengTest, TheConsultantSeesTheLinksReadOnly)
{
    TfrmHjaelpSammenhaeng *form = Aabn("DEMO", "demo");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8("Hjælp sammenhænge")));
    EXPECT_EQ(form->AktueltOmraadeNummer(), 30) << "the first area by number";
    EXPECT_EQ(form->edOmraade->text(), QStringLiteral("00030"));
    EXPECT_EQ(form->cbOmraade->count(), 3);
    TQ27Grid *g = form->grSammenhaeng;
    ASSERT_EQ(Linier(g), 2);
    EXPECT_FALSE(g->KOVMaintainEmptyLine());
    for (const char *egenskab : {"ident", "hyperlink"})
        EXPECT_FALSE(KanRedigere(g, QString::fromLatin1(egenskab), 0)) << egenskab;
    form->UpdateControlStates();
    EXPECT_FALSE(form->mniSlet->isEnabled());
    EXPECT_FALSE(form->mniNy->isEnabled());

    form->cbOmraade->setCurrentIndex(1);
    EXPECT_EQ(form->AktueltOmraadeNummer(), 61);
    EXPECT_EQ(Linier(g), 3);

    // 0 is no error, but the focus goes back to the field; an unknown number above 0 is refused.
    SkrivOmraade(form, QStringLiteral("0"));
    EXPECT_FALSE(form->fmErrorPanel->HarLinier());
    EXPECT_TRUE(form->edOmraade->hasFocus());
    EXPECT_EQ(form->AktueltOmraadeNummer(), 61);
    SkrivOmraade(form, QStringLiteral("77"));
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmHjaelpSammenhaeng::OmraadeUkendt));
    EXPECT_EQ(form->AktueltOmraadeNummer(), 61);

    // The server refuses a link from him as well.
    TWireClient klient(FServer->Port());
    klient.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto link = std::make_shared<hovedmodul::THjaelpesammenhaengState>();
    link->setOmraadenr(61);
    link->setIdent(9);
    link->setHyperlink(QStringLiteral("https://andet.example/"));
    hovedmodul::HjaelpesammenhaengState arg = link;
    hovedmodul::HjaelpesammenhaengState svar;
    void *args[] = {&arg};
    EXPECT_THROW(
        klient.Call(*Wire::FindOperation(hovedmodul::StamoplysningerFacade::WireInterface, "saveHjaelpeSammenhaeng"),
            args, &svar),
        TWireFault);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hjaelp_link WHERE ident = 9"), 0);
}

TEST_F(FHjaelpSammenhaengTest, TheNationalAdministratorAddsALinkAndAnArea)
{
    TfrmHjaelpSammenhaeng *form = Aabn("LANDSADM", "landsadm");
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = form->grSammenhaeng;
    SkrivOmraade(form, QStringLiteral("61"));
    ASSERT_EQ(form->AktueltOmraadeNummer(), 61);
    EXPECT_FALSE(KanRedigere(g, QStringLiteral("ident"), 0)) << "a stored link keeps its number";
    EXPECT_TRUE(KanRedigere(g, QStringLiteral("hyperlink"), 0));

    // Inserted below the first line, the new link still takes the area of the field.
    g->setFocus();
    g->GotoCell(g->Col(), g->FixedRows());
    form->UpdateControlStates();
    ASSERT_TRUE(form->mniNy->isEnabled());
    form->mniNy->trigger();
    Vent();
    auto *ny = dynamic_cast<THjaelpesammenhaengStateCO *>(form->AktuelLinie());
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->omraadenr(), 61);
    const int linie = g->Row() - g->FixedRows();
    EXPECT_EQ(linie, 1);
    Skriv(g, QStringLiteral("ident"), linie, QStringLiteral("4"));
    Skriv(g, QStringLiteral("hyperlink"), linie,
        QStringLiteral("https://hjaelp.q27.example/kasseregistrering/moms.html"));
    EXPECT_TRUE(g->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hjaelp_link WHERE omraade_nr = 61 AND ident = 4 AND ajour_ini = 'LANDSADM' "
                    "AND hyperlink = 'https://hjaelp.q27.example/kasseregistrering/moms.html'"),
        1);
    EXPECT_EQ(ny->ajourIni(), QStringLiteral("LANDSADM")) << "the line shows what the server stored";

    // The same number again is refused by the server, and the line stays unstored.
    form->mniNy->trigger();
    Vent();
    const int igen = g->Row() - g->FixedRows();
    Skriv(g, QStringLiteral("ident"), igen, QStringLiteral("4"));
    Skriv(g, QStringLiteral("hyperlink"), igen, QStringLiteral("https://dublet.example/"));
    g->UpdateCurrentRow();
    Vent();
    EXPECT_TRUE(form->fmErrorPanel->HarLinier());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hjaelp_link WHERE omraade_nr = 61 AND ident = 4"), 1);
    form->pmiFortryd->trigger();

    I<TfrmHjaelpOmraade>([this](TfrmHjaelpOmraade *D) {
        EXPECT_EQ(D->windowTitle(), QString::fromUtf8("Rediger hjælp områder"));
        TQ27Grid *o = D->grOmraader;
        const int nyt = Linier(o);
        Skriv(o, QStringLiteral("omraadeNr"), nyt, QStringLiteral("200"));
        Skriv(o, QStringLiteral("omraadeNavn"), nyt, QStringLiteral("Budget"));
        EXPECT_TRUE(o->UpdateCurrentRow());
        Vent();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM hjaelp_omraade WHERE omraade_nr = 200 AND navn = 'Budget'"), 1)
            << PanelTekst(D->fmErrorPanel).toStdString();
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    form->mniRedigerOmraader->trigger();
    EXPECT_EQ(form->cbOmraade->count(), 4);
    EXPECT_TRUE(form->VaelgOmraade(200));
}

} // namespace FHjaelpSammenhaengTest
} // namespace StandinTest
