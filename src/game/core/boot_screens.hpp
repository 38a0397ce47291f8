#pragma once

class Node;

// The screens of the boot: the tip popup, the logo and the loading cover.
Node& buildTipPopup(Node& root);
Node& buildLogo(Node& root);
Node& buildLoadingCover(Node& root);
