/*
 * Defines the preview line's defaulted constructor and destructor and adds no behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/PreviewLinieStateCO.h"

TPreviewLinieStateCO::TPreviewLinieStateCO() = default;

TPreviewLinieStateCO::~TPreviewLinieStateCO() = default;
