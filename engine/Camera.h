#pragma once
// The one camera and its matrices. (The presets and views arrive with the 3D device's work.)

class Camera {
public:
    static int Initialize();
    static int SetupProjection();
};
