#pragma once

#include <limits>

#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {

class ScrollView;

/// Tabs with one content panel each, of which the selected one is shown.
class UITabCollection : public Behaviour {
    VARKEL_TYPE(UITabCollection, Behaviour);

    using TabCollection = UICollection<UIItem>;
    using ContentCollection = UICollection<RectTransform>;

    /// A view of the tabs or the contents that cannot change their number.
    template <class T>
    class Collection {
    public:
        explicit Collection(const UICollection<T>& collection) : _collection(&collection) {}

        int PredefinedItemCount() const { return static_cast<int>(_collection->predefinedItems.size()); }
        T& operator[](int index) const { return (*_collection)[index]; }
        template <class Wanted>
        Wanted* Get(int index) const {
            return (*this)[index].template GetComponent<Wanted>();
        }

    private:
        const UICollection<T>* _collection;
    };

    int Count() const { return _tabs.Count(); }
    /// Also selects the first tab.
    void SetCount(int count);
    int SelectedTab() const { return _selectedTab; }
    void SetSelectedTab(int index);

    Collection<UIItem> Tabs() const { return Collection(_tabs); }
    Collection<RectTransform> Contents() const { return Collection(_contents); }
    template <class T>
    T* GetPage(int index) const {
        return Contents().Get<T>(index);
    }

    void TabClicked(UIItem& item, int /*buttonIndex*/) { SetSelectedTab(item.tag); }

private:
    void Select(int index);
    void Show(int index, bool selected);

    TabCollection _tabs;
    ContentCollection _contents;
    int _selectedTab = std::numeric_limits<int>::max();
    Ref<ScrollView> _tabScroll;
};

}  // namespace Varkel
