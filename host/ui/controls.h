// Every control kind of the window system, for code that uses several.
#pragma once

#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/control.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "host/ui/window.h"
