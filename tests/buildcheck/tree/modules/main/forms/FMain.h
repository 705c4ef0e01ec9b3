#pragma once
#include "modules/hovedmodul/businessclasses/Stamdata.h"
#include "modules/main/System.h"
