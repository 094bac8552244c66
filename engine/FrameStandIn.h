#pragma once
// What the screens and the scene draw until they are built: a cleared frame, presented.

void PresentClearedFrame(unsigned color);
