/*
 * Turns server objects and control contents into the plain values the rule dialogs work with, and
 * back again. The company list is read once, sorted and copied into parallel lists, from which a
 * grid column gets its drop-down and a pair of numbers finds its id. The level table pairs a
 * property name with a getter and a setter, so that a dialog can treat the five levels of a
 * posting rule alike. The rest are small stateless helpers for buttons, Esc and number fields.
 */
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Dialog.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace ReglDialoger {

TVirksomheder TVirksomheder::HentAktive()
{
    // The list belongs to this method and is released on the way out, also when something below
    // throws. What the answer needs is therefore copied as texts and numbers first.
    TKOVObjectList *liste
        = MedGenforsoeg([] { return SystemKlasse()->DataoverforselFacade()->listAktiveVirksomheder(); });
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    QList<TVirksomhedsTilladelseStateCO *> virksomheder;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        // The collected pointers are borrowed from the list; null and objects of another class are
        // passed over.
        if (auto *v = dynamic_cast<TVirksomhedsTilladelseStateCO *>(liste->Objects(i)))
            virksomheder.append(v);
    }
    // Companies with the same name keep the order in which the server gave them.
    std::stable_sort(virksomheder.begin(), virksomheder.end(),
        [](const auto *A, const auto *B) { return A->virksomhedsnavn() < B->virksomhedsnavn(); });
    TVirksomheder svar;
    // The three lists grow in step, so index i means the same company in Navne, Ider and FNumre.
    // Id and SaetKolonne rest on this.
    for (const TVirksomhedsTilladelseStateCO *v : std::as_const(virksomheder)) {
        svar.Navne.append(v->virksomhedsnavn());
        svar.Ider.append(v->ObjectID());
        svar.FNumre.append({v->projNr(), v->virknr()});
    }
    return svar;
}

QString TVirksomheder::Id(int ProjNr, int VirkNr) const
{
    // The project number comes first in the pair, as when the lists were filled; swapped numbers
    // find nothing.
    const int i = FNumre.indexOf(QPair<int, int>(ProjNr, VirkNr));
    return i >= 0 ? Ider.at(i) : QString();
}

void TVirksomheder::SaetKolonne(TObjectColumn *Kolonne) const
{
    Kolonne->ColButtonStyle = cbsCombo;
    Kolonne->ComboItems = Navne;
    Kolonne->ComboValues = Ider;
}

TLayout TitelKnap(TControl<QPushButton> Knap, const char *Tekst, const char *Genvej)
{
    // The label merely shows the key; nothing here binds it to the button. It is read as Latin-1
    // while the caption is UTF-8, so Danish letters belong in the caption alone.
    auto *taster = new QLabel(QString::fromLatin1(Genvej));
    taster->setAlignment(Qt::AlignHCenter);
    return Column({Knap.Caption(QString::fromUtf8(Tekst)).NoAutoDefault(), Widget(taster)}).Spacing(2);
}

bool EscLukker(TfrmQ27Dialog *Dialog, QWidget *Sender, QKeyEvent *Event)
{
    // A key from another window, or Esc together with a modifier such as Shift, is left to the
    // usual handling.
    if (Event->key() != Qt::Key_Escape || Event->modifiers() != Qt::NoModifier || !Sender || Sender->window() != Dialog)
        return false;
    // Queued, so that the dialog isn't closed while the sending control is still handling the key.
    // If Dialog is destroyed before that, Qt drops the call.
    QMetaObject::invokeMethod(
        Dialog, [Dialog] { Dialog->reject(); }, Qt::QueuedConnection);
    return true;
}

namespace {

using dataoverforsel::NiveauKode;

// The names are compared exactly, case included, with the property name a caller asks for. The
// table is static, so pointers and spans into it stay valid after the call.
const TNiveauFelt kRDNiveauFelter[] = {
    {"kontonummer", &TKonteringsreglStateCO::kontoNiveauKode, &TKonteringsreglStateCO::SetkontoNiveauKode},
    {"kontoMoms", &TKonteringsreglStateCO::kontoMomsNiveauKode, &TKonteringsreglStateCO::SetkontoMomsNiveauKode},
    {"kontoKvantum1", &TKonteringsreglStateCO::kontoKvantum1NiveauKode,
        &TKonteringsreglStateCO::SetkontoKvantum1NiveauKode},
    {"kontoKvantum2", &TKonteringsreglStateCO::kontoKvantum2NiveauKode,
        &TKonteringsreglStateCO::SetkontoKvantum2NiveauKode},
    {"kontoSum", &TKonteringsreglStateCO::kontoSumNiveauKode, &TKonteringsreglStateCO::SetkontoSumNiveauKode},
};

} // namespace

std::span<const TNiveauFelt> NiveauFelter()
{
    return kRDNiveauFelter;
}

const TNiveauFelt *NiveauFelt(const QString &Egenskab)
{
    for (const TNiveauFelt &f : kRDNiveauFelter) {
        if (Egenskab == QLatin1String(f.Egenskab))
            return &f;
    }
    return nullptr;
}

// "Neither" is three characters, a blank between two apostrophes, and not an empty text.
QString KSVaerdi(dataoverforsel::KSKode Kode)
{
    switch (Kode) {
    case dataoverforsel::KSKode::KOEB:
        return QStringLiteral("1");
    case dataoverforsel::KSKode::SALG:
        return QStringLiteral("2");
    default:
        return QStringLiteral("' '");
    }
}

// " 42 " gives 42, while an empty field, letters or a number too large for an int give the null
// integer.
int FeltTal(const TQ27NumEdit *Felt)
{
    bool ok = false;
    const int tal = Felt->FilteredText().trimmed().toInt(&ok);
    return ok ? tal : TQ27CorbaObject::NullInt;
}

// The reverse of FeltTal: without the test the null integer would be shown as digits.
void SaetFeltTal(TQ27NumEdit *Felt, int Tal)
{
    Felt->setText(Tal == TQ27CorbaObject::NullInt ? QString() : QString::number(Tal));
}

} // namespace ReglDialoger
