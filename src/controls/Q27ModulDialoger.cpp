/*
 * Keeps one program-wide registry of dialog factories and pickers, and opens the dialogs through
 * it. Registration must come first: an entry whose dialog or picker is absent raises
 * EKOVFrameworkError. The dialog entries share one path: LavDialog makes the dialog and finds its
 * interface, Initialiser prepares it, exec shows it, and any result is read before the unique_ptr
 * deletes it. The picker entries check their slot and pass the arguments on unchanged. Services
 * lie in a separate map, which Registreringer and Gendan do not touch.
 */
#include "controls/Q27ModulDialoger.h"

#include <map>
#include <memory>

#include <QScopeGuard>

#include "kovtools/KOVForretningsKlasse.h"
#include "platform/Exception.h"

namespace {

TModulDialoger::TRegistreringer &Registreret()
{
    // A local static is made on the first call, so a registration made during static
    // initialisation finds it ready whatever the order of the source files.
    static TModulDialoger::TRegistreringer registreret;
    return registreret;
}

std::map<TModulDialog, TModulDialoger::TFabrik> &Fabrikker()
{
    // A reference into the shared registrations, not a map of its own, so Gendan replaces the
    // factories as well.
    return Registreret().Dialoger;
}

// Makes the registered dialog and answers it as the interface its entry uses.
template<class I>
std::unique_ptr<TfrmQ27Dialog> LavDialog(TModulDialog Dialog, QWidget *Owner, const char *Indgang, I *&Graenseflade)
{
    const auto it = Fabrikker().find(Dialog);
    if (it == Fabrikker().end())
        throw EKOVFrameworkError(
            QStringLiteral("TModulDialoger.%1: the dialog is not registered").arg(QLatin1String(Indgang)));
    // Owned before the interface is checked, so the dialog is deleted when the throw below is
    // reached.
    std::unique_ptr<TfrmQ27Dialog> dialog(it->second(Owner));
    // A cast across to an interface that TfrmQ27Dialog need not derive from. The result points
    // into the dialog itself and is good only while the caller keeps the returned unique_ptr.
    Graenseflade = dynamic_cast<I *>(dialog.get());
    if (!Graenseflade)
        throw EKOVFrameworkError(QStringLiteral("TModulDialoger.%1: the registered dialog lacks the entry's interface")
                                     .arg(QLatin1String(Indgang)));
    return dialog;
}

[[noreturn]] void IkkeRegistreret(const char *Indgang)
{
    throw EKOVFrameworkError(
        QStringLiteral("TModulDialoger.%1: the picker is not registered").arg(QLatin1String(Indgang)));
}

} // namespace

std::map<std::type_index, std::unique_ptr<TModulDialoger::TTjenestePlads>> &TModulDialoger::TjenestePladser()
{
    static std::map<std::type_index, std::unique_ptr<TTjenestePlads>> pladser;
    return pladser;
}

TModulDialoger::TTjenestePlads *TModulDialoger::FindTjenestePlads(std::type_index Type)
{
    const auto it = TjenestePladser().find(Type);
    return it == TjenestePladser().end() ? nullptr : it->second.get();
}

TModulDialoger::TTjenestePlads *TModulDialoger::TilfoejTjenestePlads(
    std::type_index Type, std::unique_ptr<TTjenestePlads> Plads)
{
    // emplace keeps an entry that already exists, so the place returned is the one stored first
    // and references to it stay good.
    return TjenestePladser().emplace(Type, std::move(Plads)).first->second.get();
}

void TModulDialoger::RegistrerKontoplanVaelger(std::unique_ptr<IKontoplanVaelger> Vaelger)
{
    // The unique_ptr becomes a shared_ptr here, which lets a copied TRegistreringer share the
    // picker instead of cloning it.
    Registreret().Kontoplan = std::move(Vaelger);
}

void TModulDialoger::RegistrerProduktionsgrenVaelger(TVaelgProduktionsgren Vaelger)
{
    Registreret().Produktionsgren = std::move(Vaelger);
}

void TModulDialoger::RegistrerMomssatsVaelger(TVaelgMomssats Vaelger)
{
    Registreret().Momssats = std::move(Vaelger);
}

void TModulDialoger::RegistrerStedVaelger(TVaelgSted Vaelger)
{
    Registreret().Sted = std::move(Vaelger);
}

void TModulDialoger::RegistrerModulDialog(TModulDialog Dialog, TFabrik Fabrik)
{
    // An empty factory is erased rather than stored: ErRegistreret counts entries, and LavDialog
    // calls whatever it finds.
    if (Fabrik)
        Fabrikker()[Dialog] = std::move(Fabrik);
    else
        Fabrikker().erase(Dialog);
}

TModulDialoger::TRegistreringer TModulDialoger::Registreringer()
{
    return Registreret();
}

void TModulDialoger::Gendan(const TRegistreringer &Registreringer)
{
    // Replaces all the parts together, so what was registered after the copy was taken is dropped.
    // A reference from Kontoplan() must not be kept across this call, as its picker may be
    // deleted.
    Registreret() = Registreringer;
}

bool TModulDialoger::ErRegistreret(TModulDialog Dialog)
{
    // The four pickers have slots of their own, so a factory registered under one of their values
    // does not count here.
    switch (Dialog) {
    case TModulDialog::Kontoplan:
        return Registreret().Kontoplan != nullptr;
    case TModulDialog::Produktionsgrene:
        return bool(Registreret().Produktionsgren);
    case TModulDialog::Momssatser:
        return bool(Registreret().Momssats);
    case TModulDialog::Steder:
        return bool(Registreret().Sted);
    default:
        return Fabrikker().count(Dialog) != 0;
    }
}

IKontoplanVaelger &TModulDialoger::Kontoplan()
{
    if (!Registreret().Kontoplan)
        IkkeRegistreret("Kontoplan");
    return *Registreret().Kontoplan;
}

int TModulDialoger::VaelgProduktionsgren(const QString &Nummer, QChar Niveau, bool Overfoer, bool &Aendret)
{
    if (!Registreret().Produktionsgren)
        IkkeRegistreret("VaelgProduktionsgren");
    return Registreret().Produktionsgren(Nummer, Niveau, Overfoer, Aendret);
}

bool TModulDialoger::VaelgMomssats(QWidget *Owner, bool Overfoer, int FokusKolonne, TKOVForretningsKlasse *&Sats)
{
    if (!Registreret().Momssats)
        IkkeRegistreret("VaelgMomssats");
    return Registreret().Momssats(Owner, Overfoer, FokusKolonne, Sats);
}

bool TModulDialoger::VaelgSted(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau,
    TKOVForretningsKlasse *&Sted, bool &Aendret)
{
    if (!Registreret().Sted)
        IkkeRegistreret("VaelgSted");
    return Registreret().Sted(Owner, Dato, Overfoer, AlleSteder, Niveau, Sted, Aendret);
}

namespace {

// The code property of a chosen object, which is released.
bool TagKode(bool Valgt, TKOVForretningsKlasse *Objekt, const char *Egenskab, int &Kode)
{
    // Set up before the first return, so the object is released when nothing was chosen and also
    // when reading the property throws.
    const auto frigiv = qScopeGuard([Objekt] { TKOVForretningsKlasse::Free(Objekt); });
    if (!Valgt || !Objekt)
        return false;
    Kode = Objekt->GetPropertyByName(QLatin1String(Egenskab)).toInt();
    return true;
}

} // namespace

bool TModulDialoger::VaelgMomsKode(QWidget *Owner, bool Overfoer, int FokusKolonne, int &MomsKode)
{
    // Starts as null, so a picker that leaves it alone gives false and MomsKode keeps its value. A
    // chosen rate whose momsKode is 2 gives true and MomsKode 2, and the rate is released.
    TKOVForretningsKlasse *sats = nullptr;
    const bool valgt = VaelgMomssats(Owner, Overfoer, FokusKolonne, sats);
    return TagKode(valgt, sats, "momsKode", MomsKode);
}

bool TModulDialoger::VaelgStedKode(
    QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau, int &KodeSted, bool &Aendret)
{
    TKOVForretningsKlasse *sted = nullptr;
    // Aendret goes straight to the picker, so it can be set even when no place is chosen and this
    // method answers false.
    const bool valgt = VaelgSted(Owner, Dato, Overfoer, AlleSteder, Niveau, sted, Aendret);
    return TagKode(valgt, sted, "kodeSted", KodeSted);
}

bool TModulDialoger::VaelgBetalingsart(QWidget *Owner, bool VaelgTilladt, QString &Kode)
{
    IBetalingsarterDialog *betalingsarter = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog
        = LavDialog(TModulDialog::Betalingsarter, Owner, "VaelgBetalingsart", betalingsarter);
    // Mode 3 is the only one this entry passes.
    betalingsarter->Initialiser(Owner, VaelgTilladt, 3);
    dialog->exec();
    const bool overfoert = betalingsarter->Overfoert();
    if (overfoert) {
        // The code is fetched into a local first, so Kode stays untouched if ValgtKode throws.
        QString valgt;
        betalingsarter->ValgtKode(valgt);
        Kode = valgt;
    }
    return overfoert;
}

TQ27KontoNr *TModulDialoger::VaelgBetalingsartKonto(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand)
{
    IBetalingsarterDialog *betalingsarter = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog
        = LavDialog(TModulDialog::Betalingsarter, Owner, "VaelgBetalingsartKonto", betalingsarter);
    betalingsarter->Initialiser(Owner, VaelgTilladt, Tilstand);
    dialog->exec();
    // The account is fetched while the dialog still exists. Null can mean a cancelled dialog or a
    // transfer without a current account; the caller cannot tell them apart.
    return betalingsarter->Overfoert() ? betalingsarter->AktuelKonto() : nullptr;
}

void TModulDialoger::VisNotater(
    QWidget *Owner, TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top)
{
    INotaterDialog *notater = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog = LavDialog(TModulDialog::Notater, Owner, "VisNotater", notater);
    // Comes before exec, so the dialog has its parameters and position when it appears.
    notater->Initialiser(Parametre, ErrorPanel, Left, Top);
    dialog->exec();
}

void TModulDialoger::VisMomsOpgoerelse(QWidget *Owner)
{
    IMomsOpgoerelseDialog *moms = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog
        = LavDialog(TModulDialog::MomsOpgoerelse, Owner, "VisMomsOpgoerelse", moms);
    // An exception while loading leaves before exec: the dialog is never shown, and the unique_ptr
    // deletes it.
    moms->Initialiser();
    dialog->exec();
}

void TModulDialoger::VisProdgreneResultat(TfrmQ27 *Owner)
{
    IProdgreneResultatDialog *resultat = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog
        = LavDialog(TModulDialog::ProdgreneResultat, Owner, "VisProdgreneResultat", resultat);
    // Loads before showing, as in VisMomsOpgoerelse; nothing is read back once the dialog closes.
    resultat->Initialiser();
    dialog->exec();
}
