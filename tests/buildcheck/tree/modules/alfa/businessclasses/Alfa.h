#pragma once
#include "modules/beta/businessclasses/Beta.h"
