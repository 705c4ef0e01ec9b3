/*
 * Shared commands for the picture forms: enabling the accept and withdraw menu items, withdrawing
 * an acceptance, opening an account card and picking a value for a grid cell. Keyboard focus
 * decides which list a command concerns, so AktiverAccept and OphaevAccKontrol both go through
 * HarFokus before they use a selected row. The functions keep no state of their own; the caller
 * passes in the lists, panels and targets, and null ones are tolerated where they are tested. The
 * pickers hand their result to the grid's SaetValgtVaerdi together with the session and property
 * it belongs to.
 */
#include "modules/opgoerelse/forms/billeder/BilledFaellesKommandoer.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

// Focus on a descendant counts as focus on the widget itself. A null widget, or no focused widget
// in the application, gives false.
bool TBilledFaellesKommandoer::HarFokus(const QWidget *Widget)
{
    const QWidget *fokus = QApplication::focusWidget();
    return Widget && fokus && (fokus == Widget || Widget->isAncestorOf(fokus));
}

// The cell editor is tested separately, so a grid whose cell is being edited still counts as
// focused; without an editor the null test above answers false.
bool TBilledFaellesKommandoer::HarFokus(TQ27Grid *Grid)
{
    return Grid && (HarFokus(static_cast<const QWidget *>(Grid)) || HarFokus(Grid->Editor()));
}

// The enabled text carries the & mnemonic and the disabled one does not, so a disabled item claims
// no access key.
void TBilledFaellesKommandoer::Aktiver(QAction *Punkt, bool Aktiv, const QString &Tekst, const QString &Deaktiveret)
{
    Punkt->setEnabled(Aktiv);
    Punkt->setText(Aktiv ? Tekst : Deaktiveret);
}

// Without Opdatering every item is disabled. Otherwise the status of the selected outcome decides:
// 'A' enables only the withdrawal, 'F' neither, any other status only the acceptance. Both note
// items follow the same condition, a current note in a focused note list.
void TBilledFaellesKommandoer::AktiverAccept(
    const TAcceptPunkter &Punkter, TfmKontrolUdfald *Kontrol, TfmNotatListe *Notater, bool Opdatering)
{
    const TKontrolUdfaldStateCO *udfald
        = Kontrol && HarFokus(Kontrol->grKontrolUdfald) ? Kontrol->ValgtUdfald() : nullptr;
    const bool notat = Opdatering && Notater && Notater->AktuelNotat() && HarFokus(Notater->grNotater);
    const bool accKontrol = Opdatering && udfald && udfald->kontrolstatus() != u'A' && udfald->kontrolstatus() != u'F';
    const bool ophaevKontrol = Opdatering && udfald && udfald->kontrolstatus() == u'A';
    for (QAction *a : Punkter.AccKontrol)
        Aktiver(a, accKontrol, QStringLiteral("&Acc. kontroludslag"), QStringLiteral("Acc. kontroludslag"));
    for (QAction *a : Punkter.OphaevKontrol)
        Aktiver(a, ophaevKontrol, QString::fromUtf8("Op&hæv acc."), QString::fromUtf8("Ophæv acc."));
    for (QAction *a : Punkter.AccNotat)
        Aktiver(a, notat, QStringLiteral("&Acc. Notat"), QStringLiteral("Acc. notat"));
    for (QAction *a : Punkter.OphaevNotat)
        Aktiver(a, notat, QString::fromUtf8("Op&hæv acc."), QString::fromUtf8("Ophæv acc."));
}

// False means that there was no current note or that the call failed; the row is redrawn only
// after success.
bool TBilledFaellesKommandoer::OphaevAccNotat(TfmNotatListe *Notater, TfmErrorPanel *Panel)
{
    TNotatStateCO *notat = Notater ? Notater->AktuelNotat() : nullptr;
    if (!notat)
        return false;
    TKOVDate til;
    til.SetAsInteger(SystemKlasse()->opgaveValgTildato());
    TNotaterFacadeCO *facade = SystemKlasse()->notatFacade();
    // A withdrawal whose answer was lost is read back: sent again, it would be refused by the withdrawal itself.
    if (!TfrmQ27::KaldOgVisFejl(Panel, [&] {
            GemEnGang([&] { facade->ophaevAccepterNotat(notat, generel::Opgavetyper::OPGOERELSE, &til); },
                [&] { return facade->acceptOphaevet(notat, generel::Opgavetyper::OPGOERELSE, &til); });
        }))
        return false;
    Notater->grNotater->RedrawRow(Notater->grNotater->Row());
    return true;
}

// True means the command was taken up here, even if OphaevAccept answers false; false lets the
// caller tell that nothing applied or the user declined.
bool TBilledFaellesKommandoer::OphaevAccKontrol(TfmKontrolUdfald *Kontrol)
{
    if (!Kontrol || !HarFokus(Kontrol->grKontrolUdfald))
        return false;
    const TKontrolUdfaldStateCO *udfald = Kontrol->ValgtUdfald();
    if (!udfald)
        return false;
    // Read before the withdrawal, so the remark is deleted afterwards only if the user was asked
    // about it.
    const bool bemaerkning = udfald->bemerkning();
    if (bemaerkning) {
        const std::unique_ptr<TKOVError> spoergsmaal(
            TKOVError::CreateCode(QString(), TfrmOpgorelseBillede::SpoergOphaevMedBemaerkning, QString()));
        // OK and Cancel with the question mark.
        spoergsmaal->SetStyle(33);
        spoergsmaal->SetTitle(QString::fromUtf8("Acceptér"));
        // Any answer but 1 leaves before anything is changed.
        if (SystemKlasse()->ShowError(spoergsmaal.get(), Kontrol->grKontrolUdfald) != 1)
            return false;
    }
    if (Kontrol->OphaevAccept() && bemaerkning) {
        Kontrol->SletBemaerkning();
        Kontrol->KanLukke();
    }
    return true;
}

void TBilledFaellesKommandoer::VisKontokort(QWidget *Ejer, TKOVForretningsKlasse *Objekt, int Nummer, bool Posteringer)
{
    if (!Objekt || Nummer <= 0)
        return;
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    // Frees the temporary account however the function is left, also by an exception.
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    // Only a statement line supplies the four dimension codes; for other objects they stay as
    // created.
    if (const auto *linie = dynamic_cast<const TOpgoerelseStateCO *>(Objekt)) {
        konto->SetkodeVirkPrivat(linie->kodeVirksomhed());
        konto->SetkodePerson(linie->kodePerson());
        konto->SetkodeSted(linie->kodeSted());
        konto->SetkodeProduktionsgren(linie->produktionsgren());
    }
    // The last two digits are the specification: 123405 gives main account 1234 and specification
    // 5.
    konto->SetkontoGrundkonto(Nummer / 100);
    konto->SetkontoSpecifikation(Nummer % 100);
    konto->kontonummer()->SetAsInteger(Nummer);
    TfrmKontokort::VisKontokort(Ejer, Objekt, Posteringer, konto, nullptr, -1, -1, true);
}

void TBilledFaellesKommandoer::VaelgProduktionsgren(const TVaerdiMaal &Maal)
{
    int nuvaerende = 0;
    // The property is looked up first, since the object's class may lack it; the picker then
    // starts from 0, as it does for a negative value.
    if (Maal.Objekt && Maal.Objekt->ClassType()->FindProperty(Maal.Egenskab))
        nuvaerende = std::max(0, Maal.Objekt->GetPropertyByName(Maal.Egenskab).toInt());
    bool aendret = false;
    const int valgt = TModulDialoger::VaelgProduktionsgren(QString::number(nuvaerende), u'E', Maal.Redigerbar, aendret);
    // The picker also opens for a read-only target, but its choice is then dropped. A negative
    // result leaves the value untouched, while 0 is written like any other choice.
    if (!Maal.Redigerbar || valgt < 0 || !Maal.Grid || !Maal.Objekt)
        return;
    Maal.Grid->SaetValgtVaerdi(
        Maal.Session, Maal.Egenskab, [&] { Maal.Objekt->SetPropertyByName(Maal.Egenskab, valgt); });
}

void TBilledFaellesKommandoer::VaelgSted(QWidget *Ejer, const TVaerdiMaal &Maal)
{
    int kode = 0;
    bool aendret = false;
    // The dialog comes first in the condition, so it is shown even when nothing can be written
    // back. It starts from 0, not from the target's present value.
    if (!TModulDialoger::VaelgStedKode(Ejer, nullptr, Maal.Redigerbar, false, u'E', kode, aendret) || !Maal.Redigerbar
        || !Maal.Grid || !Maal.Objekt)
        return;
    Maal.Grid->SaetValgtVaerdi(
        Maal.Session, Maal.Egenskab, [&] { Maal.Objekt->SetPropertyByName(Maal.Egenskab, kode); });
}
