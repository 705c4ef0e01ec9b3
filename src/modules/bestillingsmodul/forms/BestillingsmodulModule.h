#pragma once

// The ordering module: its client classes and facade, and the tax authority's annual statement. Run at
// start-up; a second call does nothing.
void RegisterBestillingsmodulModule();
