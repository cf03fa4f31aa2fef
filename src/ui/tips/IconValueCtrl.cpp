/*
 * Finds the texts and images of a node by name once, keeps them in two lists, and applies each
 * setter to a whole list. The static forms fetch or add the component first, so callers need only
 * the node.
 */
#include "ui/tips/IconValueCtrl.h"

namespace velmor {
namespace {

template <class T>
std::vector<Ref<T>> Named(const Node& root, std::string_view name) {
    // Hidden nodes count too, or a value that is inactive during the search would miss all later
    // updates.
    auto found = root.GetAllBelow<T>(Inactive::Include);
    std::erase_if(found, [&](const Ref<T>& each) { return each->GetNode()->Name() != name; });
    return found;
}

}  // namespace

Ref<IconValueCtrl> IconValueCtrl::GetValueButtonCtrl(const Ref<Node>& object) {
    const Ref<IconValueCtrl> ctrl = object ? object->GetOrAdd<IconValueCtrl>() : nullptr;
    // The component may be asked for before its OnCreate has run, when the lists could still be
    // empty and the setters would have nothing to set.
    if (ctrl && !ctrl->_isInit) ctrl->Init();
    return ctrl;
}

void IconValueCtrl::SetValue(const Ref<Node>& object, const std::string& text) {
    if (object) GetValueButtonCtrl(object)->SetValue(text);
}

void IconValueCtrl::SetIcon(const Ref<Node>& object, const SpritePtr& sprite) {
    if (object) GetValueButtonCtrl(object)->SetIcon(sprite);
}

void IconValueCtrl::SetActiveValue(const Ref<Node>& object, bool active) {
    if (object) GetValueButtonCtrl(object)->SetActiveValue(active);
}

void IconValueCtrl::SetActiveIcon(const Ref<Node>& object, bool active) {
    if (object) GetValueButtonCtrl(object)->SetActiveIcon(active);
}

void IconValueCtrl::Init() {
    // Each list is judged by itself, so a template that lists only its texts still has its images
    // looked up.
    if (_valueTexts.empty()) _valueTexts = Named<Text>(OwnNode(), "Value");
    if (_iconImages.empty()) _iconImages = Named<Image>(OwnNode(), "Icon");
    _isInit = true;
}

void IconValueCtrl::SetValue(const std::string& text) {
    for (const Ref<Text>& value : _valueTexts) value->SetText(text);
}

void IconValueCtrl::SetIcon(const SpritePtr& sprite) {
    for (const Ref<Image>& icon : _iconImages) {
        icon->SetSprite(sprite);
        // Follows the new sprite, because the size is taken from it.
        icon->SetNativeSize();
    }
}

void IconValueCtrl::SetActiveValue(bool active) {
    for (const Ref<Text>& value : _valueTexts) value->GetNode()->SetActive(active);
}

void IconValueCtrl::SetActiveIcon(bool active) {
    for (const Ref<Image>& icon : _iconImages) icon->GetNode()->SetActive(active);
}

}  // namespace velmor
