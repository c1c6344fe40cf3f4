#pragma once
// What localisation needs of a text label: its text, to read and to set. The interface toolkit's label
// component implements it; LocalizedText finds it on its own node.
#include <string>

namespace Tidewell::Localization {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

}  // namespace Tidewell::Localization
