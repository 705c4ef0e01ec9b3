// The start-up registration of every module: no screen or dialog is left without access levels.

#include <QStringList>

#include <gtest/gtest.h>

#include "controls/Q27Form.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVClass.h"
#include "modules/bestillingsmodul/forms/FAarsOpgoerelseSkat.h"
#include "modules/bestillingsmodul/forms/FBestilKoersel.h"
#include "modules/budget/forms/kalkuler/FProdukt.h"
#include "modules/fakturering/forms/udskrift/FIndlaesLogo.h"
#include "modules/hovedmodul/forms/ejendomme/FGenopretEjendom.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/lagereksport/forms/FLagerTest.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FBekraeftRetopgaveStamdata.h"
#include "modules/main/forms/FBilagPaaVejViewer.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/main/forms/Modules.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/momsopgoerelse/forms/FMomstekster.h"
#include "modules/opgoerelse/forms/FNotater.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSkabeloner.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"
#include "modules/opgoerelse/forms/analyse/FKolonneOverskrift.h"
#include "modules/opgoerelse/forms/preview/FOpgorelsePreview.h"
#include "modules/opgoerelse/forms/status/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/status/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/FOpgorelseForskelsbelob.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOpgoerelseTilvalg.h"
#include "modules/opgoerelse/forms/supplerende/FVurderingsoplysninger.h"
#include "modules/opgoerelseadmin/forms/FKontrolGraenser.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/bestilling/FBestillingLandmand.h"
#include "modules/udskrifter/forms/bestilling/FBestillingsnumre.h"
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"

namespace ModulesTest {

// A form class declared without access levels would open to every user type and let nobody write in
// it; the registration of each module must give every screen it declares its levels.
TEST(Modules, EveryDeclaredFormClassHasAccessLevels)
{
    RegisterModules();
    EXPECT_EQ(FormKlasserUdenAdgang(), QStringList());
}

// Main's menu runs the other modules through the entries they install; an entry left empty would leave its
// item doing nothing once the start-up has registered everything.
TEST(Modules, EveryModuleInstallsWhatMainsScreensRunOfIt)
{
    RegisterModules();
    const struct
    {
        const char *Navn;
        bool Sat;
    } cases[] = {
        {"FindesBudgetKopiOpgave", bool(Tjeneste<TFindesBudgetKopiOpgave>())},
        {"FindesBudgetOpgaver", bool(Tjeneste<TFindesBudgetOpgaver>())},
        {"VisProdukter", bool(Tjeneste<TVisProdukter>())},
        {"VisIndlaesLogo", bool(Tjeneste<TVisIndlaesLogo>())},
        {"ModulKanForlades", bool(Tjeneste<TModulKanForlades>())},
        {"VisOverspringKasseregistrering", bool(Tjeneste<TVisOverspringKasseregistrering>())},
        {"VisOverspringFakturering", bool(Tjeneste<TVisOverspringFakturering>())},
        {"VisSupplerendeOplysninger", bool(Tjeneste<TVisSupplerendeOplysninger>())},
        {"FastOplysningSand", bool(Tjeneste<TFastOplysningSand>())},
        {"VisUdskriftsoversigt", bool(Tjeneste<TVisUdskriftsoversigt>())},
        {"VisAarsOpgoerelseSkat", bool(Tjeneste<TVisAarsOpgoerelseSkat>())},
        {"MaaKontrolOplysningerHentes", bool(Tjeneste<TMaaKontrolOplysningerHentes>())},
        {"HentKontrolOplysningerFraSkat", bool(Tjeneste<THentKontrolOplysningerFraSkat>())},
        {"HentFoersteLogo", bool(Tjeneste<THentFoersteLogo>())},
        {"VaelgLogo", bool(Tjeneste<TVaelgLogo>())},
        {"IndlaesLogoBillede", bool(Tjeneste<TIndlaesLogoBillede>())},
        {"VisTomtKontokort", bool(Tjeneste<TVisTomtKontokort>())},
        {"VisPeriodeForslag", bool(Tjeneste<TVisPeriodeForslag>())},
        {"VisKontrolleroversigt", bool(Tjeneste<TVisKontrolleroversigt>())},
        {"VisTilstandeOversigt", bool(Tjeneste<TVisTilstandeOversigt>())},
        {"AabnBillede", bool(Tjeneste<TAabnBillede>())},
        {"VisOpgaveOversigt", bool(Tjeneste<TVisOpgaveOversigt>())},
        {"HentBruttoraekkefolge", bool(Tjeneste<THentBruttoraekkefolge>())},
        {"NotatParametreForOpgavevalget", bool(Tjeneste<TNotatParametreForOpgavevalget>())},
        {"VisSupplerendeOpgoerelseTilvalg", bool(Tjeneste<TVisSupplerendeOpgoerelseTilvalg>())},
        {"VisOverfoerStatusOplysninger", bool(Tjeneste<TVisOverfoerStatusOplysninger>())},
        {"VisOpfriskEksterneData", bool(Tjeneste<TVisOpfriskEksterneData>())},
        {"OpbygOpgoerelsesMenu", bool(Tjeneste<TOpbygOpgoerelsesMenu>())},
        {"TilfoejHistorik", bool(Tjeneste<TTilfoejHistorik>())},
        {"NulstilHistorik", bool(Tjeneste<TNulstilHistorik>())},
        {"RydHistorik", bool(Tjeneste<TRydHistorik>())},
        {"KanGaaTilbage", bool(Tjeneste<TKanGaaTilbage>())},
        {"KanGaaFrem", bool(Tjeneste<TKanGaaFrem>())},
        {"ForrigeBillede", bool(Tjeneste<TForrigeBillede>())},
        {"NaesteBillede", bool(Tjeneste<TNaesteBillede>())},
        {"VisBilledeForForm", bool(Tjeneste<TVisBilledeForForm>())},
        {"VisBilledform", bool(Tjeneste<TVisBilledform>())},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(c.Sat) << c.Navn;
}

// The screens that are not open to everybody keep their levels, also through a class that inherits them.
TEST(Modules, RestrictedScreensGetTheirLevels)
{
    RegisterModules();
    const struct
    {
        TfrmQ27Class Klasse;
        int Laese;
        int Skrive;
    } cases[] = {
        {FormClass<TfrmOpgavevalg>(), 998, 98},
        {FormClass<TfrmBekraeftRetopgaveStamdata>(), 98, 98},
        {FormClass<TfrmOverfoerStatusOplysninger>(), 98, 98},
        {FormClass<TfrmOpfriskEksterneData>(), 90, 31},
        {FormClass<TfrmSupplerendeOpgoerelseTilvalg>(), 98, 50},
        {FormClass<TfrmForskelsBelob>(), 98, 30},
        {FormClass<TfrmVurderingsoplysninger>(), 98, 30},
        {FormClass<TfrmNotater>(), 30, 30},
        {FormClass<TfrmAarsOpgoerelseSkat>(), 98, 98},
        {FormClass<TfrmIndlaesLogo>(), 98, 98},
        {FormClass<TfrmVisPerioder>(), 99, 90},
        {FormClass<TfrmPrimosaldi>(), 30, 30},
        {FormClass<TfrmFindPosteringer>(), 90, 90},
        {FormClass<TfrmBestilling>(), 90, 90},
        {FormClass<TfrmBestillingLandmand>(), 99, 90},
        {FormClass<TfrmBestillingsnumre>(), 90, 90},
        {FormClass<TfrmSamlebestillinger>(), 90, 90},
        {FormClass<TfrmAfsnitOgNoter>(), 90, 90},
        {FormClass<TfrmAnalyseFordeling>(), 98, 12},
        {FormClass<TfrmAnalyseSteder>(), 98, 50},
        {FormClass<TfrmAnalyseProdGrene>(), 98, 50},
        {FormClass<TfrmKolonneOverskrift>(), 98, 50},
        {FormClass<TfrmAnalyseLinier>(), 98, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Klasse.ClassName().toStdString());
        const TAdgang *adgang = c.Klasse.FindAdgang();
        ASSERT_NE(adgang, nullptr);
        EXPECT_EQ(adgang->GetLaeseAdgang(), c.Laese);
        EXPECT_EQ(adgang->GetSkriveAdgang(), c.Skrive);
        // A user type above the read level may not open the screen.
        EXPECT_FALSE(c.Klasse.HarAdgangForBrugertype(c.Laese + 1));
    }
    // The voucher viewer has the viewer's levels; the logo screen opens as a module of the main window.
    EXPECT_NE(FormClass<TfrmBilagPaaVejViewer>().FindAdgang(), nullptr);
    EXPECT_EQ(TfrmMainForm::FindModulKlasse(QStringLiteral("TfrmIndlaesLogo")), FormClass<TfrmIndlaesLogo>());
    // The valuation dialog's rows are found by their class name.
    EXPECT_NE(GetClass(u"TBbrVurderingSpecifikationCO"), nullptr);
    // The notes dialog opens as a module dialog, and task selection's item finds it.
    EXPECT_TRUE(TModulDialoger::ErRegistreret(TModulDialog::Notater));
    EXPECT_EQ(TfrmMainForm::FindModulKlasse(QStringLiteral("TfrmNotater")), FormClass<TfrmNotater>());
    // Task selection finds the period-proposal dialog the same way.
    EXPECT_EQ(TfrmMainForm::FindModulKlasse(QStringLiteral("TfrmPeriode")), FormClass<TfrmPeriode>());
    // The main window's two ordering items open the ordering screen.
    EXPECT_EQ(TfrmMainForm::FindModulKlasse(QStringLiteral("TfrmBestilling")), FormClass<TfrmBestilling>());
}

// Registering a screen makes it openable by its class name, so an item of main's menu finds every screen its
// module registered ("Bestil kørsel", "Produkter..." and "Test Lager" found none), and every screen that
// opens by name has access levels of its own or of the family it belongs to.
TEST(Modules, EveryRegisteredScreenOpensByNameWithItsLevels)
{
    RegisterModules();
    const struct
    {
        TfrmQ27Class Klasse;
        int Laese;
        int Skrive;
    } cases[] = {
        {FormClass<TfrmBestilKoersel>(), 12, 12},
        {FormClass<TfrmProdukt>(), 98, 12},
        {FormClass<TfrmLagerTest>(), 12, 12},
        // Open to every user type: the main window's menu rules decide who reaches them.
        {FormClass<TfrmMomstekster>(), -1, -1},
        {FormClass<TfrmKontrolGraenser>(), -1, -1},
        {FormClass<TfrmGenopretEjendom>(), -1, -1},
        // Pictures with the levels of their family.
        {FormClass<TfrmAnalyseAktiviteter>(), 98, 50},
        {FormClass<TfrmOpgorelsePreviewSkat>(), 98, 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Klasse.ClassName().toStdString());
        EXPECT_EQ(TfrmMainForm::FindModulKlasse(c.Klasse.ClassName()), c.Klasse);
        const TAdgang *adgang = c.Klasse.FindAdgang();
        ASSERT_NE(adgang, nullptr);
        EXPECT_EQ(adgang->GetLaeseAdgang(), c.Laese);
        EXPECT_EQ(adgang->GetSkriveAdgang(), c.Skrive);
    }
}

} // namespace ModulesTest
