// The LED caption's endless scroll.
#include "display/sledword.h"

void SLEDword::PlaceAtStart() {
  engine::Vec3 p = gameObject().position();
  gameObject().SetPosition({kStartX, kY, p.z});
}

void SLEDword::OnCreate() { PlaceAtStart(); }

void SLEDword::OnFrame() {
  gameObject().Translate({-kSpeed * world().deltaTime(), 0, 0});
  // Overshoot past the end is dropped, not carried over; one pass of 596 units takes about 12 s.
  if (gameObject().position().x <= kEndX) PlaceAtStart();
}
