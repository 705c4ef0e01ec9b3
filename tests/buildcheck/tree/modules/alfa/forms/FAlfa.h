#pragma once
#include "modules/alfa/businessclasses/Alfa.h"
#include "modules/beta/forms/FBeta.h"
