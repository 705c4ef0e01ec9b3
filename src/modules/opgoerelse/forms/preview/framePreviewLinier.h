#pragma once

// Declares TfmPreviewLinier, the frame of one line tab of the statement preview: the tab's formatted lines
// with up to four amount columns, as a flat list. Only the text of a group line may be changed; a changed
// line is saved when its row is left, under the order number of the preview it came from.

#include "controls/Q27Frame.h"
#include "modules/opgoerelse/forms/preview/PreviewFane.h"

class QAction;
class QMenu;
class TKOVEditSession;
class TKOVObjectController;
class TPreviewArbejdsblokFaneStateCO;
class TPreviewLinieStateCO;
class TQ27TreeGrid;
class TfmErrorPanel;

class TfmPreviewLinier : public TframeQ27, public IPreviewFane
{
    Q_OBJECT

public:
    // The server's null amount: a column without a figure.
    static constexpr double IntetBeloeb = -1e125;

    explicit TfmPreviewLinier(QWidget *Parent = nullptr);
    ~TfmPreviewLinier() override;

    void SaetFejlpanel(TfmErrorPanel *Panel) { FFejlpanel = Panel; }
    // Shows the lines of the tab (null: none); their saves go under the order number.
    void VisLinier(TPreviewArbejdsblokFaneStateCO *Fane, int Bestillingsnummer);
    int Bestillingsnummer() const { return FBestillingsnummer; }

    void SaetFokus() override;
    void Fortryd() override;
    bool GemAktuelRaekke() override;

    // What a value column shows: the amount with its decimals, in groups of thousands when asked, then
    // the column's text; the null amount shows the text alone.
    static QString Vaerdi(double Beloeb, int Decimaler, bool Tusinder, const QString &Tekst);
    // Only the text of a group line may be edited.
    static bool MaaRettes(const TPreviewLinieStateCO *Linie, const QString &Egenskab);

    TQ27TreeGrid *tgrPreviewLinier = nullptr;
    TKOVObjectController *pocPreviewLinier = nullptr;
    TKOVEditSession *esPreviewLinier = nullptr;
    QMenu *pmPreviewLinier = nullptr;
    QAction *mniFortryd = nullptr;

private:
    void GemLinie();

    TfmErrorPanel *FFejlpanel = nullptr;
    int FBestillingsnummer = 0;
};
