/*
 * Defines the remark document's constructor and destructor, both defaulted.
 */
#include "modules/bemerkninger/businessclasses/BemerkningDialogueStateCO.h"

TBemerkningDialogueStateCO::TBemerkningDialogueStateCO() = default;

TBemerkningDialogueStateCO::~TBemerkningDialogueStateCO() = default;
