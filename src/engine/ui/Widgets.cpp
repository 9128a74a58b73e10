/*
 * Flattens the node trees of the arranged canvases into a list of named widgets, with what is seen
 * of each and the text it carries. A recursive walk hands down the clip and the nearest named
 * ancestor, so that unnamed children add their text to it. Names shared by several widgets are
 * numbered once the walk is done, and lookups by name build the whole list afresh.
 */
#include "engine/ui/Widgets.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Screen.h"

namespace ui {

namespace {

// Pictograms from the icon font are pictures, not words.
bool IsWording(const std::string& text) {
    const std::u32string letters = DecodeUtf8(text);
    return std::any_of(letters.begin(), letters.end(),
                       [](char32_t letter) { return letter < 0xE000 || letter > 0xF8FF; });
}

// `owner` is an index and not a pointer, because the vector may move its elements as deeper nodes
// are added.
void Collect(Node& node, Rect clip, std::optional<size_t> owner, std::vector<Widget>& widgets) {
    const auto* graphic = dynamic_cast<const Graphic*>(&node);
    if (!node.IsVisible() || (graphic && graphic->Alpha() <= 0)) {
        return;
    }
    const Rect area = node.ScreenRect();
    if (!node.Name.empty()) {
        // What a scroll view or a mask cuts away is not seen, and cannot be touched.
        const Rect seen = clip.Within(area);
        // Returning here drops the children too, even one that reaches outside its parent.
        if (seen.IsEmpty()) {
            return;
        }
        // From here down text belongs to this widget, so a named child keeps its own words out of
        // its parent's text.
        owner = widgets.size();
        widgets.push_back({.Name = node.Name,
                           .Source = &node,
                           .Area = seen,
                           .Whole = area,
                           .IsInteractable = node.CatchesTouches && node.IsInteractable()});
    }
    const auto* text = dynamic_cast<const Text*>(&node);
    if (text && owner && IsWording(text->GetText())) {
        Widget& widget = widgets[*owner];
        widget.Text += (widget.Text.empty() ? "" : "\n") + text->GetText();
        widget.Overflows |= text->Overflows();
        const float size = text->LetterSize();
        // 0 stands for no text yet, so the first size is taken as it is and later ones can only
        // lower it.
        widget.TextSize = widget.TextSize == 0 ? size : std::min(widget.TextSize, size);
    }
    for (Node* child : node.ShownChildren()) {
        Collect(*child, node.Clips ? clip.Within(area) : clip, owner, widgets);
    }
}

}  // namespace

std::vector<Widget> VisibleWidgets() {
    std::vector<Widget> widgets;
    for (Canvas* canvas : Screen::Get().Arranged()) {
        Collect(*canvas, {Vec2(-Infinity), Vec2(Infinity)}, std::nullopt, widgets);
    }
    // The pointers hold because `widgets` no longer grows.
    std::map<std::string, std::vector<Widget*>> namesakes;
    for (Widget& widget : widgets) {
        namesakes[widget.Name].push_back(&widget);
    }
    for (const auto& [name, sharing] : namesakes) {
        // A name used once stays bare; three nodes called "Buy" become "Buy#0", "Buy#1" and
        // "Buy#2" in list order.
        for (size_t i = 0; sharing.size() > 1 && i < sharing.size(); ++i) {
            sharing[i]->Name += "#" + std::to_string(i);
        }
    }
    return widgets;
}

std::optional<Widget> FindWidget(std::string_view name) {
    for (Widget& widget : VisibleWidgets()) {
        if (widget.Name == name) {
            return std::move(widget);
        }
    }
    return std::nullopt;
}

bool IsReachable(const Widget& widget) {
    const Node* node = Screen::Get().NodeAt(widget.Area.Center());
    // The hit may be a child of the widget, so the climb goes on until it meets the source or runs
    // out of parents.
    while (node && node != widget.Source) {
        node = node->ParentNode();
    }
    return node != nullptr;
}

}  // namespace ui
