// The nine register editor windows of debug mode, for the code that makes or opens them all.
#pragma once

#include "ui/AGC.h"
#include "ui/AddrGen.h"
#include "ui/CicAndMix.h"
#include "ui/FirCont.h"
#include "ui/GlobalReg.h"
#include "ui/OutputForm.h"
#include "ui/PseudoReg.h"
#include "ui/RegisterEditor.h"
#include "ui/TimerAndPM.h"
#include "ui/Transmit.h"
