#pragma once
// The environment layer of a cell: terrain pieces and fixed scenery, drawn but never hit.
// A plain EnvObject is never updated; EnvAnimated is updated every frame and shows exactly as
// a plain one; EnvBrook is running water that plays the brook sound once and slides (type
// 144) or turns (type 145).
#include "platform/mathx/Matrix.h"

struct EnvObjectPart {
    int texture; // index into the level texture list
    mathx::Matrix world;
};

class EnvObject {
public:
    EnvObject();
    virtual ~EnvObject();
    EnvObject(const EnvObject&) = delete;
    EnvObject& operator=(const EnvObject&) = delete;

    virtual int Init();
    virtual int Update();

    int Setup(int partCount, float x, float y, float z, float rotX, float rotY, float rotZ, int typeId);
    int Release();

    int partCount = 0;
    int modelIndex = 0;
    int typeId = 0;
    mathx::Vector3 position{};
    mathx::Vector3 rotation{};
    mathx::Matrix world{};
    int active = 0; // 1: updated every frame
    EnvObjectPart* parts = nullptr;
};

class EnvAnimated : public EnvObject {
public:
    int Init() override;
    int Update() override;
};

class EnvBrook : public EnvObject {
public:
    int Init() override;
    int Update() override;

    int soundPending = 0; // 1 until the first update has played the brook
    float angle = 0;      // radians, the turn of type 145
};
