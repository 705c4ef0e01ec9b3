#pragma once

// Declares TPreviewController, TPreviewSvar, TOpgorelsePreviewNode and TOpgorelsePreviewNodeContainer: the
// statement preview asked of the server for one picture and unpacked into client objects, and the rows
// in which the preview's lines are shown. GUI thread only.

#include <array>
#include <memory>

#include <QString>

#include "controls/Q27TreeGrid.h"

class TKOVObjectList;
class TMultiError;
class TPreviewArbejdsblokFaneStateCO;
class TPreviewBemerkningFaneStateCO;
class TStatusoplysningerStateCO;

// The unpacked answer: every object and list is the holder's (one reference each) and is given back when
// it goes. A part the answer left empty is null.
struct TPreviewSvar
{
    TPreviewSvar() = default;
    TPreviewSvar(const TPreviewSvar &) = delete;
    TPreviewSvar &operator=(const TPreviewSvar &) = delete;
    ~TPreviewSvar();

    int Bestillingsnummer = 0;
    std::unique_ptr<TMultiError> Meddelelser;
    std::unique_ptr<TMultiError> Fejl;
    TKOVObjectList *PrimaerSupplerende = nullptr;
    TKOVObjectList *SekundaerSupplerende = nullptr;
    TKOVObjectList *KontrolUdfald = nullptr;
    TStatusoplysningerStateCO *Status = nullptr;
    // The tabs fane01 to fane05 and fane06 to fane13.
    std::array<TPreviewArbejdsblokFaneStateCO *, 5> Arbejdsblokke{};
    std::array<TPreviewBemerkningFaneStateCO *, 8> Bemerkninger{};
    QString StatistikTitel;
    // TPreviewStatistikStateCO, in the order of the chart's bars.
    TKOVObjectList *Statistik = nullptr;
};

class TPreviewController
{
public:
    // The preview of the picture sub-type in the edition, for the current property, district and user;
    // the call goes once more after EReconnected. Intern and Version go out and come back as the server
    // calculated them. Any other failure reaches the caller with Svar and both variables unchanged.
    void BehandlPreview(const QString &BilledUndertype, QChar Udgave, bool VisAlle, bool VisSidsteAar,
        bool BeregnIntern, bool &Intern, int &Version, TPreviewSvar &Svar);
};

// One row of the preview's line list: a flat list, every line at level 1 and unfolded.
class TOpgorelsePreviewNode : public TNode
{
public:
    explicit TOpgorelsePreviewNode(TKOVForretningsKlasse *Objekt);

    // The same line when the other object carries the same object id.
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
};

class TOpgorelsePreviewNodeContainer : public TNodeContainer
{
public:
    TOpgorelsePreviewNodeContainer() = default;

    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override;
    std::unique_ptr<TNodeContainer> NyContainer() const override;
};
