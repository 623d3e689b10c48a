// The advert mailbox's requests, back to their values at program start.
#include "ads/scallcs.h"

void SCallCS::ResetStatics() {
  CallAdBanner = 0;
  CallAdInterstitial = 0;
}

void SCallCS::DescribeStatics(engine::StateTable& t) {
  t.Int("SCallCS.CallAdBanner", &CallAdBanner);
  t.Int("SCallCS.CallAdInterstitial", &CallAdInterstitial);
}
