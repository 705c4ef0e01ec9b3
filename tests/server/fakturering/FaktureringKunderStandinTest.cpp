// The customers and items of the invoicing import against the stand-in: a list saved with what it accepts
// stored and each refusal naming its customer (no name, a number out of range or twice, an unknown
// customer), the refusals on the customer the first names; a customer found by number, by text and page
// by page, and changed through its stored id; a batch of items stored over the items of their numbers,
// prices including VAT kept without it, and refused items named; an unknown property refused outright.

#include <memory>

#include <QStringList>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinKasseFixture.h"

namespace StandinTest {
namespace FaktureringKunderStandinTest {

constexpr int kSysNr = 5001;

// A list of objects the test owns, released with it.
struct TListe
{
    TKOVObjectList *Liste = new TKOVObjectList;
    ~TListe() { FreeAndNilObjectList(Liste); }
    template<class T>
    T *Ny()
    {
        T *obj = CreateNew<T>();
        Liste->Add(obj);
        return obj;
    }
    template<class T>
    T *At(int I) const
    {
        return static_cast<T *>(Liste->Objects(I));
    }
};

// Østergård (5001) chosen, its register of customers and items emptied.
class FaktureringKunderStandinTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        RegisterBankdataClasses();
        RegisterFaktureringClasses();
        StandinKasseTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(FSystem->aktueltMedlem()->systemNummer(), kSysNr);
        // The import starts from a register without customers and items.
        Execute("DELETE FROM faktura_kunde");
        Execute("DELETE FROM faktura_vare");
    }

    static TKundeStateCO *NyKunde(TListe &Liste, qint64 KundeNr, const QString &Navn)
    {
        auto *kunde = Liste.Ny<TKundeStateCO>();
        kunde->SetkundeNr(KundeNr);
        kunde->Setnavn(Navn);
        return kunde;
    }

    // The names of the customers the search finds, in the order found.
    QStringList Find(const std::function<void(TKundeSoegeParamStateCO &)> &Saet)
    {
        TKundeSoegeParamStateCO *soeg = CreateNew<TKundeSoegeParamStateCO>();
        soeg->SetsysNr(kSysNr);
        Saet(*soeg);
        TKOVObjectList *kunder = FSystem->faktureringFacade()->findKunder(soeg);
        soeg->Free();
        QStringList navne;
        for (int i = 0; i < kunder->Count(); ++i)
            navne.append(static_cast<TKundeStateCO *>(kunder->Objects(i))->navn());
        FreeAndNilObjectList(kunder);
        return navne;
    }

    // The codes of the errors Obj carries, in order.
    static QList<int> Koder(const TKOVForretningsKlasse *Obj)
    {
        QList<int> koder;
        if (const auto *fejl = dynamic_cast<const TMultiError *>(Obj->Error()))
            for (int i = 0; i < fejl->Count(); ++i)
                koder.append(fejl->GetError(i)->Code());
        return koder;
    }
};

TEST_F(FaktureringKunderStandinTest, AListStoresWhatItAcceptsAndNamesEachCustomerRefused)
{
    TListe liste;
    NyKunde(liste, 0, QStringLiteral("Hansens Kornhandel A/S"));
    NyKunde(liste, 0, QStringLiteral("  "));
    NyKunde(liste, -5, QStringLiteral("Nordjysk Slagteri"));
    NyKunde(liste, 1000000000000, QStringLiteral("For stort nummer"));
    NyKunde(liste, 40, QStringLiteral("Mejeriet"));
    NyKunde(liste, 40, QStringLiteral("Mejeriet igen"));
    FSystem->faktureringFacade()->saveKundeListe(kSysNr, liste.Liste, false);
    // The whole list on the customer the first refusal names.
    EXPECT_EQ(Koder(liste.At<TKundeStateCO>(1)), QList<int>({1628101, 1628102, 1628102, 1628103}));
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(liste.At<TKundeStateCO>(i)->Error(), nullptr) << i;
    const auto *dobbelt = static_cast<const TMultiError *>(liste.At<TKundeStateCO>(1)->Error())->GetError(3);
    EXPECT_EQ(dobbelt->ErrObjectID(), liste.At<TKundeStateCO>(5)->ObjectID());
    EXPECT_EQ(dobbelt->Text(), QStringLiteral("Kundenummeret %s findes allerede."));
    ASSERT_NE(dobbelt->AdditionalText(), nullptr);
    EXPECT_EQ(*dobbelt->AdditionalText(), QStringList({QStringLiteral("40")}));

    // The customer without a number got the first free one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001"), 2);
    std::unique_ptr<TKundeStateCO, void (*)(TKundeStateCO *)> hansen(
        TFakturaUtilController::HentKunde(true, 1), [](TKundeStateCO *K) { K->Free(); });
    ASSERT_NE(hansen, nullptr);
    EXPECT_EQ(hansen->navn(), QStringLiteral("Hansens Kornhandel A/S"));
    EXPECT_EQ(hansen->opretIni(), QStringLiteral("DEMO"));
    EXPECT_EQ(TFakturaUtilController::HentKunde(true, 2), nullptr);

    // Saved again through its stored id it changes, and stays one customer.
    TListe igen;
    hansen->IncRefCount();
    igen.Liste->Add(hansen.get());
    hansen->Setnavn(QStringLiteral("Hansens Korn"));
    FSystem->faktureringFacade()->saveKundeListe(kSysNr, igen.Liste, true);
    EXPECT_EQ(hansen->Error(), nullptr);
    EXPECT_EQ(Find([](TKundeSoegeParamStateCO &S) { S.SetkundeNr(1); }), QStringList({QStringLiteral("Hansens Korn")}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = 5001"), 2);
}

TEST_F(FaktureringKunderStandinTest, ACustomerThePropertyDoesNotHaveIsRefused)
{
    TListe liste;
    auto *ukendt = NyKunde(liste, 5, QStringLiteral("Ukendt"));
    ukendt->SetObjectID(QStringLiteral("987"));
    FSystem->faktureringFacade()->saveKundeListe(kSysNr, liste.Liste, false);
    EXPECT_EQ(Koder(ukendt), QList<int>({1628104}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde"), 0);
}

TEST_F(FaktureringKunderStandinTest, CustomersAreFoundByNumberTextAndPage)
{
    TListe liste;
    NyKunde(liste, 10, QStringLiteral("Anders And"))->SetbyNavn(QStringLiteral("Andeby"));
    NyKunde(liste, 20, QStringLiteral("Bent Bonde"))->SetbyNavn(QStringLiteral("Aalborg"));
    NyKunde(liste, 30, QStringLiteral("Carl Carlsen"))->SetbyNavn(QStringLiteral("Aarhus"));
    FSystem->faktureringFacade()->saveKundeListe(kSysNr, liste.Liste, false);
    const QString a = QStringLiteral("Anders And"), b = QStringLiteral("Bent Bonde"),
                  c = QStringLiteral("Carl Carlsen");
    EXPECT_EQ(Find([](TKundeSoegeParamStateCO &) {}), QStringList({a, b, c}));
    EXPECT_EQ(Find([](TKundeSoegeParamStateCO &S) { S.SetkundeNr(20); }), QStringList({b}));
    EXPECT_EQ(Find([](TKundeSoegeParamStateCO &S) { S.SetbyNavn(QStringLiteral("aa")); }), QStringList({b, c}));
    EXPECT_EQ(Find([](TKundeSoegeParamStateCO &S) {
        S.Setoffset(10);
        S.Setantal(1);
    }),
        QStringList({b}));
    EXPECT_EQ(Find([](TKundeSoegeParamStateCO &S) {
        S.Setoffset(999999999999);
        S.Setfremad(false);
        S.Setantal(2);
    }),
        QStringList({c, b}));
    // Another property's customers are not found.
    EXPECT_TRUE(Find([](TKundeSoegeParamStateCO &S) { S.SetsysNr(5002); }).isEmpty());
}

TEST_F(FaktureringKunderStandinTest, ABatchOfItemsIsStoredOverTheItemsOfTheirNumbers)
{
    TImportFilterStateCO *filter = CreateNew<TImportFilterStateCO>();
    TListe liste;
    const auto ny = [&liste](const char *Nr, const char *Navn, double Pris) {
        auto *vare = liste.Ny<TVareStateCO>();
        vare->SetvareNr(QString::fromUtf8(Nr));
        vare->Setnavn(QString::fromUtf8(Navn));
        vare->SetsalgsPris(Pris);
        vare->SetkostPris(Pris / 2);
    };
    ny("10", "Mælk", 12.5);
    ny("", "Uden nummer", 1);
    ny("11", "", 1);
    FSystem->faktureringFacade()->saveVareListe(kSysNr, false, true, filter, liste.Liste, true);
    EXPECT_EQ(Koder(liste.At<TVareStateCO>(1)), QList<int>({1628201, 1628202}));
    EXPECT_EQ(liste.At<TVareStateCO>(0)->Error(), nullptr);
    // The sales price included VAT and is kept without it; the cost price did not.
    EXPECT_EQ(Count(R"(SELECT COUNT(*) FROM faktura_vare WHERE system_nummer = 5001 AND vare_nr = '10' )"
                    R"(AND vaerdi LIKE '%"kostPris":6.25,"salgsPris":10,%')"),
        1);

    TListe igen;
    auto *vare = igen.Ny<TVareStateCO>();
    vare->SetvareNr(QStringLiteral("10"));
    vare->Setnavn(QStringLiteral("Skummetmælk"));
    FSystem->faktureringFacade()->saveVareListe(kSysNr, false, false, filter, igen.Liste, false);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_vare WHERE system_nummer = 5001"), 1);
    EXPECT_EQ(Count(R"(SELECT COUNT(*) FROM faktura_vare WHERE vaerdi LIKE '%"navn":"Skummetmælk"%')"), 1);
    filter->Free();
}

TEST_F(FaktureringKunderStandinTest, AnUnknownPropertyIsRefusedOutright)
{
    TImportFilterStateCO *filter = CreateNew<TImportFilterStateCO>();
    TListe kunder;
    NyKunde(kunder, 1, QStringLiteral("Hansen"));
    TListe varer;
    varer.Ny<TVareStateCO>()->SetvareNr(QStringLiteral("1"));
    const std::function<void()> kald[] = {
        [&] { FSystem->faktureringFacade()->saveKundeListe(999999, kunder.Liste, false); },
        [&] { FSystem->faktureringFacade()->saveVareListe(999999, false, false, filter, varer.Liste, false); },
    };
    for (const auto &k : kald)
        EXPECT_THROW(k(), EKOVSaveException);
    filter->Free();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_kunde"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_vare"), 0);
}

} // namespace FaktureringKunderStandinTest
} // namespace StandinTest
