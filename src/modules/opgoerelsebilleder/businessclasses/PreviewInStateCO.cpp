/*
 * Defines the preview request's defaulted constructor and destructor and adds no behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/PreviewInStateCO.h"

TPreviewInStateCO::TPreviewInStateCO() = default;

TPreviewInStateCO::~TPreviewInStateCO() = default;
