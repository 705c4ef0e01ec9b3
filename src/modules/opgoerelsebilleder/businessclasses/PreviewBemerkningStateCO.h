#pragma once

// One remark of a preview remarks tab: where it belongs (order, section, production branch, placement),
// its validity, its rich text and name, whether it is active, and for each of these the level character
// ("L", "K", "E") that tells where its value is set. A new remark is an active text remark of the
// property, valid for the chosen task period. The remarks view keeps the remark's rendered text as its
// picture.

#include <QPixmap>

#include "interfaces/opgoerelsebilleder/co/PreviewBemerkningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TPreviewBemerkningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPreviewBemerkningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPreviewBemerkningStateCO)

public:
    TPreviewBemerkningStateCO();

    void CreateNew() override;

    // The last day of validity as yyyymmdd (0 for none), as gyldigTil holds it now.
    int bGyldigTilInteger() const;

    // The rendered text of the remark (a null picture for none); neither sent nor copied by Assign.
    const QPixmap &bitmap() const { return FBitmap; }
    void Setbitmap(const QPixmap &Value);

protected:
    ~TPreviewBemerkningStateCO() override;

private:
    QPixmap FBitmap;
};
