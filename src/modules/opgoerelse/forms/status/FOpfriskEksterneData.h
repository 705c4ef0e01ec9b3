#pragma once

// The dialog "Opfrisk berørt": outside data sources delivered data that touch statement periods the
// property already worked on. It lists the touched periods by source and lets the user refresh them
// from the new data ("OK") or dismiss the notice ("Ann&uller").
//
// The opener (the task selection) makes the dialog, hands it the touched periods and the preset of
// "Undlad at opfriske fra SKAT", shows it modally and afterwards shows the refresh's outcome (Fejl) in
// its own error display, as information. A dismissal the server refuses shows its error, and the
// dialog stays open.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TKOVError;
class TKOVObjectList;
class TQ27GroupBox;

class TfrmOpfriskEksterneData : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmOpfriskEksterneData(QWidget *Owner = nullptr);
    ~TfrmOpfriskEksterneData() override;

    // The touched periods (TOpfriskBerortOpgavePeriodeStateCO), which the opener keeps and frees after
    // the dialog.
    void SetListe(const TKOVObjectList *Liste) { FListe = Liste; }
    // The refresh's outcome after "OK": its success notice or its error; null before, after
    // "Ann&uller" and while the program closes. The dialog keeps it.
    const TKOVError *Fejl() const { return FFejl.get(); }

    // The memo's lines for the periods, one per source in the sources' order; SkatPerioder tells
    // whether the tax authority's source got any. A period without source is reported and skipped.
    static QStringList Linier(const TKOVObjectList *Liste, bool &SkatPerioder);

    // Does nothing: the buttons keep the state they get when the dialog is shown.
    void UpdateControlStates() override;

    QLabel *lbTekst1;
    QLabel *lbTekst2;
    TQ27GroupBox *gbData;
    QPlainTextEdit *meData;
    QCheckBox *cbUdenSkat;
    QPushButton *pbOk;
    QPushButton *pbAnnuller;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void pbOkClick();
    void pbAnnullerClick();

    const TKOVObjectList *FListe = nullptr;
    std::unique_ptr<TKOVError> FFejl;
};

// The opener's whole use of the dialog: shows it modally, owned by Opgavevalg, for the touched periods
// Perioder, with "Undlad at opfriske fra SKAT" ticked unless KontrolModSkat ("Kontrol mod SKAT
// oplysninger" of the task choice). Answers the refresh's outcome for the caller to show and free; null
// when there is none.
TKOVError *VisOpfriskEksterneData(QWidget *Opgavevalg, const TKOVObjectList *Perioder, bool KontrolModSkat);
