#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/node.h"

class Widget;

// The base of everything in the interface toolkit, by which a panel tells these from the behaviours of its screen.
class ToolkitComponent : public Component {
public:
    // The rectangle of this component's node. One is added if the node has none.
    Widget& GetWidget() const;

protected:
    void OnCreate() override;
};

// The node's first component that is a T. Unlike with Node::Get, T may be an interface.
template <class T>
T* PartOf(const Node& node) {
    for (const auto& component : node.Components()) {
        // Nothing derives from a final kind, so its type alone tells, which is far cheaper than a cast that fails.
        if constexpr (std::is_final_v<std::remove_cv_t<T>>) {
            const Component& part = *component;
            if (typeid(part) == typeid(T)) return dynamic_cast<T*>(component.get());
        } else if (T* part = dynamic_cast<T*>(component.get())) {
            return part;
        }
    }
    return nullptr;
}
