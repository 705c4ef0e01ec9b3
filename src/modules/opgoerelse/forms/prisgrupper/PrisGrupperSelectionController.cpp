/*
 * Supplies the price-group screens with the chosen level and with the server calls of their grid.
 * The selection object holds level, district and system number, and the grid controller reads them
 * from it at each call, so a new level takes effect with the next read, save or delete. Reads and
 * saves use the end date of the task period. Two helpers serve the dialogs: one stores the edits
 * before closing, the other places the window.
 */
#include "modules/opgoerelse/forms/prisgrupper/PrisGrupperSelectionController.h"

#include <memory>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"

void TPrisGrupperSelectionController::SetAktueltNiveau(int Niveau)
{
    // Checked before any field changes, so a refused level leaves level, district and system
    // number matching each other.
    KontoKoblingNiveau::Kontroller(Niveau);
    FAktueltNiveau = Niveau;
    FKreds = KontoKoblingNiveau::KredsNummer(Niveau);
    FSystemNummer = KontoKoblingNiveau::SystemNummer(Niveau);
    Aendret();
}

QChar TPrisGrupperSelectionController::NiveauTegn() const
{
    return KontoKoblingNiveau::Bogstav(FAktueltNiveau);
}

void TPrisGrupperSelectionController::SetVisAlle(bool Value, bool Stille)
{
    FVisAlle = Value;
    if (!Stille)
        Aendret();
}

namespace {

// The end of the task period, the date the groups are read and saved at.
void SaetPrisgruppeDato(TKOVDate &Dato)
{
    Dato.SetAsInteger(SystemKlasse()->opgaveValgTildato());
}

} // namespace

int TPrisGrupperGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    // A null pointer or an object of another class gives key 0, as dynamic_cast answers null for
    // both.
    const auto *gruppe = dynamic_cast<TPrisgruppeStateCO *>(Obj);
    return gruppe ? gruppe->prisgruppeNummer() : 0;
}

TKOVObjectList *TPrisGrupperGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    // The start is moved one number against the reading direction: key 100 asks from 99 forwards
    // and from 101 backwards. Key 0 forwards stays 0.
    int start = Noegle;
    if (Frem && Noegle > 0)
        start = Noegle - 1;
    else if (!Frem)
        start = Noegle + 1;
    TKOVDate dato;
    SaetPrisgruppeDato(dato);
    const int kreds = FValg->Kreds();
    const int systemNummer = FValg->SystemNummer();
    TKOVObjectList *liste = MedGenforsoeg([&] {
        // The facade is fetched inside the retried call, so each attempt asks for it anew.
        const std::shared_ptr<TPrisgruppeFacadeCO> facade = SystemKlasse()->prisgruppeFacade();
        return facade->listPrisgrupper(Antal, start, Frem, kreds, systemNummer, &dato);
    });
    if (liste && liste->Count() > 0) {
        liste->AddSortProperty(QStringLiteral("prisgruppeNummer"), false);
        liste->Sort();
        for (int i = 0; i < liste->Count(); ++i)
            static_cast<TPrisgruppeStateCO *>(liste->Items(i))->BlankLevelsToNull();
    }
    return liste;
}

void TPrisGrupperGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    TKOVDate dato;
    SaetPrisgruppeDato(dato);
    auto *gruppe = static_cast<TPrisgruppeStateCO *>(Obj);
    const TTimeglas timeglas;
    MedGenforsoeg([&] {
        SystemKlasse()->prisgruppeFacade()->savePrisgruppe(FValg->Kreds(), gruppe, FValg->SystemNummer(), &dato);
    });
}

void TPrisGrupperGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    auto *gruppe = static_cast<TPrisgruppeStateCO *>(Obj);
    const TTimeglas timeglas;
    if (FValg->SletMaade() == 1)
        SystemKlasse()->prisgruppeFacade()->sletPrisgruppe(gruppe);
    else
        SystemKlasse()->prisgruppeFacade()->sletPrisgruppeVersion(FValg->Kreds(), gruppe, FValg->SystemNummer());
}

bool GemPrisgruppeRettelser(TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel)
{
    // The row being edited must reach the session first, otherwise HasChanges could miss the last
    // edit. A row that can't be stored keeps the dialog open.
    if (!Grid->UpdateCurrentRow())
        return false;
    TKOVForretningsKlasse *fejl = nullptr;
    return TfrmQ27::KaldOgVisFejl(Panel, [&] { return !Session->HasChanges() || Session->SaveChanges(fejl); },
        {.Ryd = true, .KastUdenFejl = false})
        .value_or(false);
}

void PlacerPrisgruppeDialog(QWidget *Dialog)
{
    const QScreen *skaerm = Dialog->screen() ? Dialog->screen() : QGuiApplication::primaryScreen();
    if (!skaerm)
        return;
    const QRect omraade = skaerm->availableGeometry();
    // With a free area from 0 and 1040 high, the dialog stands at 20 and becomes 960 high; a
    // larger minimum height wins over that.
    Dialog->setGeometry(
        Dialog->x(), omraade.top() + 20, Dialog->width(), qMax(Dialog->minimumHeight(), omraade.height() - 80));
}
