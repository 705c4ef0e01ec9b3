#pragma once
#include "modules/hovedmodul/businessclasses/Stamdata.h"
