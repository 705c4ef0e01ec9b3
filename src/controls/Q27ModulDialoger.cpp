#include "controls/Q27ModulDialoger.h"

#include <map>
#include <memory>

#include <QScopeGuard>

#include "kovtools/KOVForretningsKlasse.h"
#include "platform/Exception.h"

namespace {

std::map<TModulDialog, TModulDialoger::TFabrik> &Fabrikker()
{
    static std::map<TModulDialog, TModulDialoger::TFabrik> fabrikker;
    return fabrikker;
}

// Makes the registered dialog and answers it as the interface its entry uses.
template<class I>
std::unique_ptr<TfrmQ27Dialog> LavDialog(TModulDialog Dialog, QWidget *Owner, const char *Indgang, I *&Graenseflade)
{
    const auto it = Fabrikker().find(Dialog);
    if (it == Fabrikker().end())
        throw EKOVFrameworkError(
            QStringLiteral("TModulDialoger.%1: the dialog is not registered").arg(QLatin1String(Indgang)));
    std::unique_ptr<TfrmQ27Dialog> dialog(it->second(Owner));
    Graenseflade = dynamic_cast<I *>(dialog.get());
    if (!Graenseflade)
        throw EKOVFrameworkError(QStringLiteral("TModulDialoger.%1: the registered dialog lacks the entry's interface")
                                     .arg(QLatin1String(Indgang)));
    return dialog;
}

struct TVaelgere
{
    std::unique_ptr<IKontoplanVaelger> Kontoplan;
    TVaelgProduktionsgren Produktionsgren;
    TVaelgMomssats Momssats;
    TVaelgSted Sted;
};

TVaelgere &Vaelgere()
{
    static TVaelgere vaelgere;
    return vaelgere;
}

[[noreturn]] void IkkeRegistreret(const char *Indgang)
{
    throw EKOVFrameworkError(
        QStringLiteral("TModulDialoger.%1: the picker is not registered").arg(QLatin1String(Indgang)));
}

} // namespace

void TModulDialoger::RegistrerKontoplanVaelger(std::unique_ptr<IKontoplanVaelger> Vaelger)
{
    Vaelgere().Kontoplan = std::move(Vaelger);
}

void TModulDialoger::RegistrerProduktionsgrenVaelger(TVaelgProduktionsgren Vaelger)
{
    Vaelgere().Produktionsgren = std::move(Vaelger);
}

void TModulDialoger::RegistrerMomssatsVaelger(TVaelgMomssats Vaelger)
{
    Vaelgere().Momssats = std::move(Vaelger);
}

void TModulDialoger::RegistrerStedVaelger(TVaelgSted Vaelger)
{
    Vaelgere().Sted = std::move(Vaelger);
}

void TModulDialoger::RegistrerModulDialog(TModulDialog Dialog, TFabrik Fabrik)
{
    if (Fabrik)
        Fabrikker()[Dialog] = std::move(Fabrik);
    else
        Fabrikker().erase(Dialog);
}

bool TModulDialoger::ErRegistreret(TModulDialog Dialog)
{
    switch (Dialog) {
    case TModulDialog::Kontoplan:
        return Vaelgere().Kontoplan != nullptr;
    case TModulDialog::Produktionsgrene:
        return bool(Vaelgere().Produktionsgren);
    case TModulDialog::Momssatser:
        return bool(Vaelgere().Momssats);
    case TModulDialog::Steder:
        return bool(Vaelgere().Sted);
    default:
        return Fabrikker().count(Dialog) != 0;
    }
}

IKontoplanVaelger &TModulDialoger::Kontoplan()
{
    if (!Vaelgere().Kontoplan)
        IkkeRegistreret("Kontoplan");
    return *Vaelgere().Kontoplan;
}

int TModulDialoger::VaelgProduktionsgren(const QString &Nummer, QChar Niveau, bool Overfoer, bool &Aendret)
{
    if (!Vaelgere().Produktionsgren)
        IkkeRegistreret("VaelgProduktionsgren");
    return Vaelgere().Produktionsgren(Nummer, Niveau, Overfoer, Aendret);
}

bool TModulDialoger::VaelgMomssats(QWidget *Owner, bool Overfoer, int FokusKolonne, TKOVForretningsKlasse *&Sats)
{
    if (!Vaelgere().Momssats)
        IkkeRegistreret("VaelgMomssats");
    return Vaelgere().Momssats(Owner, Overfoer, FokusKolonne, Sats);
}

bool TModulDialoger::VaelgSted(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau,
    TKOVForretningsKlasse *&Sted, bool &Aendret)
{
    if (!Vaelgere().Sted)
        IkkeRegistreret("VaelgSted");
    return Vaelgere().Sted(Owner, Dato, Overfoer, AlleSteder, Niveau, Sted, Aendret);
}

namespace {

// The code property of a chosen object, which is released.
bool TagKode(bool Valgt, TKOVForretningsKlasse *Objekt, const char *Egenskab, int &Kode)
{
    const auto frigiv = qScopeGuard([Objekt] { TKOVForretningsKlasse::Free(Objekt); });
    if (!Valgt || !Objekt)
        return false;
    Kode = Objekt->GetPropertyByName(QLatin1String(Egenskab)).toInt();
    return true;
}

} // namespace

bool TModulDialoger::VaelgMomsKode(QWidget *Owner, bool Overfoer, int FokusKolonne, int &MomsKode)
{
    TKOVForretningsKlasse *sats = nullptr;
    const bool valgt = VaelgMomssats(Owner, Overfoer, FokusKolonne, sats);
    return TagKode(valgt, sats, "momsKode", MomsKode);
}

bool TModulDialoger::VaelgStedKode(
    QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau, int &KodeSted, bool &Aendret)
{
    TKOVForretningsKlasse *sted = nullptr;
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
    return betalingsarter->Overfoert() ? betalingsarter->AktuelKonto() : nullptr;
}

void TModulDialoger::VisNotater(
    QWidget *Owner, TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top)
{
    INotaterDialog *notater = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog = LavDialog(TModulDialog::Notater, Owner, "VisNotater", notater);
    notater->Initialiser(Parametre, ErrorPanel, Left, Top);
    dialog->exec();
}

void TModulDialoger::VisProdgreneResultat(TfrmQ27 *Owner)
{
    IProdgreneResultatDialog *resultat = nullptr;
    const std::unique_ptr<TfrmQ27Dialog> dialog
        = LavDialog(TModulDialog::ProdgreneResultat, Owner, "VisProdgreneResultat", resultat);
    resultat->Initialiser();
    dialog->exec();
}
