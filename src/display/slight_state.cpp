// The pay-table lamp's switch, back to its value at program start.
#include "display/slight.h"

void SLight::ResetStatics() { SW = 0; }

void SLight::DescribeStatics(engine::StateTable& t) { t.Int("SLight.SW", &SW); }
