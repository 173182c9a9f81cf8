/*
 * Carries out what the state changes ask for, and opens or closes single panels by name. Both ways
 * end in the overloads that take a SceneObject, followed by ApplySortingOrder. A panel that is not
 * registered passes through BeginLoad and Load first. Each registered panel has an item whose
 * opened flag changes at once, while the closing animation runs on in DisablePanel until
 * FinishClosing hides or recycles the panel. Loads and animations lock the pointer under one
 * shared key.
 */
#include "client/presentation/audio/AudioPlayables.h"
#include "client/presentation/screens/CanvasSortingGroup.h"
#include "client/presentation/screens/MenuPanelItem.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "engine/animation/Animator.h"
#include "engine/io/Resources.h"
#include "framework/dispatch/Timer.h"

namespace ostrel {

// How the screen manager loads, opens, closes and orders its panels.

namespace {

constexpr std::string_view openParameter = "Open";
constexpr std::string_view closedTag = "Closed";
constexpr float openingLockSeconds = 0.5f;
constexpr int framesBeforeSweep = 2;

// Null for a missing component as well as a disabled one, so callers need a single test.
template <class T>
Ref<T> FindEnabled(const SceneObject& panel) {
    const Ref<T> component = panel.Find<T>();
    return component && component->Enabled() ? component : nullptr;
}

template <class Playable>
void PlaySound(const SceneObject& panel) {
    if (const Ref<Playable> sound = FindEnabled<Playable>(panel)) {
        sound->Play();
    }
}

} // namespace

// The two dictionaries have to change together: one finds the panel by name, the other its item.
// The components are looked up once, so one added later is not seen through the item.
void ScreenManagerEx::Register(SceneObject& panel) {
    const Ref<PanelItem> item = New<PanelItem>();
    item->panel = &panel;
    item->sortingGroup = panel.Find<CanvasSortingGroup>();
    item->menuPanelItem = panel.Find<MenuPanelItem>();
    panelNameDictionary.Set(panel.Name(), &panel);
    panelItemDictionary.Set(&panel, item);
}

// Goes by the panel's present name, so a panel must not be renamed while it is registered.
void ScreenManagerEx::Unregister(SceneObject& panel) {
    panelNameDictionary.Remove(panel.Name());
    panelItemDictionary.Remove(&panel);
}

Ref<SceneObject> ScreenManagerEx::PanelNamed(std::string_view name) const {
    const Ref<SceneObject> panel = GetPanel(name);
    if (!panel) {
        Log::Error("Invalid panel name {0}", name);
    }
    return panel;
}

Ref<ScreenManagerEx::PanelItem> ScreenManagerEx::ItemOf(SceneObject& panel) const {
    const Ref<PanelItem> item = panelItemDictionary.Get(&panel);
    if (!item) {
        Log::Error("Invalid panel item {0}", panel.Name());
    }
    return item;
}

Ref<MenuPanelItem> ScreenManagerEx::MenuItemOf(std::string_view name) const {
    const Ref<SceneObject> panel = PanelNamed(name);
    return panel ? panel->Find<MenuPanelItem>() : nullptr;
}

bool ScreenManagerEx::IsPanelOpened(SceneObject& panel) const {
    const Ref<PanelItem> item = ItemOf(panel);
    return item && item->opened;
}

bool ScreenManagerEx::IsPanelOpened(std::string_view name) const {
    const Ref<SceneObject> panel = PanelNamed(name);
    return panel && IsPanelOpened(*panel);
}

void ScreenManagerEx::ShowOnly(const List<Weak<SceneObject>>& wanted) {
    RefreshOpenList();
    // Both loops compare with what was open before this call. With A and B open and B and C
    // wanted, C opens, A closes and B is not restarted.
    const List<Ref<PanelItem>> wereOpen = openList;
    for (const Weak<SceneObject>& panel : wanted) {
        if (!wereOpen.Contains(panelItemDictionary.Get(panel))) {
            OpenPanel(*panel);
        }
    }
    for (const Ref<PanelItem>& item : wereOpen) {
        if (!wanted.Contains(item->panel)) {
            ClosePanel(*item->panel);
        }
    }
    // Opening moved only the new panels to the end. Moving the wanted ones again in list order
    // makes the sibling order match the state's list, and ApplySortingOrder reads that order.
    for (const Weak<SceneObject>& panel : wanted) {
        panel->MoveToLastSibling();
    }
    ApplySortingOrder();
}

void ScreenManagerEx::OpenPanel(const std::string& name, PanelCallback onLoaded, Action onFailed) {
    if (const Ref<SceneObject> panel = GetPanel(name)) {
        OpenPanel(*panel);
        return ApplySortingOrder();
    }
    PanelLoad& load = BeginLoad(name);
    load.open = true;
    // A repeated request without handlers keeps those of the earlier one; a request with either
    // handler replaces both.
    if (onLoaded || onFailed) {
        load.onLoaded = std::move(onLoaded);
        load.onFailed = std::move(onFailed);
    }
}

void ScreenManagerEx::ClosePanel(const std::string& name) {
    // Comes first because a loading panel is not registered yet, and PanelNamed would log an error
    // for it.
    if (CancelOpening(name)) {
        return;
    }
    if (const Ref<SceneObject> panel = PanelNamed(name)) {
        ClosePanel(*panel);
        ApplySortingOrder();
    }
}

void ScreenManagerEx::TogglePanel(const std::string& name) {
    const Ref<SceneObject> panel = PanelNamed(name);
    if (panel && panel->Active()) {
        ClosePanel(name);
    } else if (panel) {
        OpenPanel(name);
    }
}

// The entry stays in loads, because Load still takes it when the request ends. A state waiting for
// the panel is kept too, and is shown if it is still on top.
bool ScreenManagerEx::CancelOpening(std::string_view name) {
    PanelLoad* load = loads.Find(name);
    if (load) {
        load->open = false;
        load->onLoaded = nullptr;
        load->onFailed = nullptr;
    }
    return load != nullptr;
}

ScreenManagerEx::PanelLoad& ScreenManagerEx::BeginLoad(const std::string& name) {
    // Only the first request for a name starts a routine. Callers fill in the entry after that,
    // which works because Load reads it only after its wait.
    if (loads.TryAdd(name, {})) {
        SetOwnInputState(false);
        StartRoutine(Load(name));
    }
    return loads.At(name);
}

// The name is taken by value because the routine outlives the call; a reference could dangle after
// the first wait.
Routine ScreenManagerEx::Load(std::string name) {
    const Ref<ResourceRequest> request = Resources::Instance().LoadLater(TemplatePath(name), SceneObject::StaticType());
    co_await request;

    // Taken out before any handler runs, so a handler that asks for the same name again does not
    // get this finished entry.
    const PanelLoad load = loads.Take(name);
    SetOwnInputState(true);
    const Ref<SceneObject> source = request->Result<SceneObject>();
    if (!source) { // The loader has logged why.
        load.onFailed();
        co_return;
    }
    const Ref<SceneObject> panel = source->Instantiate(rootCanvas.Get());
    // Has to precede Register, which files the panel under the name it has at that moment.
    panel->SetName(name);
    panel->SetLocalScale({1, 1});
    panel->SetLocalPosition({});
    Register(*panel);

    // The player may have moved on to another state meanwhile.
    if (!load.stateToShow.empty() && load.stateToShow == stateStack.Peek()) {
        DoChangeState(load.stateToShow);
    }
    if (load.open) {
        OpenPanel(name);
        load.onLoaded(*panel);
    } else if (!IsPanelOpened(*panel)) {
        panel->SetActive(false);
    }
}

void ScreenManagerEx::OpenPanel(SceneObject& panel) {
    const Ref<PanelItem> item = ItemOf(panel);
    if (!item) {
        return;
    }
    Trace("Open panel: {0}", panel.Name());
    // Also stops a closing that is still under way: DisablePanel sees the flag and gives up.
    item->opened = true;
    panel.SetActive(true);
    panel.MoveToLastSibling();
    PlaySound<MessageBoxOpenAudioPlayable>(panel);

    const Ref<Animator> animator = FindEnabled<Animator>(panel);
    // Without an animator the pointer is freed at once; with one it stays locked until
    // EnableInput, after a fixed time and not at the animation's end.
    SetOwnInputState(!animator);
    if (animator) {
        animator->Advance(0);
        animator->SetBool(openParameter, true);
        StartRoutine(EnableInput());
    }
}

Routine ScreenManagerEx::EnableInput() {
    co_await Seconds(openingLockSeconds);
    SetOwnInputState(true);
}

void ScreenManagerEx::ClosePanel(SceneObject& panel) {
    const Ref<PanelItem> item = ItemOf(panel);
    if (!item) {
        return;
    }
    Trace("Close panel: {0}", panel.Name());
    // From here on the panel is missing from a refreshed open list, though it may stay visible
    // until its animation ends.
    item->opened = false;
    PlaySound<MessageBoxCloseAudioPlayable>(panel);

    // The animator of a hidden panel would never get to its closed state.
    const Ref<Animator> animator = panel.Active() ? FindEnabled<Animator>(panel) : nullptr;
    if (!animator) {
        return FinishClosing(*item);
    }
    SetOwnInputState(false);
    animator->SetBool(openParameter, false);
    StartRoutine(DisablePanel(item, animator));
}

Routine ScreenManagerEx::DisablePanel(Ref<PanelItem> item, Weak<Animator> animator) {
    Timer timer(maxWaitTime);
    bool sawClosed = false;
    while (true) {
        co_await EndOfFrame();
        timer.Advance();
        // Opened again during the wait: the panel must stay, and the lock now belongs to
        // OpenPanel.
        if (item->opened) {
            co_return;
        }
        // The closed state is acted on one frame after it was seen. The timer ends the wait for an
        // animator that never gets there, and a destroyed animator has to be caught before the
        // line below uses it.
        if (sawClosed || timer.IsEnd() || !animator) {
            break;
        }
        sawClosed = !animator->IsInTransition() && animator->StateTag() == closedTag;
    }
    FinishClosing(*item);
}

void ScreenManagerEx::FinishClosing(const PanelItem& item) {
    // Released before the checks, since the pointer would otherwise stay locked when the panel was
    // destroyed or unregistered during the wait.
    SetOwnInputState(true);
    if (!item.panel || !panelItemDictionary.Contains(item.panel)) {
        return;
    }
    // A dynamic panel is unregistered, so opening it again means loading it again.
    if (item.menuPanelItem && item.menuPanelItem->IsDynamic()) {
        RecyclePanel(*item.panel, *item.menuPanelItem);
    } else {
        item.panel->SetActive(false);
    }
}

void ScreenManagerEx::RefreshOpenList() {
    openList =
        panelItemDictionary.Values().Where([](const Ref<PanelItem>& item) { return item->opened && item->panel; });
    openList.SortBy([](const Ref<PanelItem>& item) { return item->panel->SiblingIndex(); });
}

void ScreenManagerEx::ApplySortingOrder() {
    RefreshOpenList();
    int order = 0;
    for (const Ref<PanelItem>& item : openList) {
        // Panels without a sorting group use up no number. With a step of 10 and three open
        // panels, the middle one without a group, the others get 0 and 10.
        if (item->sortingGroup) {
            item->sortingGroup->ApplySortingOrder(order);
            order += panelOrderStep;
        }
    }
}

void ScreenManagerEx::RecyclePanel(SceneObject& panel, MenuPanelItem& menuPanelItem) {
    // Done first, while the panel is sure to be there to give its name.
    Unregister(panel);
    menuPanelItem.RecyclePanel();
}

void ScreenManagerEx::RecyclePanel(SceneObject& panel, std::string_view menuName) {
    if (ScreenState* state = stateDictionary.Find(menuName)) {
        state->panels.Remove(&panel);
    }
    Unregister(panel);
}

void ScreenManagerEx::UnloadUnusedResources() {
    if (unloading) {
        return;
    }
    // Five calls raise the count from 0 to 5 and the sixth starts the sweep. Calls made during a
    // sweep are not counted.
    if (referenceCount < MaxReferenceCount) {
        ++referenceCount;
        return;
    }
    referenceCount = 0;
    unloading = true;
    StartRoutine(Sweep());
}

Routine ScreenManagerEx::Sweep() {
    co_await Frames(framesBeforeSweep);
    // The list is emptied before anything is destroyed, so panels added meanwhile wait for the
    // next sweep. Those already destroyed are null and skipped.
    for (const Weak<SceneObject>& panel : std::exchange(unusedPanels, {})) {
        if (panel) {
            panel->Destroy();
        }
    }
    unloading = false;
}

} // namespace ostrel
