#pragma once

class Node;

// Adds the popups that have no behaviour of their own: all that they show and do comes with the request.
void BuildPlainPopups(Node& popups);
