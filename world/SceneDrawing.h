#pragma once
// Draws and presents one play frame.

int RenderGameFrame();
