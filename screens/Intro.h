#pragma once
// The splash sequence at start-up. For now it ends at once.

class Intro {
public:
    int Initialize();
    int Frame();
    int Render();
    int Destroy();
};
