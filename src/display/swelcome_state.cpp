// The switch of the welcome screen, back to its value at program start.
#include "display/swelcome.h"

void SWelcome::ResetStatics() { SW = 0; }

void SWelcome::DescribeStatics(engine::StateTable& t) { t.Int("SWelcome.SW", &SW); }
