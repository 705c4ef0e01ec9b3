#pragma once

// Registers the client objects of the general server module (the period) under their server names.
void RegisterGenerelClasses();
