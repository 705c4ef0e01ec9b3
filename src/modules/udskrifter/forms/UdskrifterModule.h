#pragma once

// Registers the printouts module: its client classes, the district's printout order, the export of
// professional information, the configuration of the document-composition tool's packages, the RTF
// editor with its confirmation of a text edited outside, and the printer choice.
void RegisterUdskrifterModule();
