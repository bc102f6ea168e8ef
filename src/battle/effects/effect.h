#pragma once

#include <string_view>

class Node;

// What an effect looks like, by name: the particle recipe of that name in data/effects/, and the model
// data/models/effects/<name>.model. One of the two is enough. It plays when shown, and hides itself when its particles
// are over.
namespace Effect {

bool Exists(std::string_view name);
// A hidden child of the node. Throws DataError for an effect that does not exist.
Node& Create(Node& parent, std::string_view name);

// Shows a model at the node, moved by the animator that its file names.
void AddModel(Node& node, std::string_view model);

}  // namespace Effect
