#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/errors.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

/// A pool of menu elements of which the first `Count` are shown. Elements are hidden and reused, never destroyed.
template <class T>
class UICollection {
public:
    struct ElementReference {
        int resId = -1;  ///< The predefined item that it is, or was copied from; -1 for a copy of `itemRes`.
        Ref<T> item;

        Transform& GetTransform() const { return item->GetTransform(); }
        SceneObject& GetSceneObject() const { return item->GetSceneObject(); }
    };

    Ref<T> itemRes;                       ///< What `SetCount` copies.
    std::vector<Ref<T>> predefinedItems;  ///< Placed in advance; also the kinds that `AddElement` copies.
    Ref<RectTransform> customParent;

    static void Describe(TypeBuilder<UICollection>& type) {
        using Self = UICollection;
        VARKEL_STORE(itemRes, predefinedItems, customParent);
    }

    int Count() const { return _count; }

    /// Shows exactly this many elements.
    void SetCount(int count) {
        CreatePool();
        while (itemRes && std::ssize(_items) < count) _items.push_back({-1, HiddenCopyOf(*itemRes)});
        while (_count < count) {
            At(_count).GetSceneObject().SetActive(true);
            ++_count;
        }
        while (_count > std::max(count, 0)) At(--_count).GetSceneObject().SetActive(false);
    }

    /// The shown elements come first, then the hidden ones.
    T& operator[](int index) const { return *At(index).item; }

    /// Shows one more element, of the kind of `predefinedItems[itemId]`.
    T& AddElement(int itemId) {
        if (static_cast<size_t>(itemId) >= predefinedItems.size()) Fail(itemId);
        CreatePool();
        auto found = std::ranges::find(_items.begin() + _count, _items.end(), itemId, &ElementReference::resId);
        if (found == _items.end()) {
            found = _items.insert(found, {itemId, HiddenCopyOf(*predefinedItems[itemId])});
        }
        const int index = _count++;
        if (found != _items.begin() + index) {
            found->GetTransform().SetSiblingIndex(index);
            std::rotate(_items.begin() + index, found, found + 1);
        }
        T& item = (*this)[index];
        item.GetSceneObject().SetActive(true);
        return item;
    }

    /// Hides a shown element and moves it to the end of the pool.
    T& RemoveElement(int index) {
        if (index >= _count) Fail(index);
        T& item = (*this)[index];
        std::rotate(_items.begin() + index, _items.begin() + index + 1, _items.end());
        --_count;
        item.GetSceneObject().SetActive(false);
        return item;
    }

    /// Reverses the elements' order under their parent, not in the pool.
    void ReverseOrder() {
        for (size_t i = 1; i < _items.size(); ++i) _items[i].GetTransform().SetSiblingIndex(0);
    }

    /// Where new elements go; null when nothing says.
    Transform* CurrentParent() {
        if (_currentParent) return _currentParent.Get();
        if (customParent) {
            _currentParent = customParent->GetTransform();
        } else if (itemRes || !predefinedItems.empty()) {
            _currentParent = (itemRes ? itemRes : predefinedItems.front())->GetTransform().Parent();
        }
        return _currentParent.Get();
    }

private:
    [[noreturn]] static void Fail(int index) {
        throw IndexOutOfRangeError("The collection has no element " + std::to_string(index) + ".");
    }

    const ElementReference& At(int index) const {
        if (static_cast<size_t>(index) >= _items.size()) Fail(index);
        return _items[index];
    }

    T& HiddenCopyOf(const T& original) {
        return Instantiate(original,
                           {.parent = CurrentParent(), .prepare = [](SceneObject& copy) { copy.SetActive(false); }});
    }

    void CreatePool() {
        if (std::exchange(_hasPool, true)) return;
        // A template file is shared with its other users, and is not in the scene anyway.
        if (itemRes && !itemRes->GetSceneObject().IsTemplate()) itemRes->GetSceneObject().SetActive(false);
        for (int i = 0; i < std::ssize(predefinedItems); ++i) {
            predefinedItems[i]->GetSceneObject().SetActive(false);
            _items.push_back({i, predefinedItems[i]});
        }
    }

    int _count = 0;
    bool _hasPool = false;
    std::vector<ElementReference> _items;
    Ref<Transform> _currentParent;
};

}  // namespace Varkel
