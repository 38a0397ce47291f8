#pragma once

class Node;

// The goal overlays under the scene root, each hidden: achievements, daily missions, inbox and
// the daily challenge's card.
Node& buildAchieveScreen(Node& root);
Node& buildTaskScreen(Node& root);
Node& buildMailScreen(Node& root);
Node& buildChallengeScreen(Node& root);
