#pragma once
// The built-in level editor.

class Editor {
public:
    int EnableEditMode();
    int UpdateEditor();
    int DisableEditMode();
};
