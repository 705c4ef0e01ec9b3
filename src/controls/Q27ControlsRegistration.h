#pragma once

// The product's start-up step: the framework's (RegisterKOVToolsClasses) first, then the product
// controls' classes and process-wide objects, and last a check of the per-form access registry. The
// program main calls it once, right after it has made the application object and before it creates
// the system object. Further calls do nothing.

void RegisterControlsClasses();
