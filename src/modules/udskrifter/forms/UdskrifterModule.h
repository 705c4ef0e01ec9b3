#pragma once

// Registers the printouts module: its client classes, the district's printout order, the export of
// professional information, the configuration of the document-composition tool's packages and the
// RTF editor's confirmation of a text edited outside.
void RegisterUdskrifterModule();
