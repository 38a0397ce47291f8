#pragma once

#include <stdexcept>

// An operation's refusal of an argument outside what it takes (a plane index past the last
// plane), thrown before it changes anything. A player cannot cause one: buttons pass fixed
// arguments, so from inside the game it is a programming error and ends the process like any
// other. The automation, whose scripts pass arguments of their own, answers it as a bad request.
class BadArgument : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};
