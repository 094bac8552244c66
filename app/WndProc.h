#pragma once
// The window procedure: a few window messages become the input flags that the screens and
// the bee read during the frame.
#include "app/InputLatches.h"
#include "platform/window/Window.h"

#include <cstdint>

int64_t WndProc(const plat::WindowMessage& message);
