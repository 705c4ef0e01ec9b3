/*
 * Two constant tables drive the analysis forms: one row of rules per template and one entry per
 * picture. The common constructor binds a reference to one row of each, and the overrides in the
 * header answer from these rows. The template classes add only their number and their grid
 * columns, so the column lists and the rules must agree on which columns can be edited.
 * RegistrerAnalyseBilleder makes the pictures known, taking their menu captions from the same
 * picture table.
 */
#include "modules/opgoerelse/forms/analyse/FAnalyseSkabeloner.h"

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "platform/Exception.h"

namespace {

// The analysis figures: 9 digits with thousands separator and no decimals, right-aligned.
TQ27Kolonne AnalyseTal(const char *Egenskab, bool Redigerbar, int Cifre = 9, int Decimaler = 0)
{
    // The sixth value follows the digits: the default 9 digits without decimals give 13, and 7
    // digits with one decimal give 12.
    return {"", "", Egenskab, tyNumeric, 122, Cifre + Decimaler + 4, Cifre, Decimaler, taRightJustify, Redigerbar, true,
        true};
}

const TQ27Kolonne kAnalyseUdskriv{"Udskriv", "linie", "udskrivLinie", tyBoolean, 50, 1, 0, 0, taCenter, true};
const TQ27Kolonne kAnalyseTjek{"Tjek", "linie", "linieTilstand", tyBoolean, 50, 1, 0, 0, taCenter, true};
const TQ27Kolonne kAnalyseTekst{"", "", "kol0Tekst", tyString, 300, 60};

void TilfoejFordelingsKolonner(TfrmAnalyse *Form)
{
    // Figure column N stands at index N + 2 here, kol1Data at 3 and kol6Data at 8, which matches
    // the offset 2 in the rules of templates 1 and 4. A column added before the figures moves that
    // offset. The print column must stay first, as it is fetched by index 0 below.
    const TQ27Kolonne kolonner[] = {kAnalyseUdskriv, kAnalyseTjek, kAnalyseTekst, AnalyseTal("kol1Data", false),
        AnalyseTal("kol2Data", Form->RedigerKol2()), AnalyseTal("kol3Data", Form->RedigerKol3()),
        AnalyseTal("kol4Data", Form->RedigerKol4()), AnalyseTal("kol5Data", Form->RedigerKol5()),
        AnalyseTal("kol6Data", false)};
    TilfoejKolonner(Form->grAnalyse, kolonner);
    // The udskrivLinie column chooses with a combo button.
    if (TObjectColumn *udskriv = Form->grAnalyse->KOVColumns()->GetItem(0))
        udskriv->ColButtonStyle = cbsCombo;
}

// The templates' rules, by template number.
const TAnalyseSkabelonRegler kAnalyseSkabeloner[] = {
    // Nr, sum rest, summed columns 1-6, typed columns 2-5, rest in 1, delete, check, offset, posted, save on
    // change, locked from 7000, period shift
    {1, true, {true, true, true, true, true, true}, {true, true, true, true}, true, true, true, 2, true, false, true,
        true},
    {2, false, {true, true, false, true, false, false}, {false, true, true, false}, false, false, false, 1, false, true,
        true, false},
    {3, false, {false, false, false, false, false, true}, {true, false, false, true}, false, false, false, 1, false,
        true, false, false},
    {4, true, {true, true, true, true, true, true}, {true, true, true, true}, true, true, true, 2, true, false, true,
        false},
};

// The analysis pictures, in the order of their registration.
const TAnalyseBilledPost kAnalyseBilleder[] = {
    {10, "Fordel via Aktivitet", "Fordeling på &aktiviteter", "ANALYSE_AKTIVITETER_UDSKRIVES_IKKE", 8450100},
    {11, "Fordel via DG", "Fordeling på &driftsgrene", "ANALYSE_DRIFTSGRENE_UDSKRIVES_IKKE", 8450110},
    {12, "Fordel via DG 2", "Fordeling på driftsgrene &2", "ANALYSE_KAPAOMKOSTNINGER_UDSKRIVES_IKKE", 8450120},
    {13, "Fordel DB", "Fordeling af d&ækningsbidrag", "ANALYSE_DAEKNINGSBIDRAG_UDSKRIVES_IKKE", 8450130},
    {30, "Fordel via Steder", "Fordeling på &steder", "ANALYSE_STEDOPDELT_UDSKRIVES_IKKE", 8450140},
    {40, "Fremskrivning", "Fremskrivning", "ANALYSE_FREMSKRIVNING_UDSKRIVES_IKKE", 8450150},
    {50, "Følsomhed", "Følsomhed på &udbytter og priser", "ANALYSE_FOELSOMHED_UDSKRIVES_IKKE", 8450160},
    {51, "Mål og potentiale", "Mål og &potentiale", "ANALYSE_MAAL_UDSKRIVES_IKKE", 8450170},
};

const TAnalyseBilledPost &AnalyseBilledPost(int AnalyseNr)
{
    // The reference returned points into the constant table, so a form can keep it for its whole
    // life.
    for (const TAnalyseBilledPost &post : kAnalyseBilleder)
        if (post.AnalyseNr == AnalyseNr)
            return post;
    // A number without an entry, such as 20, stops both the creation of a form and the
    // registration of its picture.
    throw Exception(QStringLiteral("Analysen %1 er ikke i tabellen").arg(AnalyseNr));
}

// The picture of an analysis with the statement picture registry, under its code and menu caption.
void RegistrerAnalyseBillede(TfrmQ27Class Klasse, int AnalyseNr)
{
    TBilledController::RegistrerBillede(
        TBilledController::BilledKodeAf(Klasse), Klasse, QString::fromUtf8(AnalyseBilledPost(AnalyseNr).MenuCaption));
}

} // namespace

// SkabelonNr must be 1 to 4 and the rules must stand in that order, since template 4 is read at
// index 3. The references are bound after the TfrmAnalyse part is built, so the rules cannot be
// asked for during the base constructor.
TfrmAnalyseSkabelon::TfrmAnalyseSkabelon(QWidget *Owner, int SkabelonNr, int AnalyseNr)
    : TfrmAnalyse(Owner)
    , FRegler(kAnalyseSkabeloner[SkabelonNr - 1])
    , FPost(AnalyseBilledPost(AnalyseNr))
{
    // A picture's own constructor runs later and replaces this name, so TfrmAnalyseMaal ends as
    // "frmAnalyseMaal".
    setObjectName(QStringLiteral("frmAnalyseSkabelon%1").arg(SkabelonNr));
}

TfrmAnalyseSkabelon1::TfrmAnalyseSkabelon1(QWidget *Owner, int AnalyseNr)
    : TfrmAnalyseSkabelon(Owner, 1, AnalyseNr)
{ }

TfrmAnalyseSkabelon2::TfrmAnalyseSkabelon2(QWidget *Owner, int AnalyseNr)
    : TfrmAnalyseSkabelon(Owner, 2, AnalyseNr)
{ }

TfrmAnalyseSkabelon3::TfrmAnalyseSkabelon3(QWidget *Owner, int AnalyseNr)
    : TfrmAnalyseSkabelon(Owner, 3, AnalyseNr)
{ }

TfrmAnalyseSkabelon4::TfrmAnalyseSkabelon4(QWidget *Owner, int AnalyseNr)
    : TfrmAnalyseSkabelon(Owner, 4, AnalyseNr)
{ }

void TfrmAnalyseSkabelon1::TilfoejGridKolonner()
{
    TilfoejFordelingsKolonner(this);
}

void TfrmAnalyseSkabelon4::TilfoejGridKolonner()
{
    TilfoejFordelingsKolonner(this);
}

// Base amount, percentage with one decimal and projected amount.
void TfrmAnalyseSkabelon2::TilfoejGridKolonner()
{
    // Without the check column the figures start at index 2, hence the offset 1 of this template.
    // The columns opened here, 3 and 4, are the ones its rules name as typed.
    const TQ27Kolonne kolonner[] = {kAnalyseUdskriv, kAnalyseTekst, AnalyseTal("kol1Data", false),
        AnalyseTal("kol2Data", false), AnalyseTal("kol3Data", true, 7, 1), AnalyseTal("kol4Data", true)};
    TilfoejKolonner(grAnalyse, kolonner);
}

// Columns 2 and 5 typed into, the fourth shown as a short text.
void TfrmAnalyseSkabelon3::TilfoejGridKolonner()
{
    // kol4DataString keeps the place of figure column 4, at index 5, so that the offset 1 holds
    // for the columns after it too.
    const TQ27Kolonne kolonner[]
        = {kAnalyseUdskriv, kAnalyseTekst, AnalyseTal("kol1Data", false), AnalyseTal("kol2Data", true),
            AnalyseTal("kol3Data", false), {"", "", "kol4DataString", tyString, 75, 6, 0, 0, taLeftJustify, false},
            AnalyseTal("kol5Data", true), AnalyseTal("kol6Data", false)};
    TilfoejKolonner(grAnalyse, kolonner);
}

void RegistrerAnalyseBilleder()
{
    // The pictures inherit the access levels of the analysis form.
    RegistrerForm<TfrmAnalyse>(98, 50);
    RegistrerForm<TfrmAnalyseAktiviteter>(ArvetAdgang);
    // The number repeats the one given to Q27_ANALYSEBILLEDE and must equal it: the menu caption
    // is looked up from this one, the form's name and print setting from the other.
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseAktiviteter>(), 10);
    RegistrerForm<TfrmAnalyseDriftsgrene>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseDriftsgrene>(), 11);
    RegistrerForm<TfrmAnalyseKapaOmkostninger>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseKapaOmkostninger>(), 12);
    RegistrerForm<TfrmAnalyseDaekningsbidrag>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseDaekningsbidrag>(), 13);
    RegistrerForm<TfrmAnalyseStedopdelt>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseStedopdelt>(), 30);
    RegistrerForm<TfrmAnalyseFremskrivning>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseFremskrivning>(), 40);
    RegistrerForm<TfrmAnalyseFoelsomhed>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseFoelsomhed>(), 50);
    RegistrerForm<TfrmAnalyseMaal>(ArvetAdgang);
    RegistrerAnalyseBillede(FormClass<TfrmAnalyseMaal>(), 51);
}
