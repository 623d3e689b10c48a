// The switch of the exit-with-few-credits screen, back to its value at program start.
#include "display/sexitnomoney.h"

void SExitNoMoney::ResetStatics() { SW = 0; }

void SExitNoMoney::DescribeStatics(engine::StateTable& t) { t.Int("SExitNoMoney.SW", &SW); }
