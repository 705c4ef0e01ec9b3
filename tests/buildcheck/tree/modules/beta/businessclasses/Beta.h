#pragma once
#include "modules/alfa/businessclasses/Alfa.h"
#include "modules/main/System.h"
