/*
 * Lets the user pick a place from the frame fmSteder and hands it to the caller. VaelgSted creates
 * the dialog, sets the date and level through Initialiser, runs it, and takes the choice out
 * before the dialog is deleted. FValgt records only that a choice was made; the place itself is
 * the frame's current row.
 */
#include "modules/kontoplan/forms/dimensioner/FSteder.h"

#include <memory>

#include <QDate>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "modules/kontoplan/forms/dimensioner/StederSelectionController.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

TfrmSteder::TfrmSteder(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSteder"));
    setWindowTitle(QStringLiteral("Steder"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(fmSteder).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(fmSteder->grSteder);
    SaetGenindlaesning([this] { KaldOgVisFejl(fmSteder->fmErrorPanel, [this] { fmSteder->Genlaes(); }); });
}

void TfrmSteder::Initialiser(const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau)
{
    pbOverfoer->setEnabled(Overfoer);
    // Without a date the property's list shows the places valid today.
    TKOVDate idag;
    // A null and an empty date are treated alike. idag is declared outside the block because Dato
    // may point to it until the criteria have been set.
    if (!Dato || Dato->IsEmpty()) {
        // The date becomes a number of eight digits: 9 March 2024 gives 20240309.
        idag.SetAsInteger(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt());
        Dato = &idag;
    }
    // The criteria are set before the frame is initialised, so it starts with the right date.
    fmSteder->Kriterier()->Initialiser(Dato, 1);
    fmSteder->Initialiser(AlleSteder, Niveau);
}

TKOVForretningsKlasse *TfrmSteder::Valgt() const
{
    return FValgt ? fmSteder->AktueltSted() : nullptr;
}

void TfrmSteder::pbOverfoerClick()
{
    if (!fmSteder->grSteder->UpdateCurrentRow())
        return;
    const TStederStateCO *sted = fmSteder->AktueltSted();
    // Only a stored place or the row that stands for all places can be picked; on a new, unsaved
    // row the dialog stays open.
    if (!sted || !(sted->Stored() || TfmSteder::ErAlleSteder(sted)))
        return;
    FValgt = true;
    done(Q27ModalResult::mrOk);
}

void TfrmSteder::pbLukClick()
{
    if (!fmSteder->grSteder->UpdateCurrentRow())
        return;
    FValgt = false;
    done(Q27ModalResult::mrCancel);
}

void TfrmSteder::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    fmSteder->OpdaterKontroller();
}

bool TfrmSteder::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmSteder->fmErrorPanel, Error, Control);
}

bool TfrmSteder::VaelgSted(QWidget *Owner, const TKOVDate *Dato, bool Overfoer, bool AlleSteder, QChar Niveau,
    TKOVForretningsKlasse *&Sted, bool &Aendret)
{
    const std::unique_ptr<TfrmSteder> dialog(TfrmQ27Dialog::Create<TfrmSteder>(Owner));
    dialog->Initialiser(Dato, Overfoer, AlleSteder, Niveau);
    dialog->exec();
    // Set also when no place was picked, as changes may have been made before the dialog was
    // closed.
    Aendret = dialog->fmSteder->Aendret();
    TKOVForretningsKlasse *valgt = dialog->Valgt();
    // Sted is left untouched without a choice, so the caller must look at the result first.
    if (!valgt)
        return false;
    // The dialog and its frame are deleted on return. The extra reference keeps the place alive
    // for the caller, who has to release it.
    valgt->IncRefCount();
    Sted = valgt;
    return true;
}
