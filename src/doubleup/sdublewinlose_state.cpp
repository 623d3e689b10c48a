// The double-up result switch, back to its value at program start.
#include "doubleup/sdublewinlose.h"

void SDubleWinLose::ResetStatics() { SW = 0; }

void SDubleWinLose::DescribeStatics(engine::StateTable& t) { t.Int("SDubleWinLose.SW", &SW); }
