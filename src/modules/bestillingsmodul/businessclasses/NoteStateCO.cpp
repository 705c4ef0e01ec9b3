/*
 * Plain state object whose constructor and destructor run no own code.
 */
#include "modules/bestillingsmodul/businessclasses/NoteStateCO.h"

TNoteStateCO::TNoteStateCO() = default;

TNoteStateCO::~TNoteStateCO() = default;
