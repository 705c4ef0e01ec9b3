#pragma once
#include "modules/main/System.h"
