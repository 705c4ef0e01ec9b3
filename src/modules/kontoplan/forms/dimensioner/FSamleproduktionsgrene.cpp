/*
 * Shows one collective production branch in a dialog around a frame that holds the grid, the edit
 * session and the error panel. Initialiser must be called before exec, as it reads the branch and
 * registers the re-read for the same number and level. OK closes only when the frame's Afslut
 * allows it, while reject drops unsaved edits.
 */
#include "modules/kontoplan/forms/dimensioner/FSamleproduktionsgrene.h"

#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kontoplan/forms/dimensioner/frameSamleProduktionsgrene.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfmSamleproduktionsgrene::TfmSamleproduktionsgrene(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("fmSamleproduktionsgrene"));
    setWindowTitle(QStringLiteral("Samleproduktionsgren"));
    setProperty("HelpContext", HelpContext);
    Build(this,
        Column({
            Q27_CONTROL(fmSamleProdgrene1).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default(),
                Q27_CONTROL(btnHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
}

void TfmSamleproduktionsgrene::Initialiser(int Nummer, int Niveau)
{
    FNiveau = Niveau;
    fmSamleProdgrene1->Initialiser(Nummer, Niveau);
    // Nummer and Niveau are captured by value because the callable runs after this method has
    // returned. It drops the open cell and rolls the session back first, so old edits do not mix
    // with the rows read anew.
    SaetGenindlaesning([this, Nummer, Niveau] {
        TfmSamleProdgrene *f = fmSamleProdgrene1;
        f->grSamleProduktionsgrene->CancelCellEdit();
        f->esSamleProdGrene->Rollback();
        KaldOgVisFejl(f->errPanel, [f, Nummer, Niveau] { f->Initialiser(Nummer, Niveau); });
    });
}

void TfmSamleproduktionsgrene::btnOKClick()
{
    if (fmSamleProdgrene1->Afslut())
        done(Q27ModalResult::mrOk);
}

void TfmSamleproduktionsgrene::reject()
{
    // Qt calls reject for Esc and for the window's close button, so both discard what is not
    // saved.
    fmSamleProdgrene1->grSamleProduktionsgrene->CancelCellEdit();
    fmSamleProdgrene1->esSamleProdGrene->Rollback();
    TfrmQ27Dialog::reject();
}

void TfmSamleproduktionsgrene::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    fmSamleProdgrene1->OpdaterMenu();
}

bool TfmSamleproduktionsgrene::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmSamleProdgrene1->errPanel, Error, Control);
}
