#pragma once
#include "modules/alfa/forms/FAlfa.h"
