#pragma once
// The parts of the out-of-moves window: one offered booster, the warning of what a running live event would
// lose, and a bonus piece entry that the layout holds but the offer never fills.
#include <memory>
#include <string>

#include "board/Game.h"
#include "core/Game/BonusElementType.h"
#include "core/Game/BoosterType.h"
#include "core/Views/View.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class EndMovesWindowBoosterView : public View {
public:
    // The icon of the booster ("police", "bomb", "joker") from the atlas.
    void Initialize(BoosterType type);

    JSON_FIELDS(_boosterIcon, _boosterAtlas)

private:
    UI::LayoutMember<UI::Image> _boosterIcon;
    SpriteAtlas _boosterAtlas;
};

class EndMovesWindowProgressView : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // The stars the score has reached: 3 from Stars3Score, 1 below Stars2Score, else 2.
    static int StarsCount(const Game& game);

    void ShowStarsProgress();
    void ShowScoreProgress();
    // The resource of a cascading award: 2 red boats, 3 yellow boats, anything else gulls.
    void ShowAwardProgress(int count, int resource);

    JSON_FIELDS(_progressIcon, _progressCount, _messageLabel, _progressAtlas)

private:
    void Show(const std::string& message, const std::string& icon, const std::string& count);

    std::shared_ptr<Game> _game;
    UI::LayoutMember<UI::Image> _progressIcon;
    UI::LayoutMember<UI::Label> _progressCount;
    UI::LayoutMember<UI::Label> _messageLabel;
    SpriteAtlas _progressAtlas;
};

class EndMovesWindowBonusElementView : public View {
public:
    void Initialize(BonusElementType type, int amount);

    JSON_FIELDS(_amountLabel, _bonusElementIcon, _sunIcon)

private:
    UI::ComponentRef<UI::Label> _amountLabel;
    UI::ComponentRef<UI::Image> _bonusElementIcon;
    UI::ComponentRef<UI::Image> _sunIcon;
};

}  // namespace Tidewell::Game
