#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabeloner.h"

#include <QAction>
#include <QKeySequence>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/controlclasses/AbstraktOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/OpgoerelseBeregnController.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/LinievisFunktionskaldere.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/supplerende/FOpgorelseForskelsbelob.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

using K = TSkabelonKolonner;

namespace {

// The cursor column of a grid bound to the property; Standard when the grid has none.
int SkabelonKolonneAf(const TQ27Grid *Grid, const char *Egenskab, int Standard)
{
    int kolonne = -1;
    if (!Grid || !Grid->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne) || kolonne < 0)
        return Standard;
    return kolonne;
}

TQ27Grid *SkabelonSupplerendeGrid(QWidget *Frame)
{
    auto *frame = qobject_cast<TfmSupplerendeOplysninger *>(Frame);
    return frame ? frame->grSupplerendeOplysninger : nullptr;
}

bool ErNySkabelonLinie(const TOpgoerelseStateCO *Linie)
{
    return Linie->ObjectID().startsWith(QStringLiteral("[NEW]"));
}

// A new line the user has not started on takes the common accounting type.
void SkabelonFaellesType(TOpgoerelseStateCO *Linie)
{
    const QChar type = Linie->regnskabstype();
    if ((type.isNull() || type == u' ') && Linie->kontotekst().isEmpty())
        Linie->Setregnskabstype(QChar(u'F'));
}

// Operating lines may not change their quantities while both tax and operations are in the task.
bool SkabelonKvantumLaast(const TOpgoerelseStateCO *Linie)
{
    const TSystemKlasse *system = SystemKlasse();
    return Linie && Linie->regnskabstype().toUpper() == u'D' && system && system->opgaveValgSpecifikationSkat()
        && system->opgaveValgSpecifikationDrift();
}

// Livestock (template 7) and crops (template 9) share their linked-accounts grid.
K BesaetningTilknyttet()
{
    return K(K::Tilknyttet,
        {{"Kvantum2", "saldoKvantum2", 9, 1}, {"Kvantum1", "saldoKvantum1", 9, 1}, {"Indkomst", "saldoBelob", 9, 2}});
}

K Skabelon9Kolonner()
{
    return K(K::RogGSpringes | K::TekstLaast,
        {{"Kv1 primo", "primoKvantum1", 9, 1}, {"Kv1 ultimo", "ultimoKvantum1", 9, 1, true},
            {"á pris", "ultimoDiverseSuppl", 6, 2, true}, {"Beløb ultimo", "ultimoBelob", 9, 2, true},
            {"Indkomst Kv1", "saldoKvantum1", 9, 1, true}, {"Indkomst", "saldoBelob", 9, 2, true}});
}

} // namespace

void DeaktiverBilledKommando(QWidget *Billede, const char *Navn)
{
    for (QAction *punkt : Billede->findChildren<QAction *>(QString::fromLatin1(Navn)))
        punkt->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------
// Templates 1 to 4

TfrmSkabelon1::TfrmSkabelon1(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Bevægelser", "omsaetningBelob", 9, 2, true},
                {"Ultimo", "ultimoBelob", 9, 2, true}}),
        K(K::Tilknyttet,
            {{"Primo", "primoBelob", 13, 2}, {"Bevægelser", "omsaetningBelob", 13, 2},
                {"Ultimo", "ultimoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("ultimoBelob"), QStringLiteral("omsaetningBelob")});
}

QRadioButton *TfrmSkabelon1::StandardFane()
{
    return rbNotater;
}

TfrmSkabelon2::TfrmSkabelon2(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Bevægelser", "omsaetningBelob", 9, 2, true},
                {"Antal", "ultimoKvantum1", 8, 1, true}, {"Pris", "ultimoDiverseSuppl", 9, 4, true},
                {"Ultimo", "ultimoBelob", 9, 2}}),
        K(K::Tilknyttet,
            {{"Primo", "primoBelob", 13, 2}, {"Bevægelser", "omsaetningBelob", 13, 2},
                {"Antal", "ultimoKvantum1", 13, 2}, {"Pris", "ultimoDiverseSuppl", 11, 4},
                {"Ultimo", "ultimoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TPrisgruppeDialogKorrigerAntalKalder>({QStringLiteral("ultimoDiverseSuppl")});
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>({QStringLiteral("omsaetningBelob")});
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>({QStringLiteral("ultimoKvantum1")});
}

QRadioButton *TfrmSkabelon2::StandardFane()
{
    return rbNotater;
}

TfrmSkabelon3::TfrmSkabelon3(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Bevægelser", "omsaetningBelob", 9, 2, true},
                {"Kvantum 1", "ultimoKvantum1", 8, 1, true}, {"Ultimo", "ultimoBelob", 9, 2, true}}),
        K(K::Tilknyttet,
            {{"Primo", "primoBelob", 13, 2}, {"Bevægelser", "omsaetningBelob", 13, 2},
                {"Kvantum 1", "ultimoKvantum1", 13, 2}, {"Ultimo", "ultimoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TSkabelon3LinievisFunktionskalder>({QStringLiteral("ultimoKvantum1")});
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>({QStringLiteral("omsaetningBelob")});
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>({QStringLiteral("ultimoBelob")});
}

QRadioButton *TfrmSkabelon3::StandardFane()
{
    return rbNotater;
}

TfrmSkabelon4::TfrmSkabelon4(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Omsætning", "eksternOmsaetningBelob", 13, 2}, {"Kvantum1", "efterposteringKvantum1", 9, 1, true},
                K::Tekst("Bet", "saldoBet"), {"Pris / grundlag", "ultimoDiverseSuppl", 6, 2, true},
                {"Ovf. til privat", "efterposteringBelob", 13, 2, true}}),
        K(K::Tilknyttet, {{"Antal", "saldoKvantum1", 9, 1}, {"Saldo", "saldoBelob", 9, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>({QStringLiteral("omsaetningBelob")});
    RegistrerPosteringsfelter<TGenererEfterposteringKalder>(
        {QStringLiteral("efterposteringKvantum1"), QStringLiteral("efterposteringBelob")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKalder>({QStringLiteral("ultimoDiverseSuppl")});
}

void TfrmSkabelon4::EfterOpret()
{
    TfrmSkabelonBillede::EfterOpret();
    if (TQ27Grid *grid = SkabelonSupplerendeGrid(frameSupplerendeOplysninger)) {
        const int kolonne = SkabelonKolonneAf(grid, "oplysning01", -1);
        if (kolonne >= 0)
            grid->SetCol(kolonne);
    }
}

// ---------------------------------------------------------------------------------------------------
// Templates 6 to 9

TfrmSkabelon6::TfrmSkabelon6(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::TekstLaast | K::NoeglerLaast,
            {{"Beløb primo", "primoBelob", 9, 2}, {"Grundlag kvt2", "ultimoKvantum2", 9, 1},
                {"Pct.", "ultimoDiverseSuppl", 9, 2, true}, {"Beløb ultimo", "ultimoBelob", 9, 2, true},
                {"Indkomst", "saldoBelob", 9, 2}, {"Stk. primo", "primoKvantum1", 9, 1},
                {"Stk. ultimo", "ultimoKvantum1", 9, 1}}),
        K(K::Tilknyttet,
            {{"Beløb primo", "primoBelob", 13, 2}, {"Grundlag (kvt2)", "ultimoKvantum2", 13, 1},
                {"Stk. ultimo", "ultimoKvantum1", 13, 1}, {"Beløb ultimo", "ultimoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TPrisgruppeDialogKorrigerAntalKalder>({QStringLiteral("ultimoDiverseSuppl")});
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>({QStringLiteral("ultimoBelob")});
    setAnvendSortering(31);
    mniVisForskelsbeloeb = TilfoejKommando(mniVis, "mniVisForskelsbeloeb", QString::fromUtf8("Vis &forskelsbeløb..."),
        "tbForskelsbeloeb", QString::fromUtf8("Forskelsbeløb"), QKeySequence());
    connect(mniVisForskelsbeloeb, &QAction::triggered, this, [this] { VisForskelsbeloeb(); });
}

QRadioButton *TfrmSkabelon6::StandardFane()
{
    return rbTilknyttedeKonti;
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon6::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok05>();
}

void TfrmSkabelon6::UpdateControlStates()
{
    TfrmSkabelonBillede::UpdateControlStates();
    mniVisForskelsbeloeb->setEnabled(!Funktioner() || !Funktioner()->ErOptaget());
}

// The dialog opens while the line functions are busy with it, with the message they keep for their dialogs.
void TfrmSkabelon6::VisForskelsbeloeb()
{
    auto *funktioner = dynamic_cast<TGenerelOpgoerelsesBilledeFunktioner *>(Funktioner());
    if (funktioner && !funktioner->SaetOptaget(TGenerelOpgoerelsesBilledeFunktioner::OptagetSkabelon))
        return;
    const auto slut = qScopeGuard([funktioner] {
        if (funktioner)
            funktioner->SaetOptaget(TGenerelOpgoerelsesBilledeFunktioner::OptagetIngen);
    });
    TfrmForskelsBelob::Vis(this, funktioner ? funktioner->StartBesked() : nullptr, BilledKode());
}

TfrmSkabelon7::TfrmSkabelon7(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::RogGSpringes | K::TekstLaast | K::NoeglerLaast,
            {{"Stk primo", "primoKvantum1", 9, 1}, {"Stk ultimo", "ultimoKvantum1", 9, 1, true},
                {"á pris", "ultimoDiverseSuppl", 6, 2, true}, {"Beløb ultimo", "ultimoBelob", 9, 2},
                {"Indkomst Kv1", "saldoKvantum1", 9, 1, true}, {"Indkomst", "saldoBelob", 9, 2, true},
                {"Skattefri konjunktur", "efterposteringBelob", 9, 2}}),
        BesaetningTilknyttet())
{
    RegistrerPosteringsfelter<TDanSkjultStatusposteringFaellesKalder>(
        {QStringLiteral("ultimoKvantum1"), QStringLiteral("ultimoKvantum2")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKorrigerAntalKalder>({QStringLiteral("ultimoDiverseSuppl")});
    RegistrerPosteringsfelter<TForeslaaEfterposteringerTrueKalder>(
        {QStringLiteral("saldoBelob"), QStringLiteral("saldoKvantum1")});
    setAnvendSortering(31);
}

QRadioButton *TfrmSkabelon7::StandardFane()
{
    return rbSupplerendeOplysninger;
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon7::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok05>();
}

void TfrmSkabelon7::PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt)
{
    if (Egenskab == QLatin1String("ultimoKvantum1") && SkabelonKvantumLaast(Linie))
        Tilladt = false;
}

void TfrmSkabelon7::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    TfrmSkabelonBillede::InitierNyLinie(Linie);
    SkabelonFaellesType(Linie);
}

TfrmSkabelon8::TfrmSkabelon8(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Ultimo", "ultimoBelob", 9, 2, true},
                {"Saldo", "saldoBelob", 9, 2, true}}),
        K(K::Tilknyttet,
            {{"Primo", "primoBelob", 13, 2}, {"Bevægelser", "omsaetningBelob", 13, 2}, {"Ultimo", "ultimoBelob", 13, 2},
                {"Saldo", "saldoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerTrueKalder>({QStringLiteral("saldoBelob")});
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>({QStringLiteral("ultimoBelob")});
}

QRadioButton *TfrmSkabelon8::StandardFane()
{
    return rbTilknyttedeKonti;
}

TfrmSkabelon9::TfrmSkabelon9(QWidget *Owner)
    : TfrmSkabelon9(Owner, Skabelon9Kolonner(), BesaetningTilknyttet())
{ }

TfrmSkabelon9::TfrmSkabelon9(QWidget *Owner, const TSkabelonKolonner &Primaer, const TSkabelonKolonner &Tilknyttet)
    : TfrmSkabelonBillede(Owner, Primaer, Tilknyttet)
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("saldoBelob"), QStringLiteral("saldoKvantum1")});
    RegistrerPosteringsfelter<TDanSkjultStatusposteringFaellesKalder>({QStringLiteral("ultimoBelob")});
    RegistrerPosteringsfelter<TPosteringKvantumSkatDriftDialogKalder>(
        {QStringLiteral("ultimoKvantum1"), QStringLiteral("ultimoKvantum2")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKorrigerAntalKalder>({QStringLiteral("ultimoDiverseSuppl")});
    setAnvendSortering(31);
}

TOpgoerelsesBilledeFunktionerKlasse TfrmSkabelon9::FunktionerKlasse() const
{
    return TSkabelon9OpgoerelsesBilledeFunktioner::Klasse();
}

QRadioButton *TfrmSkabelon9::StandardFane()
{
    return rbSupplerendeOplysninger;
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon9::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok05>();
}

void TfrmSkabelon9::PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt)
{
    if ((Egenskab == QLatin1String("ultimoKvantum1") || Egenskab == QLatin1String("ultimoKvantum2"))
        && SkabelonKvantumLaast(Linie))
        Tilladt = false;
}

void TfrmSkabelon9::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    TfrmSkabelonBillede::InitierNyLinie(Linie);
    SkabelonFaellesType(Linie);
}

// ---------------------------------------------------------------------------------------------------
// The depreciation overviews

TfrmSkabelon10::TfrmSkabelon10(QWidget *Owner, const TSkabelonKolonner &Primaer, const TSkabelonKolonner &Tilknyttet,
    const char *AabenNavn, const char *AabenTekst)
    : TfrmSkabelonBillede(Owner, Primaer, Tilknyttet)
{
    mmiAabenSpecifikation = TilfoejKommando(mniFunktioner, AabenNavn, QString::fromUtf8(AabenTekst),
        "tbAabenSpecifikation", QString::fromUtf8("Åben specifikation..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mmiAabenSpecifikation, &QAction::triggered, this, [this] { VisAfskrivningSpecifikation(); });
    mniVisSummer = TilfoejKommando(mniFunktioner, "mniVisSummer", QStringLiteral("Vis summer"), "tbVisSummer",
        QStringLiteral("Vis summer"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mniVisSummer, &QAction::triggered, this, [this] { VisSummer(); });
    SkjulKnap("tbInternOmsaetning");
}

TOpgoerelsesBilledeFunktionerKlasse TfrmSkabelon10::FunktionerKlasse() const
{
    return TSkabelon10OpgoerelsesBilledeFunktioner::Klasse();
}

void TfrmSkabelon10::UpdateControlStates()
{
    TfrmSkabelonBillede::UpdateControlStates();
    mmiAabenSpecifikation->setEnabled(
        bool(Tjeneste<TBilledAfskrivningSpecifikation>()) && grPrimaerKonti->GetCurrentObject());
    mniVisSummer->setEnabled(bool(Tjeneste<TBilledAfskrivningSummer>()));
    // The proposals, the account card and new lines, in the menu, the popup and the toolbar.
    for (const char *navn :
        {"mniPosteringsforslag", "tbPosteringsforslag", "mniVisKontokort", "tbVisKontokort", "mniNy", "pmiNy", "tbNy"})
        DeaktiverBilledKommando(this, navn);
}

int TfrmSkabelon10::SupplerendeKolonne() const
{
    return SkabelonKolonneAf(
        SkabelonSupplerendeGrid(frameSupplerendeOplysninger), "oplysning01", TfrmSkabelonBillede::SupplerendeKolonne());
}

int TfrmSkabelon10::TilknyttedeKontiKolonne() const
{
    return SkabelonKolonneAf(
        frameTilknyttedeKonti->grTilknyttedeKonti, "kontonummer", TfrmSkabelonBillede::TilknyttedeKontiKolonne());
}

int TfrmSkabelon10::TilknyttedeSupplerendeKolonne() const
{
    return SkabelonKolonneAf(SkabelonSupplerendeGrid(frameTilknyttedeSupplerendeOplysninger), "oplysning01",
        TfrmSkabelonBillede::TilknyttedeSupplerendeKolonne());
}

void TfrmSkabelon10::VisAfskrivningSpecifikation()
{
    if (auto *funktioner = dynamic_cast<TGenerelOpgoerelsesBilledeFunktioner *>(Funktioner()))
        funktioner->AfskrivningSpecifikation();
}

void TfrmSkabelon10::VisSummer()
{
    VisAfskrivningSummer();
}

void TfrmSkabelon10::VisAfskrivningSummer()
{
    if (auto *funktioner = dynamic_cast<TGenerelOpgoerelsesBilledeFunktioner *>(Funktioner()))
        funktioner->AfskrivningSummer();
}

TfrmSkabelon10Skat::TfrmSkabelon10Skat(QWidget *Owner)
    : TfrmSkabelon10(Owner,
        K(K::UdenR | K::UdenProd | K::TekstLaast,
            {K::Tegn("Genv.", "jaNejKode", true), {"Pct.", "afskrivningsPct", 3, 2, true},
                {"Sum Pct.", "sumPct", 3, 2, false, true}, {"Levetid", "levetid", 2, 0, true},
                {"Afskrivningsgrundlag", "afskrivningsGrundlag", 9, 2, false, true},
                {"Periodens afskrivninger", "periodensAfskrivning", 9, 2, false, true}}),
        K(K::Tilknyttet | K::UdenR | K::UdenProd,
            {{"Kvantum 1", "omsaetningKvantum1", 9, 1}, {"Bevægelser", "omsaetningBelob", 13, 2}}),
        "mmiAabenSpecifikation", "&Åben Specifikation")
{
    RegistrerPosteringsfelter<TPrisgruppeDialogKalderJaNejKode>({QStringLiteral("jaNejKode")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKalderSats1>({QStringLiteral("afskrivningsPct")});
    RegistrerPosteringsfelter<TSkjultEfterposteringKalderSkat>({QStringLiteral("levetid")});
}

void TfrmSkabelon10Skat::PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt)
{
    if (Linie && Egenskab == QLatin1String("levetid")
        && (ErNySkabelonLinie(Linie) || (Linie->kontoGrund() >= 9400 && Linie->kontoGrund() <= 9599)))
        Tilladt = false;
}

void TfrmSkabelon10Skat::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    TfrmSkabelon10::InitierNyLinie(Linie);
    Linie->Setregnskabstype(QChar(u'S'));
}

TfrmSkabelon10Drift::TfrmSkabelon10Drift(QWidget *Owner)
    : TfrmSkabelon10(Owner,
        K(K::UdenR | K::TekstLaast,
            {K::Tegn("Saldo", "jaNejKode", true), {"Pct.", "afskrivningsPct", 3, 2, true},
                {"Pristal Pct.", "pristalsPct", 3, 2, true}, {"Levetid", "levetid", 2, 0, true},
                {"Afskrivningsgrundlag", "afskrivningsGrundlag", 9, 2, false, true},
                {"Periodens afskrivninger", "periodensAfskrivning", 9, 2, false, true}}),
        K(K::Tilknyttet | K::UdenR,
            {{"Kvantum 1", "omsaetningKvantum1", 9, 1}, {"Bevægelser", "omsaetningBelob", 13, 2}}),
        "mmiAabenspecifikation", "&Åben specifikation...")
{
    RegistrerPosteringsfelter<TPrisgruppeDialogKalderJaNejKode>({QStringLiteral("jaNejKode")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKalderSats1>({QStringLiteral("afskrivningsPct")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKalderSats2>({QStringLiteral("pristalsPct")});
    RegistrerPosteringsfelter<TSkjultEfterposteringKalderDrift>({QStringLiteral("levetid")});
}

void TfrmSkabelon10Drift::InitierNyLinie(TOpgoerelseStateCO *Linie)
{
    TfrmSkabelon10::InitierNyLinie(Linie);
    Linie->Setregnskabstype(QChar(u'D'));
}

void TfrmSkabelon10Drift::EfterOpret()
{
    TfrmSkabelon10::EfterOpret();
    int kolonne = -1;
    if (TObjectColumn *levetid = grPrimaerKonti->FindColumnByProperty(QStringLiteral("levetid"), true, kolonne)) {
        levetid->Decimals = 2;
        grPrimaerKonti->RebuildColumns(false);
    }
}

void TfrmSkabelon10Drift::VisSummer()
{
    if (BekraeftBeregningFoerRet() && !BeregnController()->BekraeftBeregning(BilledKode()))
        return;
    VisAfskrivningSummer();
}

// ---------------------------------------------------------------------------------------------------
// Templates 12 to 19

TfrmSkabelon12::TfrmSkabelon12(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::TekstLaast,
            {{"Indkomst Kv1", "saldoKvantum1", 9, 1, true, true}, K::Tekst("Bet", "saldoBet"),
                {"Indkomst", "saldoBelob", 9, 2, true}}),
        K(K::Tilknyttet,
            {{"Kvantum1", "saldoKvantum1", 9, 2}, K::Tekst("Bet", "saldoBet"), {"Indkomst", "saldoBelob", 9, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("saldoKvantum1"), QStringLiteral("saldoBelob")});
    setAnvendSortering(13);
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon12::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok02>();
}

void TfrmSkabelon12::RegistrerSorteringer()
{
    RegistrerOrdener(
        {QStringLiteral("kodeVirksomhed"), QStringLiteral("kodePerson"), QStringLiteral("defaultRaekkefoelge")});
}

void TfrmSkabelon12::EfterOpret()
{
    TfrmSkabelonBillede::EfterOpret();
    for (QWidget *frame : {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger}) {
        TQ27Grid *grid = SkabelonSupplerendeGrid(frame);
        if (!grid)
            continue;
        const std::pair<const char *, const char *> titler[]
            = {{"oplysning01", "Driftsherre"}, {"oplysning02", "Ægtefælle"}};
        for (const auto &[egenskab, titel] : titler) {
            int kolonne = -1;
            if (TObjectColumn *c = grid->FindColumnByProperty(QString::fromLatin1(egenskab), true, kolonne))
                c->ColName = QString::fromUtf8(titel);
        }
        grid->ReloadColumns();
    }
}

TfrmSkabelon13::TfrmSkabelon13(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::RLaast | K::TekstLaast,
            {{"Indkomst Kv1", "saldoKvantum1", 13, 2, true, true}, {"Indkomst", "saldoBelob", 13, 2, true}}),
        K(K::Tilknyttet, {{"Indkomst Kv1", "saldoKvantum1", 13, 2}, {"Indkomst", "saldoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("saldoBelob"), QStringLiteral("saldoKvantum1")});
    setAnvendSortering(31);
    mniVisSummer = TilfoejKommando(mniFunktioner, "mniVisSummer", QStringLiteral("Vis summer"), "tbVisSummer",
        QStringLiteral("Vis summer"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mniVisSummer, &QAction::triggered, this, [this] {
        if (auto *funktioner = dynamic_cast<TGenerelOpgoerelsesBilledeFunktioner *>(Funktioner()))
            funktioner->AfskrivningSummer();
    });
    SkjulKnap("tbInternOmsaetning");
}

void TfrmSkabelon13::showEvent(QShowEvent *Event)
{
    TfrmSkabelonBillede::showEvent(Event);
    mniVisSummer->setEnabled(false);
}

void TfrmSkabelon13::UpdateControlStates()
{
    TfrmSkabelonBillede::UpdateControlStates();
    DeaktiverBilledKommando(this, "mniInternOmsaetning");
}

TfrmSkabelon14::TfrmSkabelon14(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::TekstLaast,
            {{"Privat andel", "privatAndelKunNavnekonto", 5, 2},
                {"Erhvervs andel", "erhvervsAndelKunNavnekonto", 5, 2, true},
                {"Saldo Kv1", "saldoKvantum1", 13, 2, true}, {"Saldo", "saldoBelob", 13, 2, true}}),
        K(K::Tilknyttet,
            {{"Saldo Kv1", "saldoKvantum1", 13, 2}, K::Tekst("Betegnelse", "saldoBet"),
                {"Saldo", "saldoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("saldoBelob"), QStringLiteral("saldoKvantum1")});
    RegistrerPosteringsfelter<TPrisgruppeDialogKalderSats2ErhvervsAndel>(
        {QStringLiteral("erhvervsAndelKunNavnekonto")});
    setAnvendSortering(23);
}

TOpgoerelsesBilledeFunktionerKlasse TfrmSkabelon14::FunktionerKlasse() const
{
    return TSkabelon10OpgoerelsesBilledeFunktioner::Klasse();
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon14::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok04>();
}

void TfrmSkabelon14::RegistrerSorteringer()
{
    for (int grid : {GridPrimaer, GridSupplerende, GridTilknyttedeSupplerende, GridKontroller})
        RegistrerOrden(grid, 0, {QStringLiteral("kontoSpecifikation"), QStringLiteral("defaultRaekkefoelge")});
}

void TfrmSkabelon14::PrimaerFeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt)
{
    if (Egenskab == QLatin1String("erhvervsAndelKunNavnekonto")
        && (!Linie || ErNySkabelonLinie(Linie) || Linie->kontoGrund() != 8300 || !Linie->procentFordelingAnvendes()))
        Tilladt = false;
}

void TfrmSkabelon14::Fortryd()
{
    TfrmSkabelonBillede::Fortryd();
    if (auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject())) {
        linie->SeterhvervsAndel(linie->beregnetErhvervsAndel());
        grPrimaerKonti->RedrawRow(grPrimaerKonti->Row());
    }
}

void TfrmSkabelon14::UpdateControlStates()
{
    TfrmSkabelonBillede::UpdateControlStates();
    DeaktiverBilledKommando(this, "mniSorterPaaSted");
}

TfrmSkabelon15::TfrmSkabelon15(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::TekstLaast,
            {{"Primo Kvt. 1", "primoKvantum1", 8, 1}, {"Primo", "primoBelob", 13, 2},
                {"BBR (Kvt2)", "ultimoKvantum2", 9, 0, true}, {"Ultimo Kvt. 1", "ultimoKvantum1", 9, 1, true},
                {"Ultimo", "ultimoBelob", 9, 2, true}, {"Konjunktur", "saldoBelob", 13, 2}}),
        K(K::Tilknyttet,
            {{"Bevægelse Kvt", "omsaetningKvantum1", 13, 2}, {"Bevægelse", "omsaetningBelob", 13, 2},
                {"Kvt. 1", "ultimoKvantum1", 13, 2}, {"Ultimo", "ultimoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalderSkabelon15>(
        {QStringLiteral("ultimoKvantum1"), QStringLiteral("ultimoBelob"), QStringLiteral("ultimoKvantum2")});
    setAnvendSortering(31);
}

void TfrmSkabelon15::UpdateControlStates()
{
    TfrmSkabelonBillede::UpdateControlStates();
    DeaktiverBilledKommando(this, "mniSorterPaaSted");
}

TfrmSkabelon16::TfrmSkabelon16(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Bevægelser", "omsaetningBelob", 9, 2, true},
                {"Ultimo", "ultimoBelob", 9, 2, true}}),
        K(K::Tilknyttet, {{"Saldo", "saldoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("omsaetningBelob"), QStringLiteral("ultimoBelob")});
}

QRadioButton *TfrmSkabelon16::StandardFane()
{
    return rbKontroller;
}

TfrmSkabelon17::TfrmSkabelon17(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Bevægelser", "omsaetningBelob", 9, 2, true},
                {"Ultimo", "ultimoBelob", 9, 2}}),
        K(K::Tilknyttet, {{"Saldo", "saldoBelob", 13, 2}, {"Ultimo", "ultimoBelob", 13, 2}}))
{
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>({QStringLiteral("omsaetningBelob")});
    setAnvendSortering(31);
}

TfrmSkabelon18::TfrmSkabelon18(QWidget *Owner)
    : TfrmSkabelonBillede(Owner,
        K(K::Standard,
            {{"Primo", "primoBelob", 9, 2}, {"Bevægelser", "efterposteringExclBsbBelob", 9, 2, true},
                {"Ultimo", "ultimoBelob", 9, 2}}),
        K())
{
    RegistrerPosteringsfelter<TGenererEfterposteringKalder18>({QStringLiteral("efterposteringExclBsbBelob")});
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>({QStringLiteral("omsaetningBelob")});
    setAnvendSortering(31);
}

TFrmSkabelon19::TFrmSkabelon19(QWidget *Owner)
    : TFrmSkabelon19(Owner, K())
{ }

TFrmSkabelon19::TFrmSkabelon19(QWidget *Owner, const TSkabelonKolonner &Tilknyttet)
    : TfrmSkabelonBillede(Owner,
        K(K::RogGSpringes | K::TekstLaast,
            {{"Primo", "primoBelob", 9, 2}, {"Grundlag", "ultimoKvantum2", 9, 1, true},
                {"Pct", "ultimoKvantum1", 9, 1, true}, {"Ultimo", "ultimoBelob", 9, 2, true},
                {"Saldo", "saldoBelob", 9, 2, true}}),
        Tilknyttet)
{
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>(
        {QStringLiteral("ultimoKvantum1"), QStringLiteral("ultimoKvantum2"), QStringLiteral("ultimoBelob")});
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>({QStringLiteral("saldoBelob")});
}
