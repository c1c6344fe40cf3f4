#pragma once
// Sizes given by hand to a layout group's child, over what its graphics report (priority 1; a
// negative value leaves that size to them), or `ignoreLayout` to keep it out of the group.
// Settings (layout data): ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
// flexibleWidth, flexibleHeight (all -1 by default).
#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace UI {

class LayoutElement : public Engine::Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    int LayoutPriority() const override { return 1; }

    template <class V>
    void Fields(V& v) {
        v("ignoreLayout", _ignoreLayout);
        v("minWidth", _minWidth);
        v("minHeight", _minHeight);
        v("preferredWidth", _preferredWidth);
        v("preferredHeight", _preferredHeight);
        v("flexibleWidth", _flexibleWidth);
        v("flexibleHeight", _flexibleHeight);
    }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace UI
