#include "controls/Q27ModulDialoger.h"

#include <map>
#include <memory>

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

} // namespace

void TModulDialoger::RegistrerModulDialog(TModulDialog Dialog, TFabrik Fabrik)
{
    if (Fabrik)
        Fabrikker()[Dialog] = std::move(Fabrik);
    else
        Fabrikker().erase(Dialog);
}

bool TModulDialoger::ErRegistreret(TModulDialog Dialog)
{
    return Fabrikker().count(Dialog) != 0;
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
