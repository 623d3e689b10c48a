// The switch of the thank-you screen, back to its value at program start.
#include "display/sthankyou.h"

void SThankYou::ResetStatics() { SW = 0; }

void SThankYou::DescribeStatics(engine::StateTable& t) { t.Int("SThankYou.SW", &SW); }
