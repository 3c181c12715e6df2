// The headless controls: every kind in memory with the state a player would see,
// one header per family.
#pragma once

#include "headless/ui/controls_bars.h"
#include "headless/ui/controls_base.h"
#include "headless/ui/controls_basic.h"
#include "headless/ui/controls_panels.h"
#include "headless/ui/controls_tables.h"
