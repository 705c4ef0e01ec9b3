#pragma once

// The edit of a time of day: hh:mm, or hh:mm:ss with KOVIncludeSeconds, held in a TKOVTime.

#include "kovtools/KOVEmbeddedEdit.h"

class TKOVTime;

class TKOVTimeEdit : public TKOVEmbeddedEdit
{
    Q_OBJECT
    Q_PROPERTY(bool KOVIncludeSeconds READ KOVIncludeSeconds WRITE SetKOVIncludeSeconds)

public:
    explicit TKOVTimeEdit(QWidget *Parent = nullptr);

    bool KOVIncludeSeconds() const { return FKOVIncludeSeconds; }
    void SetKOVIncludeSeconds(bool Value);

    // The time after storing the text (raises what StoreText raises).
    TKOVTime *Time();

    // The time's integer (hhmmss) = the masked text read by TextToTime. A text that is no number
    // raises EKOVInvalidValue "Error in time-conversion" (code 4); the time's own error passes.
    void StoreText() override;
    void ShowValue() override;

    // The integer hhmmss of a masked text: TKOVTime::InitialValue() for the empty text; without
    // seconds, or with blank seconds, the seconds are 00. Raises EConvertError for a text that is
    // no number.
    static int TextToTime(const QString &Text, bool IncludeSeconds);
    // The masked text of hhmmss: empty for TKOVTime::InitialValue(); hhmmss or hhmm.
    static QString TimeToText(int Value, bool IncludeSeconds);

private:
    bool FKOVIncludeSeconds = false;
};
