// The switch of the out-of-credits screen, back to its value at program start.
#include "display/snomoney.h"

void SNoMoney::ResetStatics() { SW = 0; }

void SNoMoney::DescribeStatics(engine::StateTable& t) { t.Int("SNoMoney.SW", &SW); }
