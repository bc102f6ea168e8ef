#pragma once

class Node;
class Unit;
struct UnitKind;

// Makes the node a body of the class that the kind's file names. Throws DataError for an unknown class.
Unit& AddUnitOfKind(Node& node, const UnitKind& kind);
