#pragma once
// The board's views as the board's rules meet them, for tests that run a board without drawing it: every
// board view signal the container declares is heard, what it asked to show is written down, and each
// completion callback it carries is answered exactly once, one frame after it was handed over (Answer(), once
// a frame after the engine's step), in the order the views would answer:
// - a one-cell move, a stop, a launch, a spawn, a replacement, a recolouring, a swap, a merge, a removal and a
//   floor's removal answer in the next frame;
// - a bomb's or a police boat's removal calls its blast (wave 0) in the next frame and its end a frame later; a
//   hint copy of either has no blast and ends in the next frame; a bomb that only vanishes ends in the next frame;
// - the level's finishing show answers a win in the next frame and a loss at once;
// - the praise at a move's end, above the first praise threshold, ends in the next frame, otherwise at once: it
//   gives back one interface lock (when one is held) and asks for a main iteration;
// - the level's start show answers each of its four parts with its shown signal in the next frame.
// The goals panel's collections are not views of the board and are not answered here.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Settings/GameSettings.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Container.h"

namespace Tidewell::Game::Testing {

struct Braking {
    std::shared_ptr<IElement> element;
    int distance = 0;
};

struct MatchShown {
    std::vector<std::shared_ptr<IElement>> elements;
    std::shared_ptr<Slot> center;
};

class BoardViews {
public:
    BoardViews() = default;
    BoardViews(const BoardViews&) = delete;
    BoardViews& operator=(const BoardViews&) = delete;
    ~BoardViews() { listeners.Clear(); }

    // Hears the view signals `container` declares; the game record and settings are the container's.
    void Listen(Inject::Container& container) {
        _game = container.TryResolve<Game>();
        _settings = container.TryResolve<GameSettings>();
        _requestIteration = container.TryResolve<RequestGameIterationSignal>();
        ListenPieces(container);
        ListenBoosters(container);
        ListenLevel(container);
    }
    void StopListening() { listeners.Clear(); }

    // The answers due from the frame before; those they hand over wait for the next call.
    void Answer() {
        auto due = std::move(pending);
        pending.clear();
        for (auto& answer : due) answer();
    }
    bool Quiet() const { return pending.empty(); }

    // Set false to keep the views from answering (a view that never calls back).
    bool viewsAnswer = true;
    // The answers due in the next frame.
    std::vector<std::function<void()>> pending;

    // What the views were asked to show.
    std::vector<std::shared_ptr<IElement>> falls, stops, disappearing, emitted, spawned, removing, touched, hidden;
    std::vector<Braking> brakings;
    std::vector<std::shared_ptr<IElement>> brakingStops;
    std::vector<std::pair<std::shared_ptr<IElement>, ElementDirection>> redirects;
    std::vector<std::pair<std::shared_ptr<IElement>, std::shared_ptr<IElement>>> velocities;
    std::vector<MatchShown> matches;
    std::vector<std::shared_ptr<IFloor>> floorsRemoved, floorsSpawned;
    std::vector<std::pair<std::string, Render::Vector2Int>> resources;
    std::vector<std::shared_ptr<IElement>> marksRemoved;
    std::vector<std::shared_ptr<Slot>> preparedEmits;
    std::vector<int> pointsShown;
    int cancelledEmits = 0, hypeMessages = 0, noMoves = 0, finishings = 0;

    Engine::ConnectionSet listeners;

private:
    void Later(std::function<void()> done) {
        if (viewsAnswer && done) pending.push_back(std::move(done));
    }
    // The blast now, the end a frame later.
    void BlastThenEnd(bool hint, std::function<void(int)> onWave, Action done) {
        if (hint || !onWave) {
            Later(std::move(done));
            return;
        }
        Later([this, onWave = std::move(onWave), done = std::move(done)] {
            onWave(0);
            Later(done);
        });
    }

    template <class S, class F>
    void On(Inject::Container& container, F&& handler) {
        if (const auto signal = container.TryResolve<S>()) listeners.Add(signal->Subscribe(std::forward<F>(handler)));
    }

    void ListenPieces(Inject::Container& c) {
        On<ElementFallingSignal>(c, [this](const ElementPtr& element, const Action& done) {
            falls.push_back(element);
            Later(done);
        });
        On<StopFallingSignal>(c, [this](const ElementPtr& element, const Action& done) {
            stops.push_back(element);
            Later(done);
        });
        On<ElementEmitSignal>(c, [this](const ElementPtr& element, bool, const Action& done) {
            emitted.push_back(element);
            Later(done);
        });
        On<ElementSpawnSignal>(c, [this](const ElementPtr& element, bool, const Action& done) {
            spawned.push_back(element);
            Later(done);
        });
        On<ElementReplaceSignal>(c, [this](const ElementPtr&, const ElementPtr& replacement, const Action& done) {
            spawned.push_back(replacement);
            Later(done);
        });
        On<ElementRecolorSignal>(c, [this](const ElementPtr&, const ElementPtr& element, const Action& done) {
            spawned.push_back(element);
            Later(done);
        });
        On<ElementsSwappingSignal>(c,
                                   [this](const std::vector<ElementPtr>&, bool, const Action& done) { Later(done); });
        On<FigureRemovingSignal>(c, [this](const std::vector<std::shared_ptr<Chip>>&, const ElementPtr& bonus,
                                           const ElementPtr&, const Action& done) {
            spawned.push_back(bonus);
            Later(done);
        });
        On<ElementRemovingSignal>(
            c, [this](const ElementPtr& element, bool, const RemoveElementOptions&, const Action& done) {
                removing.push_back(element);
                Later(done);
            });
        On<FloorRemovingSignal>(c, [this](const std::shared_ptr<IFloor>& floor, const Action& done) {
            floorsRemoved.push_back(floor);
            Later(done);
        });
        On<FloorSpawnSignal>(c, [this](const std::shared_ptr<IFloor>& floor) { floorsSpawned.push_back(floor); });
        On<StartBrakingSignal>(c, [this](const ElementPtr& element, int distance) {
            brakings.push_back({element, distance});
        });
        On<StopBrakingSignal>(c, [this](const ElementPtr& element) { brakingStops.push_back(element); });
        On<ElementRedirectSignal>(c, [this](const ElementPtr& element, ElementDirection direction) {
            redirects.emplace_back(element, direction);
        });
        On<MatchVelocitySignal>(c, [this](const ElementPtr& leading, const ElementPtr& following) {
            velocities.emplace_back(leading, following);
        });
        On<StartDisappearingSignal>(c, [this](const ElementPtr& element) { disappearing.push_back(element); });
        On<ElementTouchedSignal>(c, [this](const ElementPtr& element) { touched.push_back(element); });
        On<HideElementSignal>(c, [this](const ElementPtr& element) { hidden.push_back(element); });
        On<MatchRemovingSignal>(c, [this](const std::vector<ElementPtr>& elements, const SlotPtr& center) {
            matches.push_back({elements, center});
        });
        On<CollectResourceSignal>(c, [this](const std::string& amount, const SlotPtr& slot) {
            resources.emplace_back(amount, slot->Position);
        });
        On<RemoveMarkSignal>(c, [this](const ElementPtr& element) { marksRemoved.push_back(element); });
        On<PointsAccruedSignal>(c, [this](int points, const SlotPtr&, const std::optional<ElementColor>&) {
            pointsShown.push_back(points);
        });
        On<PrepareElementEmitSignal>(c, [this](const SlotPtr& slot) { preparedEmits.push_back(slot); });
        On<CancelElementEmitSignal>(c, [this] { ++cancelledEmits; });
        On<NoMovesSignal>(c, [this] { ++noMoves; });
    }

    void ListenBoosters(Inject::Container& c) {
        On<BombElementRemovingSignal>(c,
                                      [this](const std::shared_ptr<Bomb>& bomb, const std::vector<Render::Vector2Int>&,
                                             const std::function<void(int)>& onWave, const Action& done) {
                                          removing.push_back(bomb);
                                          BlastThenEnd(bomb->Hint, onWave, done);
                                      });
        On<BombElementDisappearingSignal>(c, [this](const std::shared_ptr<Bomb>& bomb, const Action& done) {
            removing.push_back(bomb);
            Later(done);
        });
        On<PoliceElementRemovingSignal>(c, [this](const std::shared_ptr<Police>& police, Render::Vector2,
                                                  const std::function<void(int)>& onWave, const Action& done) {
            removing.push_back(police);
            BlastThenEnd(police->Hint, onWave, done);
        });
        On<JokerElementRemovingSignal>(c, [this](const std::shared_ptr<Joker>& joker,
                                                 const std::optional<ElementColor>&, bool, const Action& done) {
            removing.push_back(joker);
            Later(done);
        });
    }

    void ListenLevel(Inject::Container& c) {
        On<ShowHypeMessageSignal>(c, [this] {
            ++hypeMessages;
            auto release = [this] {
                if (_game && _game->UILockedNow()) _game->ReleaseUI();
                if (_requestIteration) _requestIteration->Fire();
            };
            const bool praise = _game && _settings && !_settings->HypePoints.empty() &&
                                _game->MovePoints > _settings->HypePoints.front();
            if (!praise) {
                release();
            } else {
                Later(release);
            }
        });
        On<GameFinishingSignal>(c, [this](bool win, const std::function<void()>& done) {
            ++finishings;
            if (!win) {
                if (viewsAnswer && done) done();
            } else {
                Later(done);
            }
        });
        AnswerShow<ShowFieldSignal, FieldShownSignal>(c);
        AnswerShow<ShowElementsSignal, ElementsShownSignal>(c);
        AnswerShow<ShowDecoratorsSignal, DecoratorsShownSignal>(c);
        AnswerShow<ShowHintsSignal, HintsShownSignal>(c);
    }

    template <class Show, class Shown>
    void AnswerShow(Inject::Container& c) {
        const auto shown = c.TryResolve<Shown>();
        if (!shown) return;
        On<Show>(c, [this, shown] { Later([shown] { shown->Fire(); }); });
    }

    std::shared_ptr<Game> _game;
    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<RequestGameIterationSignal> _requestIteration;
};

}  // namespace Tidewell::Game::Testing
