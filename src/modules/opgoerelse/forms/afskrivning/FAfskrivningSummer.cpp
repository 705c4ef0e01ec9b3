/*
 * Adds up two depreciation totals from lists of statement lines and shows them in a modal dialog.
 * Each total pairs a test on the account number with the amount to read, and SumLinier runs both
 * over the list. The AosAss flag chooses which account numbers count, so it must suit the picture
 * the lines come from.
 */
#include "modules/opgoerelse/forms/afskrivning/FAfskrivningSummer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

using namespace Q27Layout;

namespace {

// The server's mark of an empty amount.
constexpr double kTomtBeloeb = -1e125;

// Matches whole account numbers, not ranges: 9100 counts when AosAss is true, 9101 never does, and
// 9600 counts only when it is false.
bool ErAfskrivningskonto(bool AosAss, int Grund)
{
    static constexpr int skat[] = {9000, 9100, 9150, 9200, 9250, 9300, 9350, 9400, 9500};
    static constexpr int drift[] = {9600, 9700, 9800, 9850, 9900};
    return AosAss ? std::find(std::begin(skat), std::end(skat), Grund) != std::end(skat)
                  : std::find(std::begin(drift), std::end(drift), Grund) != std::end(drift);
}

// 4948 to 4998 count for both kinds of picture. Beyond them 9545 counts only with AosAss and 9945
// only without it.
bool ErAfskrivningPosteret(bool AosAss, int Grund)
{
    if (Grund >= 4948 && Grund <= 4998)
        return true;
    return AosAss ? Grund == 5050 || (Grund >= 9541 && Grund <= 9549) : Grund >= 9941 && Grund <= 9949;
}

// A null list gives 0, and objects of another class are passed over. Amounts of 100, the empty
// mark and -250 give -150: ordinary negatives count, while a single empty mark let through would
// swamp the sum.
double SumLinier(
    const TKOVObjectList *Linier, const std::function<bool(int)> &Medtag, double (TOpgoerelseStateCO::*Beloeb)() const)
{
    double sum = 0;
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        const auto *linie = dynamic_cast<const TOpgoerelseStateCO *>(Linier->Items(i));
        if (!linie || !Medtag(linie->kontoGrund()))
            continue;
        const double beloeb = (linie->*Beloeb)();
        if (beloeb > kTomtBeloeb)
            sum += beloeb;
    }
    return sum;
}

void SaetOpBeloebsfelt(TQ27NumEdit *Felt)
{
    Felt->SetKOVCifre(9);
    Felt->SetKOVDecimaler(2);
    Felt->SetKOVThousandSeparator(true);
    Felt->setAlignment(Qt::AlignRight);
    Felt->setEnabled(false);
    // Wide enough for nine digits before the comma with sign, separators and two decimals,
    // measured in the field's own font.
    Felt->setMinimumWidth(Felt->fontMetrics().horizontalAdvance(QStringLiteral("-999.999.999,99")) + 16);
}

} // namespace

TfrmAfskrivningSummer::TfrmAfskrivningSummer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmAfskrivningSummer"));
    setWindowTitle(QStringLiteral("Afskrivninger summer"));
    Build(this,
        Column({
            Form({
                Field(QStringLiteral("Afskrivninger fra billedet i alt"), Q27_CONTROL(nedAfskrivningerFraBilledet)),
                Field(QStringLiteral("Periodens afskrivninger i alt"), Q27_CONTROL(nedPeriodensAfskrivninger)),
            }),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).Default()}),
        }));
    for (TQ27NumEdit *felt : {nedAfskrivningerFraBilledet, nedPeriodensAfskrivninger})
        SaetOpBeloebsfelt(felt);
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
}

double TfrmAfskrivningSummer::AfskrivningerFraBilledet(bool AosAss, const TKOVObjectList *Linier)
{
    return SumLinier(
        Linier, [AosAss](int Grund) { return ErAfskrivningskonto(AosAss, Grund); },
        &TOpgoerelseStateCO::periodensAfskrivning);
}

double TfrmAfskrivningSummer::PeriodensAfskrivninger(bool AosAss, const TKOVObjectList *Posteringslinier)
{
    return SumLinier(
        Posteringslinier, [AosAss](int Grund) { return ErAfskrivningPosteret(AosAss, Grund); },
        &TOpgoerelseStateCO::efterposteringBelob);
}

void TfrmAfskrivningSummer::Beregn(bool AosAss, const TKOVObjectList *Linier, const TKOVObjectList *Posteringslinier)
{
    nedAfskrivningerFraBilledet->SetKOVValue(AfskrivningerFraBilledet(AosAss, Linier));
    nedPeriodensAfskrivninger->SetKOVValue(PeriodensAfskrivninger(AosAss, Posteringslinier));
}

void TfrmAfskrivningSummer::VisAfskrivningSummer(
    bool AosAss, const TKOVObjectList *Linier, const TKOVObjectList *Posteringslinier)
{
    std::unique_ptr<TfrmAfskrivningSummer> dialog(TfrmQ27Dialog::Create<TfrmAfskrivningSummer>(nullptr));
    // The totals are set before exec, which returns only when the dialog is closed; the lists are
    // just read.
    dialog->Beregn(AosAss, Linier, Posteringslinier);
    dialog->exec();
}
