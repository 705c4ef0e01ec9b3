/*
 * Sets up a new remark in CreateNew and takes its rendered picture through SetField. The codes are
 * written straight into the fields, the dates through the objects that gyldigFra and gyldigTil
 * return.
 */
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

#include "kovtools/KOVDate.h"
#include "modules/main/SystemKlasse.h"

TPreviewBemerkningStateCO::TPreviewBemerkningStateCO() = default;

TPreviewBemerkningStateCO::~TPreviewBemerkningStateCO() = default;

void TPreviewBemerkningStateCO::CreateNew()
{
    inherited::CreateNew();
    const QChar ejendom(u'E');
    FBemtype = QChar(u'T');
    FOprindelsesKode = ejendom;
    FBemerkningNiveau = ejendom;
    FAktivNiv = ejendom;
    FGyldigTilNiv = ejendom;
    FRekkeFoelgeNiv = ejendom;
    FNavnNiv = ejendom;
    FTolvMaanedersNiv = ejendom;
    FAktiv = QChar(u'J');
    // Without a system object both dates stay as the inherited CreateNew left them.
    if (const TSystemKlasse *system = SystemKlasse()) {
        gyldigFra()->SetAsInteger(system->opgaveValgFradato());
        gyldigTil()->SetAsInteger(system->opgaveValgTildato());
    }
}

int TPreviewBemerkningStateCO::bGyldigTilInteger() const
{
    return gyldigTil()->AsInteger();
}

void TPreviewBemerkningStateCO::Setbitmap(const QPixmap &Value)
{
    SetField(QStringLiteral("bitmap"), FBitmap, Value);
}
