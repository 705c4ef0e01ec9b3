/*
 * Fills a period combo from the system object's task selection and tells by index which entries
 * count as history. The strategies differ only in whether the four earlier periods are added and
 * in the history rule. Each entry holds a raw pointer to its period, which periodeVedIndeks reads
 * back, so a period must outlive its entry.
 */
#include "modules/supplerendeoplysninger/controlclasses/PeriodeStrategi.h"

#include <QComboBox>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/controlclasses/DatoAritmetik.h"
#include "platform/Exception.h"

namespace {

TPeriodeStateCO *NyPeriodeAf(int Fra, int Til)
{
    auto *periode = ::CreateNew<TPeriodeStateCO>();
    TKOVDate fra, til;
    fra.SetAsInteger(Fra);
    til.SetAsInteger(Til);
    periode->SetfraDato(&fra);
    periode->SettilDato(&til);
    return periode;
}

TSystemKlasse &PeriodeSystem()
{
    TSystemKlasse *system = SystemKlasse();
    // Without a system object there are no dates to build periods from, so the fill stops with an
    // exception before it adds an entry.
    if (!system)
        throw EKOVFrameworkError(QStringLiteral("There is no system object"));
    return *system;
}

} // namespace

void TPeriodeStrategi::tilfoejPeriode(TPeriodeStateCO *Periode, QComboBox *Combo)
{
    const QString tekst
        = Periode->fraDato()->FormatDate(false) + QStringLiteral(" - ") + Periode->tilDato()->FormatDate(false);
    // The combo stores the bare pointer as void and will not release it when the entry goes.
    Combo->addItem(tekst, QVariant::fromValue(static_cast<void *>(Periode)));
}

TPeriodeStateCO *TPeriodeStrategi::periodeVedIndeks(const QComboBox *Combo, int Indeks)
{
    // Covers -1 too, which a QComboBox gives as its current index when nothing is selected.
    if (Indeks < 0 || Indeks >= Combo->count())
        return nullptr;
    return static_cast<TPeriodeStateCO *>(Combo->itemData(Indeks).value<void *>());
}

void TPeriodeStrategi::fyldPerioder(QComboBox *Combo, bool FireAarTilbage)
{
    // Entries are told apart by position, so filling a combo twice would break the index rule of
    // erHistorisk.
    if (Combo->count() > 0)
        throw Exception(QStringLiteral("Programfejl - tilpasPeriodeCombo kaldt, liste ej tom"));
    TSystemKlasse &system = PeriodeSystem();
    tilfoejPeriode(NyPeriodeAf(system.opgaveValgFradato(), system.opgaveValgTildato()), Combo);
    if (!FireAarTilbage)
        return;
    TPeriodeStateCO *forrige = NyPeriodeAf(system.opgaveValgSidsteFradato(), system.opgaveValgSidsteTildato());
    tilfoejPeriode(forrige, Combo);
    for (int i = 0; i < 3; ++i) {
        auto *aeldre = ::CreateNew<TPeriodeStateCO>();
        // Each round copies the period before it and moves the copy, because the earlier object
        // already belongs to an entry. From 20230101 - 20231231 the rounds give the same days of
        // 2022, 2021 and 2020.
        aeldre->Assign(forrige);
        TDatoAritmetik::TraekAarFraPeriode(aeldre, 1);
        tilfoejPeriode(aeldre, Combo);
        forrige = aeldre;
    }
}

void TPeriodeStrategi::tilpasPeriodeCombo(QComboBox *Combo)
{
    fyldPerioder(Combo, false);
}

bool TPeriodeStrategi::erHistorisk(int) const
{
    return false;
}

void TPeriodeStrategiOpgOgSidste::tilpasPeriodeCombo(QComboBox *Combo)
{
    fyldPerioder(Combo, true);
}

bool TPeriodeStrategiOpgOgSidste::erHistorisk(int Indeks) const
{
    // Index 0 is the task period and 1 last year's; 2 to 4 are the older ones.
    return Indeks > 1;
}

void TPeriodeStrategiSidsteAarsTal::tilpasPeriodeCombo(QComboBox *Combo)
{
    fyldPerioder(Combo, true);
}

bool TPeriodeStrategiSidsteAarsTal::erHistorisk(int) const
{
    return true;
}
