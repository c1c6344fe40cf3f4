#pragma once
// The level's moves panel: the moves left (warning while few are left), a preview of the piece the next
// launch puts on the board (an element of a colour or a booster), a burst of bubbles from the preview to
// the launching cell at each launch, and at the end of a won level the moves left turned into points one
// after another. Registered as "GameMovesPanelView": the lobby's screen panel has the same class name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Base/ElementColor.h"
#include "board/GameSignals.h"
#include "board_view/Messages/PointsView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Game/BoosterType.h"
#include "core/Settings/GameSettings.h"
#include "core/Views/View.h"
#include "game_ui/Panels/BubbleView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class MovesPanelView : public View, public Inject::IInjectable {
public:
    static constexpr int CRITICAL_MOVES_COUNT = 5;
    static constexpr int BubbleMinCount = 2;
    static constexpr int BubbleMaxCount = 7;
    static constexpr float BubbleMinDelay = 0.0075f;
    static constexpr float BubbleMaxDelay = 0.01f;
    static constexpr float BubbleMinScale = 0.75f;
    static constexpr float BubbleMaxScale = 1.45f;
    static constexpr float BubbleDuration = 0.2f;
    // Board distance per bubble of a burst.
    static constexpr float BubbleSpacing = 0.35f;
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float MovePointsSeconds = 0.3f;
    // The warning's length when its animation is missing.
    static constexpr float DefaultWarningSeconds = 1.0f;
    static constexpr const char* UpdateSoundId = "moves_counter";
    static constexpr const char* BoosterSoundId = "boost_use";
    static constexpr const char* MovesScoreSoundId = "moves_score";
    static constexpr const char* WarningAnimation = "animation";
    static constexpr const char* BoosterIdleAnimation = "idle";

    Engine::Event<> OnBubbleComplete;
    Engine::Event<> AccureMove;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<BubbleView::Factory> bubbles,
                  Inject::Optional<GameSettings> settings, Inject::Optional<Engine::Resources> resources,
                  Inject::Optional<EmitLeftoverMoveBubblesSignal> emitLeftoverMoveBubbles,
                  Inject::Optional<StopLeftoverMoveBubblesSignal> stopLeftoverMoveBubbles,
                  Inject::Optional<PointsView::Factory> points);
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize(int moves, bool hasAnimations);
    void UpdateMoves(int moves);
    void OnMoveMade(Render::Vector2 position);
    void UpdateNextElement(ElementColor color);
    void UpdateNextElement(BoosterType booster);
    void OnGameFinished(bool win, const std::function<void()>& onComplete);
    void AccureMovesScoreAnimation(std::function<void()> onComplete);
    void ShowShadow();
    void HideShadow();

    int CurrentMoves() const { return _currentMoves; }
    bool WarningRunning() const { return _isAnimation; }
    std::optional<ElementColor> PreviewColor() const { return _color; }
    int BubbleCount() const { return _bubbleCount; }

    JSON_FIELDS(_movesLowAnimation, _movesLabel, _elementView, _dummyElementView, _backgroundView, _backgroundSkeleton,
                _neutralBackgroundView, _shadowView, _elementSprites, _backgroundSprites, _movesLowSkeleton,
                _backgroundSkeletons)

    UI::ComponentRef<Engine::Node> _movesLowAnimation;
    UI::ComponentRef<UI::Label> _movesLabel;
    UI::ComponentRef<UI::Image> _elementView;
    UI::ComponentRef<UI::Image> _dummyElementView;
    UI::ComponentRef<UI::Image> _backgroundView;
    UI::ComponentRef<Engine::Node> _backgroundSkeleton;
    UI::ComponentRef<UI::Image> _neutralBackgroundView;
    UI::ComponentRef<UI::Image> _shadowView;
    // 0 to 6 the elements by colour, 7 the bomb, 8 the police, 9 the joker.
    std::vector<UI::SpriteRef> _elementSprites;
    std::vector<UI::SpriteRef> _backgroundSprites;
    // Skeleton resources: the warning, and the booster backings by booster type.
    std::string _movesLowSkeleton;
    std::vector<std::string> _backgroundSkeletons;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyWarningRule(int moves);
    void StopWarning();
    Engine::Routine WarningCycle();
    Engine::Routine Until(double at);
    Engine::Routine Burst(Render::Vector2 position);
    void EmitBubble(int i, int n, Engine::Vector3 target, int colorIndex);
    Engine::Routine AccureMovesScore(std::function<void()> onComplete);
    void PlaySound(const char* id);
    void ShowMovePoints(Engine::Vector3 position, int color);
    Render::SpritePtr ElementSprite(int index) const;
    // The booster backing: the skeleton on its node when there is one, else any image there.
    void SetBackingAlpha(float alpha);
    float BackingAlpha() const;
    void FadeBacking(float to, std::function<void()> onComplete = {});
    Tween::Handle Fade(UI::Image* image, float to, Tween::Ease ease);
    void SetChildIndex(Engine::Node* node, std::size_t index);

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<BubbleView::Factory> _bubbles;
    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<EmitLeftoverMoveBubblesSignal> _emitLeftoverMoveBubbles;
    std::shared_ptr<StopLeftoverMoveBubblesSignal> _stopLeftoverMoveBubbles;
    std::shared_ptr<PointsView::Factory> _points;

    Skeleton::SkeletonGraphic* _warningSkeleton = nullptr;
    Skeleton::SkeletonGraphic* _boosterSkeleton = nullptr;
    Engine::Vector3 _bubbleEmitPosition;
    int _currentMoves = 0;
    int _bubbleCount = 0;
    bool _isAnimation = false;
    float _animationDuration = 0;
    std::optional<ElementColor> _color;
    bool _hasAnimations = true;
    std::vector<Tween::Handle> _tweens;
};

}  // namespace Tidewell::Game
