#pragma once
// A slot of a rig: its bone, its current colour and the name of its current attachment (empty: none).
#include "platform/render/Color.h"
#include "platform/skeleton/SlotData.h"

#include <string>
#include <utility>

namespace Skeleton {

class Slot {
public:
    explicit Slot(const SlotData& data) : _data(&data), _color(data.Color), _attachment(data.Attachment) {}

    const SlotData& Data() const { return *_data; }
    const std::string& Name() const { return _data->Name; }
    int Bone() const { return _data->Bone; }

    Render::Color Color() const { return _color; }
    void SetColor(Render::Color color) { _color = color; }
    const std::string& Attachment() const { return _attachment; }
    void SetAttachment(std::string attachment) { _attachment = std::move(attachment); }
    void SetToSetupPose() {
        _color = _data->Color;
        _attachment = _data->Attachment;
    }

private:
    const SlotData* _data;
    Render::Color _color;
    std::string _attachment;
};

}  // namespace Skeleton
