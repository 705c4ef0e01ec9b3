/*
 * Defines the preview answer's defaulted constructor and destructor and adds no behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/PreviewOutStateCO.h"

TPreviewOutStateCO::TPreviewOutStateCO() = default;

TPreviewOutStateCO::~TPreviewOutStateCO() = default;
