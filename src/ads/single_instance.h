// The advert controllers' rule of one: the first controller of a kind to load becomes the one
// that lives and survives scene changes; any later one removes its own object.
#pragma once

#include "platform/engine.h"

template <class Controller>
void KeepFirstInstance(Controller* self, Controller*& ins) {
  if (!ins) {
    ins = self;
    self->gameObject().KeepAcrossSceneChanges();
  } else if (ins != self) {
    self->world().Destroy(&self->gameObject());
  }
}
