// The line functions of a statement picture against the stand-in, as the demo consultant works on
// Østergård (property 10001) in its task period, through a small template of the bank picture "FI": the
// proposals' refusals and desired values, the end of an operation (reload or not), the postings the
// server makes for a line and the line reloaded at the typed value, the adjusting posting that a lost
// connection must not count as made, "Slut postering" from a committed line, the template callers and
// setters, and the account card driving the picture's line functions.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/LinievisFunktionskaldere.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "platform/Exception.h"
#include "server/StandinPaaloggetFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// The general line functions whose one try at the server's adjusting posting a test may replace.
class TFunkTestFunktioner : public TSkabelon9OpgoerelsesBilledeFunktioner
{
public:
    using TSkabelon9OpgoerelsesBilledeFunktioner::TSkabelon9OpgoerelsesBilledeFunktioner;

    std::function<void()> Send;
    int Sendt = 0;

protected:
    void SendEfterpostering(TForeslagEfterposteringStateCO *Forslag, int Niveau, TMultiError *&Droppes,
        TMultiError *&Spoergsmaal, TMultiError *&IkkeVist, TMultiError *&Fejl) override
    {
        ++Sendt;
        if (Send) {
            Send();
            return;
        }
        TSkabelon9OpgoerelsesBilledeFunktioner::SendEfterpostering(
            Forslag, Niveau, Droppes, Spoergsmaal, IkkeVist, Fejl);
    }
};

const TQ27Kolonne kFunkTestKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Type", "", "regnskabstype", tyString, 30, 1, 0, 0, taLeftJustify, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Saldo", "", "saldoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
};

// The bank picture with the general line functions; counts its loads.
class TfrmFunkTestBillede : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmFunkTestBillede(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kFunkTestKolonner);
        RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
            {QStringLiteral("ultimoBelob"), QStringLiteral("saldoBelob")});
    }

    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI; }
    TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const override
    {
        return [](TfrmOpgorelseBillede *Form) -> TAbstraktOpgoerelsesBilledeFunktioner * {
            return new TFunkTestFunktioner(Form);
        };
    }
    void IndlaesData(int Maske) override
    {
        ++Indlaesninger;
        TfrmOpgorelseBillede::IndlaesData(Maske);
    }

    int Indlaesninger = 0;
};

// The bank picture whose closing amount the server turns into a hidden status posting.
class TfrmStatusTestBillede : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmStatusTestBillede(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kFunkTestKolonner);
        RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>({QStringLiteral("ultimoBelob")});
    }

    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI; }
};

} // namespace

namespace StandinTest {
namespace GenerelOpgoerelsesBilledeFunktionerTest {

constexpr int kBank = 601000;
constexpr int kKasse = 611000;

// What a proposal dialog was given.
struct TForslagKald
{
    int Flag = 0;
    TfrmStatusEfterPosteringLilleDialog::TOensket Oensket;
    QString Undertype;
    QChar PosteringsType;
    QChar Regnskabstype;
    bool Kontokort = false;
};

class GenerelOpgoerelsesBilledeFunktionerTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        TSystemKlasse::SetNoConnectionDialog({});
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FDialoger = TGemteBilledDialoger();
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        VaelgOpgaveAar();
        FSystem->SetFuldAdgang(true);
        // The demo's own adjusting postings would blur the counts.
        Execute("DELETE FROM postering WHERE posterings_type = 'E'");
    }

    void TearDown() override
    {
        FForm.reset();
        Koer();
        FDialoger.Gendan();
        SetMessageBoxHook(nullptr);
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        StandinPaaloggetTest::TearDown();
    }

    static void Koer()
    {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    TfrmOpgorelseBillede *Aabn()
    {
        FForm = std::make_unique<TfrmFunkTestBillede>();
        FForm->resize(1200, 800);
        FForm->show();
        Koer();
        return FForm.get();
    }

    TFunkTestFunktioner *Funktioner() const { return static_cast<TFunkTestFunktioner *>(FForm->Funktioner()); }
    int Indlaesninger() const { return static_cast<TfrmFunkTestBillede *>(FForm.get())->Indlaesninger; }

    // The line of the account (basic account * 100 + sub-account); null when none shows it.
    TOpgoerelseStateCO *Linie(int Konto) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return l;
        }
        return nullptr;
    }

    // Makes the account's line the current one, in the column of the property.
    TOpgoerelseStateCO *Vaelg(int Konto, const char *Egenskab)
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        TKOVObjectList *linier = grid->GetObjectList();
        TOpgoerelseStateCO *linie = Linie(Konto);
        int kolonne = -1;
        grid->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
        grid->setFocus();
        grid->FocusCell(kolonne, grid->FixedRows() + linier->IndexOf(linie), true);
        return linie;
    }

    // Types Tekst into the cell of the line, as the user would.
    void Skriv(int Konto, const char *Egenskab, const QString &Tekst)
    {
        Vaelg(Konto, Egenskab);
        QWidget *editor = FForm->grPrimaerKonti->Editor();
        ASSERT_NE(editor, nullptr) << Egenskab;
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            felt->selectAll();
        QTest::keyClicks(editor, Tekst);
        FForm->grPrimaerKonti->UpdateCurrentCell();
    }

    // A proposal dialog that remembers what it was given and answers Gemt.
    void RegistrerForslag(bool Gemt)
    {
        const auto forslag = [this, Gemt](QWidget *, TfrmOpgorelseBillede *, int, int, int, int Flag,
                                 const TfrmStatusEfterPosteringLilleDialog::TOensket &Oensket,
                                 TPosteringStateCO *Postering, TOpgoerelseStateCO *, const QString &Undertype) {
            TForslagKald kald;
            kald.Flag = Flag;
            kald.Oensket = Oensket;
            kald.Undertype = Undertype;
            kald.Kontokort = FForm->Funktioner()->KontokortTilstand();
            if (Postering) {
                kald.PosteringsType = Postering->posteringsTypeKode();
                kald.Regnskabstype = Postering->regnskabsType();
            }
            FForslag.append(kald);
            return Gemt;
        };
        RegistrerTjeneste<TBilledPosteringsforslag>(forslag);
        RegistrerTjeneste<TBilledInternOmsaetningForslag>(forslag);
    }

    std::unique_ptr<TfrmOpgorelseBillede> FForm;
    TGemteBilledDialoger FDialoger;
    QList<TForslagKald> FForslag;
    QStringList FBeskeder;
};

// A proposal is refused on the line, which keeps what the user typed: two changed groups, a strict caller
// without a change, and a desired amount of a thousand million; a negative amount of any size passes.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, AProposalRefusesTwoGroupsAStrictCallerWithoutChangeAndTooLargeAnAmount)
{
    Aabn();
    RegistrerForslag(false);
    const struct
    {
        const char *Navn;
        double Ultimo;
        double Saldo;
        int Art;
        bool Streng;
        int Kode;
        bool Kaster;
    } tilfaelde[] = {
        {"two groups changed", -100, 50, 1, false, 1702014, false},
        {"a strict finish without a change", 0, 0, 0, true, 0, false},
        {"a thousand million to post", 1e9, 0, 1, false, 1702105, true},
        {"just under a thousand million", 1e9 - 0.01, 0, 1, false, -1, false},
        {"a large negative amount", -5e9, 0, 1, false, -1, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FForm->GenindlaesData();
        Koer();
        FForslag.clear();
        TOpgoerelseStateCO *linie = Vaelg(kBank, "kontotekst");
        ASSERT_NE(linie, nullptr);
        const double ultimo = linie->beregnetUltimoBelob() + t.Ultimo;
        linie->SetPropertyByName(QStringLiteral("ultimoBelob"), ultimo);
        linie->SetPropertyByName(QStringLiteral("saldoBelob"), linie->beregnetSaldoBelob() + t.Saldo);
        bool gemt = true;
        bool resultat = false;
        bool kastet = false;
        try {
            resultat = Funktioner()->ForeslaaEfterposteringer(t.Art, t.Streng, gemt, nullptr);
        } catch (const EKOVSaveException &) {
            kastet = true;
        }
        Koer();
        EXPECT_EQ(kastet, t.Kaster);
        EXPECT_FALSE(gemt);
        EXPECT_FALSE(Funktioner()->ErOptaget());
        if (t.Kode < 0) {
            EXPECT_TRUE(resultat);
            ASSERT_EQ(FForslag.size(), 1);
            EXPECT_DOUBLE_EQ(FForslag.front().Oensket.Beloeb, t.Ultimo);
            EXPECT_EQ(FForslag.front().Flag, TfrmStatusEfterPosteringLilleDialog::FlagBeloeb);
            continue;
        }
        EXPECT_FALSE(resultat);
        EXPECT_TRUE(FForslag.isEmpty());
        TOpgoerelseStateCO *efter = Linie(kBank);
        ASSERT_NE(efter->Error(), nullptr);
        EXPECT_EQ(efter->Error()->Code(), t.Kode);
        if (t.Kode == 0) {
            EXPECT_EQ(efter->Error()->Text(), QStringLiteral("Forslag til efterposteringer kan ikke kaldes"));
        }
        if (!t.Kaster) {
            EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(t.Kode));
        }
        EXPECT_DOUBLE_EQ(efter->ultimoBelob(), ultimo);
    }
}

// The desired values the proposal dialog gets: in every group the change typed over the computed figure, so that
// the posting brings the line to what was typed; without a change the current column's group with minus the entered
// values, or nothing at all outside the amount columns. The line shows the computed figures afterwards.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TheProposalsDesiredValuesFollowTheChangedGroupOrTheCurrentColumn)
{
    Aabn();
    RegistrerForslag(false);
    const struct
    {
        const char *Navn;
        const char *Kolonne;
        double Ultimo;
        double Saldo;
        // The desired amount from the line's entered and computed figures.
        std::function<double(TOpgoerelseStateCO *)> Oensket;
    } tilfaelde[] = {
        {"closing changed", "kontotekst", -250, 0, [](TOpgoerelseStateCO *) { return -250.0; }},
        {"saldo changed", "kontotekst", 0, 40, [](TOpgoerelseStateCO *) { return 40.0; }},
        {"saldo lowered", "saldoBelob", 0, -125.5, [](TOpgoerelseStateCO *) { return -125.5; }},
        {"no change, saldo column", "saldoBelob", 0, 0, [](TOpgoerelseStateCO *L) { return -L->saldoBelob(); }},
        {"no change, text column", "kontotekst", 0, 0, [](TOpgoerelseStateCO *) { return 0.0; }},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FForm->GenindlaesData();
        Koer();
        FForslag.clear();
        TOpgoerelseStateCO *linie = Vaelg(kBank, t.Kolonne);
        ASSERT_NE(linie, nullptr);
        linie->SetPropertyByName(QStringLiteral("ultimoBelob"), linie->beregnetUltimoBelob() + t.Ultimo);
        linie->SetPropertyByName(QStringLiteral("saldoBelob"), linie->beregnetSaldoBelob() + t.Saldo);
        const double oensket = t.Oensket(linie);
        bool gemt = true;
        EXPECT_TRUE(Funktioner()->ForeslaaEfterposteringer(1, false, gemt, nullptr));
        ASSERT_EQ(FForslag.size(), 1);
        EXPECT_DOUBLE_EQ(FForslag.front().Oensket.Beloeb, oensket);
        EXPECT_EQ(FForslag.front().Flag, oensket != 0 ? TfrmStatusEfterPosteringLilleDialog::FlagBeloeb : 0);
        EXPECT_EQ(FForslag.front().Undertype, QStringLiteral("FI"));
        EXPECT_DOUBLE_EQ(linie->ultimoBelob(), linie->beregnetUltimoBelob());
        EXPECT_DOUBLE_EQ(linie->saldoBelob(), linie->beregnetSaldoBelob());
        Koer();
    }
}

// A dialog that saved nothing leaves the picture as it is; one that saved reloads it, and the current
// line stays current. A finish without a change in the chosen group opens nothing and rolls back.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, OnlyADialogThatSavedReloadsAndAFinishWithoutChangeOpensNothing)
{
    Aabn();
    for (const bool gemmer : {false, true}) {
        SCOPED_TRACE(gemmer ? "saved" : "nothing saved");
        RegistrerForslag(gemmer);
        Vaelg(kKasse, "kontotekst");
        const int raekke = FForm->grPrimaerKonti->Row();
        const int foer = Indlaesninger();
        bool gemt = false;
        EXPECT_TRUE(Funktioner()->ForeslaaEfterposteringer(1, false, gemt, nullptr));
        EXPECT_EQ(gemt, gemmer);
        Koer();
        EXPECT_EQ(Indlaesninger() - foer, gemmer ? 1 : 0);
        EXPECT_EQ(FForm->grPrimaerKonti->Row(), raekke);
        EXPECT_FALSE(Funktioner()->IntetGemt());
    }

    bool aabnet = false;
    QObject kontekst;
    VedDialog<TfrmStatusEfterPosteringLilleDialog>(&kontekst, [&](TfrmStatusEfterPosteringLilleDialog *D) {
        aabnet = true;
        D->btnAnnuller->click();
    });
    Vaelg(kBank, "saldoBelob");
    const int foer = Indlaesninger();
    bool gemt = true;
    EXPECT_FALSE(Funktioner()->ForeslaaEfterposteringer(0, false, gemt, nullptr));
    Koer();
    EXPECT_FALSE(aabnet);
    EXPECT_FALSE(gemt);
    EXPECT_EQ(Indlaesninger(), foer);
}

// The control overview opened while the line has edits gets 1703005 as its start message; its end
// reloads the picture, with no picture chosen.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TheControlOverviewStartsWithTheUnsavedMessageAndEndsInAReload)
{
    Aabn();
    Vaelg(kBank, "kontotekst");
    FForm->SetLinieAendret(true);
    const int foer = Indlaesninger();
    int startBesked = -1;
    QObject kontekst;
    VedDialog<TfrmKontrolUdfald>(&kontekst, [&](TfrmKontrolUdfald *D) {
        const TKOVError *besked = Funktioner()->StartBesked();
        startBesked = besked ? besked->Code() : 0;
        EXPECT_TRUE(Funktioner()->ErOptaget());
        D->reject();
    });
    Funktioner()->KontrollerOversigt();
    Koer();
    EXPECT_EQ(startBesked, TGenerelOpgoerelsesBilledeFunktioner::MeddelIkkeGemt);
    EXPECT_EQ(Indlaesninger() - foer, 1);
    EXPECT_TRUE(Funktioner()->ValgtBilledKode().isEmpty());
    EXPECT_FALSE(Funktioner()->ErOptaget());
    EXPECT_EQ(Funktioner()->StartBesked(), nullptr);
}

// The postings the server makes for a line bring it to the typed figure once the picture reloads; the
// hidden status posting's key carries no place and no branch (-1) and blank codes.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TheServersPostingsBringTheLineToTheTypedFigure)
{
    Aabn();
    const struct
    {
        const char *Navn;
        const char *Felt;
        double Aendring;
        std::function<bool(TFunkTestFunktioner *, TOpgoerelseStateCO *, TKOVError *&)> Kald;
    } tilfaelde[] = {
        {"hidden status posting", "ultimoBelob", 300,
            [](TFunkTestFunktioner *F, TOpgoerelseStateCO *L, TKOVError *&E) {
                return F->DanSkjultStatuspostering(L, E, {}, nullptr);
            }},
        {"quantity 1 status posting", "ultimoKvantum1", 12,
            [](TFunkTestFunktioner *F, TOpgoerelseStateCO *L, TKOVError *&E) {
                return F->GemKvantum1Statuspostering(L, E);
            }},
        {"entered quantities on both bases", "ultimoKvantum1", 7,
            [](TFunkTestFunktioner *F, TOpgoerelseStateCO *L, TKOVError *&E) {
                return F->GenererStatusposteringSkatOgDrift(L, E);
            }},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TOpgoerelseStateCO *linie = Vaelg(kBank, "kontotekst");
        ASSERT_NE(linie, nullptr);
        const QString felt = QString::fromLatin1(t.Felt);
        const double oensket
            = linie->GetPropertyByName(TPosteringsGruppeFunktioner::Beregnet(felt)).toDouble() + t.Aendring;
        linie->SetPropertyByName(felt, oensket);
        TKOVError *fejl = nullptr;
        EXPECT_TRUE(t.Kald(Funktioner(), linie, fejl));
        EXPECT_EQ(fejl, nullptr) << (fejl ? fejl->Text().toStdString() : std::string());
        delete fejl;
        Koer();
        TOpgoerelseStateCO *efter = Linie(kBank);
        ASSERT_NE(efter, nullptr);
        EXPECT_DOUBLE_EQ(efter->GetPropertyByName(felt).toDouble(), oensket);
        EXPECT_DOUBLE_EQ(efter->GetPropertyByName(TPosteringsGruppeFunktioner::Beregnet(felt)).toDouble(), oensket);
    }
    EXPECT_GE(
        Count("SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND konto = 601000 AND "
              "posterings_type = 'U' AND dato = "
            + std::to_string(DemoDato(0, 1231))
            + " AND kode_sted = -1 AND kode_produktionsgren = -1 AND kode_person = ' ' AND kode_virkprivat = ' '"),
        1);
}

// Only a normal answer counts as a made adjusting posting: a lost connection stays on the line as its
// error, and a session re-created under the call repeats it once.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, ALostConnectionIsNoMadeAdjustingPosting)
{
    Aabn();
    enum TSvar { IngenForbindelse, GenoprettetToGange, AndenFejl, GenoprettetEnGang };
    const struct
    {
        const char *Navn;
        TSvar Svar;
        int Fejl;
        int Sendt;
    } tilfaelde[] = {
        {"no connection", IngenForbindelse, 1002, 1},
        {"reconnected twice", GenoprettetToGange, 1002, 2},
        {"some other failure", AndenFejl, 1003, 1},
        {"reconnected once, then answered", GenoprettetEnGang, 0, 2},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TFunkTestFunktioner *funktioner = Funktioner();
        funktioner->Sendt = 0;
        funktioner->Send = [svar = t.Svar, funktioner] {
            if (svar == IngenForbindelse)
                throw ENoConnection(QString::fromUtf8("Kunne ikke få forbindelse til serveren"));
            if (svar == AndenFejl)
                throw Exception(QStringLiteral("Uventet svar"));
            if (funktioner->Sendt == 1 || svar == GenoprettetToGange)
                throw EReconnected(QString());
        };
        TOpgoerelseStateCO *linie = Vaelg(kKasse, "kontotekst");
        ASSERT_NE(linie, nullptr);
        // The reload after a made posting replaces the grid's lines.
        linie->IncRefCount();
        const auto frigiv = qScopeGuard([linie] { linie->Free(); });
        linie->SetError(nullptr);
        TKOVError *fejl = nullptr;
        const bool gemt = funktioner->GenererEfterpostering(
            linie, QStringLiteral("ultimoBelob"), fejl, SetterKlasse<TEfterposteringSetter>());
        EXPECT_EQ(funktioner->Sendt, t.Sendt);
        EXPECT_EQ(gemt, t.Fejl == 0);
        if (t.Fejl == 0) {
            EXPECT_EQ(fejl, nullptr);
            EXPECT_EQ(linie->Error(), nullptr);
        } else {
            ASSERT_NE(fejl, nullptr);
            EXPECT_EQ(fejl->Code(), t.Fejl);
            ASSERT_NE(linie->Error(), nullptr);
            EXPECT_EQ(linie->Error()->Code(), t.Fejl);
        }
        delete fejl;
        linie->SetError(nullptr);
        Koer();
    }
    Funktioner()->Send = nullptr;
}

// The server's own adjusting posting on the cash account (its counter-account is the bank) is made at
// once; on the bank account it is left to the user in "Slut postering" with the setter's amount.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TheServersAdjustingPostingOrSlutPosteringForTheRest)
{
    Aabn();
    TOpgoerelseStateCO *kasse = Vaelg(kKasse, "kontotekst");
    ASSERT_NE(kasse, nullptr);
    kasse->SetefterposteringExclBsbBelob(kasse->beregnetEfterposteringExclBsbBelob() + 125);
    TKOVError *fejl = nullptr;
    EXPECT_TRUE(Funktioner()->GenererEfterpostering(
        kasse, QStringLiteral("efterposteringExclBsbBelob"), fejl, SetterKlasse<TSkabelon18EfterposteringSetter>()));
    EXPECT_EQ(fejl, nullptr);
    Koer();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E' AND konto = 611000 AND "
                    "belob_oere = 12500"),
        1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E' AND konto = 601000 AND "
                    "belob_oere = -12500"),
        1);

    TOpgoerelseStateCO *bank = Vaelg(kBank, "kontotekst");
    ASSERT_NE(bank, nullptr);
    bank->SetefterposteringExclBsbBelob(bank->beregnetEfterposteringExclBsbBelob() + 80);
    double oensket = 0;
    QString konto;
    QObject kontekst;
    VedDialog<TfrmStatusEfterPosteringLilleDialog>(&kontekst, [&](TfrmStatusEfterPosteringLilleDialog *D) {
        oensket = D->neOensketBeloeb->GetKOVValue();
        konto = D->kneAktuelKonto->text();
        D->btnAnnuller->click();
    });
    EXPECT_TRUE(Funktioner()->GenererEfterpostering(
        bank, QStringLiteral("efterposteringExclBsbBelob"), fejl, SetterKlasse<TSkabelon18EfterposteringSetter>()));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_DOUBLE_EQ(oensket, 80);
    EXPECT_TRUE(konto.startsWith(QStringLiteral("6010"))) << konto.toStdString();
    Koer();
}

// The user's way: a new "Ultimo" on 6010 commits, "Slut postering" opens with the change, 7010 and Enter
// post it, and the picture reloads with the line at the typed closing amount.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, ANewClosingAmountIsFinishedInSlutPosteringAndThePictureReloads)
{
    Aabn();
    TOpgoerelseStateCO *linie = Linie(kBank);
    ASSERT_NE(linie, nullptr);
    const double ultimo = linie->beregnetUltimoBelob() + 1500;
    const int foer = Indlaesninger();
    QString vistOensket;
    QObject kontekst;
    VedDialog<TfrmStatusEfterPosteringLilleDialog>(&kontekst, [&](TfrmStatusEfterPosteringLilleDialog *D) {
        vistOensket = D->neDifferenceBeloeb->text();
        D->kneModKonto->setFocus();
        D->kneModKonto->selectAll();
        QTest::keyClicks(D->kneModKonto, QStringLiteral("701000"));
        QTest::keyClick(D->kneModKonto, Qt::Key_Return);
        QTest::qWait(50);
        QApplication::processEvents();
        if (D->isVisible())
            D->btnAnnuller->click();
    });
    Skriv(kBank, "ultimoBelob", QString::number(ultimo, 'f', 2).replace(u'.', u','));
    EXPECT_TRUE(FForm->grPrimaerKonti->UpdateCurrentRow());
    Koer();
    EXPECT_FALSE(vistOensket.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E' AND konto = 601000"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E' AND konto = 701000"), 1);
    EXPECT_GT(Indlaesninger(), foer);
    TOpgoerelseStateCO *efter = Linie(kBank);
    ASSERT_NE(efter, nullptr);
    EXPECT_DOUBLE_EQ(efter->ultimoBelob(), ultimo);
    EXPECT_DOUBLE_EQ(efter->beregnetUltimoBelob(), ultimo);
    EXPECT_EQ(efter->Error(), nullptr);
    EXPECT_FALSE(FForm->LinieAendret());
    EXPECT_FALSE(Funktioner()->ErOptaget());
}

// The adjusting-posting setters fill the proposal from the line: the change of what the line held.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TheSettersFillTheProposalFromTheLine)
{
    const struct
    {
        const char *Navn;
        TEfterposteringSetterKlasse Setter;
        double Kvantum1;
        double Beloeb;
        double Levetid;
        double Antal;
        double Forslag;
        int Grund;
        int Modkonto;
    } tilfaelde[] = {
        {"template 4, only the amount changed", SetterKlasse<TSkabelon4EfterposteringSetter>(), 0, 30, 0, -7, 30, 1200,
            -1},
        {"template 4, quantity and amount", SetterKlasse<TSkabelon4EfterposteringSetter>(), 4, 30, 0, 4, 30, 1200, -1},
        {"template 4, both lowered", SetterKlasse<TSkabelon4EfterposteringSetter>(), -2, -0.75, 0, -2, -0.75, 1200, -1},
        {"template 10, tax", SetterKlasse<TSkabelon10SkatEfterposteringSetter>(), 0, 0, 3, 3, -7, 1202, 124905},
        {"template 10, operations", SetterKlasse<TSkabelon10DriftEfterposteringSetter>(), 0, 0, 3, -7, 3, 1201, 123905},
        {"template 18", SetterKlasse<TSkabelon18EfterposteringSetter>(), 0, 55, 0, -7, 55, 1200, -1},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TOpgoerelseStateCO *linie = CreateNew<TOpgoerelseStateCO>();
        TForeslagEfterposteringStateCO *forslag = CreateNew<TForeslagEfterposteringStateCO>();
        // The line already holds adjusting postings: 12 of quantity 1 and 118,50.
        linie->SetefterposteringKvantum1(12 + t.Kvantum1);
        linie->SetberegnetEfterposteringKvantum1(12);
        linie->SetefterposteringBelob(118.5 + t.Beloeb);
        linie->SetefterposteringExclBsbBelob(118.5 + t.Beloeb);
        linie->SetberegnetEfterposteringBelob(118.5);
        linie->SetberegnetEfterposteringExclBsbBelob(118.5);
        linie->Setlevetid(10 + t.Levetid);
        linie->SetberegnetLevetid(10);
        forslag->SetkontoGrund(1200);
        forslag->SetkontoSpec(5);
        forslag->Setantal(-7);
        forslag->Setbelob(-7);
        int modkonto = -1;
        t.Setter(forslag, linie, modkonto, QStringLiteral("felt"));
        EXPECT_DOUBLE_EQ(forslag->antal(), t.Antal);
        EXPECT_DOUBLE_EQ(forslag->belob(), t.Forslag);
        EXPECT_EQ(forslag->kontoGrund(), t.Grund);
        EXPECT_EQ(forslag->kontoSpec(), 5);
        EXPECT_EQ(modkonto, t.Modkonto);
        forslag->Free();
        linie->Free();
    }
}

// Template 15 posts a changed closing figure less what is locked and what was entered; quantity 2 in tenths.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, Template15sHiddenStatusPostingTakesTheLockedAndEnteredSaldo)
{
    const struct
    {
        const char *Navn;
        double Ultimo[3];
        double Beregnet[3];
        double Laast[3];
        double Indtastet[3];
        double Forslag[3];
    } tilfaelde[] = {
        {"quantity 2 changed", {0, 0, 50}, {0, 0, 40}, {0, 0, 10}, {0, 0, 2}, {-1, -1, 2}},
        {"amount and quantity 1 changed", {900, 30, 0}, {800, 20, 0}, {100, 5, 0}, {50, 3, 0}, {750, 22, -1}},
        {"nothing changed", {900, 30, 50}, {900, 30, 50}, {100, 5, 10}, {50, 3, 2}, {-1, -1, -1}},
    };
    static const char *const kFelter[][4] = {
        {"ultimoBelob", "beregnetUltimoBelob", "ultimoSaldoBeregnetLaastBelob", "ultimoSaldoIndtastetBelob"},
        {"ultimoKvantum1", "beregnetUltimoKvantum1", "ultimoSaldoBeregnetLaastKvantum1",
            "ultimoSaldoIndtastetKvantum1"},
        {"ultimoKvantum2", "beregnetUltimoKvantum2", "ultimoSaldoBeregnetLaastKvantum2",
            "ultimoSaldoIndtastetKvantum2"},
    };
    static const char *const kForslagFelter[] = {"belob", "kvantum1", "kvantum2"};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TOpgoerelseStateCO *linie = CreateNew<TOpgoerelseStateCO>();
        TForeslagStatusposteringStateCO *forslag = CreateNew<TForeslagStatusposteringStateCO>();
        for (int i = 0; i < 3; ++i) {
            linie->SetPropertyByName(QString::fromLatin1(kFelter[i][0]), t.Ultimo[i]);
            linie->SetPropertyByName(QString::fromLatin1(kFelter[i][1]), t.Beregnet[i]);
            linie->SetPropertyByName(QString::fromLatin1(kFelter[i][2]), t.Laast[i]);
            linie->SetPropertyByName(QString::fromLatin1(kFelter[i][3]), t.Indtastet[i]);
            forslag->SetPropertyByName(QString::fromLatin1(kForslagFelter[i]), -1.0);
        }
        TDanSkjultStatusposteringKalderSkabelon15 kalder;
        kalder.Udfyld(forslag, linie);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(
                forslag->GetPropertyByName(QString::fromLatin1(kForslagFelter[i])).toDouble(), t.Forslag[i])
                << kForslagFelter[i];
        TDanSkjultStatusposteringFaellesKalder faelles;
        faelles.Udfyld(forslag, linie);
        EXPECT_EQ(forslag->regnskabsType(), QLatin1Char('F'));
        forslag->Free();
        linie->Free();
    }
}

// The depreciation family's price-group callers act only with the template-10 line functions; a line
// without a unit price is refused with 1127100 in the panel and its field set back to its calculated value.
// The quantity caller needs template 9's.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TemplateCallersDoNothingOnOtherLineFunctions)
{
    Aabn();
    TOpgoerelseStateCO *linie = Vaelg(kBank, "kontotekst");
    ASSERT_NE(linie, nullptr);
    TGenerelOpgoerelsesBilledeFunktioner generel(FForm.get());
    const struct
    {
        std::shared_ptr<TabstraktPrisgruppeDialogKalderSkabelon10> Kalder;
        const char *Felt;
        QVariant Tastet;
    } kaldere[] = {
        {std::make_shared<TPrisgruppeDialogKalderJaNejKode>(), "jaNejKode", QChar(u'J')},
        {std::make_shared<TPrisgruppeDialogKalderSats1>(), "afskrivningsPct", 12.5},
        {std::make_shared<TPrisgruppeDialogKalderSats2>(), "pristalsPct", 3.5},
        {std::make_shared<TPrisgruppeDialogKalderSats2ErhvervsAndel>(), "erhvervsAndel", 60.0},
    };
    for (const auto &k : kaldere) {
        SCOPED_TRACE(k.Felt);
        const QString felt = QString::fromLatin1(k.Felt);
        const QVariant beregnet = linie->GetPropertyByName(felt);
        for (const bool enhedspris : {true, false}) {
            FForm->frameErrorPanel->RydOgSkjul();
            linie->SetenhedsprisAnvendt(enhedspris);
            linie->SetPropertyByName(felt, k.Tastet);
            TKOVError *fejl = nullptr;
            EXPECT_FALSE(k.Kalder->Kald(&generel, linie, fejl));
            EXPECT_EQ(fejl, nullptr);
            EXPECT_EQ(FForm->frameErrorPanel->HarFejlkode(TGenerelOpgoerelsesBilledeFunktioner::FejlIngenEnhedspris),
                !enhedspris);
            EXPECT_EQ(linie->GetPropertyByName(felt) == beregnet, !enhedspris);
            EXPECT_FALSE(generel.ErOptaget());
            linie->SetPropertyByName(felt, beregnet);
        }
    }
    TKOVError *fejl = nullptr;
    EXPECT_FALSE(TPosteringKvantumSkatDriftDialogKalder().Kald(&generel, linie, fejl));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E'"), 0);
    Koer();
}

// The account card opened from the picture drives its line functions in account-card mode with a posting
// of its account: type 'E' for a proposal, 'I' with the operating basis for internal turnover; Enter on
// a posting opens "Slut postering" for that posting's account.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, TheAccountCardDrivesThePicturesLineFunctions)
{
    Aabn();
    RegistrerForslag(false);
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    konto->SetkontoGrundkonto(kBank / 100);
    konto->SetkontoSpecifikation(0);
    konto->kontonummer()->SetAsInteger(kBank);
    std::unique_ptr<TfrmKontokort> kort(TfrmQ27Dialog::Create<TfrmKontokort>(nullptr));
    kort->Initialiser(FForm->grPrimaerKonti, Linie(kBank), true, konto, nullptr, true);
    kort->show();
    Koer();
    ASSERT_TRUE(kort->mniForeslaaEfterposteringer->isEnabled());
    kort->mniForeslaaEfterposteringer->trigger();
    kort->mniInternPostering->trigger();
    Koer();
    ASSERT_EQ(FForslag.size(), 2);
    // The card's own subtype of the account, not the picture it was opened from.
    EXPECT_EQ(kort->lbBilledKode->text().trimmed(), QStringLiteral("LI"));
    EXPECT_EQ(FForslag[0].PosteringsType, QLatin1Char('E'));
    EXPECT_EQ(FForslag[1].PosteringsType, QLatin1Char('I'));
    EXPECT_EQ(FForslag[1].Regnskabstype, QLatin1Char('D'));
    for (const TForslagKald &kald : FForslag) {
        EXPECT_TRUE(kald.Kontokort);
        EXPECT_EQ(kald.Undertype, kort->lbBilledKode->text().trimmed());
    }
    EXPECT_FALSE(Funktioner()->KontokortTilstand());
    EXPECT_FALSE(Funktioner()->ErOptaget());

    if (kort->AktuelLinie()) {
        QString aktuel;
        QObject kontekst;
        VedDialog<TfrmStatusEfterPosteringLilleDialog>(&kontekst, [&](TfrmStatusEfterPosteringLilleDialog *D) {
            aktuel = D->kneAktuelKonto->text();
            D->btnAnnuller->click();
        });
        kort->reqSlutPostering->PostRequest(nullptr);
        Koer();
        QTest::qWait(100);
        Koer();
        EXPECT_TRUE(aktuel.startsWith(QStringLiteral("6010"))) << aktuel.toStdString();
        EXPECT_FALSE(Funktioner()->KontokortTilstand());
    }
    kort.reset();
    Koer();
}

// Keyboard only: F12 on the bank line opens "Kontokort" for 6010, whose Enter on a posting opens
// "Slut postering" for that account; Escape closes both and nothing is posted.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTest, F12OnTheBankLineOpensTheCardWhoseEnterOpensSlutPostering)
{
    Aabn();
    TQ27Grid *grid = FForm->grPrimaerKonti;
    grid->setFocus();
    QApplication::setActiveWindow(FForm.get());
    TKOVObjectList *linier = grid->GetObjectList();
    for (int i = 0; i < linier->Count() && grid->GetCurrentObject() != Linie(kBank); ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_EQ(grid->GetCurrentObject(), Linie(kBank));

    QString kortKonto;
    QString titel;
    QString aktuel;
    QObject kontekst;
    VedDialog<TfrmKontokort>(&kontekst, [&](TfrmKontokort *Kort) {
        kortKonto = Kort->kontonummer->text();
        if (!VentPaa([Kort] { return Kort->AktuelLinie() != nullptr; }, 5000)) {
            QTest::keyClick(Kort, Qt::Key_Escape);
            return;
        }
        VedDialog<TfrmStatusEfterPosteringLilleDialog>(&kontekst, [&](TfrmStatusEfterPosteringLilleDialog *D) {
            titel = D->windowTitle();
            aktuel = D->kneAktuelKonto->text();
            QTest::keyClick(D, Qt::Key_Escape);
        });
        Kort->gridPosteringer->setFocus();
        QTest::keyClick(Kort->gridPosteringer, Qt::Key_Return);
        EXPECT_TRUE(VentPaa([&] { return !titel.isEmpty(); }, 5000));
        QTest::keyClick(Kort->gridPosteringer, Qt::Key_Escape);
    });
    QTest::keyClick(grid, Qt::Key_F12);
    Koer();
    EXPECT_TRUE(kortKonto.startsWith(QStringLiteral("6010"))) << kortKonto.toStdString();
    EXPECT_EQ(titel, QStringLiteral("Slut postering"));
    EXPECT_TRUE(aktuel.startsWith(QStringLiteral("6010"))) << aktuel.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'E'"), 0);
    EXPECT_FALSE(Funktioner()->ErOptaget());
}

// The stand-in stores the first hidden status posting and leaves the call unanswered.
class GenerelOpgoerelsesBilledeFunktionerTabtSvarTest : public GenerelOpgoerelsesBilledeFunktionerTest
{
protected:
    QStringList ServerArgs() const override
    {
        return GenerelOpgoerelsesBilledeFunktionerTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("autoGenererStatuspostering:1");
    }
};

// The lost answer is read back: the picture shows the line as the server holds it, at the typed closing amount,
// without an error or a message and not changed, and nothing is posted twice.
TEST_F(GenerelOpgoerelsesBilledeFunktionerTabtSvarTest, ALostAnswerOnALineShowsTheLineTheServerKept)
{
    FForm = std::make_unique<TfrmStatusTestBillede>();
    FForm->resize(1200, 800);
    FForm->show();
    Koer();
    TOpgoerelseStateCO *linie = Linie(kBank);
    ASSERT_NE(linie, nullptr);
    const double ultimo = linie->beregnetUltimoBelob() + 300;
    const std::string statusposteringer = "SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND konto = "
                                          "601000 AND posterings_type = 'U'";
    const qint64 foer = Count(statusposteringer);
    Skriv(kBank, "ultimoBelob", QString::number(ultimo, 'f', 2).replace(u'.', u','));
    FForm->grPrimaerKonti->UpdateCurrentRow();
    EXPECT_EQ(Count(statusposteringer), foer + 1);

    EXPECT_TRUE(VentPaa(
        [&] {
            const TOpgoerelseStateCO *efter = Linie(kBank);
            return efter && efter->ultimoBelob() == ultimo && efter->beregnetUltimoBelob() == ultimo && !efter->Error()
                && !FForm->LinieAendret();
        },
        5000));
    TOpgoerelseStateCO *efter = Linie(kBank);
    ASSERT_NE(efter, nullptr);
    EXPECT_DOUBLE_EQ(efter->ultimoBelob(), ultimo);
    EXPECT_DOUBLE_EQ(efter->beregnetUltimoBelob(), ultimo);
    EXPECT_EQ(efter->Error(), nullptr);
    EXPECT_EQ(FForm->grPrimaerKonti->GetCurrentObject(), efter) << "the cursor stays on the line";
    EXPECT_FALSE(FForm->frameErrorPanel->HarLinier()) << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(FForm->KanForlade());
    EXPECT_EQ(Count(statusposteringer), foer + 1);
}

} // namespace GenerelOpgoerelsesBilledeFunktionerTest
} // namespace StandinTest

#include "GenerelOpgoerelsesBilledeFunktionerTest.moc"
