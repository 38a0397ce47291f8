#pragma once

// Makes an uncaught exception end the process with its message and, in the sanitizer build,
// the stack it was thrown from. Only a data error is forgiven (at the event boundary) and only
// the automation's request errors are answered; nothing catches a programming error, so the
// runtime meets it with the stack of the throw still in place (no handler, nothing unwound).
void endProcessOnUncaught();
