#pragma once

class Node;
class App;

// The tip popup, the logo and the loading cover, wired into the app.
void buildBootScreens(Node& root, App& app);
