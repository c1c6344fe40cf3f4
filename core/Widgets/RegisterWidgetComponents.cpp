/*
 * Binds widget classes to the string names by which a component registry knows them, in one
 * function that keeps no state of its own. Each call pairs a class, given as the template
 * argument, with a name spelled exactly like it. The registry belongs to the caller, which decides
 * when it gets filled. The calls are grouped as tooltips, small widgets, scrolling parts and
 * screen fitting.
 */
#include "core/Widgets/RegisterWidgetComponents.h"

#include "core/Platform/AndroidMinimize.h"
#include "core/Widgets/AspectRatioAdjuster.h"
#include "core/Widgets/AutoScrollView.h"
#include "core/Widgets/BackGroundItemsScale.h"
#include "core/Widgets/BaseTooltip.h"
#include "core/Widgets/CameraCanvasScaler.h"
#include "core/Widgets/CameraCanvasScalerOnRatio.h"
#include "core/Widgets/CanvasScaleModeSwitcher.h"
#include "core/Widgets/DynamicTooltip.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/NetworkImage.h"
#include "core/Widgets/ParticleSystem.h"
#include "core/Widgets/ParticleToTarget.h"
#include "core/Widgets/ScaledContentSizeFitter.h"
#include "core/Widgets/ScrollBarHider.h"
#include "core/Widgets/SoundingButton.h"
#include "core/Widgets/SpriteAtlasesLoader.h"
#include "core/Widgets/TextTooltip.h"
#include "core/Widgets/ThrottledButton.h"
#include "core/Widgets/TMPTextTooltip.h"
#include "core/Widgets/Tooltip.h"
#include "core/Widgets/TooltipInvoker.h"
#include "core/Widgets/TouchScrollRect.h"
#include "core/Widgets/WaterView.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

void RegisterWidgetComponents(UI::ComponentRegistry& registry) {
    // The name is a plain string that the compiler does not check against the class. Renaming a
    // class leaves the old name in force until the string is changed too, and layout data that
    // uses the name has to change with it.
    registry.Register<BaseTooltip>("BaseTooltip");
    registry.Register<Tooltip>("Tooltip");
    registry.Register<TextTooltip>("TextTooltip");
    registry.Register<TMPTextTooltip>("TMPTextTooltip");
    registry.Register<DynamicTooltip>("DynamicTooltip");
    registry.Register<TooltipInvoker>("TooltipInvoker");

    registry.Register<GradualCounterLabel>("GradualCounterLabel");
    // The one registration here with an extra argument: a function given a source and a target
    // instance, which has the target take over the source's sprites through CopySpritesFrom.
    registry.Register<NetworkImage>(
        "NetworkImage", [](const NetworkImage& from, NetworkImage& to) { to.CopySpritesFrom(from); });
    registry.Register<AndroidMinimize>("AndroidMinimize");
    registry.Register<ThrottledButton>("ThrottledButton");
    registry.Register<SoundingButton>("SoundingButton");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<ParticleToTarget>("ParticleToTarget");
    registry.Register<WaterView>("WaterView");
    registry.Register<SpriteAtlasesLoader>("SpriteAtlasesLoader");

    registry.Register<TouchScrollRect>("TouchScrollRect");
    registry.Register<AutoScrollView>("AutoScrollView");
    registry.Register<ScrollBarHider>("ScrollBarHider");

    registry.Register<CameraCanvasScaler>("CameraCanvasScaler");
    registry.Register<CanvasScaleModeSwitcher>("CanvasScaleModeSwitcher");
    registry.Register<CameraCanvasScalerOnRatio>("CameraCanvasScalerOnRatio");
    registry.Register<AspectRatioAdjuster>("AspectRatioAdjuster");
    registry.Register<BackGroundItemsScale>("BackGroundItemsScale");
    registry.Register<ScaledContentSizeFitter>("ScaledContentSizeFitter");
}

}  // namespace Tidewell
