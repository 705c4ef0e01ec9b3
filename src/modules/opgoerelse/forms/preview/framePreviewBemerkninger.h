#pragma once

// Declares TfmPreviewBemerkninger, the frame of one remark tab of the statement preview: the tab's remark
// lines, from the national, district and property levels, in which the user adds, copies, deletes and
// switches on and off the remarks of the current property. Every change is saved at once under the order
// number of the preview. A remark's text cell shows its rich text as a picture, and the row is as high as
// the picture; the formatted structure lines show their plain text.

#include <functional>

#include <QChar>
#include <QString>

#include "controls/Q27Frame.h"
#include "modules/opgoerelse/forms/preview/PreviewFane.h"

class QAction;
class QColor;
class QFont;
class QMenu;
class TKOVObjectController;
class TPreviewBemerkningFaneStateCO;
class TPreviewBemerkningStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfmPreviewBemerkninger : public TframeQ27, public IPreviewFane
{
    Q_OBJECT

public:
    // The index of the text column among the grid's columns.
    static constexpr int TekstKolonne = 7;

    explicit TfmPreviewBemerkninger(QWidget *Parent = nullptr);
    ~TfmPreviewBemerkninger() override;

    // Where a refused save or delete is shown; none: the failure reaches the caller of the action.
    void SaetFejlpanel(TfmErrorPanel *Panel) { FFejlpanel = Panel; }
    // Shows the remark lines of the tab (null: none) of the preview of the picture sub-type in the edition; their
    // saves go under the order number.
    void VisBemerkninger(
        TPreviewBemerkningFaneStateCO *Fane, int Bestillingsnummer, const QString &BilledUndertype, QChar Udgave);

    void SaetFokus() override;
    void Fortryd() override;
    bool GemAktuelRaekke() override;

    // The rules of the remark lines.
    // Past its last day of validity on the frame's reference date.
    bool ErUdloebet(const TPreviewBemerkningStateCO *Bemerkning) const;
    // What the text column shows: the plain text of a formatted structure line, nothing for a remark.
    static QString TekstVaerdi(const TPreviewBemerkningStateCO *Bemerkning);
    TPreviewBemerkningStateCO *AktuelBemerkning() const;
    int Bestillingsnummer() const { return FBestillingsnummer; }
    int ReferenceDato() const { return FReferenceDato; }

    // The actions of the popup, on the current remark.
    void OpdaterPopup();
    void NyBemerkning(bool Kopi);
    void SkiftAktiv();
    void SletBemerkning();
    // Opens the current remark's rich text in the RTF editor, editable when it is the property's own and
    // not expired; an accepted text is saved at once.
    void AabnBemerkning();

    bool eventFilter(QObject *Watched, QEvent *Event) override;

    TQ27Grid *grBemerkninger = nullptr;
    TKOVObjectController *pocPreviewBemerkninger = nullptr;
    QMenu *pmFortryd = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniKopi = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniAabn = nullptr;
    QAction *mniPassiver = nullptr;

private:
    // Switches the remark on or off (a remark from above becomes the property's own); false when the save
    // was refused.
    bool Skift(TPreviewBemerkningStateCO *Bemerkning);
    // Saves the remark under the order number, once more after EReconnected; a new one whose answer was lost is
    // read back first. False when refused.
    bool Gem(TPreviewBemerkningStateCO *Bemerkning);
    void CelleFarver(
        const TPreviewBemerkningStateCO *Bemerkning, const QString &Kolonne, QColor &Baggrund, QColor &Forgrund) const;
    void CelleSkrift(const TPreviewBemerkningStateCO *Bemerkning, const QString &Kolonne, QFont &Skrift) const;
    // Runs a server call of an action; a refusal shows in the error panel when there is one.
    bool Kald(TPreviewBemerkningStateCO *Bemerkning, const std::function<void()> &Handling);
    // Renders the remark's text when it has no picture yet, and sets the heights of the rows.
    void OpdaterBilleder();
    void TegnBillede(TPreviewBemerkningStateCO *Bemerkning);

    TfmErrorPanel *FFejlpanel = nullptr;
    int FBestillingsnummer = 0;
    QString FBilledUndertype;
    QChar FUdgave;
    int FReferenceDato = 0;
};
