// The small fixed windows, for the code that makes or shows them all: the two refusals of
// "Записать", the coefficient file error and the about window.
#pragma once

#include "ui/ErrDecim.h"
#include "ui/ErrFileCoeff.h"
#include "ui/ErrMinDecim.h"
#include "ui/Info.h"
#include "ui/MessageWindow.h"
