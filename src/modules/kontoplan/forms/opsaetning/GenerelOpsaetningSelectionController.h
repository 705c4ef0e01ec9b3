#pragma once

// Declares TOpsaetningNiveauController and TGenerelOpsaetningSelectionController.
//
// The setup dialogs edit a district ('K') or the selected property ('E'); the national level has no
// setup of its own.

#include <functional>
#include <initializer_list>

#include <QChar>
#include <QString>

#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

// The level of a setup dialog with the district and system number that go with it. The dialog is told
// after each change of the level.
class QAbstractButton;
class TfmErrorPanel;

class TOpsaetningNiveauController : public TDialogKriterieController
{
public:
    // LandsNiveauTekst is the refusal of the national level.
    TOpsaetningNiveauController(QWidget *Ejer, TAendret Aendret, QString LandsNiveauTekst);

    // 'E' when a property is selected, else 'K'; without a district the national level is refused.
    void Init();
    // 'E' or 'K'; 'L' is refused with the national level's text and any other level with ERangeError.
    void SaetNiveau(QChar Niveau);

    // The opening of a dialog: Init chooses the level, then "&Kreds" is checked and "Eje&ndom" disabled at
    // 'K', or "Eje&ndom" checked at 'E'. A refused level is shown in Panel and the controls are disabled;
    // False then.
    bool Aabn(const std::function<void()> &Init, QAbstractButton *Kreds, QAbstractButton *Ejendom, TfmErrorPanel *Panel,
        std::initializer_list<QWidget *> Kontroller);

    QChar Niveau() const { return FNiveau; }
    int KredsNummer() const { return FKredsNummer; }
    // -1 at 'K'.
    int SystemNummer() const { return FSystemNummer; }

private:
    QString FLandsNiveauTekst;
    QChar FNiveau;
    int FKredsNummer = -1;
    int FSystemNummer = -1;
};

class TGenerelOpsaetningSelectionController : public TOpsaetningNiveauController
{
public:
    TGenerelOpsaetningSelectionController(QWidget *Ejer, TAendret Aendret);
};
