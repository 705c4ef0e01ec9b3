#pragma once

// Registers the printouts module: its client classes, the district's printout order, the export of
// professional information and the configuration of the document-composition tool's packages.
void RegisterUdskrifterModule();
