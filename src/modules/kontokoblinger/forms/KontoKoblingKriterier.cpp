/*
 * Turns a level (Land, Kreds or Ejendom) into the letter, Kreds number and system number that
 * server calls take, with -1 for a number that does not apply. TKontoKoblingKriterier keeps the
 * level and both numbers, which SaetNiveau sets together, and GemKobling reads them back when it
 * saves a link. The menu helper is separate and uses none of this state.
 */
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "controls/Q27Form.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

// The error is cloned, so the exception does not depend on how long the caller's Fejl lives; a
// null Fejl stays null. Obj is kept as given.
EQ27ServerFejl::EQ27ServerFejl(const TKOVError *Fejl, TKOVForretningsKlasse *Obj)
    : FFejl(Fejl ? Fejl->Clone() : nullptr)
    , FObject(Obj)
{ }

TDialogKriterieController::TDialogKriterieController(QWidget *Ejer, TAendret Aendret)
    : FEjer(Ejer)
    , FAendret(std::move(Aendret))
{ }

TDialogKriterieController::~TDialogKriterieController() = default;

void TDialogKriterieController::Aendret() const
{
    // The callback may be empty; calling an empty one would throw.
    if (FAendret)
        FAendret();
}

namespace KontoKoblingNiveau {

QChar Bogstav(int Niveau)
{
    switch (Niveau) {
    case Land:
        return QLatin1Char('L');
    case Kreds:
        return QLatin1Char('K');
    case Ejendom:
        return QLatin1Char('E');
    default:
        return QLatin1Char('*');
    }
}

// Land has nothing above it and gives its own 'L', as does a number outside the range.
QChar OvenliggendeBogstav(int Niveau)
{
    return Niveau == Ejendom ? QLatin1Char('K') : QLatin1Char('L');
}

// Tries each level through Bogstav, so the letters are defined in one place: 'K' fails against
// Land's 'L', then matches Kreds.
int AfBogstav(QChar Bogstav)
{
    for (int niveau = Land; niveau <= Ejendom; ++niveau) {
        if (KontoKoblingNiveau::Bogstav(niveau) == Bogstav)
            return niveau;
    }
    // Reached by '*' and by lower-case letters too, as the comparison is exact.
    return -1;
}

void Kontroller(int Niveau)
{
    if (Niveau < Land || Niveau > Ejendom)
        throw ERangeError(QString::fromUtf8("AktueltNiveau har fået en umulig værdi (%1)").arg(Niveau));
}

int KredsNummer(int Niveau)
{
    return Niveau == Land ? -1 : SystemKlasse()->aktuelKredsnr();
}

// -1 also comes back at Ejendom when no member is current, so it does not prove a higher level.
int SystemNummer(int Niveau)
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    return Niveau == Ejendom && medlem ? medlem->systemNummer() : -1;
}

bool HarOpdateringsret(int Niveau)
{
    return HarOpdateringsAdgang(Bogstav(Niveau), false);
}

} // namespace KontoKoblingNiveau

// The value is stored before the callback runs, so a handler reads the new one. Setting the same
// value again still calls it.
void TKontoKoblingKriterier::SetKunAktive(bool Value)
{
    FKunAktive = Value;
    Aendret();
}

QChar TKontoKoblingKriterier::NiveauBogstav() const
{
    return KontoKoblingNiveau::Bogstav(FAktueltNiveau);
}

QChar TKontoKoblingKriterier::OvenliggendeNiveauBogstav() const
{
    return KontoKoblingNiveau::OvenliggendeBogstav(FAktueltNiveau);
}

void TKontoKoblingKriterier::SaetNiveau(int Niveau)
{
    // Checked first, so a throw leaves the old level and numbers intact.
    KontoKoblingNiveau::Kontroller(Niveau);
    FAktueltNiveau = Niveau;
    FKredsNummer = KontoKoblingNiveau::KredsNummer(Niveau);
    // Both numbers are snapshots: after a change of member or Kreds, SaetNiveau must run again. It
    // does not call Aendret.
    FSystemNummer = KontoKoblingNiveau::SystemNummer(Niveau);
}

TKontoKoblingMenuer::TKontoKoblingMenuer(TfrmQ27 *Form, QMenuBar *Bar)
    : FForm(Form)
    , FBar(Bar)
{ }

QMenu *TKontoKoblingMenuer::Menu(const char *Navn, const QString &Caption) const
{
    QMenu *menu = FBar->addMenu(Caption);
    // The name goes on the menu's action, not on the QMenu itself.
    menu->menuAction()->setObjectName(QString::fromLatin1(Navn));
    return menu;
}

// Menus are appended to the bar, so call this after adding those that belong to the left.
void TKontoKoblingMenuer::OpsaetningOgHjaelp(int HelpContext) const
{
    QMenu *opsaetning = Menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = Menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(FForm, opsaetning, hjaelp,
        {.HjaelpOmraade = {"mniHjaelpAktueltOmraade"},
            .HjaelpSkaerm = {"mniHjaelpKontokoblinger", QString::fromUtf8("H&jælp til Kontokoblinger")},
            .HelpContext = HelpContext,
            .Om = {"mniOmQ27"}});
}

void GemKobling(TKontokoblingStateCO *Kobling, const TKontoKoblingKriterier &Kriterier)
{
    const TKontoKoblingKriterier &k = Kriterier;
    const TTimeglas timeglas;
    // A new link whose answer was lost is looked for before the save goes again, which would store it twice; the
    // links of its validity are read first, as the list shown may be of other days or of the active ones only, and
    // none of them is taken for it.
    GemEnGang(
        Kobling,
        [&] {
            return SystemKlasse()->kontokoblingerFacade()->KoblingerFoer(Kobling, quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.SystemNummer());
        },
        [&] {
            SystemKlasse()->kontokoblingerFacade()->saveKobling(Kobling, quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer());
        },
        [&](const QSet<QString> &Foer) {
            // Searches with the same level, account plan and numbers as the save; at Kreds, for
            // example, both pass system number -1.
            return SystemKlasse()->kontokoblingerFacade()->KoblingGemt(Kobling, quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.SystemNummer(), Foer);
        });
}
