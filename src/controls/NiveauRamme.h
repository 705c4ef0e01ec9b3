#pragma once

// Declares TfmNiveauRamme: what the screens of records kept on the national, district and property level
// share beside their grid controllers of one row class (controls/LinieGridController.h). The frame groups
// the radio buttons, connects the level buttons, sets up the look at the level above, colours a value set
// at the level shown and lets the grid go. A dialog of the same shape uses the frame's static parts.

#include <functional>
#include <initializer_list>

#include <QChar>
#include <QColor>

#include "controls/LinieGridController.h"
#include "controls/Q27Frame.h"

class QAbstractButton;
class QString;
class TKOVObjectController;
class TQ27Grid;
class TQ27RadioButton;
class TQ27VisOvenliggendeNiveau;

class TfmNiveauRamme : public TframeQ27
{
    Q_OBJECT

public:
    // Background of a cell that may not be edited; text of a value set at the level shown.
    static inline const QColor IkkeRedigerbar{0xEA, 0xEA, 0xEA};
    static inline const QColor SatPaaNiveauFarve{0x00, 0x80, 0x00};

    explicit TfmNiveauRamme(QWidget *Parent = nullptr);

    // Each list of buttons in a button group of its own, owned by Ejer.
    static void GrupperKnapper(QObject *Ejer, std::initializer_list<std::initializer_list<QAbstractButton *>> Grupper);
    // A click on Land, Kreds or Ejendom runs Valgt with the level's number: 0, 1 or 2.
    static void ForbindNiveauKnapper(QObject *Ejer, TQ27RadioButton *Land, TQ27RadioButton *Kreds,
        TQ27RadioButton *Ejendom, const std::function<void(int Niveau)> &Valgt);
    // The look at the level above the current line of Controller in Grid, named Navn and owned by Ejer;
    // Hent fetches the line above, Tekst (when given) adjusts the hint's text. Set up after the grid's
    // own cell selection handler, which it keeps running.
    static TQ27VisOvenliggendeNiveau *OpretOvenliggende(QObject *Ejer, const char *Navn, TQ27Grid *Grid,
        TKOVObjectController *Controller, std::function<void(TKOVForretningsKlasse *&Ovenliggende)> Hent,
        std::function<void(TKOVForretningsKlasse *Ovenliggende, QString &Tekst)> Tekst = {});
    // Opdater runs (queued, in Ejer's context) when the grid's selection moves to another row.
    static void OpdaterVedRaekkeskift(QObject *Ejer, TQ27Grid *Grid, std::function<void()> Opdater);
    // Whether Obj's value of Egenskab was set at the level of code Niveau: its companion property
    // Egenskab + "Niv" holds that code. Never at the national level ("L").
    static bool SatPaaNiveau(TKOVForretningsKlasse *Obj, const QString &Egenskab, QChar Niveau);
    // Before the screen goes: the hint hidden (when there is one), the controller's object and the
    // grid's controller let go, the grid's list cleared.
    static void FrigivGrid(
        TQ27Grid *Grid, TKOVObjectController *Controller, TQ27VisOvenliggendeNiveau *Ovenliggende = nullptr);
};
