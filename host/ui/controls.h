// Every control kind of the window system, for code that uses several.
#pragma once

#include "bars.h"
#include "button.h"
#include "control.h"
#include "panels.h"
#include "static.h"
#include "table.h"
#include "window.h"
