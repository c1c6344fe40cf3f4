/*
 * Runs the level panel on Dear ImGui, where each frame redraws the widgets from the stored values
 * and writes edits straight back. UpdateData loads a level into the goal list, the settings, the
 * shared weights and the first pattern's queues, and SwitchQueues swaps in another pattern's
 * queues. Render draws the sections and on the way refits both queues to the current moves, bonus
 * interval and weights, so a change in one section reaches the queues in the same frame. Queue
 * edits go through setters that announce the whole queue by signal. Boosters are held as panel
 * codes and converted when they enter or leave the class.
 */
#include "editor/LevelEditorPanelLevel.h"

#include <algorithm>
#include <climits>

#include <imgui.h>

#include "editor/EditorLayout.h"

namespace Tidewell::LevelEditor {

// One weight per colour, indexed like ColorLabels and ColorValues. RenderGenerator uses one
// counter for all three, so this vector must not grow past those seven entries. UpdateData copies
// into it in place and leaves its length alone.
std::vector<int> LevelEditorPanelLevel::Generator{1, 1, 1, 1, 1, 0, 0};

namespace {

// A goal the panel can offer. UpdateData matches a level's goal on type and dataType together,
// because several rows share a type: 2, 5, 6 and 9 are told apart by dataType alone, while the
// rows with -1 each have a type of their own.
struct GoalRow {
    const char* label;
    int type;
    int dataType;
    const char* icon;
};

// The order here is the order on screen and also gives each task its ID. The pair of type and
// dataType must stay unique, or one goal of a level would switch on two rows. The dataType of the
// type 6 rows runs 0 to 6 in the same colour order as ColorLabels.
constexpr GoalRow Goals[] = {
    {"Нефть", 0, -1, "oil"},
    {"Водяные Лилии", 1, -1, "spread"},
    {"Пингвины", 2, 8, "artifact"},
    {"Жемчужины", 2, 15, "shell1"},
    {"Киты", 3, -1, "pad"},
    {"Утки", 4, -1, "escort"},
    {"Буи", 2, 6, "buoy3"},
    {"Шторм", 2, 7, "plague"},
    {"Щупальца", 5, 4, "lock3"},
    {"Пузыри", 5, 3, "sleep"},
    {"Ящики", 5, 5, "box"},
    {"Фиолетовые фишки", 6, 0, "chipPurple"},
    {"Синие фишки", 6, 1, "chipBlue"},
    {"Красные фишки", 6, 2, "chipRed"},
    {"Желтые фишки", 6, 3, "chipYellow"},
    {"Зеленые фишки", 6, 4, "chipGreen"},
    {"Оранжевые фишки", 6, 5, "chipOrange"},
    {"Голубые фишки", 6, 6, "chipCyan"},
    {"Спутники", 7, -1, "satelliteOn"},
    {"Барьеры", 2, 11, "block"},
    {"Вулканы", 2, 19, "volcanoOff"},
    {"Самолеты", 8, -1, "strip1"},
    {"Черепахи", 2, 22, "turtle"},
    {"Такси", 2, 24, "artifact"},
    {"Заряды", 2, 25, "charge"},
    {"Контейнеры", 9, 26, "container"},
    {"Случайные Контейнеры", 9, 29, "randomContainer"},
    {"Сокровища", 10, -1, "chest"},
};

// The index is the colour number stored in the queue and passed on as Game::ElementColor, so the
// order of both tables is part of the data and not just of the display.
constexpr const char* ColorLabels[] = {"Фио", "Син", "Крс", "Жел", "Зел", "Орн", "Гол"};
constexpr ImU32 ColorValues[] = {IM_COL32(150, 70, 200, 255), IM_COL32(40, 90, 230, 255), IM_COL32(220, 50, 50, 255),
                                 IM_COL32(200, 170, 20, 255), IM_COL32(50, 160, 70, 255), IM_COL32(235, 130, 30, 255),
                                 IM_COL32(40, 180, 190, 255)};

// A number field 60 wide: the value shown within its range, read back within it.
bool NumberRow(const char* label, const char* id, int& value, int min, int max) {
    // The clamp writes into the caller's field, so drawing the row is enough to change a loaded
    // value: 140 in a field limited to 0..100 becomes 100 without any edit. The second clamp does
    // the same for what was typed.
    value = std::clamp(value, min, max);
    ImGui::SetNextItemWidth(60);
    const bool changed = ImGui::InputInt(id, &value, 0, 0);
    value = std::clamp(value, min, max);
    ImGui::SameLine();
    ImGui::TextUnformatted(label);
    return changed;
}

}  // namespace

LevelEditorPanelLevel::LevelEditorPanelLevel(const LevelEditorUICache& cache,
                                             std::shared_ptr<UICacheUpdaterSignal> updateUICache,
                                             std::shared_ptr<UpdateQueueSignal> updateQueueSignal,
                                             std::shared_ptr<UpdateBoosterQueueSignal> updateBoosterQueueSignal,
                                             std::shared_ptr<SwitchPatternSignal> switchPatternSignal,
                                             FieldCreator& fieldCreator)
    : _paramsStatus(cache.level), _updateUICache(std::move(updateUICache)),
      _updateQueueSignal(std::move(updateQueueSignal)), _updateBoosterQueueSignal(std::move(updateBoosterQueueSignal)),
      _fieldCreator(fieldCreator) {
    // The cached section states are read by position. A list shorter than five leaves the
    // remaining sections closed, whatever defaults the fields have in the class.
    const auto flag = [&](std::size_t i) { return i < cache.settings.size() && cache.settings[i]; };
    _tasksStatus = flag(0);
    _basicStatus = flag(1);
    _generatorStatus = flag(2);
    _queueStatus = flag(3);
    _boosterQueueStatus = flag(4);
    int id = 0;
    for (const GoalRow& row : Goals) {
        LevelEditorPanelLevelTask task;
        task.Label = row.label;
        // IDs count up from 0 in table order. They serve as ImGui ids in RenderTasks and
        // RenderQuickGoals, so they must differ between tasks.
        task.ID = id++;
        task.Icon = row.icon;
        task.Data.Type = row.type;
        task.Data.Data.Type = row.dataType;
        _tasks.push_back(std::move(task));
    }
    // Needs Generator only, which may still hold weights from an earlier panel because it is
    // static.
    UpdateQueueDefaultType();
    _boosterQueue.assign(static_cast<std::size_t>(_settings.Moves / _settings.BoosterMoves), 0);
    _connections.Add(switchPatternSignal->Subscribe([this](int pattern) { SwitchQueues(pattern); }));
}

// From panel codes to stored boosters: 1, 2, 3 become 2, 1, 0 and anything else becomes -1, so {1,
// 0, 3} gives {2, -1, 0}. ConvertBoosters is the inverse, and the two must be changed together.
std::vector<int> LevelEditorPanelLevel::ConvertBoosterQueue(const std::vector<int>& codes) {
    std::vector<int> boosters;
    for (int code : codes) boosters.push_back(code == 1 ? 2 : code == 2 ? 1 : code == 3 ? 0 : -1);
    return boosters;
}

// From stored boosters to panel codes: 0, 1, 2 become 3, 2, 1 and anything else becomes 0, the
// empty slot. {2, -1, 0} gives back {1, 0, 3}.
std::vector<int> LevelEditorPanelLevel::ConvertBoosters(const std::vector<int>& boosters) {
    std::vector<int> codes;
    for (int booster : boosters) codes.push_back(booster == 0 ? 3 : booster == 1 ? 2 : booster == 2 ? 1 : 0);
    return codes;
}

void LevelEditorPanelLevel::UpdateData(const Game::LevelEditorFormat& level, bool reset) {
    // Copies the overlap of the two lists. A level with fewer weights leaves the later colours as
    // they were, and extra weights are ignored.
    for (std::size_t i = 0; i < Generator.size() && i < level.Generator.size(); ++i) Generator[i] = level.Generator[i];
    _settings = level.Settings;
    // Every row is reset before the search, so goals of the previous level don't linger. If a
    // level lists the same goal twice, the first one sets the amount. A goal with no row in the
    // table finds no place here and so isn't returned by GetTasksData.
    for (auto& task : _tasks) {
        task.Status = false;
        task.Data.Data.Amount = 0;
        for (const auto& goal : level.Tasks) {
            if (goal.Type == task.Data.Type && goal.Data.Type == task.Data.Data.Type) {
                task.Status = true;
                task.Data.Data.Amount = goal.Data.Amount;
                break;
            }
        }
    }
    UpdateQueueDefaultType();
    // One branch is a temporary and the other an element, so the result is a copy whose life the
    // reference extends to the end of the function.
    const auto& first = level.Patterns.empty() ? Game::LevelEditorFormatField{} : level.Patterns.front();
    _queue = first.ColorsQueue;
    _boosterQueue = ConvertBoosters(first.BoosterQueue);
    // Without a stored booster queue, one empty slot is made for each bonus that fits in the
    // moves: 30 moves with a bonus every 7 give 30 / 7 = 4 slots. An interval of 0 means no slots
    // and avoids the division.
    if (level.Patterns.empty() || first.BoosterQueue.empty())
        _boosterQueue.assign(
            static_cast<std::size_t>(_settings.BoosterMoves > 0 ? _settings.Moves / _settings.BoosterMoves : 0), 0);
    // The lower bound of 1 makes pattern 0 announced even when the level has no patterns.
    if (reset)
        for (std::size_t p = 0; p < std::max<std::size_t>(level.Patterns.size(), 1); ++p)
            AnnounceBoosterQueue(static_cast<int>(p));
}

// Replaces both queues with those kept in FieldCreator and announces nothing itself. An index
// outside the patterns leaves the current queues in place.
void LevelEditorPanelLevel::SwitchQueues(int pattern) {
    if (pattern < 0 || pattern >= std::ssize(_fieldCreator.Patterns)) return;
    const EditorPattern& p = _fieldCreator.Patterns[static_cast<std::size_t>(pattern)];
    _queue = p.ColorsQueue;
    _boosterQueue = ConvertBoosters(p.BoosterQueue);
}

std::vector<Game::LevelEditorFormatTask> LevelEditorPanelLevel::GetTasksData() const {
    std::vector<Game::LevelEditorFormatTask> tasks;
    for (const auto& task : _tasks)
        if (task.Status) tasks.push_back(task.Data);
    return tasks;
}

// Show, Hide, Toggle and the arrow button all come through here, so the cache hears of the new
// state. It fires even when the state stays the same.
void LevelEditorPanelLevel::SetStatus(bool open) {
    _paramsStatus = open;
    _updateUICache->Fire("level", open);
}

// Picks the lowest colour whose weight isn't 0: weights {0, 0, 3, 1, 0, 0, 0} give 2. With all
// weights at 0 it stays -1, meaning no colour. It must run after the weights change, since
// SetQueueSize and Render fill the queue with this value.
void LevelEditorPanelLevel::UpdateQueueDefaultType() {
    _queueDefaultType = -1;
    for (std::size_t i = 0; i < Generator.size(); ++i) {
        if (Generator[i] != 0) {
            _queueDefaultType = static_cast<int>(i);
            break;
        }
    }
}

void LevelEditorPanelLevel::AnnounceQueue(int pattern) {
    std::vector<Game::ElementColor> colors;
    for (int color : _queue) colors.push_back(static_cast<Game::ElementColor>(color));
    _updateQueueSignal->Fire(pattern, colors);
}

void LevelEditorPanelLevel::AnnounceBoosterQueue(int pattern) {
    _updateBoosterQueueSignal->Fire(pattern, ConvertBoosterQueue(_boosterQueue));
}

// Limits the size to 0..Moves, so asking for 35 with 20 moves gives 20. Growing fills the new
// places with the default colour, shrinking drops the tail. It announces even when the size is
// unchanged, and Render calls it on each drawing of the open panel.
void LevelEditorPanelLevel::SetQueueSize(int pattern, int size) {
    size = std::clamp(size, 0, std::max(0, _settings.Moves));
    if (size != std::ssize(_queue)) _queue.resize(static_cast<std::size_t>(size), _queueDefaultType);
    AnnounceQueue(pattern);
}

void LevelEditorPanelLevel::SetQueueItem(int pattern, int position, int color) {
    if (position < 0 || position >= std::ssize(_queue)) return;
    _queue[static_cast<std::size_t>(position)] = color;
    AnnounceQueue(pattern);
}

void LevelEditorPanelLevel::SetBoosterQueueItem(int pattern, int slot, int code) {
    if (slot < 0 || slot >= std::ssize(_boosterQueue)) return;
    int& at = _boosterQueue[static_cast<std::size_t>(slot)];
    // Works as a toggle: choosing the code a slot already holds empties it to 0.
    at = at == code ? 0 : code;
    AnnounceBoosterQueue(pattern);
}

// Keeps one slot per whole bonus interval: going from 30 to 20 moves at an interval of 7 cuts 4
// slots to 2 and keeps the first two. Unlike SetQueueSize it is silent when nothing changes.
void LevelEditorPanelLevel::UpdateBoosterQueueSize(int pattern) {
    const int slots = _settings.BoosterMoves > 0 ? _settings.Moves / _settings.BoosterMoves : 0;
    if (slots == std::ssize(_boosterQueue)) return;
    _boosterQueue.resize(static_cast<std::size_t>(std::max(0, slots)), 0);
    AnnounceBoosterQueue(pattern);
}

bool LevelEditorPanelLevel::Section(const char* title, const char* key, bool& status) {
    // The stored status is imposed before the header is drawn, so setting the field from code
    // opens the section. A click flips the state inside CollapsingHeader, and the difference from
    // status is how the click is noticed. The id comes from the part starting at ###, so the title
    // can change without making a new widget.
    ImGui::SetNextItemOpen(status);
    const bool open = ImGui::CollapsingHeader((std::string(title) + "###" + key).c_str());
    if (open != status) {
        status = open;
        _updateUICache->Fire(key, open);
    }
    return open;
}

void LevelEditorPanelLevel::Render(int pattern) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    constexpr ImGuiWindowFlags Fixed =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    const bool narrow = EditorLayout::Narrow(screen);
    const float top = EditorLayout::SideTop(screen), width = EditorLayout::SideWidth(screen);
    ImGui::SetNextWindowPos(narrow ? ImVec2(10, top - 34) : ImVec2(_paramsStatus ? 280.0F : 0.0F, screen.y / 2 - 35));
    ImGui::Begin("##levelToggle", nullptr, Fixed | ImGuiWindowFlags_AlwaysAutoResize);
    // The text after ### keeps the button's id the same while its arrow changes. The click is
    // handled before the test below, so the panel appears or goes in this same frame.
    if (ImGui::Button(_paramsStatus ? "<###levelToggle" : ">###levelToggle", ImVec2(25, 30))) SetStatus(!_paramsStatus);
    ImGui::End();
    if (_paramsStatus) {
        ImGui::SetNextWindowPos(ImVec2(EditorLayout::LevelX(screen), top));
        ImGui::SetNextWindowSize(ImVec2(width, EditorLayout::SideHeight(screen)));
        ImGui::Begin("Уровень###level", nullptr, Fixed);
        // Set by a quick goal button, which is drawn after the panel, so it takes effect on the
        // next frame. It is cleared once used, or the panel could not be scrolled.
        if (_scrollTop) {
            ImGui::SetScrollY(0);
            _scrollTop = false;
        }
        // Goals, settings and weights are held once for the whole level, so they are offered with
        // the first pattern only. The queue sections below appear for every pattern.
        if (pattern == 0) {
            if (Section("Цели", "settingsTasks", _tasksStatus)) RenderTasks();
            if (Section("Основные", "settingsBasic", _basicStatus)) RenderBasic();
            if (Section("Генератор элементов", "settingsGenerator", _generatorStatus)) RenderGenerator(pattern);
        }
        const bool queue = Section("Очередь фишек", "settingsQueue", _queueStatus);
        // The queue follows the moves and the weights on every drawing, open or not.
        SetQueueSize(pattern, std::ssize(_queue));
        // A queued colour that is out of range, or whose weight is no longer positive, becomes the
        // default one: setting weight 3 to 0 turns each queued 3 into _queueDefaultType. The range
        // tests must come first, because a queued -1 can't be used as an index.
        for (int& color : _queue)
            if (color < 0 || color >= std::ssize(Generator) || Generator[static_cast<std::size_t>(color)] <= 0)
                color = _queueDefaultType;
        if (queue) RenderQueue(pattern);
        // Runs before the section is drawn so that its rows already fit the moves and interval
        // just edited in RenderBasic.
        UpdateBoosterQueueSize(pattern);
        if (Section("Очередь бустеров", "settingsBoosterQueue", _boosterQueueStatus)) RenderBoosterQueue(pattern);
        ImGui::End();
    }
    RenderQuickGoals();
}

void LevelEditorPanelLevel::RenderTasks() {
    for (auto& task : _tasks) {
        // The amount fields all have the same label, so the pushed ID is what keeps the rows
        // apart.
        ImGui::PushID(task.ID);
        ImGui::Checkbox(task.Label.c_str(), &task.Status);
        if (task.Status) {
            ImGui::SameLine(200);
            ImGui::SetNextItemWidth(50);
            ImGui::InputInt("##amount", &task.Data.Data.Amount, 0, 0);
            task.Data.Data.Amount = std::max(0, task.Data.Data.Amount);
        }
        ImGui::PopID();
    }
}

void LevelEditorPanelLevel::RenderBasic() {
    // Every number is limited on its own. The interval for bonuses may be 0, which turns the
    // bonuses off and which the divisions elsewhere in the class check for.
    NumberRow("Кол-во ходов", "##moves", _settings.Moves, 0, INT_MAX);
    NumberRow("1 звезда", "##stars1Score", _settings.Stars1Score, 0, INT_MAX);
    NumberRow("2 звезды", "##stars2Score", _settings.Stars2Score, 0, INT_MAX);
    NumberRow("3 звезды", "##stars3Score", _settings.Stars3Score, 0, INT_MAX);
    NumberRow("Нак. бонус (ходы)", "##boosterMoves", _settings.BoosterMoves, 0, INT_MAX);
    NumberRow("Вероятн. джокера (%)", "##boosterJoker", _settings.BoosterJoker, 0, 100);
    NumberRow("Вероятн. бомбы (%)", "##boosterBomb", _settings.BoosterBomb, 0, 100);
    NumberRow("Вер. полиции (%)", "##boosterRow", _settings.BoosterRow, 0, 100);
}

void LevelEditorPanelLevel::RenderGenerator(int /*pattern*/) {
    for (std::size_t c = 0; c < Generator.size(); ++c) {
        ImGui::PushID(static_cast<int>(c));
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, Generator[c] == 0 ? 0.25F : 1.0F);
        ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(ColorValues[c]), "%s", ColorLabels[c]);
        ImGui::PopStyleVar();
        ImGui::SameLine(60);
        ImGui::SetNextItemWidth(60);
        // A changed weight may make another colour the first non-zero one, so the default is found
        // again at once, before Render repairs the queue.
        if (ImGui::InputInt("##weight", &Generator[c], 0, 0)) UpdateQueueDefaultType();
        ImGui::PopID();
    }
    NumberRow("Дополнительный шанс", "##chipProbabilityBump", _settings.ChipProbabilityBump, 0, INT_MAX);
}

void LevelEditorPanelLevel::RenderQueue(int pattern) {
    int size = static_cast<int>(_queue.size());
    ImGui::SetNextItemWidth(60);
    if (ImGui::InputInt("##queueSize", &size, 0, 0)) SetQueueSize(pattern, size);
    ImGui::SameLine();
    ImGui::TextUnformatted("Позиции");
    ImGui::SameLine();
    if (ImGui::Button("= ходам")) SetQueueSize(pattern, _settings.Moves);
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        ImGui::PushID(static_cast<int>(i));
        ImGui::Text("%d", position);
        ImGui::SameLine(40);
        // Positions count from 1, and every BoosterMoves-th one shows the bonus instead of
        // colours: an interval of 7 marks 7, 14 and 21. The queue still keeps an entry there, so
        // indexes and positions don't shift. The test for 0 guards the remainder.
        if (_settings.BoosterMoves != 0 && position % _settings.BoosterMoves == 0) {
            ImGui::TextUnformatted("Накопительный бонус");
        } else {
            bool first = true;
            for (std::size_t c = 0; c < Generator.size(); ++c) {
                if (Generator[c] <= 0) continue;
                if (!first) ImGui::SameLine();
                first = false;
                // Read before the button, so a click shows its new brightness on the next frame.
                const bool chosen = _queue[i] == static_cast<int>(c);
                ImGui::PushStyleVar(ImGuiStyleVar_Alpha, chosen ? 1.0F : 0.25F);
                ImGui::PushStyleColor(ImGuiCol_Button, ColorValues[c]);
                if (ImGui::Button((std::string(ColorLabels[c]) + "##q").c_str()))
                    SetQueueItem(pattern, static_cast<int>(i), static_cast<int>(c));
                ImGui::PopStyleColor();
                ImGui::PopStyleVar();
            }
        }
        ImGui::PopID();
    }
}

void LevelEditorPanelLevel::RenderBoosterQueue(int pattern) {
    static constexpr const char* Names[] = {"Джокер", "Бомба", "Полиция"};
    for (std::size_t i = 0; i < _boosterQueue.size(); ++i) {
        // These rows share a window with those of RenderQueue, whose ids start at 0. The offset
        // moves them to 1000 and up.
        ImGui::PushID(static_cast<int>(i) + 1000);
        // The move at which the slot's bonus falls due: at an interval of 7 the slots read 7, 14,
        // 21.
        ImGui::Text("%d", _settings.BoosterMoves * (static_cast<int>(i) + 1));
        for (int code = 1; code <= 3; ++code) {
            ImGui::SameLine();
            const bool chosen = _boosterQueue[i] == code;
            ImGui::PushStyleVar(ImGuiStyleVar_Alpha, chosen ? 1.0F : 0.25F);
            if (ImGui::Button(Names[code - 1])) SetBoosterQueueItem(pattern, static_cast<int>(i), code);
            ImGui::PopStyleVar();
        }
        ImGui::PopID();
    }
}

void LevelEditorPanelLevel::RenderQuickGoals() {
    bool any = false;
    for (const auto& task : _tasks) any = any || task.Status;
    // Done before the early return and with the panel closed too, so a goal switched off loses its
    // amount in the same frame and starts from 0 when switched on again.
    for (auto& task : _tasks)
        if (!task.Status) task.Data.Data.Amount = 0;
    if (!any) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const bool narrow = EditorLayout::Narrow(screen);
    ImGui::SetNextWindowPos(narrow ? ImVec2(45, EditorLayout::SideTop(screen) - 34)
                                   : ImVec2(_paramsStatus ? 290.0F : 10.0F, 75));
    ImGui::Begin("##quickGoals", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
    (void)screen;
    for (const auto& task : _tasks) {
        if (!task.Status) continue;
        const std::string text = task.Data.Data.Amount != 0 ? task.Label + " " + std::to_string(task.Data.Data.Amount)
                                                            : task.Label + " Все (0)";
        if (narrow && &task != &_tasks.front()) ImGui::SameLine();
        // The label contains the amount, so the id is taken from the task's ID after ### and stays
        // the same while the amount is edited.
        if (ImGui::Button((text + "###quick" + std::to_string(task.ID)).c_str())) {
            _paramsStatus = true;
            _tasksStatus = true;
            _scrollTop = true;
            // Section fires only when a click changes the stored state. Here the states are set
            // directly, so both keys have to be announced by hand.
            _updateUICache->Fire("level", true);
            _updateUICache->Fire("settingsTasks", true);
        }
    }
    ImGui::End();
}

}  // namespace Tidewell::LevelEditor
