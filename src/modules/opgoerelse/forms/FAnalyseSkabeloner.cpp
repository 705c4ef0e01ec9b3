/*
 * Builds the grid columns of the analysis templates and registers the pictures made from them.
 * Templates 1 and 4 share one column set, whose editable columns follow the form's own RedigerKol
 * answers, while templates 2 and 3 write theirs out in a table. The pictures add no columns: they
 * inherit the template's and set their own object name. RegistrerAnalyseBilleder enters the common
 * form first and then each picture, once as a form and once as a picture with its caption.
 */
#include "modules/opgoerelse/forms/FAnalyseSkabeloner.h"

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelse/forms/BilledController.h"

namespace {

// The analysis figures: 9 digits with thousands separator and no decimals, right-aligned.
TQ27Kolonne AnalyseTal(const char *Egenskab, bool Redigerbar, int Cifre = 9, int Decimaler = 0)
{
    // The sixth value leaves four places beyond the digits: 9 + 0 + 4 = 13 by default, and 7 + 1 +
    // 4 = 12 for the percentage in template 2.
    return {"", "", Egenskab, tyNumeric, 122, Cifre + Decimaler + 4, Cifre, Decimaler, taRightJustify, Redigerbar, true,
        true};
}

// Has to stay first in the distribution columns, since TilfoejFordelingsKolonner fetches item 0 to
// give it the combo button.
const TQ27Kolonne kAnalyseUdskriv{"Udskriv", "linie", "udskrivLinie", tyBoolean, 50, 1, 0, 0, taCenter, true};
const TQ27Kolonne kAnalyseTjek{"Tjek", "linie", "linieTilstand", tyBoolean, 50, 1, 0, 0, taCenter, true};
const TQ27Kolonne kAnalyseTekst{"", "", "kol0Tekst", tyString, 300, 60};

void TilfoejFordelingsKolonner(TfrmAnalyse *Form)
{
    // With two columns before the text, kolN stands at index N + 2, for instance kol3Data at 5, in
    // step with KolonneForskydning in templates 1 and 4. The RedigerKol calls are virtual, so they
    // answer for the template only when its constructor has been reached; called from the
    // constructor of TfrmAnalyse they would not get there.
    const TQ27Kolonne kolonner[] = {kAnalyseUdskriv, kAnalyseTjek, kAnalyseTekst, AnalyseTal("kol1Data", false),
        AnalyseTal("kol2Data", Form->RedigerKol2()), AnalyseTal("kol3Data", Form->RedigerKol3()),
        AnalyseTal("kol4Data", Form->RedigerKol4()), AnalyseTal("kol5Data", Form->RedigerKol5()),
        AnalyseTal("kol6Data", false)};
    TilfoejKolonner(Form->grAnalyse, kolonner);
    // The udskrivLinie column chooses with a combo button.
    if (TObjectColumn *udskriv = Form->grAnalyse->KOVColumns()->GetItem(0))
        udskriv->ColButtonStyle = cbsCombo;
}

} // namespace

TfrmAnalyseSkabelon1::TfrmAnalyseSkabelon1(QWidget *Owner)
    : TfrmAnalyse(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseSkabelon1"));
}

TfrmAnalyseSkabelon2::TfrmAnalyseSkabelon2(QWidget *Owner)
    : TfrmAnalyse(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseSkabelon2"));
}

TfrmAnalyseSkabelon3::TfrmAnalyseSkabelon3(QWidget *Owner)
    : TfrmAnalyse(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseSkabelon3"));
}

TfrmAnalyseSkabelon4::TfrmAnalyseSkabelon4(QWidget *Owner)
    : TfrmAnalyse(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseSkabelon4"));
}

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
    // There is no Tjek column, so kolN stands at index N + 1, matching KolonneForskydning. The
    // editable flags are written by hand and must agree with RedigerKol2 to RedigerKol4 in the
    // header.
    const TQ27Kolonne kolonner[] = {kAnalyseUdskriv, kAnalyseTekst, AnalyseTal("kol1Data", false),
        AnalyseTal("kol2Data", false), AnalyseTal("kol3Data", true, 7, 1), AnalyseTal("kol4Data", true)};
    TilfoejKolonner(grAnalyse, kolonner);
}

// Columns 2 and 5 typed into, the fourth shown as a short text.
void TfrmAnalyseSkabelon3::TilfoejGridKolonner()
{
    // Column 4 is bound to kol4DataString as text but keeps its place, so kol5Data is still found
    // at 5 + 1 = 6. The flags of columns 2 to 5 repeat the RedigerKol answers of the header and
    // have to be changed together with them.
    const TQ27Kolonne kolonner[]
        = {kAnalyseUdskriv, kAnalyseTekst, AnalyseTal("kol1Data", false), AnalyseTal("kol2Data", true),
            AnalyseTal("kol3Data", false), {"", "", "kol4DataString", tyString, 75, 6, 0, 0, taLeftJustify, false},
            AnalyseTal("kol5Data", true), AnalyseTal("kol6Data", false)};
    TilfoejKolonner(grAnalyse, kolonner);
}

TfrmAnalyseAktiviteter::TfrmAnalyseAktiviteter(QWidget *Owner)
    : TfrmAnalyseSkabelon4(Owner)
{
    // The template's constructor has already run and set frmAnalyseSkabelon4; this later name
    // replaces it. The other pictures do the same.
    setObjectName(QStringLiteral("frmAnalyseAktiviteter"));
}

TfrmAnalyseDriftsgrene::TfrmAnalyseDriftsgrene(QWidget *Owner)
    : TfrmAnalyseSkabelon1(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseDriftsgrene"));
}

TfrmAnalyseKapaOmkostninger::TfrmAnalyseKapaOmkostninger(QWidget *Owner)
    : TfrmAnalyseSkabelon1(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseKapaOmkostninger"));
}

TfrmAnalyseDaekningsbidrag::TfrmAnalyseDaekningsbidrag(QWidget *Owner)
    : TfrmAnalyseSkabelon1(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseDaekningsbidrag"));
}

TfrmAnalyseStedopdelt::TfrmAnalyseStedopdelt(QWidget *Owner)
    : TfrmAnalyseSkabelon4(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseStedopdelt"));
}

TfrmAnalyseFremskrivning::TfrmAnalyseFremskrivning(QWidget *Owner)
    : TfrmAnalyseSkabelon2(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseFremskrivning"));
}

TfrmAnalyseFoelsomhed::TfrmAnalyseFoelsomhed(QWidget *Owner)
    : TfrmAnalyseSkabelon3(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseFoelsomhed"));
}

TfrmAnalyseMaal::TfrmAnalyseMaal(QWidget *Owner)
    : TfrmAnalyseSkabelon3(Owner)
{
    setObjectName(QStringLiteral("frmAnalyseMaal"));
}

void RegistrerAnalyseBilleder()
{
    // The pictures inherit the access levels of the analysis form.
    RegistrerForm<TfrmAnalyse>(98, 50);
    // Every picture needs both calls, the form with inherited access and the picture with its
    // caption; a new picture is added as such a pair.
    RegistrerForm<TfrmAnalyseAktiviteter>(ArvetAdgang);
    // The letter after & is the access key. The keys of these captions are a, d, 2, æ, s, u and p,
    // with none for Fremskrivning, so a new caption should take a letter not yet used.
    TBilledController::RegistrerBillede<TfrmAnalyseAktiviteter>(QString::fromUtf8("Fordeling på &aktiviteter"));
    RegistrerForm<TfrmAnalyseDriftsgrene>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseDriftsgrene>(QString::fromUtf8("Fordeling på &driftsgrene"));
    RegistrerForm<TfrmAnalyseKapaOmkostninger>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseKapaOmkostninger>(QString::fromUtf8("Fordeling på driftsgrene &2"));
    RegistrerForm<TfrmAnalyseDaekningsbidrag>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseDaekningsbidrag>(QString::fromUtf8("Fordeling af d&ækningsbidrag"));
    RegistrerForm<TfrmAnalyseStedopdelt>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseStedopdelt>(QString::fromUtf8("Fordeling på &steder"));
    RegistrerForm<TfrmAnalyseFremskrivning>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseFremskrivning>(QString::fromUtf8("Fremskrivning"));
    RegistrerForm<TfrmAnalyseFoelsomhed>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseFoelsomhed>(QString::fromUtf8("Følsomhed på &udbytter og priser"));
    RegistrerForm<TfrmAnalyseMaal>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmAnalyseMaal>(QString::fromUtf8("Mål og &potentiale"));
}
