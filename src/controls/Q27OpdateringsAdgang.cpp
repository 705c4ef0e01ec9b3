#include "controls/Q27OpdateringsAdgang.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "controls/Q27Form.h"
#include "controls/Q27SystemInterface.h"
#include "kovtools/KOVIntegerList.h"

namespace {

// The product form the user works in: the one that holds the focus, else the active window; in a window
// that holds module windows, while the focus is outside them, the module in front. Null outside product forms.
const TfrmQ27 *AktivForm()
{
    QWidget *aktiv = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    const auto *form = qobject_cast<const TfrmQ27 *>(TKOVForm::OwningForm(aktiv));
    if (const QMdiArea *moduler = form ? form->findChild<QMdiArea *>() : nullptr) {
        const QMdiSubWindow *vindue = moduler->currentSubWindow();
        if (const auto *modul = vindue ? qobject_cast<const TfrmQ27 *>(vindue->widget()) : nullptr)
            return modul;
    }
    return form;
}

// The farmer's access to the property in the form he works in; true outside product forms.
bool LandmandsAdgangIAktivForm()
{
    const TfrmQ27 *form = AktivForm();
    return !form || form->LandmandOpdateringsAdgang();
}

bool EjendomsAdgang(const IQ27System &System, int Type, bool IKOV, bool IZJ)
{
    if (Type >= 30)
        return System.HarAktueltMedlem() && LandmandsAdgangIAktivForm();
    if (Type == 10)
        return IKOV;
    if (Type == 12)
        return IZJ;
    return Type != 21;
}

} // namespace

bool HarOpdateringsAdgangKreds(QChar Niveau, int Kreds, bool IgnorerLaeseAdgang)
{
    const IQ27System *system = Q27System();
    if (!system)
        return false;
    const int type = system->aktuelBrugertype();
    const bool iKOV = system->egneKredseKOV().IndexOf(Kreds) >= 0;
    const bool iZJ = system->egneKredseZJ().IndexOf(Kreds) >= 0;
    switch (Niveau.unicode()) {
    case 'E':
        return EjendomsAdgang(*system, type, iKOV, iZJ) && (IgnorerLaeseAdgang || !system->readAdgang());
    case 'K':
        if (type == 20 || type >= 30 || (type == 12 && !iZJ))
            return false;
        return !(type == 10 && !iKOV);
    case 'L':
        return type == 12;
    default:
        return false;
    }
}

bool HarOpdateringsAdgang(QChar Niveau, bool IgnorerLaeseAdgang)
{
    const IQ27System *system = Q27System();
    return HarOpdateringsAdgangKreds(Niveau, system ? system->aktuelKredsnr() : 0, IgnorerLaeseAdgang);
}

bool HarOpdateringsAdgangNiveau(int Niveau, int Kreds, bool IgnorerLaeseAdgang)
{
    static constexpr char kNiveauer[] = {'L', 'K', 'E'};
    const QChar niveau = Niveau >= 0 && Niveau < 3 ? QChar(QLatin1Char(kNiveauer[Niveau])) : QChar(QLatin1Char(' '));
    return HarOpdateringsAdgangKreds(niveau, Kreds, IgnorerLaeseAdgang);
}
