// After start every statement client class is found by its class name, and the server class name of
// each client object (dk.kov.q27.<module>.server.<X>State for T<X>StateCO) maps to it. Rows whose classes
// later work brings name that work and are not checked yet. An empty line of supplementary items answers
// the one shared empty date, and a row of an outcome list reaches its outcome through its association.

#include <set>

#include <gtest/gtest.h>

#include <QScopeGuard>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/forms/Modules.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"

namespace ModulesRegistrationTest {

// One row is one expected registration. The first test turns Module and ClassName into a server
// name through ServerName and looks the class up by both names; the second test reads ClassName
// alone, to check the table itself. The strings are literals, so a row owns nothing and can be
// copied freely.
struct TStateRow
{
    // The package part of the server name, put in as it stands. It need not match the module of a
    // neighbouring row: "supplerendeoplysninger" and "supplerendeoplysninger_typer" are two
    // packages, and a class listed under the wrong one fails the lookup.
    const char *Module;
    // The full client name, with its leading T and its ending StateCO. ServerName cuts both off by
    // length without looking at them, so a name of another form belongs in kPlainClasses or in a
    // check of its own.
    const char *ClassName;
    // A text here makes the lookup test pass over the row, but the row still counts in the size
    // that NoServerNameIsRegisteredTwice expects.
    const char *PendingWith; // the work that adds the class; null when it exists
};

// The order of the rows has no meaning; they are grouped by module for the reader. A new class
// needs its row here and the count in NoServerNameIsRegisteredTwice raised by one. Near-equal
// names are separate classes: TResultatKontrolLinieStateCO and TResultatControlLinieStateCO differ
// in one letter, and each must have its own registration and server name.
const TStateRow kStateClasses[] = {
    {"opgoerelse", "TOpfriskBerortOpgavePeriodeStateCO", nullptr},
    {"opgoerelse", "TOpgoerelsesopgaveStateCO", nullptr},
    {"opgoerelse", "TStatusoplysningerStateCO", nullptr},
    {"opgoerelse", "TDatoOgInitialStateCO", nullptr},
    {"opgoerelse", "TStatusBilledeStateCO", nullptr},
    {"opgoerelse", "TStatusBilledeTilstandStateCO", nullptr},
    {"opgoerelse", "TStatusseddelLinieStateCO", nullptr},
    {"opgoerelse", "TStatusseddelStateCO", nullptr},
    {"opgoerelse", "TStatusBilledeSammentaelStateCO", nullptr},
    {"opgoerelse", "TSupplerendeOpgoerelseTilvalgStateCO", nullptr},
    {"opgoerelse", "TMomsEnergiBeregnStateCO", nullptr},
    {"opgoerelseadmin", "TBilledStateCO", nullptr},
    {"opgoerelseadmin", "TKontrolStateCO", nullptr},
    {"opgoerelseadmin", "TOpsamlingsnummerStateCO", nullptr},
    {"opgoerelseadmin", "TBilledPlaceringStateCO", nullptr},
    {"opgoerelseadmin", "TIntervalStateCO", nullptr},
    {"opgoerelseadmin", "TReferencenummerStateCO", nullptr},
    {"opgoerelseadmin", "TBetingelseStateCO", nullptr},
    {"opgoerelsebilleder", "TForskelsBeloebStateCO", nullptr},
    {"opgoerelsebilleder", "TBundledCallsInStateCO", nullptr},
    {"opgoerelsebilleder", "TBundledCallsInOutStateCO", nullptr},
    {"opgoerelsebilleder", "TBundledCallsOutStateCO", nullptr},
    {"opgoerelsebilleder", "TAnalyseNrDataStateCO", nullptr},
    {"opgoerelsebilleder", "TAnalyseKolonneOverskriftStateCO", nullptr},
    {"opgoerelsebilleder", "TAnalyseIntervalStateCO", nullptr},
    {"opgoerelsebilleder", "TAnalyseLinieStateCO", nullptr},
    {"opgoerelsebilleder", "TIndkomstDisponeringVisModeStateCO", nullptr},
    {"opgoerelsebilleder", "TIndkomstDisponeringInparamStateCO", nullptr},
    {"opgoerelsebilleder", "TIndkomstDisponeringLinieStateCO", nullptr},
    {"opgoerelsebilleder", "TIndkomstDisponeringArbejdsblokFaneStateCO", nullptr},
    {"opgoerelsebilleder", "TIndkomstDisponeringOutStateCO", nullptr},
    {"opgoerelsebilleder", "TIndkomstDisponeringSkalaStateCO", nullptr},
    {"opgoerelsebilleder", "TOpgoerelseMomsInStateCO", nullptr},
    {"opgoerelsebilleder", "TOpgoerelseMomsOutStateCO", nullptr},
    {"opgoerelsebilleder", "TProdgreneResultatProdgrenStateCO", nullptr},
    {"opgoerelsebilleder", "TProdgreneResultatLinieStateCO", nullptr},
    {"opgoerelsebilleder", "TProdgreneResultatValueStateCO", nullptr},
    {"opgoerelsebilleder", "TAnalyseFordelingStateCO", nullptr},
    {"opgoerelsebilleder", "TAnalyseEnhedsTypeStateCO", nullptr},
    {"opgoerelsebilleder", "TPreviewInStateCO", nullptr},
    {"opgoerelsebilleder", "TPreviewOutStateCO", nullptr},
    {"opgoerelsebilleder", "TPreviewLinieStateCO", nullptr},
    {"posteringer", "TKontoNummer14CifretStateCO", nullptr},
    {"posteringer", "TForeslagStatusposteringStateCO", nullptr},
    {"posteringer", "TForeslagEfterposteringStateCO", nullptr},
    {"posteringer", "TKontokortSummerStateCO", nullptr},
    {"posteringer", "TStatusposteringSkatOgDriftStateCO", nullptr},
    {"supplerendeoplysninger", "TLandslogStateCO", nullptr},
    {"supplerendeoplysninger", "TLandsloglinieStateCO", nullptr},
    {"supplerendeoplysninger_typer", "TSupplerendeOplysningerParamStateCO", nullptr},
    {"supplerendeoplysninger_typer", "TMasterStateCO", nullptr},
    {"supplerendeoplysninger", "TSupplerendeOplysningStateCO", nullptr},
    {"supplerendeoplysninger_typer", "TLandSupplerendeOplysningStateCO", nullptr},
    {"bemerkninger", "TBemerkningDialogueStateCO", nullptr},
    {"bemerkninger", "TBemerkningerIdentStateCO", nullptr},
    {"bemerkninger", "TLandsBemerkningerKopiStateCO", nullptr},
    {"bemerkninger", "TBemerkningerLinieStateCO", nullptr},
    {"bemerkninger", "TBemerkningerAfsnitStateCO", nullptr},
    {"bemerkninger", "TBemerkningerPlaceringStateCO", nullptr},
    {"bemerkninger2", "TBemerkninger2IdentStateCO", nullptr},
    {"bemerkninger2", "TLandsBemerkninger2KopiStateCO", nullptr},
    {"bemerkninger2", "TBemerkninger2BestillingStateCO", nullptr},
    {"bemerkninger2", "TBemerkninger2AfsnitStateCO", nullptr},
    {"bemerkninger2", "TBemerkninger2PlaceringStateCO", nullptr},
    {"kontrol", "TKontrolOplysningStateCO", nullptr},
    {"kontrol", "TKontrolDefinitionStateCO", nullptr},
    {"kontrol", "TKontrolDefinitionOversigtStateCO", nullptr},
    {"kontrol", "TKontrolKopiStateCO", nullptr},
    {"kontrol", "TKontrolKopierFormelledStateCO", nullptr},
    {"kontrol", "TKontrolTekstStateCO", nullptr},
    {"bestillingsmodul", "TTekstSumLinierStateCO", nullptr},
    {"bestillingsmodul", "TBestillingOpsaetningStateCO", nullptr},
    {"bestillingsmodul", "TOverfoertRegnskabStateCO", nullptr},
    {"bestillingsmodul", "TAfsnitStateCO", nullptr},
    {"bestillingsmodul", "TNoteStateCO", nullptr},
    {"bestillingsmodul", "TRegnskabSummerStateCO", nullptr},
    {"bestillingsmodul", "TSummerOverfoertRegnskabStateCO", nullptr},
    {"bestillingsmodul", "TRegnskabStateCO", nullptr},
    {"bestillingsmodul", "TAktuelleModtagerStateCO", nullptr},
    {"bestillingsmodul", "TLandmandsUdskriftStateCO", nullptr},
    {"bestillingsmodul", "TAarsopgoerelseSkatStateCO", nullptr},
    {"bestillingsmodul", "TBestillingsnummerStateCO", nullptr},
    {"bestillingsmodul", "TBestillingsnummerMedUdgStateCO", nullptr},
    {"bestillingsmodul", "TUdgaveStateCO", nullptr},
    {"bestillingsmodul", "TUdgaveLandKredsStateCO", nullptr},
    {"bestillingsmodul", "TSamlebestillingsnummerStateCO", nullptr},
    {"bestillingsmodul", "TKoerselsTypeStateCO", nullptr},
    {"bestillingsmodul", "TKoerselsBestillingStateCO", nullptr},
    {"bestillingsmodul", "TBestillingStateCO", nullptr},
    {"budget", "TMuligeUdvaelgelsesKriterierStateCO", nullptr},
    {"budget", "TBudgetLinieStateCO", nullptr},
    {"budget", "TKalkuledefinitionSimpelStateCO", nullptr},
    {"budget", "TKalkuledefinitionslinieStateCO", nullptr},
    {"budget", "TKalkuledefinitionKontoIntervalStateCO", nullptr},
    {"budget", "TEnhedsKalkuleStateCO", nullptr},
    {"budget", "TEnhedsKalkuleLandStateCO", nullptr},
    {"budget", "TEnhedsKalkuleLinieStateCO", nullptr},
    {"budget", "TUdvaelgelsesKriterieStateCO", nullptr},
    {"budget", "TEmneGruppeStateCO", nullptr},
    {"budget", "TBasisoplysningSoegeParamStateCO", nullptr},
    {"budget", "TBasisoplysningStateCO", nullptr},
    {"budget", "TBudgetDefLinieIntervalStateCO", nullptr},
    {"budget", "TBudgetDefLinieStateCO", nullptr},
    {"budget", "TBudgetDefRudeStateCO", nullptr},
    {"budget", "TAlternativStateCO", nullptr},
    {"budget", "TBudgetOpgaveStateCO", nullptr},
    {"budget", "TKolonneOpstillingStateCO", nullptr},
    {"budget", "TProduktionsBudgetLinieStateCO", nullptr},
    {"budget", "TResultatBudgetLinieStateCO", nullptr},
    {"budget", "TResultatKontrolLinieStateCO", nullptr},
    {"budget", "TResultatControlLinieStateCO", nullptr},
    {"budget", "TResultatRaabalanceLinieStateCO", nullptr},
    {"budget", "TMaengdePrisLinieStateCO", nullptr},
    {"budget", "TEnhedsKalkuleEjendomStateCO", nullptr},
    {"budget", "TValgmulighedStateCO", nullptr},
    {"budget", "TBudgetSupLinieStateCO", nullptr},
    {"budget", "TBudget5SupLinierStateCO", nullptr},
    {"budget", "TBudgetKopiStateCO", nullptr},
    {"budget", "TIndlaesBasisoplysningerStateCO", nullptr},
    {"budget", "TIndlaesBasisoplysningerLogStateCO", nullptr},
    {"budget", "TStamdataBasisoplStateCO", nullptr},
    {"budget", "TProduktStateCO", nullptr},
    {"budget", "TBudgetMaanedsfordelingStateCO", nullptr},
    {"budget", "TXMLByteArrayStateCO", nullptr},
    {"budget", "TBudgetMaanedsfordelingslinieStateCO", nullptr},
    {"budget", "TBudgetMaanedsfordelingSaldoStateCO", nullptr},
    {"budget", "TBudgetVersionStateCO", nullptr},
    {"budget", "TBudgetKopiVersionStateCO", nullptr},
    {"budget", "TUdskriftsParamStateCO", nullptr},
    {"budget", "TBudgetMaanedsfordelingModKontoStateCO", nullptr},
    {"budget", "TBudgetSOAParamStateCO", nullptr},
    {"budget", "TAfstemInternFilterGruppeStateCO", nullptr},
    {"budget", "TBalanceLinieStateCO", nullptr},
    {"budget", "TBalanceKontrolLinieStateCO", nullptr},
    {"budget", "TBalanceRaabalanceLinieStateCO", nullptr},
    {"budget", "TUdskriftsBestilStateCO", nullptr},
    {"budget", "TUdskriftsBestilValgStateCO", nullptr},
    {"budget", "TKolonneOpsaetningStateCO", nullptr},
    {"budget", "TAfskrivningSpecifikationLinieStateCO", nullptr},
    {"budget", "TAfskrivningVariableStateCO", nullptr},
    {"budget", "TBudgetKonteringStateCO", nullptr},
    {"budget", "TEgenkapitalLinieStateCO", nullptr},
    {"budget", "TIndlaesKalkuleEjendomStamdataStateCO", nullptr},
    {"budget", "TKonteringKontoIntervalStateCO", nullptr},
    {"budget", "TBudgetKonteringKontonummerStateCO", nullptr},
    {"budget", "TRegnskabOpgaveStateCO", nullptr},
    {"budget", "TBudgetMasterKtoKoblStateCO", nullptr},
    {"budget", "TBudgetDetailKtoKoblStateCO", nullptr},
    {"budget", "TBudgetKtoKoblParamStateCO", nullptr},
    {"budget", "TKalkuleKopiStateCO", nullptr},
    {"budget", "TBestilKoerselStateCO", nullptr},
    {"budget", "TBudgetKopiTilAndenEjendomStateCO", nullptr},
    {"budget", "TKopiOgIndsaetStateCO", nullptr},
    {"budget", "TBudgetkontoSammenhaengVersionStateCO", nullptr},
    {"budget", "TBudgetBemerkningStateCO", nullptr},
    {"budget", "TKalkuledefinitionStateCO", nullptr},
    {"dataoverforsel", "TPosteringOpfolgningStateCO", nullptr},
    {"udskrifter", "TOversigtStateCO", nullptr},
    {"udskrifter", "TUdskTilbudStateCO", nullptr},
    {"udskrifter", "TUdskTilbudlinieStateCO", nullptr},
    {"udskrifter", "TUdskriftStateCO", nullptr},
    {"udskrifter", "TUdskriftSkabelonStateCO", nullptr},
    {"udskrifter", "TDialogueUdskriftStateCO", nullptr},
    {"udskrifter", "TDLFExportStateCO", nullptr},
    {"udskrifter", "TUdskLogStateCO", nullptr},
};

// Registered by class name only: they have no server value of their own.
const struct
{
    // The name's ending does not decide which table a class belongs in: TKontrolMemStateCO ends in
    // StateCO and still stands here, since the test expects an empty server name for it.
    const char *ClassName;
    // Works as in TStateRow: a text here leaves the row out of the check.
    const char *PendingWith;
} kPlainClasses[] = {
    {"TNotatKaldParametreCO", nullptr},
    {"TOpgoerelseAdminFacadeCO", nullptr},
    {"TBemerkninger2FacadeCO", nullptr},
    {"TBestillingsModulFacadeCO", nullptr},
    {"TUdskrifterFacadeCO", nullptr},
    {"TSupplerendeOplysningerFacadeCO", nullptr},
    {"TKontrolMemStateCO", nullptr},
};

// Builds the expected server name from the table instead of asking the registry, so that the two
// can disagree and the test can see it.
QString ServerName(const TStateRow &Row)
{
    // The literal becomes a QString so that it can be measured and cut below.
    const QString name = QLatin1String(Row.ClassName);
    // The length leaves out the T and the seven characters of StateCO, and the format puts State
    // back. For {"kontrol", "TKontrolTekstStateCO"} the name has 20 characters, so 20 - 1 - 7 = 12
    // are taken from position 1, "KontrolTekst", and the result is
    // "dk.kov.q27.kontrol.server.KontrolTekstState".
    return QStringLiteral("dk.kov.q27.%1.server.%2State")
        .arg(QLatin1String(Row.Module), name.mid(1, name.size() - 1 - int(qstrlen("StateCO"))));
}

// Checks the registry in both directions, from name to class and from class to name, then the
// plain classes, then names that do not follow the table's pattern, and last names that must not
// be found.
TEST(StatementClassRegistration, EveryClassIsFoundByItsClassAndServerName)
{
    // Each test registers for itself, so it can run alone or in another order. When several run in
    // one process this is called again, and the repeated call must not add the server names a
    // second time.
    RegisterModules();
    for (const TStateRow &row : kStateClasses) {
        // Passed over before the lookup, because the ASSERT below would end the whole test at a
        // class that is not there yet.
        if (row.PendingWith)
            continue;
        // The checks below are the same lines for each row; the trace puts the class name in the
        // failure text.
        SCOPED_TRACE(row.ClassName);
        const TKOVClass *cls = GetClass(QString::fromLatin1(row.ClassName));
        // Ends the test instead of going on: an unknown server name also answers null, so with a
        // null class the next comparison could hold for a row that is registered nowhere.
        ASSERT_NE(cls, nullptr);
        // Compares pointers: the server name must lead to the very same class description that the
        // class name gave, not to one that merely looks like it.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(ServerName(row)), cls);
        // The way back is checked too. If two server names led to one class, the line above could
        // hold for both, while the class can answer with one name only.
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(cls), ServerName(row));
    }
    for (const auto &row : kPlainClasses) {
        if (row.PendingWith)
            continue;
        SCOPED_TRACE(row.ClassName);
        const TKOVClass *cls = GetClass(QString::fromLatin1(row.ClassName));
        ASSERT_NE(cls, nullptr);
        // A plain class must be known by its class name yet answer an empty server name; giving it
        // one by mistake fails here.
        EXPECT_TRUE(TKOVCorbaObject::ServerClassNameOf(cls).isEmpty());
    }
    // The name is written out in full here, so this check does not depend on ServerName. A mistake
    // in how that function cuts the name would not be repeated in it.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.dataoverforsel.server.PosteringOpfolgningState")),
        GetClass(u"TPosteringOpfolgningStateCO"));
    // The search of print templates is no state by name.
    EXPECT_EQ(
        TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.udskrifter.server.UdskriftSkabelonSoegeParam")),
        GetClass(u"TUdskriftSkabelonSoegeParamCO"));
    // A line of items travels as a batch, not as a state.
    const TKOVClass *batch = GetClass(u"TSupplerendeOplysningBatchCO");
    // Needed before the comparison: if neither name were registered, both sides would be null and
    // would count as equal.
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningBatch")),
        batch);
    // An unknown name must answer null, without an exception and without falling back to some
    // other class. The module in it is a real one, so the module alone must not be enough for a
    // match.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.opgoerelse.server.UkendtState")), nullptr);
    EXPECT_EQ(GetClass(u"TUkendtStateCO"), nullptr);
}

// Two classes under one server name would leave it open which of them a lookup finds, so the whole
// list of registered names is checked, including those that have no row in the table above.
TEST(StatementClassRegistration, NoServerNameIsRegisteredTwice)
{
    RegisterModules();
    const QStringList &names = TKOVCorbaObject::RegisteredServerNames();
    std::set<QString> seen;
    for (const QString &name : names)
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
    // The table itself names each class once.
    std::set<std::string> classes;
    // The set holds std::string, so the names are compared by their text; a set of the bare
    // pointers would compare addresses.
    for (const TStateRow &row : kStateClasses)
        EXPECT_TRUE(classes.insert(row.ClassName).second) << row.ClassName;
    // Guards against a row lost in an edit, which the loops above would not notice because they
    // check only the rows that are there. Rows with a PendingWith text count as well.
    EXPECT_EQ(classes.size(), 165u);
}

TEST(StatementClassRegistration, AnEmptyLineOfItemsAnswersOneSharedEmptyDate)
{
    RegisterModules();
    TSupplerendeOplysningBatchCO *linie = CreateNew<TSupplerendeOplysningBatchCO>();
    // Set up before the first ASSERT, which returns from the test when it fails; the guard frees
    // the object on that way out too.
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    TKOVDate *dato = linie->ajourDato();
    ASSERT_NE(dato, nullptr);
    // These compare the pointers, not the dates: all three properties must answer one and the same
    // object. Three separate empty dates would fail.
    EXPECT_EQ(linie->fraDato(), dato);
    EXPECT_EQ(linie->tilDato(), dato);
    EXPECT_EQ(dato->AsDate(), TKOVDate::EmptyValue);
    // A date shared by three properties cannot belong to one of them, so it must name neither an
    // owner nor a property.
    EXPECT_EQ(dato->OwnerObject(), nullptr);
    EXPECT_TRUE(dato->PropertyName().isEmpty());
}

// A row of an outcome list points at its outcome through the registered association.
TEST(StatementClassRegistration, AnOutcomeRowHoldsItsOutcomeAndCopiesFromAnotherRow)
{
    RegisterModules();
    TKontrolUdfaldStateCO *udfald = CreateNew<TKontrolUdfaldStateCO>();
    TKontrolMemStateCO *raekke = CreateNew<TKontrolMemStateCO>();
    TKontrolMemStateCO *kopi = CreateNew<TKontrolMemStateCO>();
    // Captures by reference, which holds because the guard is declared after the three pointers
    // and so runs before they go. The rows are freed first and the outcome last, as kopi still
    // points at it when the test ends.
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(kopi);
        TKOVForretningsKlasse::Free(raekke);
        TKOVForretningsKlasse::Free(udfald);
    });
    // A new row starts as not stored, so the true that the copy shows later comes from Assign and
    // not from a starting value.
    EXPECT_FALSE(raekke->gemt());
    raekke->Setkontroludfald(udfald);
    // The two numbers, 2 here and 7 below, differ so that a copy that mixed up the fields would
    // show.
    raekke->SetlinieNr(2);
    raekke->Setgemt(true);
    raekke->SetdefaultRaekkefoelge(7);
    EXPECT_EQ(raekke->kontroludfald(), udfald);
    // Copies the association as well as the plain values. The outcome itself is not duplicated:
    // both rows point at the same object afterwards.
    kopi->Assign(raekke);
    EXPECT_EQ(kopi->kontroludfald(), udfald);
    EXPECT_EQ(kopi->linieNr(), 2);
    EXPECT_TRUE(kopi->gemt());
    EXPECT_EQ(kopi->defaultRaekkefoelge(), 7);
    // Null clears the association. Only this row lets go; the copy keeps its own pointer, which
    // shows that Assign did not tie the two rows together.
    raekke->Setkontroludfald(nullptr);
    EXPECT_EQ(raekke->kontroludfald(), nullptr);
    EXPECT_EQ(kopi->kontroludfald(), udfald);
}

} // namespace ModulesRegistrationTest
