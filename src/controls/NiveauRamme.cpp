/*
 * Wires up the controls that level screens share and later lets them go. The methods below the
 * constructor keep no state in the frame: what they set up lives in the buttons, grid and
 * controller passed in, with Ejer as owner or as context of the connections. The order matters for
 * two of them: OpdaterVedRaekkeskift sets the grid's cell selection handler, so it belongs before
 * OpretOvenliggende, which builds on the handler already there.
 */
#include "controls/NiveauRamme.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QString>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVObjectController.h"

TfmNiveauRamme::TfmNiveauRamme(QWidget *Parent)
    : TframeQ27(Parent)
{ }

void TfmNiveauRamme::GrupperKnapper(
    QObject *Ejer, std::initializer_list<std::initializer_list<QAbstractButton *>> Grupper)
{
    for (auto gruppe : Grupper) {
        // A button group is exclusive by default, so choosing a button clears only the others of
        // its own list, even when several lists share one parent widget.
        auto *knapper = new QButtonGroup(Ejer);
        for (QAbstractButton *b : gruppe)
            knapper->addButton(b);
    }
}

void TfmNiveauRamme::ForbindNiveauKnapper(QObject *Ejer, TQ27RadioButton *Land, TQ27RadioButton *Kreds,
    TQ27RadioButton *Ejendom, const std::function<void(int Niveau)> &Valgt)
{
    int niveau = 0;
    for (TQ27RadioButton *knap : {Land, Kreds, Ejendom}) {
        // niveau is captured by value: each button keeps the number the counter had at its turn.
        QObject::connect(knap, &QRadioButton::clicked, Ejer, [Valgt, niveau] { Valgt(niveau); });
        ++niveau;
    }
}

TQ27VisOvenliggendeNiveau *TfmNiveauRamme::OpretOvenliggende(QObject *Ejer, const char *Navn, TQ27Grid *Grid,
    TKOVObjectController *Controller, std::function<void(TKOVForretningsKlasse *&Ovenliggende)> Hent,
    std::function<void(TKOVForretningsKlasse *Ovenliggende, QString &Tekst)> Tekst)
{
    auto *ovenliggende = new TQ27VisOvenliggendeNiveau(Ejer);
    ovenliggende->setObjectName(QString::fromLatin1(Navn));
    ovenliggende->SetKOVGrid(Grid);
    ovenliggende->SetKOVObjectController(Controller);
    ovenliggende->SetOnKOVGetOvenliggende(std::move(Hent));
    if (Tekst)
        ovenliggende->SetOnKOVEditTekst(std::move(Tekst));
    ovenliggende->Loaded();
    return ovenliggende;
}

void TfmNiveauRamme::OpdaterVedRaekkeskift(QObject *Ejer, TQ27Grid *Grid, std::function<void()> Opdater)
{
    Grid->SetOnSelectCell([Ejer, Grid, Opdater = std::move(Opdater)](QObject *, int, int ARow, bool &) {
        // Grid->Row() is taken as the row being left: going from row 3 to row 4 queues Opdater,
        // while a change of column within row 3 does not. The zero timer runs it from the event
        // loop, after this handler has returned, and not at all once Ejer is gone.
        if (ARow != Grid->Row())
            QTimer::singleShot(0, Ejer, Opdater);
    });
}

bool TfmNiveauRamme::SatPaaNiveau(TKOVForretningsKlasse *Obj, const QString &Egenskab, QChar Niveau)
{
    if (!Obj || Egenskab.isEmpty() || Niveau == QLatin1Char('L'))
        return false;
    const QString niv = Egenskab + QStringLiteral("Niv");
    // The class is asked first, since not every property need have a companion. For "Pris" and
    // level 'K' the property "PrisNiv" must exist and read "K".
    return Obj->ClassType()->FindProperty(niv) && Obj->GetPropertyByName(niv).toString() == QString(Niveau);
}

void TfmNiveauRamme::FrigivGrid(
    TQ27Grid *Grid, TKOVObjectController *Controller, TQ27VisOvenliggendeNiveau *Ovenliggende)
{
    if (Ovenliggende)
        Ovenliggende->SkjulHint();
    Controller->SetObject(nullptr);
    Grid->SetKOVLookupObjectController(nullptr);
    Grid->ClearList();
}
